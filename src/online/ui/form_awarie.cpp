#include "online/ui/form_awarie.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "base/panel_kind.h"
#include "online/ui/keypad_face.h"

namespace varnika::ui {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("TFormAwarie", text); }

}  // namespace

QStringList troublesLines(std::uint16_t word, int kind) {
    const bool zp6 = isZp6(kind);
    QStringList lines;
    for (int bit = 0; bit < 16; ++bit) {
        if (!((word >> bit) & 1)) continue;
        QString t;
        switch (bit) {
            case 0: t = tr("Nienaładowany akumulator"); break;
            case 1: t = tr("Awaria zasilania manip."); break;
            case 2: t = tr("Problem z zegarem RTC"); break;
            case 3: t = zp6 ? tr("Problemy z monitorowaniem ") : tr("Awaria drukarki"); break;
            case 4: t = tr("Awaria wyjścia 1"); break;
            case 5: t = tr("Awaria wyjścia 2"); break;
            case 6: t = tr("Awaria wyjścia 3"); break;
            case 7: t = tr("Awaria zasilania AC"); break;
            case 12: t = tr("Tel. - brak napięcia na linii."); break;
            case 13:
                t = kind > 5 ? tr("Tel. - sygnał przer./problem z monitoringiem(dla ZP10v4.8)")
                             : tr("Tel. - sygnał przerywany po podniesieniu słuchawki.");
                break;
            case 14:
                t = kind > 5 ? tr("Tel. - brak sygnału/sygnał przerywany") : tr("Tel. - brak sygnał po podniesieniu słuchawki.");
                break;
            case 15:
                if (kind < 97)
                    t = tr("Awaria wyjścia 4");
                else if (zp6)
                    t = tr("Błąd pamięci RAM");
                break;
            default: break;
        }
        if (!t.isEmpty()) lines << t;
    }
    return lines;
}

QStringList zp5TroublesLines(std::uint16_t current, std::uint16_t memory) {
    static const char* texts[16] = {"Awaria zasilania AC",
                                    "Nienaładowany akumulator",
                                    "Awaria bezpiecznika wyjścia OUT1",
                                    "Awaria bezpiecznika wyjścia AUX.",
                                    "Problem z zegarem RTC",
                                    "Tel. - brak napięcia na linii.",
                                    "Problem z pamięcią PCF",
                                    "Problem DWNL",
                                    "Brak obecności manipulatora",
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    nullptr,
                                    "Awaria akumulatora",
                                    "Problem z monitorowaniem - brak potwierdzeń",
                                    "Brak sygn. centrali tel./brak zgł. stacji mon."};
    QString prefix = tr("pamięć awarii");
    if (!prefix.isEmpty()) prefix[0] = prefix[0].toUpper();
    prefix += QStringLiteral(": ");
    memory &= static_cast<std::uint16_t>(~current);
    QStringList lines;
    for (int bit = 0; bit < 16; ++bit)
        if ((current >> bit) & 1 && texts[bit]) lines << tr(texts[bit]);
    for (int bit = 0; bit < 16; ++bit)
        if ((memory >> bit) & 1 && texts[bit]) lines << prefix + tr(texts[bit]);
    return lines;
}

TFormAwarie::TFormAwarie(OnlineState& state, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), state_(state) {
    setObjectName(QStringLiteral("FormAwarie"));
    setWindowTitle(tr("Awarie"));
    memo_ = new QTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setReadOnly(true);
    bits_ = new QLabel(this);
    bits_->setObjectName(QStringLiteral("LabelBits"));
    ok_ = new QPushButton(tr("OK"), this);
    ok_->setObjectName(QStringLiteral("BitBtnOK"));
    auto* box = new QVBoxLayout(this);
    box->addWidget(memo_);
    box->addWidget(bits_);
    box->addWidget(ok_, 0, Qt::AlignHCenter);
    connect(ok_, &QPushButton::clicked, this, &QWidget::close);
    connect(&state_, &OnlineState::troublesArrived, this, [this] {
        if (isVisible()) showTroubles();
    });
    resize(330, 220);
}

QColor TFormAwarie::textColour() const { return memo_->palette().color(QPalette::Text); }

void TFormAwarie::setLines(const QStringList& lines, const QColor& colour) {
    QPalette pal = memo_->palette();
    pal.setColor(QPalette::Text, colour);
    memo_->setPalette(pal);
    memo_->setPlainText(lines.join(QLatin1Char('\n')));
}

void TFormAwarie::showEvent(QShowEvent* e) {
    bits_->setVisible(false);
    setLines({tr("Czekam na dane z centrali...")}, keypadcolour::kBlack);
    state_.openTroubles();
    QWidget::showEvent(e);
}

void TFormAwarie::showTroubles() {
    std::uint16_t shownBits = 0;
    QStringList lines;
    bool none = false;
    if (isZp5(kind_)) {
        const Zp5OnlineStatus& z = state_.zp5;
        const std::uint16_t memory = z.effectiveTroubleMemory(zp5SubVersion_);
        lines = zp5TroublesLines(z.troubles, memory);
        shownBits = z.troubles;
        none = z.troubles == 0 && memory == 0;
    } else {
        lines = troublesLines(state_.troubles, kind_);
        shownBits = state_.troubles;
        none = state_.troubles == 0;
    }
    if (none)
        setLines({tr("Nie zgłoszono awarii.")}, keypadcolour::kGreen);
    else
        setLines(lines, keypadcolour::kRed);
    QString marks;
    for (int i = 0; i < 16; ++i) marks += (shownBits >> i) & 1 ? QStringLiteral(" x") : QStringLiteral(" .");
    bits_->setText(marks);
    bits_->setVisible(serviceLine_);
}

void TFormAwarie::closeEvent(QCloseEvent* e) {
    state_.closeTroubles();
    emit closedByUser();
    QWidget::closeEvent(e);
}

}  // namespace varnika::ui

/*
 * Shows the panel's troubles in a read-only memo. Showing the window puts up a waiting text and
 * calls openTroubles() on the shared state; the troublesArrived signal then fills the memo through
 * showTroubles(), and closing calls closeTroubles(). The panel kind and sub-version have to be set
 * before a reply arrives, since they choose which status is read and how.
 */
#include "online/ui/form_awarie.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "base/panel_kind.h"
#include "online/online_texts.h"
#include "online/ui/keypad_face.h"

namespace varnika::ui {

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
    // A reply that arrives while the window is hidden is ignored; the next show asks again.
    connect(&state_, &OnlineState::troublesArrived, this, [this] {
        if (isVisible()) showTroubles();
    });
    resize(330, 220);
}

QColor TFormAwarie::textColour() const { return memo_->palette().color(QPalette::Text); }

void TFormAwarie::setLines(const QStringList& lines, const QColor& colour) {
    QPalette pal = memo_->palette();
    // The colour is kept in the palette and not in the text, so textColour() can read it back.
    pal.setColor(QPalette::Text, colour);
    memo_->setPalette(pal);
    memo_->setPlainText(lines.join(QLatin1Char('\n')));
}

void TFormAwarie::showEvent(QShowEvent* e) {
    bits_->setVisible(false);
    setLines({waitingForDataText()}, keypadcolour::kBlack);
    state_.openTroubles();
    QWidget::showEvent(e);
}

void TFormAwarie::showTroubles() {
    TroubleList list;
    std::uint16_t shownBits = 0;
    if (isZp5(kind_)) {
        const Zp5OnlineStatus& z = state_.zp5;
        // The list also draws on the trouble memory for this sub-version, while the bit line shows
        // z.troubles alone.
        list = zp5Troubles(z.troubles, z.effectiveTroubleMemory(zp5SubVersion_));
        shownBits = z.troubles;
    } else {
        list = zp10Troubles(state_.troubles, kind_);
        shownBits = state_.troubles;
    }
    if (list.none)
        setLines({noTroublesText()}, keypadcolour::kGreen);
    else
        setLines(list.lines, keypadcolour::kRed);
    bits_->setText(troubleBitsLine(shownBits));
    bits_->setVisible(serviceLine_);
}

void TFormAwarie::closeEvent(QCloseEvent* e) {
    state_.closeTroubles();
    emit closedByUser();
    QWidget::closeEvent(e);
}

}  // namespace varnika::ui

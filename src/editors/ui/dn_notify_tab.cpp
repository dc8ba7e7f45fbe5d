#include "editors/ui/dn_notify_tab.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include "editors/encodings.h"
#include "editors/pager_text.h"
#include "paneldata/panel_data_set.h"

namespace varnika::ui {

using namespace fields;
using Span = std::span<const std::uint8_t>;
using MSpan = std::span<std::uint8_t>;

namespace {
constexpr int kPagerBytes = 40;
constexpr int kPagerDigits = 80;
}  // namespace

QString notifyMessageText(int value) {
    if (value == 0) return QStringLiteral("0: ") + QObject::tr("Syntezer");
    if (value >= 1 && value <= 4) return QString::number(value) + QStringLiteral(": ") + QObject::tr("pager kom. %1").arg(value);
    return QString::number(value) + QStringLiteral(": ???");
}

DnNotifyTab::DnNotifyTab(DnContext ctx, QWidget* parent) : DnTab(ctx, QStringLiteral("TS_Powiadamianie"), parent) {
    auto* g = new QGridLayout(this);
    auto* kol = new QSpinBox(this);
    kol->setObjectName(QStringLiteral("SE_kol"));
    kol->setRange(0, 7);
    bindings_->spin(
        kol, FieldSlot::field(ee_kol), [](Span b) { return b[0] & 7; },
        [](int v, MSpan b) { b[0] = static_cast<std::uint8_t>((b[0] & ~7) | (v & 7)); });
    auto* powt = new QSpinBox(this);
    powt->setObjectName(QStringLiteral("SE_powt"));
    powt->setRange(0, 9);
    bindings_->spin(
        powt, FieldSlot::field(ee_kol), [](Span b) { return b[0] >> 4; },
        [](int v, MSpan b) { b[0] = static_cast<std::uint8_t>((b[0] & 0x0F) | (v << 4)); });
    g->addWidget(makeLabel(this, tr("Ilość kolejek:")), 0, 0);
    g->addWidget(kol, 0, 1);
    g->addWidget(makeLabel(this, tr("Max. powtarzania telefonowania w jednej kolejce:")), 1, 0);
    g->addWidget(powt, 1, 1);

    g->addWidget(makeLabel(this, tr("Przydział do strefy")), 2, 0);
    auto* tel = makeGrid(this, QStringLiteral("SG_tel"), 8,
                         {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                          tr("Numer telefonu"), tr("Komunikat")},
                         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                          QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")});
    tel->setItemDelegateForColumn(5, new ListDelegate(
                                         [] {
                                             QStringList items;
                                             for (int v = 0; v <= 4; ++v) items << notifyMessageText(v);
                                             return items;
                                         },
                                         tel));
    for (int n = 0; n < 8; ++n) {
        for (int z = 0; z < 4; ++z) bindings_->bitCell(tel, n, z, FieldSlot::field(str_kom, n), 0, 7 - z);
        bindings_->cell(
            tel, n, 4, FieldSlot::field(nr_tel0, 8 * n, 8),
            [this](Span b) { return enc::phoneText(b, true, enc::phoneEscapes(kind())); },
            [this](const QString& t, MSpan b) { enc::phoneFromText(t, b, true, enc::phoneEscapes(kind())); });
        bindings_->cell(
            tel, n, 5, FieldSlot::field(str_kom, n), [](Span b) { return notifyMessageText(b[0] & 15); },
            [](const QString& t, MSpan b) {
                b[0] = static_cast<std::uint8_t>((b[0] & 0xF0) | enc::clampNumber(enc::parseNumber(t), 0, 15));
            });
    }
    for (int c = 0; c < 4; ++c) tel->setColumnWidth(c, 26);
    tel->setColumnWidth(4, 160);
    tel->setColumnWidth(5, 140);
    g->addWidget(tel, 3, 0, 1, 3);

    text_ = new QCheckBox(tr("Tekst"), this);
    text_->setObjectName(QStringLiteral("CB_tekst"));
    text_->setChecked(true);
    auto* pager = new QPushButton(tr("Pager"), this);
    pager->setObjectName(QStringLiteral("BB_pager"));
    connect(pager, &QPushButton::clicked, this, &DnNotifyTab::pagerRequested);
    g->addWidget(text_, 4, 0);
    g->addWidget(pager, 4, 1);

    messages_ = makeGrid(this, QStringLiteral("SG_KomPg"), 4, {QString(), tr("Treść")});
    Dl_Dt* texts[] = {&kom1, &kom2, &kom3, &kom4};
    for (int m = 0; m < 4; ++m) {
        setFixedCell(messages_, m, 0, tr("pager kom. %1").arg(m + 1));
        bindings_->cell(
            messages_, m, 1, FieldSlot::field(*texts[m], 0, kPagerBytes),
            [this](Span b) {
                const QString keys = enc::pagerDigitsText(b);
                return text_->isChecked() ? pager::keysToText(keys) : keys;
            },
            [this](const QString& t, MSpan b) {
                const QString keys = text_->isChecked() ? pager::textToKeys(t.toUpper()).left(kPagerDigits) : t;
                enc::pagerDigitsFromText(keys, b, kPagerDigits);
            });
    }
    messages_->setColumnWidth(0, 100);
    messages_->setColumnWidth(1, 520);
    g->addWidget(messages_, 5, 0, 1, 3);
    g->setColumnStretch(2, 1);
    g->setRowStretch(6, 1);
    connect(text_, &QCheckBox::toggled, this, [this] { load(); });
}

void DnNotifyTab::load() { DnTab::load(); }

}  // namespace varnika::ui

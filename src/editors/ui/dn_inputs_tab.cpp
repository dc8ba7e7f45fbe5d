#include "editors/ui/dn_inputs_tab.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "editors/encodings.h"
#include "editors/vocabularies.h"
#include "editors/zp10_layout.h"
#include "paneldata/panel_data_set.h"

namespace varnika::ui {

using namespace fields;
using Span = std::span<const std::uint8_t>;
using MSpan = std::span<std::uint8_t>;

QString numberedName(const PanelDataSet& data, int n, int offset) {
    const auto name = std::span<const std::uint8_t>(data.extension).subspan(
        static_cast<std::size_t>(offset + (n - 1) * enc::kNameSize), enc::kNameSize);
    return QString::number(n) + QStringLiteral(": ") + enc::nameText(name);
}

DnInputsTab::DnInputsTab(DnContext ctx, QWidget* parent) : DnTab(ctx, QStringLiteral("TS_Wejscia"), parent) {
    const QStringList columns = {tr("Wejście"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                 QStringLiteral("D"), tr("Czułość"), tr("Typ linii"), tr("Typ Reakcji"),
                                 tr("Opóźnienie"), tr("Maks. czas nar."), tr("Maks. czas braku nar."),
                                 QStringLiteral("P"), QStringLiteral("CH"), QStringLiteral("A1"), QStringLiteral("A3"),
                                 QStringLiteral("AD"), QStringLiteral("PU"), QStringLiteral("RB"), QStringLiteral("RD")};
    grid_ = makeGrid(this, QStringLiteral("SG_we"), 16, columns);
    static const char* const kHints[] = {
        "Kontrolowana przy zał. czuwania\n(PRIORITY)",
        "Sygnalizuje GONG w manipulatorze \n(CHIME)",
        "Automatycznie blokowana po 1 alarmie\n(AUTORESET 1)",
        "Automatycznie blokowana po 3 alarmach\n(AUTORESET 3)",
        "Nie monitoruj, gdy naruszono w czasie na wejście\n(ABORT DELAY)",
        "Bez alarmów przez 120 sek. po zał. zasilania\n(POWER UP DELAY)",
        "Kod powrotu po alarmowaniu\n(RESTORE AFTER BELL)",
        "Kod powrotu po skasowaniu alarmu\n(REATORE AFTER DISARM)"};
    for (int i = 0; i < 8; ++i) grid_->horizontalHeaderItem(11 + i)->setToolTip(tr(kHints[i]));
    grid_->setItemDelegateForColumn(6, new ListDelegate(
                                           [] {
                                               QStringList items;
                                               for (int v = 0; v <= vocab::kInputLineTypeMax; ++v)
                                                   items << vocab::inputLineType(v, true);
                                               return items;
                                           },
                                           grid_));
    grid_->setItemDelegateForColumn(7, new ListDelegate(
                                           [this] {
                                               QStringList items;
                                               for (int v = 0; v <= vocab::kInputReactionMax; ++v)
                                                   items << vocab::inputReaction(v, kind(), true);
                                               return items;
                                           },
                                           grid_));
    Dl_Dt* zones[] = {&we_strefy0, &we_strefy1, &we_strefy2, &we_strefy3};
    for (int n = 1; n <= 16; ++n) {
        const int r = n - 1;
        for (int z = 0; z < 4; ++z) bindings_->bitCell(grid_, r, 1 + z, FieldSlot::field(*zones[z], 0, 2), r / 8, r % 8);
        bindings_->cell(
            grid_, r, 5, FieldSlot::field(czulosc_we, r), [](Span b) { return enc::sensitivityText(b[0]); },
            [](const QString& t, MSpan b) { b[0] = enc::sensitivityFromText(t); });
        bindings_->cell(
            grid_, r, 6, FieldSlot::field(typ_czujnik, r), [](Span b) { return vocab::inputLineType(b[0], true); },
            [](const QString& t, MSpan b) {
                b[0] = static_cast<std::uint8_t>(enc::clampNumber(enc::parseNumber(t), 0, vocab::kInputLineTypeMax));
            });
        bindings_->cell(
            grid_, r, 7, FieldSlot::field(typ_wejscia, r),
            [this](Span b) { return vocab::inputReaction(enc::numberFromBcd(b[0]), kind(), true); },
            [](const QString& t, MSpan b) {
                b[0] = enc::bcdFromNumber(enc::clampNumber(enc::parseNumber(t), 0, vocab::kInputReactionMax));
            });
        bindings_->cell(
            grid_, r, 8, FieldSlot::field(czas_na_we, r), [](Span b) { return enc::bcdText(b[0]); },
            [](const QString& t, MSpan b) { b[0] = enc::bcdFromText(t); });
        bindings_->cell(
            grid_, r, 9, FieldSlot::field(t_nar_max, r), [](Span b) { return enc::decimalText(b[0]); },
            [](const QString& t, MSpan b) { b[0] = enc::decimalFromText(t); });
        bindings_->cell(
            grid_, r, 10, FieldSlot::field(t_braku_max, r), [](Span b) { return enc::decimalText(b[0]); },
            [](const QString& t, MSpan b) { b[0] = enc::decimalFromText(t); });
        for (int i = 0; i < 8; ++i) bindings_->bitCell(grid_, r, 11 + i, FieldSlot::field(opcje_we, r), 0, 7 - i);
    }
    grid_->setColumnWidth(0, 150);
    for (int c = 1; c <= 4; ++c) grid_->setColumnWidth(c, 24);
    grid_->setColumnWidth(6, 110);
    grid_->setColumnWidth(7, 170);
    for (int c = 11; c <= 18; ++c) grid_->setColumnWidth(c, 30);
    auto* v = new QVBoxLayout(this);
    v->addWidget(grid_);
}

void DnInputsTab::load() {
    for (int n = 1; n <= 16; ++n) setFixedCell(grid_, n - 1, 0, numberedName(data(), n, zp10::lcd::kInputNames));
    DnTab::load();
}

}  // namespace varnika::ui

#include "editors/ui/dn_inputs_tab.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "editors/vocabularies.h"
#include "editors/zp10_layout.h"
#include "paneldata/panel_data_set.h"

namespace varnika::ui {

using namespace fields;
namespace {

// Input n in grid row n - 1.
std::vector<ControlRow> rows() {
    const QString grid = QStringLiteral("SG_we");
    auto column = [&grid](int c, const Dl_Dt& field, codec::Codec value) {
        return cellColumn(grid, 0, c, 16, FieldSlot::field(field), std::move(value));
    };
    std::vector<ControlRow> rows = {
        column(5, czulosc_we, codec::sensitivity()),
        column(6, typ_czujnik, codec::decimal())
            .with({.high = vocab::kInputLineTypeMax,
                   .names = [](int v, const codec::Context&) { return vocab::inputLineType(v, true); },
                   .list = vocab::kInputLineTypeMax}),
        column(7, typ_wejscia, codec::bcd())
            .with({.high = vocab::kInputReactionMax,
                   .names = [](int v, const codec::Context& ctx) { return vocab::inputReaction(v, ctx.kind, true); },
                   .list = vocab::kInputReactionMax}),
        column(8, czas_na_we, codec::bcd()),
        column(9, t_nar_max, codec::decimal()),
        column(10, t_braku_max, codec::decimal()),
        // Options "P".."RD": bits 7..0 of the input's byte.
        {.name = grid,
         .place = FieldSlot::field(opcje_we),
         .codec = codec::bitSet(codec::BitOrder::Bit7First),
         .cells = {.column = 11, .rows = 16, .columns = 8, .rowStride = 1, .columnBits = 1}},
    };
    // Zones A..D: bit n - 1 of the zone's two bytes.
    const Dl_Dt* zones[] = {&we_strefy0, &we_strefy1, &we_strefy2, &we_strefy3};
    for (int z = 0; z < 4; ++z) rows.push_back(bitColumn(grid, 0, 1 + z, 16, FieldSlot::field(*zones[z], 0, 2)));
    return rows;
}

}  // namespace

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
    bindings_->bind(this, rows());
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

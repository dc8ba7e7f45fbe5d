#include "editors/ui/dn_zones_tab.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "paneldata/panel_data_set.h"

namespace varnika::ui {

using namespace fields;

namespace {

// SG_Str: four rows a zone, input i in column 1 + i (bit i of the row's two
// bytes). SG_SO: zone z in column 1 + z, option r in row r.
std::vector<ControlRow> rows() {
    std::vector<ControlRow> rows;
    // The field of each row of a zone and the distance between zones.
    const std::pair<const Dl_Dt*, int> rowFields[] = {
        {&we_strefy0, 2}, {&we_blkc_s0, 2}, {&we_blks_s0, 42}, {&we_wysw_s0, 2}};
    for (int z = 0; z < 4; ++z)
        for (int k = 0; k < 4; ++k)
            rows.push_back(bitRow(QStringLiteral("SG_Str"), 4 * z + k, 1, 16,
                                  FieldSlot::field(*rowFields[k].first, rowFields[k].second * z, 2)));
    rows.push_back({.name = QStringLiteral("SG_SO"),
                    .place = FieldSlot::field(opc_str0, 0, 2),
                    .codec = codec::bitSet(),
                    .cells = {.column = 1, .rows = 16, .columns = 4, .columnStride = 2, .rowBits = 1}});
    return rows;
}

}  // namespace

QStringList zoneOptionRows() {
    return {QObject::tr("Blokada GOTO:"),         QObject::tr("Opcja bit 1"),
            QObject::tr("Opcja bit 2"),           QObject::tr("Bez szybkiego uzbrajania"),
            QObject::tr("Nie licz błędnych haseł"), QObject::tr("Zablok. alarm NAPAD"),
            QObject::tr("Zablok. alarm MEDYCZNY"), QObject::tr("Zablok. alarm POŻAR"),
            QObject::tr("Alarm do skasowania"),   QObject::tr("Alarm na czas"),
            QObject::tr("Sygn. wejść cicha/głośna"), QObject::tr("Sygn. GONGU"),
            QObject::tr("Sygn. AWARII"),          QObject::tr("Sygn. WYJŚCIA"),
            QObject::tr("Sygn. WEJŚCIA"),         QObject::tr("Potwierdzanie klawiszy")};
}

DnZonesTab::DnZonesTab(DnContext ctx, QWidget* parent) : DnTab(ctx, QStringLiteral("TS_Strefy"), parent) {
    QStringList columns{QString()};
    for (int n = 1; n <= 16; ++n) columns << QString::number(n);
    const QStringList zoneLabels = {tr("Strefa A"), tr("Strefa B"), tr("  Ber.  C"), tr("Strefa D")};
    QStringList rowHeads;
    for (int z = 0; z < 4; ++z) rowHeads << zoneLabels[z] << QString() << QString() << QString();
    auto* str = makeGrid(this, QStringLiteral("SG_Str"), 16, columns, rowHeads);
    const QStringList rowCaptions = {tr("Należące do strefy:"), tr("Automatycznie blokowane:"),
                                     tr("Blok. przy braku wyjścia:"), tr("Wyświetlane w manip. LED:")};
    for (int row = 0; row < 16; ++row) setFixedCell(str, row, 0, rowCaptions[row % 4]);
    str->setColumnWidth(0, 170);
    for (int c = 1; c <= 16; ++c) str->setColumnWidth(c, 26);

    auto* so = makeGrid(this, QStringLiteral("SG_SO"), 16,
                        {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    const QStringList options = zoneOptionRows();
    for (int r = 0; r < 16; ++r) setFixedCell(so, r, 0, options[r]);
    bindings_->bind(this, rows());
    so->setColumnWidth(0, 180);
    for (int c = 1; c <= 4; ++c) so->setColumnWidth(c, 26);

    auto* g = new QGridLayout(this);
    g->addWidget(str, 0, 0);
    auto* soBox = new QVBoxLayout;
    soBox->addWidget(new QLabel(tr("Opcje strefy/manipulatora"), this));
    soBox->addWidget(so);
    g->addLayout(soBox, 0, 1);
    g->setColumnStretch(0, 3);
    g->setColumnStretch(1, 2);
}

}  // namespace varnika::ui

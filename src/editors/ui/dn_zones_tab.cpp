/*
 * Builds the zone page from two grids, one with four rows per zone and sixteen numbered columns,
 * the other with sixteen options against the four zones. All the work is done in the constructor;
 * loading is left to DnTab, which runs the bindings set up here.
 */
#include "editors/ui/dn_zones_tab.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "editors/zp10_layout.h"
#include "paneldata/panel_data_set.h"

namespace varnika::ui {

DnZonesTab::DnZonesTab(DnContext ctx, QWidget* parent) : DnTab(ctx, QStringLiteral("TS_Strefy"), parent) {
    // The empty first heading belongs to the caption column, so that number n stands over column
    // n.
    QStringList columns{QString()};
    for (int n = 1; n <= 16; ++n) columns << QString::number(n);
    const QStringList zoneLabels = {tr("Strefa A"), tr("Strefa B"), tr("  Ber.  C"), tr("Strefa D")};
    QStringList rowHeads;
    // Only the first of a zone's four rows is labelled: zone C, z = 2, covers rows 8 to 11. The
    // captions repeat in the same step, so row 9 takes caption 9 % 4 = 1.
    for (int z = 0; z < 4; ++z) rowHeads << zoneLabels[z] << QString() << QString() << QString();
    auto* str = makeGrid(this, QStringLiteral("SG_Str"), 16, columns, rowHeads);
    const QStringList rowCaptions = zp10::zoneRowCaptions();
    for (int row = 0; row < 16; ++row) setFixedCell(str, row, 0, rowCaptions[row % 4]);
    str->setColumnWidth(0, 170);
    for (int c = 1; c <= 16; ++c) str->setColumnWidth(c, 26);

    auto* so = makeGrid(this, QStringLiteral("SG_SO"), 16,
                        {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    const QStringList options = zp10::zoneOptionRows();
    for (int r = 0; r < 16; ++r) setFixedCell(so, r, 0, options[r]);
    // Both grids are created and named by now; bind() is given the whole tab, not a single grid.
    bindings_->bind(this, zp10::zoneGridRows());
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

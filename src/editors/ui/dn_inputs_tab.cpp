/*
 * Builds a 16-row grid of input settings, binds it to the panel data and refreshes the names in
 * its first column on load().
 */
#include "editors/ui/dn_inputs_tab.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "editors/vocabularies.h"
#include "editors/zp10_layout.h"
#include "paneldata/panel_data_set.h"

namespace varnika::ui {

using namespace fields;


DnInputsTab::DnInputsTab(DnContext ctx, QWidget* parent) : DnTab(ctx, QStringLiteral("TS_Wejscia"), parent) {
    const QStringList columns = zp10::inputGridHeadings();
    grid_ = makeGrid(this, QStringLiteral("SG_we"), 16, columns);
    const QStringList hints = zp10::inputOptionHints();
    // The eight option hints go to columns 11 to 18, so hints[0] belongs to column 11.
    for (int i = 0; i < 8; ++i) grid_->horizontalHeaderItem(11 + i)->setToolTip(hints[i]);
    bindings_->bind(this, zp10::inputGridRows());
    grid_->setColumnWidth(0, 150);
    for (int c = 1; c <= 4; ++c) grid_->setColumnWidth(c, 24);
    grid_->setColumnWidth(6, 110);
    grid_->setColumnWidth(7, 170);
    for (int c = 11; c <= 18; ++c) grid_->setColumnWidth(c, 30);
    auto* v = new QVBoxLayout(this);
    v->addWidget(grid_);
}

void DnInputsTab::load() {
    // Inputs count from 1 and grid rows from 0. The names come from the table offset that the LCD
    // tab edits in SG_LCDwe.
    for (int n = 1; n <= 16; ++n) setFixedCell(grid_, n - 1, 0, numberedName(data(), n, zp10::lcd::kInputNames));
    DnTab::load();
}

}  // namespace varnika::ui

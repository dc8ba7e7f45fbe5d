#pragma once
// Column sizing of the event grid.

class QTableView;

namespace varnika::ui {

// The column becomes its widest trimmed text among the shown rows + 10 pixels
// (the grid decodes only the rows it shows, so only those have texts).
void fitEventColumn(QTableView* grid, int column);

}  // namespace varnika::ui

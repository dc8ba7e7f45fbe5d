/*
 * Sizes one column of a table view by measuring the display texts of the rows now in its viewport.
 */
#include "events/ui/event_column_width.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace varnika::ui {

void fitEventColumn(QTableView* grid, int column) {
    QAbstractItemModel* model = grid->model();
    if (!model) return;
    const int first = std::max(grid->rowAt(0), 0);
    int last = grid->rowAt(grid->viewport()->height() - 1);
    // rowAt gives -1 when the viewport reaches below the last row, so a short list is measured to
    // its end.
    if (last < 0) last = model->rowCount() - 1;
    const QFontMetrics fm(grid->font());
    int widest = 0;
    for (int r = first; r <= last; ++r) {
        const QString text = model->index(r, column).data().toString().trimmed();
        widest = std::max(widest, fm.horizontalAdvance(text));
    }
    grid->setColumnWidth(column, widest + 10);
}

}  // namespace varnika::ui

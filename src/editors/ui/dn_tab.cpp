/*
 * Provides the base of the editor tabs and the helpers that build their widgets. A tab owns one
 * set of bindings over the shared panel data; load() runs them and their change signal becomes the
 * tab's own. The helpers give widgets object names and a parent, which owns them. Grids start with
 * all cells read-only, and fixed texts go in through setFixedCell().
 */
#include "editors/ui/dn_tab.h"

#include <QHeaderView>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QSpinBox>
#include <QTableWidget>

#include "editors/zp10_layout.h"
#include "paneldata/panel_data_set.h"

namespace varnika::ui {

// The context holds a reference to the panel data, which must therefore outlive the tab.
DnTab::DnTab(DnContext ctx, const QString& objectName, QWidget* parent)
    : QWidget(parent), ctx_(ctx), bindings_(new Bindings(ctx.data, this)) {
    setObjectName(objectName);
    connect(bindings_, &Bindings::changed, this, &DnTab::changed);
}

void DnTab::load() { bindings_->load(); }

int DnTab::kind() const { return ctx_.data.kind(); }

QTableWidget* makeGrid(QWidget* parent, const QString& objectName, int rows, const QStringList& columns,
                       const QStringList& rowHeadings) {
    auto* grid = new QTableWidget(rows, static_cast<int>(columns.size()), parent);
    grid->setObjectName(objectName);
    grid->setHorizontalHeaderLabels(columns);
    if (rowHeadings.isEmpty()) grid->verticalHeader()->hide();
    else grid->setVerticalHeaderLabels(rowHeadings);
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->horizontalHeader()->setMinimumSectionSize(18);
    // These triggers act only on cells that carry the editable flag, which the items created below
    // lack.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    // Each cell gets an item up front, so later code can change flags or text without first
    // testing for an empty cell.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns.size(); ++c) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            grid->setItem(r, c, item);
        }
    return grid;
}

QTableWidget* makeGrid(QWidget* parent, const GridTable& table) {
    auto* grid = makeGrid(parent, table.name, table.rowCount(), table.headings, table.rowHeadings);
    for (int r = 0; r < table.captions.size(); ++r) setFixedCell(grid, r, 0, table.captions[r]);
    return grid;
}

void fitHeight(QTableWidget* grid) {
    // isHidden() tells whether the header was hidden explicitly, so this also works before the
    // window is shown. Six rows of 20 with a header of 24 and a frame of 1 give 120 + 24 + 2 + 2 =
    // 148. The height is fixed, so call this again after rows are added or resized.
    int h = grid->horizontalHeader()->isHidden() ? 0 : grid->horizontalHeader()->sizeHint().height();
    for (int r = 0; r < grid->rowCount(); ++r) h += grid->rowHeight(r);
    grid->setFixedHeight(h + 2 * grid->frameWidth() + 2);
}

void setFixedCell(QTableWidget* grid, int row, int column, const QString& text) {
    QTableWidgetItem* item = grid->item(row, column);
    // An existing item is reused; a new one passes to the grid, which deletes it. Setting the
    // flags without the editable one also locks a cell that was editable before.
    if (!item) grid->setItem(row, column, item = new QTableWidgetItem);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setText(text);
}

QLabel* makeLabel(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

void addTestTransmissionEdits(QGridLayout* grid, QWidget* parent) {
    // In a Qt input mask, 9 requires a digit, while d and n are mask characters too and need the
    // backslash to appear as plain letters. Digits 05, 12 and 30 read "05 dni 12 godz. 30 min.".
    const QString mask = QStringLiteral("99 \\d\\ni 99 go\\dz. 99 mi\\n.");
    grid->addWidget(makeLabel(parent, QObject::tr("o godzinie:")), 0, 0);
    grid->addWidget(makeEdit(parent, QStringLiteral("E_czasTlm"), 5), 0, 1);
    grid->addWidget(makeLabel(parent, QObject::tr("co:")), 1, 0);
    grid->addWidget(makeEdit(parent, QStringLiteral("ME_OMtest"), 0, mask), 1, 1);
    grid->addWidget(makeLabel(parent, QObject::tr("gdy czuwa:")), 2, 0);
    grid->addWidget(makeEdit(parent, QStringLiteral("ME_OMtestCZ"), 0, mask), 2, 1);
}

void hideInsteadOfClosing(QWidget* window, QCloseEvent* event) {
    // Ignoring the event keeps Qt from closing the window itself. Hiding just the inner widget of
    // an MDI child would leave an empty frame behind.
    event->ignore();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        sub->hide();
    else
        window->hide();
}

QLineEdit* makeEdit(QWidget* parent, const QString& objectName, int maxLength, const QString& mask) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(objectName);
    // maxLength counts only without a mask, which sets the length by itself; that is why masked
    // edits can pass 0.
    if (mask.isEmpty()) e->setMaxLength(maxLength);
    else e->setInputMask(mask);
    return e;
}

QSpinBox* makeSpin(QWidget* parent, const QString& objectName) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(objectName);
    return s;
}

QTableWidget* makeGlobalTimesGrid(QWidget* parent) {
    auto* t = makeGrid(parent, zp10::globalTimesGrid());
    const QStringList units = zp10::globalTimeUnits();
    // The units must be in place before the columns are resized, since the widths are measured
    // from the cell texts.
    for (int r = 0; r < units.size(); ++r) setFixedCell(t, r, 2, units[r]);
    t->resizeColumnsToContents();
    fitHeight(t);
    return t;
}

QTableWidget* makeCountersGrid(QWidget* parent) {
    auto* l = makeGrid(parent, zp10::countersGrid());
    l->resizeColumnsToContents();
    fitHeight(l);
    return l;
}

}  // namespace varnika::ui

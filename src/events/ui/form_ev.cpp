/*
 * The event list window: a read-only grid over the event log with buttons for filtering and
 * printing. A file is loaded when the program shows the window, or at once if the name changes
 * while it is visible. The model and the caption both follow the log's listChanged signal, so
 * loading code does not update them itself. Printing hands over the selected row range and the
 * current window title.
 */
#include "events/ui/form_ev.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSettings>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "events/ui/drukuj.h"
#include "events/ui/event_list_model.h"
#include "events/ui/event_column_width.h"
#include "events/ui/event_font.h"
#include "events/ui/form_event_sort.h"
#include "base/ui/window_layout.h"

namespace varnika::ui {

// The log is held by reference and shared with the model and the print dialog, so it must outlive
// the window.
TFormEV::TFormEV(EventLog& log, bool serviceMode, UserPrompts* prompts, QWidget* parent)
    : QWidget(parent), log_(log), prompts_(prompts) {
    setObjectName(QStringLiteral("FormEV"));
    setWindowTitle(tr("Zdarzenia"));

    model_ = new EventListModel(&log_, this);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->setModel(model_);
    // The view does not take ownership of a delegate, so the grid is made its parent to have it
    // deleted.
    grid_->setItemDelegate(new EventGridDelegate(grid_));
    grid_->setFont(eventFixedFont());
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row height comes from the grid font, so setFont() has to run first. The 4 extra pixels make
    // room for the delegate's 2 pixel inset and ruled bottom edge: a font height of 15 gives rows
    // of 19.
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 4);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // openPrint() passes on only a first and last row, which describe the selection fully only
    // while it has no gaps.
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setShowGrid(false);
    grid_->setWordWrap(false);
    QPalette pal = grid_->palette();
    // Base also colours the viewport beyond the cells, which the delegate does not paint.
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, QColor(192, 192, 192));
    grid_->setPalette(pal);
    grid_->setColumnWidth(EventListModel::ColNumber, 50);
    grid_->setColumnWidth(EventListModel::ColDate, 50);
    grid_->setColumnWidth(EventListModel::ColTime, 50);
    grid_->setColumnWidth(EventListModel::ColText, 600);
    // Relies on the service columns standing last in the Column enum; a new ordinary column must
    // go before ColReadAddress.
    for (int c = EventListModel::ColReadAddress; c < EventListModel::ColumnCount; ++c)
        grid_->setColumnHidden(c, !serviceMode);
    connect(grid_->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int column) { fitEventColumn(grid_, column); });

    buttonFilter_ = new QPushButton(tr("Wybierz"), this);
    buttonFilter_->setObjectName(QStringLiteral("BtnWybierz"));
    buttonPrint_ = new QPushButton(tr("Drukuj"), this);
    buttonPrint_->setObjectName(QStringLiteral("BtnDrukuj"));
    connect(buttonFilter_, &QPushButton::clicked, this, &TFormEV::openFilter);
    connect(buttonPrint_, &QPushButton::clicked, this, &TFormEV::openPrint);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(buttonFilter_);
    buttons->addWidget(buttonPrint_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(buttons);
    resize(760, 520);

    connect(&log_, &EventLog::listChanged, this, &TFormEV::applyCaption);
    // Sets the first title directly, without waiting for a signal from the log.
    applyCaption();
}

TFormEV::~TFormEV() = default;

// The settings object is borrowed and must stay alive while the window may use it; null turns
// restoring and saving off. The text column is held to at least 100 pixels in either case.
void TFormEV::setLayoutSettings(QSettings* settings) {
    settings_ = settings;
    if (settings_) ui::RestoreGridLayout(this, grid_, *settings_);
    grid_->setColumnWidth(EventListModel::ColText, std::max(100, grid_->columnWidth(EventListModel::ColText)));
}

void TFormEV::saveLayout() {
    if (settings_) ui::SaveGridLayout(this, grid_, *settings_);
}

// With a filter active the title is left alone, so a caption set for that filter survives list
// changes.
void TFormEV::applyCaption() {
    if (!log_.isFiltered()) setWindowTitle(tr("Lista zdarzeń : wszystkie zdarzenia"));
}

void TFormEV::load(const QString& fileName) {
    log_.load(fileName);
    refresh();
}

void TFormEV::refresh() { grid_->viewport()->update(); }

// A hidden window only remembers the name; showEvent() loads the file later.
void TFormEV::setEventFileName(const QString& fileName) {
    eventFileName_ = fileName;
    if (isVisible()) load(fileName);
}

// Kept as functions and called at print time, so the printout gets the values of that moment. An
// empty function yields an empty string.
void TFormEV::setPrintInfo(std::function<QString()> dataName, std::function<QString()> panelLabel) {
    dataName_ = std::move(dataName);
    panelLabel_ = std::move(panelLabel);
}

void TFormEV::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored, and do not reload the file.
    if (!event->spontaneous()) load(eventFileName_);
}

// Created on first use and then reused; the window is its parent and deletes it.
TFormEventSort* TFormEV::filterDialog() {
    if (!filter_) filter_ = new TFormEventSort(this);
    return filter_;
}

void TFormEV::openFilter() { filterDialog()->exec(); }

void TFormEV::openPrint() {
    int first = -1;
    int last = -1;
    const QModelIndexList rows = grid_->selectionModel()->selectedRows();
    for (const QModelIndex& i : rows) {
        // The order of selectedRows() is not relied on: rows 7, 5 and 6 give first 5 and last 7.
        first = first < 0 ? i.row() : std::min(first, i.row());
        last = std::max(last, i.row());
    }
    // With nothing selected the current row becomes a range of one; without a current row both
    // stay -1.
    if (first < 0 && grid_->currentIndex().isValid()) first = last = grid_->currentIndex().row();
    TFormDrukuj dialog(log_, this);
    dialog.setup(first, last, dataName_ ? dataName_() : QString(), panelLabel_ ? panelLabel_() : QString(),
                 windowTitle());
    dialog.exec();
}

}  // namespace varnika::ui

#pragma once
// Common ground of the ZP10 editor's tabs.

#include <QStringList>
#include <QWidget>

#include "editors/ui/bindings.h"

class QGroupBox;
class QCloseEvent;
class QGridLayout;
class QLabel;
class QSpinBox;
class QLineEdit;
class QTableWidget;

namespace varnika {
class EditorHost;
class PanelDataSet;
}  // namespace varnika

namespace varnika::ui {

struct DnContext {
    PanelDataSet& data;
    EditorHost* host = nullptr;
};

class DnTab : public QWidget {
    Q_OBJECT
public:
    DnTab(DnContext ctx, const QString& objectName, QWidget* parent = nullptr);
    // Fills the tab from the panel memory.
    virtual void load();
    Bindings& bindings() { return *bindings_; }
    PanelDataSet& panel() { return ctx_.data; }
    EditorHost* host() const { return ctx_.host; }

signals:
    void changed();

protected:
    PanelDataSet& data() { return ctx_.data; }
    int kind() const;

    DnContext ctx_;
    Bindings* bindings_;
};

// A string grid: `columns` headings, `rows` rows (row headings optional);
// cells read-only until bound.
QTableWidget* makeGrid(QWidget* parent, const QString& objectName, int rows, const QStringList& columns,
                       const QStringList& rowHeadings = {});
// The grid of a grid table: its headings, rows and fixed texts of column 0.
QTableWidget* makeGrid(QWidget* parent, const GridTable& table);
// Makes the grid as high as its rows.
void fitHeight(QTableWidget* grid);
// A read-only text cell.
void setFixedCell(QTableWidget* grid, int row, int column, const QString& text);
QLabel* makeLabel(QWidget* parent, const QString& text);
// Building blocks of the editor tabs.
QLineEdit* makeEdit(QWidget* parent, const QString& objectName, int maxLength, const QString& mask = {});
QSpinBox* makeSpin(QWidget* parent, const QString& objectName);
// The "Parametry globalne" grids of the ZP10 and ZP6 options: the global times
// (`SG_T`) and the counting-input counters (`SG_L`), captioned and sized.
QTableWidget* makeGlobalTimesGrid(QWidget* parent);
QTableWidget* makeCountersGrid(QWidget* parent);
// "o godzinie:", "co:" and "gdy czuwa:" of the test transmission (ZP10 and ZP6),
// in rows 0..2 of `grid`.
void addTestTransmissionEdits(QGridLayout* grid, QWidget* parent);
// Editor windows only hide when closed (they keep no data); as an MDI child
// the sub-window hides.
void hideInsteadOfClosing(QWidget* window, QCloseEvent* event);

}  // namespace varnika::ui

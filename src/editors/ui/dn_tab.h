#pragma once
// Common ground of the ZP10 editor's tabs.

#include <QStringList>
#include <QWidget>

#include "editors/ui/bindings.h"

class QGroupBox;
class QLabel;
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
// Makes the grid as high as its rows.
void fitHeight(QTableWidget* grid);
// A read-only text cell.
void setFixedCell(QTableWidget* grid, int row, int column, const QString& text);
QLabel* makeLabel(QWidget* parent, const QString& text);
// The "Parametry globalne" grids of the ZP10 and ZP6 options: the global times
// (`SG_T`) and the counting-input counters (`SG_L`), captioned and sized.
QTableWidget* makeGlobalTimesGrid(QWidget* parent);
QTableWidget* makeCountersGrid(QWidget* parent);

}  // namespace varnika::ui

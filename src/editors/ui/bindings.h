#pragma once
// The widget half of the editors' binding layer: controls and grid cells
// bound by control descriptions (editors/control_row.h). Loading fills them
// from the panel memory (or disables them when the kind lacks the value),
// editing stores straight back through the row's codec, and each control or
// cell is painted with the change colour where image and reference copy
// differ.

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QStyledItemDelegate>

#include <deque>
#include <functional>
#include <vector>

#include "editors/control_row.h"

class QBoxLayout;
class QCheckBox;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace varnika::ui {

// The change colour 10329599: red 255, green 157, blue 157.
QColor changedColour();
// Whether a bound control or cell currently shows the change colour.
bool isMarkedChanged(const QWidget* control);
bool isMarkedChanged(const QTableWidgetItem* cell);

class Bindings : public QObject {
    Q_OBJECT
public:
    explicit Bindings(PanelDataSet& data, QObject* parent = nullptr);

    PanelDataSet& data() { return data_; }

    // Binds `control` by `row`:
    // - QCheckBox: checked for a value other than 0, stores 1 or 0;
    // - QLineEdit: the codec's text, stored on every edit and shown again when
    //   editing ends;
    // - QSpinBox: the value, in the range of the row's values;
    // - RadioGroup: the item index;
    // - QComboBox: the item whose data is the value (the item at that index
    //   when the items carry no data);
    // - QTableWidget: the row's block of cells; Bit set cells toggle by
    //   double-click or space, other cells store typed text and show it again;
    //   rows whose values have a list offer it as the cells' editor.
    // Several rows may bind one control for different kinds.
    void bind(QWidget* control, const ControlRow& row);
    // Binds every row to the child of `root` that it names.
    void bind(QWidget* root, const std::vector<ControlRow>& rows);
    // Check boxes made from captioned rows: one per name of `names`, in that
    // order, captioned, named and bound; added to `layout` when given.
    QList<QCheckBox*> checkBoxes(QWidget* parent, const std::vector<ControlRow>& rows, const QStringList& names,
                                 QBoxLayout* layout = nullptr);

    // A control the caller drives itself: `show` fills it; after changing the
    // memory the caller calls stored(control). Coloured by all `places`.
    void custom(QWidget* control, std::vector<FieldSlot> places, std::function<void()> show,
                KindRange kinds = {});
    void stored(QWidget* control);

    // Loads every binding (kind rules first).
    void load();
    // Repaints the change colour of every loaded binding.
    void recolour();
    // Whether the binding of `control` is active for the current kind.
    bool active(const QWidget* control) const;
    // What the codecs of element `element` (and Bit set bit `bit`) see now.
    codec::Context context(int element = 0, int bit = 0) const;

    // Every binding: its control (or grid cell), the places it shows and
    // whether the current kind has it. For checks that go over all controls.
    struct Bound {
        QWidget* widget = nullptr;  // null for a grid cell
        QTableWidget* grid = nullptr;
        int row = -1;
        int column = -1;
        std::vector<FieldSlot> places;
        bool active = false;
    };
    std::vector<Bound> bound() const;

signals:
    // A value was stored in the panel memory by a bound control.
    void changed();

private:
    struct Entry {
        QWidget* widget = nullptr;
        QTableWidget* grid = nullptr;
        int row = -1;
        int column = -1;
        std::vector<FieldSlot> places;
        KindRange kinds;
        std::function<void()> show;
        std::function<void()> store;
        bool active = false;
        bool bitCell = false;
    };

    Entry& add(QWidget* widget, std::vector<FieldSlot> places, KindRange kinds);
    void bindCells(QTableWidget* grid, const ControlRow& row);
    void offerList(QTableWidget* grid, const ControlRow& row);
    bool isActive(const Entry& e) const;
    void loadEntry(Entry& e);
    void colour(const Entry& e);
    void storeEntry(Entry& e, bool reshow);
    void watchGrid(QTableWidget* grid);
    void toggleCell(QTableWidget* grid, int row, int column);
    Entry* findCell(const QTableWidget* grid, int row, int column);
    Entry* findWidget(const QWidget* control);
    bool eventFilter(QObject* watched, QEvent* event) override;

    PanelDataSet& data_;
    std::deque<Entry> entries_;  // stable addresses
    std::vector<QTableWidget*> grids_;
    bool loading_ = false;
};

// A cell editor offering a fixed list; the chosen entry becomes the cell text.
class ListDelegate : public QStyledItemDelegate {
public:
    ListDelegate(std::function<QStringList()> items, QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    std::function<QStringList()> items_;
};

}  // namespace varnika::ui

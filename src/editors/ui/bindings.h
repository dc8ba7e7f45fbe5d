#pragma once
// The widget half of the editors' binding layer: a control or grid cell bound
// to one or more field places. Loading fills it from the panel memory (or
// disables it when the kind lacks the field), editing stores straight back,
// and the control or cell is painted with the change colour where image and
// reference copy differ.

#include <QColor>
#include <QObject>

#include <deque>
#include <functional>
#include <span>
#include <vector>

#include "editors/field_slot.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace varnika::ui {

class RadioGroup;

// The change colour 10329599: red 255, green 157, blue 157.
QColor changedColour();
// Whether a bound control or cell currently shows the change colour.
bool isMarkedChanged(const QWidget* control);
bool isMarkedChanged(const QTableWidgetItem* cell);

using ShowFn = std::function<QString(std::span<const std::uint8_t>)>;
using StoreFn = std::function<void(const QString&, std::span<std::uint8_t>)>;
using GetIntFn = std::function<int(std::span<const std::uint8_t>)>;
using SetIntFn = std::function<void(int, std::span<std::uint8_t>)>;

class Bindings : public QObject {
    Q_OBJECT
public:
    explicit Bindings(PanelDataSet& data, QObject* parent = nullptr);

    PanelDataSet& data() { return data_; }

    // A box for one bit of a byte.
    void check(QCheckBox* box, FieldSlot slot, int bit, KindRange kinds = {});
    // A text edit: text shown by `show`, stored by `store` on every edit and
    // shown again when editing ends.
    void edit(QLineEdit* edit, FieldSlot slot, ShowFn show, StoreFn store, KindRange kinds = {});
    void spin(QSpinBox* spin, FieldSlot slot, GetIntFn get, SetIntFn set, KindRange kinds = {});
    // Radio group or combo box: the selected item index (-1 none).
    void radio(RadioGroup* group, FieldSlot slot, GetIntFn get, SetIntFn set, KindRange kinds = {});
    void combo(QComboBox* combo, FieldSlot slot, GetIntFn get, SetIntFn set, KindRange kinds = {});
    // A grid cell: edited text stored through `store`, then shown again.
    void cell(QTableWidget* grid, int row, int column, FieldSlot slot, ShowFn show, StoreFn store,
              KindRange kinds = {});
    // A Bit set cell: " X" for a set bit; double-click or space toggles it.
    void bitCell(QTableWidget* grid, int row, int column, FieldSlot slot, int byteIndex, int bit,
                 KindRange kinds = {});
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

    Entry& add(Entry entry);
    static Entry widgetEntry(QWidget* w, std::vector<FieldSlot> places, KindRange kinds);
    static Entry cellEntry(QTableWidget* grid, int row, int column, FieldSlot slot, KindRange kinds);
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

}  // namespace varnika::ui

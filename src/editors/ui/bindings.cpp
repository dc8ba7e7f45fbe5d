#include "editors/ui/bindings.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>
#include <utility>

#include "editors/ui/radio_group.h"
#include "paneldata/panel_data_set.h"
#include "base/ui/control_look.h"

namespace varnika::ui {
namespace {

const char* const kChangedProperty = "varnikaChanged";

// Marks the widget in the palette role it is drawn with: Window for check boxes and radio groups,
// Base for the others. A disabled control of the Base kind keeps its present colour when it is
// unmarked.
void paintWidget(QWidget* w, bool changed) {
    w->setProperty(kChangedProperty, changed);
    QPalette p = w->palette();
    const bool buttonLike = qobject_cast<QCheckBox*>(w) || qobject_cast<RadioGroup*>(w);
    if (buttonLike) {
        // The normal colour comes from the parent, because the widget's own palette may still hold
        // the change colour from an earlier call.
        const QColor normal =
            w->parentWidget() ? w->parentWidget()->palette().color(QPalette::Window) : p.color(QPalette::Window);
        p.setColor(QPalette::Window, changed ? changedColour() : normal);
    } else if (changed) {
        p.setColor(QPalette::Base, changedColour());
    } else if (w->isEnabled()) {
        // Read from the style for the same reason: the widget's own Base may still be the change
        // colour.
        p.setColor(QPalette::Base, w->style() ? w->style()->standardPalette().color(QPalette::Base)
                                              : p.color(QPalette::Base));
    }
    w->setPalette(p);
    if (buttonLike) {
        // Styles paint button backgrounds themselves; a style sheet colours them everywhere.
        const QString sheet = QStringLiteral("#%1 { background-color: rgb(255, 157, 157); }").arg(w->objectName());
        // The sheet selects by object name, so a control without a name gets the palette colour
        // alone. An empty sheet removes an earlier mark.
        w->setStyleSheet(changed && !w->objectName().isEmpty() ? sheet : QString());
    }
}

}  // namespace

QColor changedColour() { return QColor(255, 157, 157); }

// Needs both the flag and the colour: loadEntry clears the flag of a disabled line edit without
// repainting it, so its palette can still hold the change colour.
bool isMarkedChanged(const QWidget* control) {
    if (!control || !control->property(kChangedProperty).toBool()) return false;
    const bool buttonLike = qobject_cast<const QCheckBox*>(control) || qobject_cast<const RadioGroup*>(control);
    return control->palette().color(buttonLike ? QPalette::Window : QPalette::Base) == changedColour();
}

// The colour is compared as well because the cells of inactive bindings also have a background,
// the grid's button colour.
bool isMarkedChanged(const QTableWidgetItem* cell) {
    return cell && cell->background().style() != Qt::NoBrush && cell->background().color() == changedColour();
}

Bindings::Bindings(PanelDataSet& data, QObject* parent) : QObject(parent), data_(data) {}

// Built anew at each call, so the codecs see the kind the data set has at that moment, not the one
// it had when the control was bound.
codec::Context Bindings::context(int element, int bit) const { return {&data_, data_.kind(), element, bit}; }

std::vector<Bindings::Bound> Bindings::bound() const {
    std::vector<Bound> out;
    for (const Entry& e : entries_) out.push_back({e.widget, e.grid, e.row, e.column, e.places, isActive(e)});
    return out;
}

// The returned reference stays valid while more entries are added, since a deque does not move its
// elements on push_back. The signal handlers in bind() capture it and depend on this.
Bindings::Entry& Bindings::add(QWidget* widget, std::vector<FieldSlot> places, KindRange kinds) {
    Entry e;
    e.widget = widget;
    e.places = std::move(places);
    e.kinds = kinds;
    entries_.push_back(std::move(e));
    return entries_.back();
}

// Every row must name an existing child of the root; a missing one ends the program through
// qFatal.
void Bindings::bind(QWidget* root, const std::vector<ControlRow>& rows) {
    for (const ControlRow& row : rows) {
        auto* control = root->findChild<QWidget*>(row.name);
        if (!control) qFatal("No control %s for its table row", qPrintable(row.name));
        bind(control, row);
    }
}

void Bindings::bind(QWidget* control, const ControlRow& row) {
    if (auto* grid = qobject_cast<QTableWidget*>(control)) {
        bindCells(grid, row);
        return;
    }
    const FieldSlot slot = row.place;
    const codec::Codec c = row.shownCodec();
    Entry& e = add(control, {slot}, row.kinds);
    // Showing reads through a const view of the data set, while setValue below takes the writable
    // one.
    auto value = [this, slot, c] { return c.value(slot.bytes(std::as_const(data_)), context()); };
    auto setValue = [this, slot, c](int v) { c.setValue(v, slot.bytes(data_), context()); };
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        e.show = [box, value] { box->setChecked(value() != 0); };
        e.store = [box, setValue] { setValue(box->isChecked() ? 1 : 0); };
        // setChecked() does not raise clicked, so showing a value cannot store it. When several
        // rows bind one box, each has its own handler, and storeEntry lets just the active ones
        // through.
        connect(box, &QCheckBox::clicked, this, [this, &e] { storeEntry(e, false); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        e.show = [this, edit, slot, c] { edit->setText(c.load(slot.bytes(std::as_const(data_)), context())); };
        e.store = [this, edit, slot, c] { c.store(edit->text(), slot.bytes(data_), context()); };
        // Stored without showing again, so the text is not rewritten under the cursor while the
        // user types.
        connect(edit, &QLineEdit::textEdited, this, [this, &e] { storeEntry(e, false); });
        // Once editing ends, the text is replaced by what the codec reads back from memory, so the
        // user sees the value as stored.
        connect(edit, &QLineEdit::editingFinished, this, [this, &e] {
            if (!e.active || loading_) return;
            loading_ = true;
            e.show();
            loading_ = false;
        });
    } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
        spin->setRange(row.values.low, row.values.high);
        // Rows of one spin box for different kinds may give it different ranges.
        e.show = [spin, value, low = row.values.low, high = row.values.high] {
            // The range must come before the value, because a spin box clamps to its range: with 0
            // to 9 left from another row, a stored 12 would show as 9.
            spin->setRange(low, high);
            spin->setValue(value());
        };
        e.store = [spin, setValue] { setValue(spin->value()); };
        // valueChanged also fires for setValue() and for clamping, so here the loading_ check in
        // storeEntry is what keeps a load from writing to memory.
        connect(spin, &QSpinBox::valueChanged, this, [this, &e] { storeEntry(e, false); });
    } else if (auto* group = qobject_cast<RadioGroup*>(control)) {
        e.show = [group, value] { group->setItemIndex(value()); };
        e.store = [group, setValue] {
            // With no item chosen the index is -1, and the memory is left as it is.
            if (group->itemIndex() >= 0) setValue(group->itemIndex());
        };
        connect(group, &RadioGroup::itemClicked, this, [this, &e] { storeEntry(e, false); });
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // The first item decides for the whole list, so items must carry data either all or not at
        // all. It is asked at each use, so the combo box may be filled after binding.
        auto byData = [combo] { return combo->count() > 0 && combo->itemData(0).isValid(); };
        e.show = [combo, value, byData] {
            const int v = value();
            // A value that no item carries gives index -1: the box shows no choice, and store
            // skips it, which keeps the value in memory.
            combo->setCurrentIndex(byData() ? combo->findData(v) : v);
        };
        e.store = [combo, setValue, byData] {
            const int index = combo->currentIndex();
            if (index >= 0) setValue(byData() ? combo->itemData(index).toInt() : index);
        };
        connect(combo, &QComboBox::activated, this, [this, &e] { storeEntry(e, false); });
    } else {
        qFatal("Control %s cannot be bound by a table row", qPrintable(row.name));
    }
}

// Makes one entry per cell, so each cell is loaded, stored and coloured by itself. These entries
// have a grid and no widget, which is how the other methods tell the two sorts apart.
void Bindings::bindCells(QTableWidget* grid, const ControlRow& row) {
    const codec::Codec c = row.shownCodec();
    const Cells& cells = row.cells;
    for (int r = 0; r < cells.rows; ++r) {
        for (int k = 0; k < cells.columns; ++k) {
            const FieldSlot slot = row.place.shifted(cells.offset(r, k));
            // Elements are numbered row by row: in a block 4 columns wide, row 2, column 1 is
            // element 2 * 4 + 1 = 9.
            const int element = r * cells.columns + k;
            const int bit = cells.bit(r, k);
            Entry& e = add(nullptr, {slot}, row.kinds);
            e.grid = grid;
            e.row = cells.row + r;
            e.column = cells.column + k;
            e.bitCell = c.isBit();
            e.show = [this, grid, r = e.row, col = e.column, slot, c, element, bit] {
                QTableWidgetItem* item = grid->item(r, col);
                if (!item) grid->setItem(r, col, item = new QTableWidgetItem);
                item->setText(c.load(slot.bytes(std::as_const(data_)), context(element, bit)));
            };
            e.store = [this, grid, r = e.row, col = e.column, slot, c, element, bit] {
                if (QTableWidgetItem* item = grid->item(r, col))
                    c.store(item->text(), slot.bytes(data_), context(element, bit));
            };
        }
    }
    offerList(grid, row);
    watchGrid(grid);
}

void Bindings::offerList(QTableWidget* grid, const ControlRow& row) {
    const codec::Values& values = row.values;
    if (values.list < 0 || !values.names) return;
    for (int k = 0; k < row.cells.columns; ++k) {
        const int column = row.cells.column + k;
        // A column keeps the first list delegate it gets, so a further row bound to the same
        // column does not replace it.
        if (dynamic_cast<ListDelegate*>(grid->itemDelegateForColumn(column))) continue;
        grid->setItemDelegateForColumn(column, new ListDelegate(
                                                   [this, values] {
                                                       QStringList items;
                                                       // Both ends are included: low 0 and list 3 offer
                                                       // four names. The names are fetched whenever an
                                                       // editor opens, so they follow the current kind.
                                                       for (int v = values.low; v <= values.list; ++v)
                                                           items << values.names(v, context(-1));
                                                       return items;
                                                   },
                                                   grid));
    }
}

QList<QCheckBox*> Bindings::checkBoxes(QWidget* parent, const std::vector<ControlRow>& rows, const QStringList& names,
                                       QBoxLayout* layout) {
    QList<QCheckBox*> boxes;
    for (const QString& name : names) {
        for (const ControlRow& row : rows) {
            if (row.name != name) continue;
            auto* box = new QCheckBox(QObject::tr(row.caption), parent);
            box->setObjectName(name);
            if (layout) layout->addWidget(box);
            bind(box, row);
            boxes << box;
        }
    }
    return boxes;
}

// The entry has no store closure, so storeEntry ignores it; the caller writes the memory itself
// and reports it through stored(). The control is first filled at the next load().
void Bindings::custom(QWidget* control, std::vector<FieldSlot> places, std::function<void()> show, KindRange kinds) {
    add(control, std::move(places), kinds).show = std::move(show);
}

// Recolours all active entries, as others may share the bytes just written. An inactive or unbound
// control causes no repaint, but changed() is emitted either way.
void Bindings::stored(QWidget* control) {
    if (findWidget(control)) recolour();
    emit changed();
}

// Every place must be present for the kind. A binding without places depends on its kinds alone.
bool Bindings::isActive(const Entry& e) const {
    if (!e.kinds.contains(data_.kind())) return false;
    return std::all_of(e.places.begin(), e.places.end(), [this](const FieldSlot& s) { return s.present(data_); });
}

void Bindings::loadEntry(Entry& e) {
    if (e.grid) {
        QTableWidgetItem* item = e.grid->item(e.row, e.column);
        if (!item) e.grid->setItem(e.row, e.column, item = new QTableWidgetItem);
        // An inactive cell is emptied, greyed and made neither selectable nor editable.
        if (!e.active) {
            item->setText(QString());
            item->setFlags(Qt::ItemIsEnabled);
            item->setBackground(e.grid->palette().color(QPalette::Button));
            return;
        }
        // Bit cells lack the editable flag, and toggleCell relies on that to tell them from text
        // cells.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | (e.bitCell ? Qt::NoItemFlags : Qt::ItemIsEditable));
        e.show();
        colour(e);
        return;
    }
    if (!e.active) {
        // Another binding of the same control may serve this kind.
        for (const Entry& other : entries_)
            if (&other != &e && other.widget == e.widget && other.active) return;
        Disable(e.widget);
        e.widget->setProperty(kChangedProperty, false);
        // Check boxes and radio groups are repainted to take off the style sheet that an earlier
        // mark may have left.
        if (qobject_cast<QCheckBox*>(e.widget) || qobject_cast<RadioGroup*>(e.widget)) paintWidget(e.widget, false);
        return;
    }
    Enable(e.widget);
    if (e.show) e.show();
    colour(e);
}

// Activity is settled for all entries before any is loaded, because loadEntry asks whether another
// entry of the same control is active before disabling it.
void Bindings::load() {
    loading_ = true;
    for (Entry& e : entries_) e.active = isActive(e);
    for (Entry& e : entries_) loadEntry(e);
    loading_ = false;
}

// Setting a cell's background raises itemChanged, hence the flag. Its former value is put back so
// that a call made during a load does not end the muting early.
void Bindings::recolour() {
    const bool was = loading_;
    loading_ = true;
    for (const Entry& e : entries_)
        if (e.active) colour(e);
    loading_ = was;
}

// Answers for the kind seen by the last load(), not for a kind set since.
bool Bindings::active(const QWidget* control) const {
    for (const Entry& e : entries_)
        if (e.widget == control && e.active) return true;
    return false;
}

// One differing place is enough to mark the control. A cell that does not differ gets an empty
// brush, which returns it to the grid's own background.
void Bindings::colour(const Entry& e) {
    const bool changed = std::any_of(e.places.begin(), e.places.end(),
                                     [this](const FieldSlot& s) { return s.differs(data_); });
    if (e.grid) {
        if (QTableWidgetItem* item = e.grid->item(e.row, e.column))
            item->setBackground(changed ? QBrush(changedColour()) : QBrush());
        return;
    }
    paintWidget(e.widget, changed);
}

// The memory is written first, since both the text shown again and the colours are taken from it.
void Bindings::storeEntry(Entry& e, bool reshow) {
    if (loading_ || !e.active || !e.store) return;
    // Showing and colouring cells raise item changes of their own.
    loading_ = true;
    e.store();
    if (reshow) e.show();
    // Neighbouring bindings may share the bytes (bits of one option byte).
    for (const Entry& other : entries_)
        if (other.active) colour(other);
    loading_ = false;
    // Emitted after the flag is released, so edits that a receiver makes to bound controls are
    // stored as usual.
    emit changed();
}

void Bindings::watchGrid(QTableWidget* grid) {
    // Several rows may bind blocks of one grid. Connecting twice would toggle a bit cell twice per
    // double-click and so leave it unchanged.
    if (std::find(grids_.begin(), grids_.end(), grid) != grids_.end()) return;
    grids_.push_back(grid);
    connect(grid, &QTableWidget::itemChanged, this, [this, grid](QTableWidgetItem* item) {
        if (loading_) return;
        if (Entry* e = findCell(grid, item->row(), item->column())) storeEntry(*e, true);
    });
    connect(grid, &QTableWidget::cellDoubleClicked, this,
            [this, grid](int row, int column) { toggleCell(grid, row, column); });
    grid->installEventFilter(this);
}

// Changes just the text; the itemChanged signal this raises brings storeEntry into play through
// watchGrid, which stores the bit and shows it again.
void Bindings::toggleCell(QTableWidget* grid, int row, int column) {
    Entry* e = findCell(grid, row, column);
    if (!e || !e->active) return;
    QTableWidgetItem* item = grid->item(row, column);
    if (!item || (item->flags() & Qt::ItemIsEditable)) return;  // bit cells are not text-edited
    item->setText(enc::bitFromText(item->text()) ? QString() : enc::bitText(true));
}

bool Bindings::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        auto* grid = qobject_cast<QTableWidget*>(watched);
        if (grid && grid->currentItem()) {
            toggleCell(grid, grid->currentRow(), grid->currentColumn());
            // The key is consumed for any current cell, including one that toggleCell leaves
            // alone, so the table never handles it itself.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

Bindings::Entry* Bindings::findCell(const QTableWidget* grid, int row, int column) {
    for (Entry& e : entries_)
        if (e.grid == grid && e.row == row && e.column == column) return &e;
    return nullptr;
}

// Several entries may share a control for different kinds; this finds the first one active now.
Bindings::Entry* Bindings::findWidget(const QWidget* control) {
    for (Entry& e : entries_)
        if (e.widget == control && e.active) return &e;
    return nullptr;
}

ListDelegate::ListDelegate(std::function<QStringList()> items, QObject* parent)
    : QStyledItemDelegate(parent), items_(std::move(items)) {}

QWidget* ListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
    auto* combo = new QComboBox(parent);
    combo->addItems(items_());
    return combo;
}

void ListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* combo = static_cast<QComboBox*>(editor);
    // A cell text that is not in the list gives index -1, so the editor opens with no choice made.
    combo->setCurrentIndex(combo->findText(index.data().toString()));
}

void ListDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    auto* combo = static_cast<QComboBox*>(editor);
    // Without a choice the cell keeps its text. Otherwise the new text raises itemChanged in the
    // grid and is stored like typed text.
    if (combo->currentIndex() >= 0) model->setData(index, combo->currentText());
}

}  // namespace varnika::ui

#include "editors/ui/bindings.h"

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

#include "editors/encodings.h"
#include "editors/ui/radio_group.h"
#include "paneldata/panel_data_set.h"
#include "base/ui/control_look.h"

namespace varnika::ui {
namespace {

const char* const kChangedProperty = "varnikaChanged";

void paintWidget(QWidget* w, bool changed) {
    w->setProperty(kChangedProperty, changed);
    QPalette p = w->palette();
    const bool buttonLike = qobject_cast<QCheckBox*>(w) || qobject_cast<RadioGroup*>(w);
    if (buttonLike) {
        const QColor normal =
            w->parentWidget() ? w->parentWidget()->palette().color(QPalette::Window) : p.color(QPalette::Window);
        p.setColor(QPalette::Window, changed ? changedColour() : normal);
    } else if (changed) {
        p.setColor(QPalette::Base, changedColour());
    } else if (w->isEnabled()) {
        p.setColor(QPalette::Base, w->style() ? w->style()->standardPalette().color(QPalette::Base)
                                              : p.color(QPalette::Base));
    }
    w->setPalette(p);
    if (buttonLike) {
        // Styles paint button backgrounds themselves; a style sheet colours them everywhere.
        const QString sheet = QStringLiteral("#%1 { background-color: rgb(255, 157, 157); }").arg(w->objectName());
        w->setStyleSheet(changed && !w->objectName().isEmpty() ? sheet : QString());
    }
}

}  // namespace

QColor changedColour() { return QColor(255, 157, 157); }

bool isMarkedChanged(const QWidget* control) {
    if (!control || !control->property(kChangedProperty).toBool()) return false;
    const bool buttonLike = qobject_cast<const QCheckBox*>(control) || qobject_cast<const RadioGroup*>(control);
    return control->palette().color(buttonLike ? QPalette::Window : QPalette::Base) == changedColour();
}

bool isMarkedChanged(const QTableWidgetItem* cell) {
    return cell && cell->background().style() != Qt::NoBrush && cell->background().color() == changedColour();
}

Bindings::Entry Bindings::widgetEntry(QWidget* w, std::vector<FieldSlot> places, KindRange kinds) {
    Entry e;
    e.widget = w;
    e.places = std::move(places);
    e.kinds = kinds;
    return e;
}

Bindings::Entry Bindings::cellEntry(QTableWidget* grid, int row, int column, FieldSlot slot, KindRange kinds) {
    Entry e;
    e.grid = grid;
    e.row = row;
    e.column = column;
    e.places = {slot};
    e.kinds = kinds;
    return e;
}

Bindings::Bindings(PanelDataSet& data, QObject* parent) : QObject(parent), data_(data) {}

Bindings::Entry& Bindings::add(Entry entry) {
    entries_.push_back(std::move(entry));
    return entries_.back();
}

void Bindings::check(QCheckBox* box, FieldSlot slot, int bit, KindRange kinds) {
    Entry& e = add(widgetEntry(box, {slot}, kinds));
    e.show = [this, box, slot, bit] {
        const auto b = slot.bytes(std::as_const(data_));
        box->setChecked(!b.empty() && (b[0] >> bit & 1));
    };
    e.store = [this, box, slot, bit] {
        auto b = slot.bytes(data_);
        if (b.empty()) return;
        b[0] = static_cast<std::uint8_t>(box->isChecked() ? (b[0] | 1 << bit) : (b[0] & ~(1 << bit)));
    };
    connect(box, &QCheckBox::clicked, this, [this, &e] { storeEntry(e, false); });
}

void Bindings::edit(QLineEdit* edit, FieldSlot slot, ShowFn show, StoreFn store, KindRange kinds) {
    Entry& e = add(widgetEntry(edit, {slot}, kinds));
    e.show = [this, edit, slot, show] { edit->setText(show(slot.bytes(std::as_const(data_)))); };
    e.store = [this, edit, slot, store] {
        auto b = slot.bytes(data_);
        if (!b.empty()) store(edit->text(), b);
    };
    connect(edit, &QLineEdit::textEdited, this, [this, &e] { storeEntry(e, false); });
    connect(edit, &QLineEdit::editingFinished, this, [this, &e] {
        if (!e.active || loading_) return;
        loading_ = true;
        e.show();
        loading_ = false;
    });
}

void Bindings::spin(QSpinBox* spin, FieldSlot slot, GetIntFn get, SetIntFn set, KindRange kinds) {
    Entry& e = add(widgetEntry(spin, {slot}, kinds));
    e.show = [this, spin, slot, get] { spin->setValue(get(slot.bytes(std::as_const(data_)))); };
    e.store = [this, spin, slot, set] {
        auto b = slot.bytes(data_);
        if (!b.empty()) set(spin->value(), b);
    };
    connect(spin, &QSpinBox::valueChanged, this, [this, &e] { storeEntry(e, false); });
}

void Bindings::radio(RadioGroup* group, FieldSlot slot, GetIntFn get, SetIntFn set, KindRange kinds) {
    Entry& e = add(widgetEntry(group, {slot}, kinds));
    e.show = [this, group, slot, get] { group->setItemIndex(get(slot.bytes(std::as_const(data_)))); };
    e.store = [this, group, slot, set] {
        auto b = slot.bytes(data_);
        if (!b.empty()) set(group->itemIndex(), b);
    };
    connect(group, &RadioGroup::itemClicked, this, [this, &e] { storeEntry(e, false); });
}

void Bindings::combo(QComboBox* combo, FieldSlot slot, GetIntFn get, SetIntFn set, KindRange kinds) {
    Entry& e = add(widgetEntry(combo, {slot}, kinds));
    e.show = [this, combo, slot, get] { combo->setCurrentIndex(get(slot.bytes(std::as_const(data_)))); };
    e.store = [this, combo, slot, set] {
        auto b = slot.bytes(data_);
        if (!b.empty() && combo->currentIndex() >= 0) set(combo->currentIndex(), b);
    };
    connect(combo, &QComboBox::activated, this, [this, &e] { storeEntry(e, false); });
}

void Bindings::cell(QTableWidget* grid, int row, int column, FieldSlot slot, ShowFn show, StoreFn store,
                    KindRange kinds) {
    Entry& e = add(cellEntry(grid, row, column, slot, kinds));
    e.show = [this, grid, row, column, slot, show] {
        QTableWidgetItem* item = grid->item(row, column);
        if (!item) grid->setItem(row, column, item = new QTableWidgetItem);
        item->setText(show(slot.bytes(std::as_const(data_))));
    };
    e.store = [this, grid, row, column, slot, store] {
        auto b = slot.bytes(data_);
        if (b.empty() || !grid->item(row, column)) return;
        store(grid->item(row, column)->text(), b);
    };
    watchGrid(grid);
}

void Bindings::bitCell(QTableWidget* grid, int row, int column, FieldSlot slot, int byteIndex, int bit,
                       KindRange kinds) {
    cell(
        grid, row, column, slot,
        [byteIndex, bit](std::span<const std::uint8_t> b) {
            return enc::bitText(static_cast<int>(b.size()) > byteIndex && (b[static_cast<std::size_t>(byteIndex)] >> bit & 1));
        },
        [byteIndex, bit](const QString& text, std::span<std::uint8_t> b) {
            if (static_cast<int>(b.size()) <= byteIndex) return;
            auto& v = b[static_cast<std::size_t>(byteIndex)];
            v = static_cast<std::uint8_t>(enc::bitFromText(text) ? (v | 1 << bit) : (v & ~(1 << bit)));
        },
        kinds);
    entries_.back().bitCell = true;
}

void Bindings::custom(QWidget* control, std::vector<FieldSlot> places, std::function<void()> show, KindRange kinds) {
    Entry& e = add(widgetEntry(control, std::move(places), kinds));
    e.show = std::move(show);
}

void Bindings::stored(QWidget* control) {
    if (findWidget(control)) recolour();
    emit changed();
}

bool Bindings::isActive(const Entry& e) const {
    if (!e.kinds.contains(data_.kind())) return false;
    return std::all_of(e.places.begin(), e.places.end(), [this](const FieldSlot& s) { return s.present(data_); });
}

void Bindings::loadEntry(Entry& e) {
    if (e.grid) {
        QTableWidgetItem* item = e.grid->item(e.row, e.column);
        if (!item) e.grid->setItem(e.row, e.column, item = new QTableWidgetItem);
        if (!e.active) {
            item->setText(QString());
            item->setFlags(Qt::ItemIsEnabled);
            item->setBackground(e.grid->palette().color(QPalette::Button));
            return;
        }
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
        if (qobject_cast<QCheckBox*>(e.widget) || qobject_cast<RadioGroup*>(e.widget)) paintWidget(e.widget, false);
        return;
    }
    Enable(e.widget);
    if (e.show) e.show();
    colour(e);
}

void Bindings::load() {
    loading_ = true;
    for (Entry& e : entries_) e.active = isActive(e);
    for (Entry& e : entries_) loadEntry(e);
    loading_ = false;
}

void Bindings::recolour() {
    const bool was = loading_;
    loading_ = true;
    for (const Entry& e : entries_)
        if (e.active) colour(e);
    loading_ = was;
}

bool Bindings::active(const QWidget* control) const {
    for (const Entry& e : entries_)
        if (e.widget == control && e.active) return true;
    return false;
}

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
    emit changed();
}

void Bindings::watchGrid(QTableWidget* grid) {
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

Bindings::Entry* Bindings::findWidget(const QWidget* control) {
    for (Entry& e : entries_)
        if (e.widget == control && e.active) return &e;
    return nullptr;
}

}  // namespace varnika::ui

#include "devices/tlm4/ui/tlm4_binding.h"

#include <QPalette>

#include <algorithm>

#include "devices/tlm4/tlm4_module.h"
#include "paneldata/panel_data_set.h"

namespace varnika::ui {

void Tlm4Bindings::loadAll() {
    // A control may report a change while it is filled (a line edit losing the
    // focus when it is disabled): nothing is stored, and no load runs inside a load.
    if (loading_) return;
    loading_ = true;
    for (const Tlm4Binding& b : bindings_)
        if (b.widget && b.load) b.load();
    loading_ = false;
    paintAll();
}

void Tlm4Bindings::stored(const QWidget* widget, int row, int column) {
    if (loading_) return;
    for (const Tlm4Binding& b : bindings_) {
        if (b.widget != widget || b.row != row || b.column != column) continue;
        if (b.store) b.store();
        paint(b);
    }
}

void Tlm4Bindings::paintAll() {
    for (const Tlm4Binding& b : bindings_) paint(b);
}

void Tlm4Bindings::paint(const Tlm4Binding& b) {
    if (!b.widget || !b.bytes) return;
    // A grid reports a new cell colour as a changed item: that is no edit.
    const bool was = loading_;
    loading_ = true;
    paintOne(b);
    loading_ = was;
}

void Tlm4Bindings::paintOne(const Tlm4Binding& b) {
    const auto [offset, size] = b.bytes();
    bool changed = false;
    const PanelDataSet& d = module_.data();
    if (offset >= 0 && offset + size <= PanelDataSet::kModuleSize)
        changed = !std::equal(d.moduleImage.begin() + offset, d.moduleImage.begin() + offset + size,
                              d.moduleReference.begin() + offset);
    if (b.row >= 0) {
        auto* grid = qobject_cast<QTableWidget*>(b.widget.data());
        if (!grid) return;
        QTableWidgetItem* item = grid->item(b.row, b.column);
        if (!item) return;
        if (changed)
            item->setBackground(kChangedColour);
        else
            item->setData(Qt::BackgroundRole, QVariant());
        return;
    }
    QWidget* w = b.widget;
    w->setAutoFillBackground(changed);
    QPalette p = w->palette();
    const QPalette normal = w->parentWidget() ? w->parentWidget()->palette() : QPalette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        p.setColor(role, changed ? kChangedColour : normal.color(role));
    w->setPalette(p);
    w->setProperty("changed", changed);
}

}  // namespace varnika::ui

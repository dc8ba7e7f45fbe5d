#pragma once
// Controls bound to Module image bytes: each binding loads its control from the
// image, stores the control back through its encoding, and paints the control
// (or grid cell) with the highlight colour while its bytes differ from the
// Reference copy. Offsets come from the Layout table when the binding runs.

#include <QColor>
#include <QPointer>
#include <QTableWidget>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

namespace varnika {
class Tlm4Module;
}

namespace varnika::ui {

inline const QColor kChangedColour(255, 157, 157);

struct Tlm4Binding {
    QPointer<QWidget> widget;          // a control, or the grid of `row`/`column`
    int row = -1;
    int column = -1;
    std::function<void()> load;
    std::function<void()> store;
    std::function<std::pair<int, int>()> bytes;  // offset and size; offset -1: no field
};

class Tlm4Bindings {
public:
    explicit Tlm4Bindings(Tlm4Module& module) : module_(module) {}
    Tlm4Module& module() { return module_; }

    void add(Tlm4Binding b) { bindings_.push_back(std::move(b)); }
    const std::vector<Tlm4Binding>& all() const { return bindings_; }
    // Loads every control (no stores run meanwhile), then paints.
    void loadAll();
    // The binding of a control changed by the user: stores and paints it.
    void stored(const QWidget* widget, int row = -1, int column = -1);
    void paintAll();
    bool loading() const { return loading_; }

private:
    void paint(const Tlm4Binding& b);
    void paintOne(const Tlm4Binding& b);

    Tlm4Module& module_;
    std::vector<Tlm4Binding> bindings_;
    bool loading_ = false;
};

}  // namespace varnika::ui

#pragma once
// Tab "Wejscia": one row per input.

#include "editors/ui/dn_tab.h"
#include "editors/zp10_layout.h"

namespace varnika::ui {

class DnInputsTab : public DnTab {
    Q_OBJECT
public:
    DnInputsTab(DnContext ctx, QWidget* parent = nullptr);
    void load() override;

private:
    QTableWidget* grid_;
};

}  // namespace varnika::ui

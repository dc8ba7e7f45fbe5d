#pragma once
// Tab "Wejscia": one row per input.

#include "editors/ui/dn_tab.h"

namespace varnika::ui {

class DnInputsTab : public DnTab {
    Q_OBJECT
public:
    DnInputsTab(DnContext ctx, QWidget* parent = nullptr);
    void load() override;

private:
    QTableWidget* grid_;
};

// The first cell of an input or output row: the number, ": " and the name
// from keypad page 0 (entry `n` of the name table at `offset`).
QString numberedName(const PanelDataSet& data, int n, int offset);

}  // namespace varnika::ui

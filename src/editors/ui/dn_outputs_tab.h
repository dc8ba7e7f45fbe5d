#pragma once
// Tab "Wyjścia": six output records and the trigger of the selected output.

#include "editors/ui/dn_tab.h"

namespace varnika::ui {

class RadioGroup;

class DnOutputsTab : public DnTab {
    Q_OBJECT
public:
    DnOutputsTab(DnContext ctx, QWidget* parent = nullptr);
    void load() override;
    int selectedOutput() const { return selected_; }
    void selectOutput(int index);

private:
    FieldSlot selected(int byte, int size = 1) const;
    QString triggerText(int output) const;
    void refreshTriggers();
    void chooseTrigger(int item);

    QTableWidget* grid_;
    RadioGroup* trigger_;
    QTableWidget* zones_;
    QTableWidget* inputs_;
    Bindings* triggerBindings_;
    int selected_ = 0;
    std::pair<int, int> pending_{-1, 0};  // output and trigger kind chosen before any bit is set
};

}  // namespace varnika::ui

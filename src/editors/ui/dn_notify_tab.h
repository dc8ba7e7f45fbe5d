#pragma once
// Tab "Powiadamianie": queues, telephone numbers and pager messages.

#include "editors/ui/dn_tab.h"
#include "editors/zp10_layout.h"

class QCheckBox;

namespace varnika::ui {

class DnNotifyTab : public DnTab {
    Q_OBJECT
public:
    DnNotifyTab(DnContext ctx, QWidget* parent = nullptr);
    void load() override;

signals:
    void pagerRequested();

private:
    std::vector<ControlRow> rows() const;

    QTableWidget* messages_ = nullptr;
    QCheckBox* text_ = nullptr;
};

}  // namespace varnika::ui

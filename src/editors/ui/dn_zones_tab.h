#pragma once
// Tab "Strefy": the input rows of zones A..D and the zone options.

#include "editors/ui/dn_tab.h"

namespace varnika::ui {

class DnZonesTab : public DnTab {
    Q_OBJECT
public:
    DnZonesTab(DnContext ctx, QWidget* parent = nullptr);
};

}  // namespace varnika::ui

#pragma once
// The three built-in field maps: entries in list order with their built-in offsets.

#include <span>

#include "paneldata/field_entries.h"
#include "base/panel_kind.h"

namespace varnika {

struct MapRow {
    const char* name;  // the name this map gives the entry
    Dl_Dt* entry;
    std::uint16_t offset;  // kUndefinedOffset where a definition file always supplies it
};

// ZP10: 171 rows (offsets of kinds 4..6); ZP5: 79 rows; ZP6: 150 rows; empty for other families.
std::span<const MapRow> builtInMapRows(PanelFamily family);

}  // namespace varnika

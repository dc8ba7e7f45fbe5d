#pragma once
// What the keypad windows' detail views show: the circles' colours from the
// On-line state, the freshness and what the Panel image says about zones,
// partitions and outputs.

#include <QString>

#include <array>

#include "online/online_state.h"
#include "online/ui/keypad_face.h"

namespace varnika::ui {

// What the windows take from the data set: names for hints and the caption,
// which zones and partitions are used, which outputs have inverted polarity.
struct KeypadPanelInfo {
    int kind = 4;
    int zp5SubVersion = 8;
    QString fileBase;  // the data file's name without extension
    std::array<bool, online::kZones> zoneUsed{};
    std::array<bool, online::kPartitions> partitionUsed{};
    std::array<bool, online::kOutputs> outputInverted{};
    std::array<bool, online::kZp5Zones> zp5ZoneUsed{true, true, true, true, true};
    std::array<QString, online::kZones> zoneNames;
    std::array<QString, online::kPartitions> partitionNames;
    std::array<QString, online::kOutputs> outputNames;
    KeypadPanelInfo() {
        zoneUsed.fill(true);
        partitionUsed.fill(true);
    }
};

namespace detail {

// ZP10 (16 zones, 4 partitions, 6 outputs) and ZP6 (8, 2, 5).
DetailView::Group zones(const OnlineStatus& s, bool fresh, const KeypadPanelInfo& info, bool zp6);
DetailView::Group partitions(const OnlineStatus& s, bool fresh, const KeypadPanelInfo& info, bool zp6);
DetailView::Group outputs(const OnlineStatus& s, bool fresh, const KeypadPanelInfo& info, bool zp6);
// Whether output index o (0..5) of a ZP10 reads "on" inverted.
bool zp10OutputInverted(int kind, int o, bool optionInverted);

// ZP5: zones 1..5 (line type decides "used"), the SYSTEM group, OUT1..OUT3.
DetailView::Group zp5Zones(const Zp5OnlineStatus& s, bool fresh, const std::array<bool, online::kZp5Zones>& used);
DetailView::Group zp5System(const Zp5OnlineStatus& s, const QColor& entryColour);
DetailView::Group zp5Outputs(const Zp5OnlineStatus& s, bool fresh);

}  // namespace detail

}  // namespace varnika::ui

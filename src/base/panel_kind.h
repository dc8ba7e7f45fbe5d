#pragma once
// Panel kind: one byte naming model and data version; families by value range.

#include <cstdint>

namespace varnika {

using PanelKind = std::uint8_t;

enum class PanelFamily { None, Zp10, Zp5, Zp6, Wlk, Tlm };

constexpr PanelFamily familyOf(int kind) {
    if (kind >= 1 && kind <= 15) return PanelFamily::Zp10;
    if (kind >= 80 && kind <= 95) return PanelFamily::Zp5;
    if (kind >= 96 && kind <= 111) return PanelFamily::Zp6;
    if (kind >= 225 && kind <= 239) return PanelFamily::Wlk;
    if (kind == 244) return PanelFamily::Tlm;
    return PanelFamily::None;
}

constexpr bool isZp10(int kind) { return familyOf(kind) == PanelFamily::Zp10; }
constexpr bool isZp5(int kind) { return familyOf(kind) == PanelFamily::Zp5; }
constexpr bool isZp6(int kind) { return familyOf(kind) == PanelFamily::Zp6; }
constexpr bool isWlk(int kind) { return familyOf(kind) == PanelFamily::Wlk; }
constexpr bool isTlm(int kind) { return familyOf(kind) == PanelFamily::Tlm; }
// A control panel of one of the three families (has a Version marker and a Field map).
constexpr bool isPanel(int kind) { return isZp10(kind) || isZp5(kind) || isZp6(kind); }

}  // namespace varnika

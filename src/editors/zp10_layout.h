#pragma once
// Places and rules of the ZP10 editor that are not plain fields: the option
// bytes and their boxes, the LCD keypad page layout, the backlight code.

#include <QString>

#include <cstdint>
#include <vector>

#include "editors/field_slot.h"

namespace varnika::zp10 {

// Option byte n (1..5): ee_swtch1..4, and byte 5 at _zd_str0 + 5 for kind 5
// and image offset 816 for kinds 6 and above (kinds below 5 have none).
FieldSlot optionByte(int n);

struct OptionBox {
    const char* name;     // objectName
    const char* caption;  // resource text
    int byte;             // option byte 1..5
    int bit;
    KindRange kinds;
};
// Every option box of the editor (the two on the "Monitoring" tab included).
const std::vector<OptionBox>& optionBoxes();

// LCD keypad page (offsets within the 2,048-byte page).
namespace lcd {
inline constexpr int kVersion = 1;          // bytes 1..3
inline constexpr int kClockMenu = 215;       // clock format bits 2..0, menu bit 3, GOTO bits 4..7
inline constexpr int kZoneState = 216;       // state message bits 1..0, options bits 2..5
inline constexpr int kBacklight = 217;       // keys bits 1..0, LCD bits 5..2, bits 6, 7
inline constexpr int kUserNames = 262;       // 4 zones x 13 names
inline constexpr int kZoneNames = 1094;
inline constexpr int kInputNames = 1174;
inline constexpr int kOutputNames = 1430;
inline constexpr int kMessages = 1526;
inline constexpr int kMessageCount = 17;
// Name entry (1-based) of user row `row` (0 = "M", 1..12) of zone `zone` (1..4).
int userNameEntry(int zone, int row);
// The item of the LCD backlight group shown for byte 217, and the bits 5..2 an
// item writes (the other bits of the byte kept).
int backlightItem(std::uint8_t b);
std::uint8_t backlightByte(int item, std::uint8_t old);
}  // namespace lcd

// Output trigger kinds a function admits.
struct TriggerKinds {
    bool zones = true;
    bool inputs = true;
};
TriggerKinds outputTriggers(int function);

// The RG_56 item from ee_swtch2 and ee_swtch3, and the writes of an item.
int out56Item(std::uint8_t swtch2, std::uint8_t swtch3);
void setOut56Item(int item, std::uint8_t& swtch2, std::uint8_t& swtch3);

}  // namespace varnika::zp10

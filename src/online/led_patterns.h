#pragma once
// Keypad LED patterns from the On-line state, and the phase timer that turns
// a pattern byte into lit/unlit: a 128 ms tick moves the phase bit 128, 64,
// .., 1 and around again (1,024 ms a cycle); an LED is lit while its pattern
// has the phase bit.

#include <array>
#include <cstdint>
#include <vector>

#include "online/online_state.h"

namespace varnika::leds {

// Pattern bytes.
using Pattern = std::uint8_t;
inline constexpr std::uint8_t Off = 0;
inline constexpr std::uint8_t Steady = 255;
inline constexpr std::uint8_t FirstHalf = 240;   // lit the first half of each second
inline constexpr std::uint8_t SecondHalf = 15;   // lit the second half
inline constexpr std::uint8_t Blink51 = 51;
inline constexpr std::uint8_t Blink204 = 204;
inline constexpr std::uint8_t Blink170 = 170;
inline constexpr std::uint8_t Blink63 = 63;
inline constexpr std::uint8_t Blink48 = 48;

inline constexpr int kPhaseMs = 128;

class LedPhase {
public:
    std::uint8_t bit() const { return bit_; }
    // One 128 ms tick.
    void tick() { bit_ = bit_ == 1 ? 128 : static_cast<std::uint8_t>(bit_ >> 1); }
    void reset() { bit_ = 128; }
    bool lit(std::uint8_t pattern) const { return (pattern & bit_) != 0; }

private:
    std::uint8_t bit_ = 128;
};

inline bool lit(std::uint8_t pattern, std::uint8_t phaseBit) { return (pattern & phaseBit) != 0; }

// ZP10 keypad (both variants).
struct Zp10Leds {
    std::array<std::uint8_t, online::kZones> zones{};
    std::array<std::uint8_t, online::kPartitions> partitions{};  // A..D
    std::uint8_t awaria = Off;
    std::uint8_t alarm = Off;
    bool service = false;  // "SERVICE" label visible
};

// A zone LED from its zone state (ZP10 and both variants).
std::uint8_t zp10ZoneLed(std::uint8_t zoneState);
// After an RS-232 status reply, for the selected partition p (0..3).
Zp10Leds zp10CableLeds(const OnlineStatus& s, int p);
// After a status reply over a service connection.
Zp10Leds zp10ServiceLeds(const OnlineStatus& s, int p);

// ZP6 keypad: LEDs 1..16 at index 0..15 (1..8 zones, 9/10 armed A/B,
// 11/12 alarm A/B, 13..16 not on the keypad). Flags are those of partition A.
struct Zp6Leds {
    std::array<std::uint8_t, 16> leds{};
    std::uint8_t awaria = Off;
    std::uint8_t telefon = Off;
    std::uint8_t zasilanie = Off;
    bool service = false;
};
Zp6Leds zp6Leds(const OnlineStatus& s);

// ZP5 keypad after a status reply. `program` is the PROGRAM LED as the
// command replies left it; "SERVICE" forces it steady.
struct Zp5Leds {
    std::array<std::uint8_t, online::kZp5Zones> zones{};
    std::uint8_t awaria = Off;
    std::uint8_t dozor = Off;
    std::uint8_t alarm = Off;
    std::uint8_t program = Off;
    bool service = false;
};
Zp5Leds zp5Leds(const Zp5OnlineStatus& s, int subVersion, std::uint8_t program);
// ZASILANIE of the ZP5 keypad (500 ms timer).
std::uint8_t zp5Zasilanie(const Zp5OnlineStatus& s, bool fresh);
// In key mode 1 or 2 the zone LEDs show the selection mask (steady where set).
std::array<std::uint8_t, online::kZp5Zones> zp5SelectionLeds(std::uint8_t mask);

}  // namespace varnika::leds

namespace varnika::beep {

// 24-bit patterns played from the top bit down, 64 ms a bit; a 1 bit sounds 2,800 Hz.
inline constexpr std::uint32_t kKeyClick = 0xC00000;
inline constexpr std::uint32_t kError = 0xFCFC00;
inline constexpr std::uint32_t kThreeShort = 0xCCC000;
inline constexpr int kStepMs = 64;
inline constexpr int kToneHz = 2800;
inline constexpr int kBits = 24;

// One run of equal bits: a tone (or silence) of `steps` × 64 ms.
struct Step {
    bool tone = false;
    int steps = 0;
};
// The pattern as runs, top bit first; trailing silence is dropped.
std::vector<Step> runs(std::uint32_t pattern);
// Three reply bytes (the first the highest) as a pattern.
inline std::uint32_t fromBytes(std::uint8_t hi, std::uint8_t mid, std::uint8_t lo) {
    return (std::uint32_t{hi} << 16) | (std::uint32_t{mid} << 8) | lo;
}

}  // namespace varnika::beep

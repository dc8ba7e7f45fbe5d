/*
 * Turns stored status replies into LED pattern bytes for the ZP10, ZP6 and ZP5 keypads, and beep
 * words into timed runs. The functions keep no state: the result depends on the arguments alone,
 * and whether an LED is lit at a given moment is left to the phase bit. The ZP10 and ZP6 builders
 * work in layers, where a later assignment overrides an earlier one, so the order of the
 * statements is the priority of the signals.
 */
#include "online/led_patterns.h"

namespace varnika::leds {

namespace {

constexpr bool has(std::uint8_t byte, int bit) { return (byte >> bit) & 1; }
constexpr std::uint8_t steadyIf(bool on) { return on ? Steady : Off; }

// Base layer for both ZP10 variants; the callers then overwrite parts of it from the selected
// partition's flag bytes.
void partitionLeds(const OnlineStatus& s, std::uint8_t exitEntry, Zp10Leds& out) {
    for (int i = 0; i < online::kPartitions; ++i) {
        const std::uint8_t st = s.partitions[i];
        // Bits 6 and 4 win over bits 7 and 5: 0x90 is steady, 0x20 shows the caller's exitEntry
        // pattern.
        out.partitions[i] = (st & 0x50) ? Steady : (st & 0xA0) ? exitEntry : Off;
    }
    for (int z = 0; z < online::kZones; ++z) out.zones[z] = zp10ZoneLed(s.zones[z]);
}

}  // namespace

// The test order is the priority, and bit 4 comes before bit 5: 0x30 gives Blink48, not Blink51.
std::uint8_t zp10ZoneLed(std::uint8_t z) {
    if (has(z, 3)) return FirstHalf;
    if (has(z, 7)) return Steady;
    if (has(z, 6)) return Blink63;
    if (has(z, 4)) return Blink48;
    if (has(z, 5)) return Blink51;
    return Off;
}

Zp10Leds zp10CableLeds(const OnlineStatus& s, int p) {
    Zp10Leds out;
    partitionLeds(s, SecondHalf, out);
    // Leaves before flag() would index with a bad partition; the base layer is still returned.
    if (p < 0 || p >= online::kPartitions) return out;
    const std::uint8_t f5 = s.flag(5, p), f6 = s.flag(6, p);
    // Bits 0..7 of byte 6 drive zones 5..12 and the low four bits of byte 5 zones 1..4, so only
    // zones 13..16 keep the LED from their zone state.
    for (int i = 0; i < 8; ++i) out.zones[4 + i] = steadyIf(has(f6, i));
    for (int i = 0; i < 4; ++i) out.zones[i] = steadyIf(has(f5, i));
    out.awaria = steadyIf(has(f5, 6));
    out.partitions[p] = steadyIf(has(f5, 5));
    out.alarm = steadyIf(has(f5, 4));
    out.service = has(s.flag(2, p), 7);
    return out;
}

Zp10Leds zp10ServiceLeds(const OnlineStatus& s, int p) {
    Zp10Leds out;
    partitionLeds(s, Blink51, out);
    if (p < 0 || p >= online::kPartitions) return out;
    const std::uint8_t f1 = s.flag(1, p), f2 = s.flag(2, p), f3 = s.flag(3, p), f4 = s.flag(4, p);
    // Without this bit all zones keep the LED from their zone state. With it, zones 1..12 come
    // from the flags, and a blink bit (bytes 1 and 3) wins over the steady bit (bytes 2 and 4).
    if (has(f1, 7)) {
        for (int i = 0; i < 8; ++i) out.zones[4 + i] = has(f3, i) ? SecondHalf : steadyIf(has(f4, i));
        for (int i = 0; i < 4; ++i) out.zones[i] = has(f1, i) ? SecondHalf : steadyIf(has(f2, i));
    }
    out.awaria = steadyIf(has(f2, 6));
    out.partitions[p] = steadyIf(has(f2, 5));
    out.alarm = steadyIf(has(f2, 4));
    // These must follow the steady assignments, since a blink bit replaces whatever was set above.
    if (has(f1, 6)) out.awaria = Blink51;
    if (has(f1, 5)) out.partitions[p] = Blink51;
    if (has(f1, 4)) out.alarm = Blink51;
    out.service = has(f2, 7);
    // Comes last so that service mode overrides both the steady and the blink bits.
    if (out.service) {
        out.alarm = Blink51;
        out.partitions[p] = Blink204;
    }
    return out;
}

Zp6Leds zp6Leds(const OnlineStatus& s) {
    Zp6Leds out;
    const std::uint8_t f1 = s.flag(1, 0), f2 = s.flag(2, 0), f3 = s.flag(3, 0), f4 = s.flag(4, 0);
    out.service = has(f2, 7);
    auto led = [](std::uint8_t steadyByte, std::uint8_t blinkByte, int bit) -> std::uint8_t {
        if (has(blinkByte, bit)) return SecondHalf;
        return steadyIf(has(steadyByte, bit));
    };
    // Fills indices 0..11 from low nibble, low nibble, high nibble; 12..15 stay Off.
    for (int i = 0; i < 4; ++i) {
        out.leds[i] = led(f2, f1, i);
        out.leds[i + 4] = led(f4, f3, i);
        out.leds[i + 8] = led(f4, f3, i + 4);
    }
    if (out.service) {
        // In service mode the armed pair (8, 9) and the alarm pair (10, 11) trade places.
        std::swap(out.leds[8], out.leds[10]);
        std::swap(out.leds[9], out.leds[11]);
    }
    out.awaria = has(f2, 6) ? FirstHalf : Off;
    out.telefon = steadyIf(has(f2, 5));
    out.zasilanie = steadyIf(has(f2, 4));
    if (has(f1, 6)) out.awaria = Blink51;
    if (has(f1, 5)) out.telefon = Blink51;
    if (has(f1, 4)) out.zasilanie = Blink51;
    if (out.service) {
        out.zasilanie = Blink51;
        out.telefon = Blink204;
    }
    return out;
}

Zp5Leds zp5Leds(const Zp5OnlineStatus& s, int subVersion, std::uint8_t program) {
    Zp5Leds out;
    out.awaria = (s.troubles != 0 || s.effectiveTroubleMemory(subVersion) != 0) ? FirstHalf : Off;
    out.dozor = steadyIf(has(s.systemFlags, 3) || has(s.systemFlags, 6));
    // Must precede the zone loop: it makes dozor differ from Steady, which lets bit 7 of a zone
    // show there.
    if (s.blinkingArm) out.dozor = FirstHalf;
    out.alarm = (has(s.systemFlags, 4) || has(s.systemFlags, 5)) ? Blink51 : Off;
    for (int i = 0; i < online::kZp5Zones; ++i) {
        const std::uint8_t z = s.zones[i];
        // First match wins: live zone bits come before tamper memory, and that before alarm
        // memory.
        std::uint8_t v = Off;
        if (out.dozor != Steady && has(z, 7))
            v = FirstHalf;
        else if (has(z, 5))
            v = Steady;
        else if (has(z, 6))
            v = Blink63;
        else if (has(s.tamperMemory, i))
            v = Blink48;
        else if (has(s.alarmMemory, i))
            v = Blink51;
        out.zones[i] = v;
    }
    out.service = has(s.systemFlags, 0);
    out.program = out.service ? Steady : program;
    return out;
}

std::uint8_t zp5Zasilanie(const Zp5OnlineStatus& s, bool fresh) {
    if (!fresh) return Off;
    // Bit 1 is tested before bit 0, so troubles of 3 blinks instead of going dark.
    if (has(static_cast<std::uint8_t>(s.troubles), 1)) return Blink51;
    if (has(static_cast<std::uint8_t>(s.troubles), 0)) return Off;
    return Steady;
}

std::array<std::uint8_t, online::kZp5Zones> zp5SelectionLeds(std::uint8_t mask) {
    std::array<std::uint8_t, online::kZp5Zones> out{};
    for (int i = 0; i < online::kZp5Zones; ++i) out[i] = steadyIf(has(mask, i));
    return out;
}

}  // namespace varnika::leds

namespace varnika::beep {

// Merges equal neighbouring bits: 0xCCC000 gives tone 2, silence 2, tone 2, silence 2, tone 2.
// Bits above the 24th are ignored.
std::vector<Step> runs(std::uint32_t pattern) {
    std::vector<Step> out;
    for (int bit = kBits - 1; bit >= 0; --bit) {
        const bool tone = (pattern >> bit) & 1;
        if (!out.empty() && out.back().tone == tone)
            ++out.back().steps;
        else
            out.push_back({tone, 1});
    }
    // Runs alternate, so at most one silent run can end the list; a zero pattern ends up empty.
    if (!out.empty() && !out.back().tone) out.pop_back();
    return out;
}

}  // namespace varnika::beep

#pragma once
// Implementer-chosen constants shared by every build that exchanges files or
// frames with another: the program, the shipped-data generator and the device
// substitutes. Changing any value makes existing data files, definition files
// or simulated panels unreadable.

#include <array>
#include <cstdint>

namespace varnika::constants {

// CRCpack: check registers and key stream.
struct CrcPackConstants {
    std::uint8_t h0, h1, h2, h3;  // check register start values
    std::uint8_t ma, mb, mc, md;  // masks
    std::uint8_t xa, xb;          // exclusive-or constants of the check
    std::uint8_t oa;              // or-constant of the check
    std::uint8_t s;               // key stream start addend
    std::uint8_t xc;              // key stream exclusive-or constant
    std::uint8_t a;               // key stream addend, used twice per step
};
extern const CrcPackConstants kCrcPack;

// Exclusive-or mask of every character of a definition file (line ends stay plain).
// Bit 7 is set so that no printable character scrambles into a line end.
inline constexpr std::uint8_t kDefinitionFileMask = 0xB7;

// Short-table scrambler of ZP6/ZP10 service frames: 128 bytes, the same in program and panel.
extern const std::array<std::uint8_t, 128> kShortTable;

// ZP5 release table: one 256-byte row per firmware release, the release's three
// version digits (ASCII) at bytes 24..26. Row order: 1.00 .. 1.09, 2.10, 1.10.
inline constexpr int kZp5ReleaseCount = 12;
inline constexpr int kZp5ReleaseRowSize = 256;
extern const std::array<std::array<std::uint8_t, kZp5ReleaseRowSize>, kZp5ReleaseCount> kZp5Releases;

}  // namespace varnika::constants

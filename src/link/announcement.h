#pragma once
// Announcements: the 13-byte frame a panel sends to open a conversation on
// the service protocol, recognised by 0x01 and two letters.
//
//   "HI" (ZP6, ZP10): 0x01 "HI", code, key (Short-table, position 4), then
//        scrambled: identity[3] kind, and a copy of those four bytes.
//   "c5" (ZP5):       0x01 "c5", key (Release-row, position 3), identity[8]
//        scrambled, XOR of 1..11; the row that makes the check come out 0 is
//        the panel's sub-version.
//   "a5", "b5" (ZP5 armed / refusing), "hi" (a ZP64 line panel): only the
//        opening counts.

#include <QByteArray>

#include <array>
#include <cstdint>
#include <span>

namespace varnika::announcement {

inline constexpr int kSize = 13;

enum class Kind {
    None,        // not an announcement opening
    Zp5,         // "c5"
    Zp5Armed,    // "a5"
    Zp5Refuses,  // "b5"
    Zp6Zp10,     // "HI"
    Zp64,        // "hi"
};

// The kind by the first three bytes (0x01 and two letters); None when fewer
// than three bytes are given or the opening is unknown.
Kind kindOf(std::span<const std::uint8_t> bytes);

struct Zp6Announcement {
    std::array<std::uint8_t, 3> identity{};  // the panel password
    int kind = 0;
};
struct Zp5Announcement {
    std::array<std::uint8_t, 8> identity{};  // the panel password
    int subVersion = 0;                      // release row 0..11
};

enum class ParseResult { Ok, Incomplete, BadHeader };

// A whole 13-byte announcement (copied; the input is not changed).
ParseResult parseZp6(std::span<const std::uint8_t> bytes, Zp6Announcement& out);
ParseResult parseZp5(std::span<const std::uint8_t> bytes, Zp5Announcement& out);

// The frame as a panel sends it.
QByteArray buildZp6(const Zp6Announcement& a, std::uint8_t key);
QByteArray buildZp5(const Zp5Announcement& a, std::uint8_t key);
// "a5", "b5" or "hi" with any payload.
QByteArray buildBare(Kind kind);

}  // namespace varnika::announcement

#pragma once
// Value encodings of the module's fields: text, digits (phone numbers, codes),
// Contact ID digit characters, time bytes and option bits. The character sets
// depend on the family and Data version (Charsets::forVersion).

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>

namespace varnika::tlm4 {

struct Charsets {
    int textLow = 32;
    int textHigh = 126;       // the default printable set; 127 from "4.09" and for LT-2
    QString digits = QStringLiteral("0123456789");
    bool padText = false;     // "4.00".."4.08": texts padded with spaces to their size

    static Charsets forVersion(const QByteArray& dataVersion);
    bool textAllows(QChar c) const { return c.unicode() >= textLow && c.unicode() <= textHigh; }
    bool digitAllows(QChar c) const { return digits.contains(c); }
};

using Bytes = std::span<std::uint8_t>;
using ConstBytes = std::span<const std::uint8_t>;

// Text field: characters from the start while they belong to the set (padded
// to the size with spaces when the set says so).
QString readText(ConstBytes field, const Charsets& sets);
// Stores the text (padded first when the set says so), the rest 0x00.
void writeText(Bytes field, const QString& text, const Charsets& sets);

// Digit field: two nibbles per byte, high first; 0..9, 0xA "#", 0xB "*", 0xC "+";
// the first other nibble ends the number.
QString readDigits(ConstBytes field);
// The allowed characters of `text` coded, the rest of the nibbles 0xF.
void writeDigits(Bytes field, const QString& text, const Charsets& sets);

// Contact ID digit characters: ASCII digits with "A" for every 0.
QString readCidDigits(ConstBytes field);
// Left-padded with "A" to the field size; non-digits are dropped.
void writeCidDigits(Bytes field, const QString& digits);

// Time byte: bits 0..6 the value, bit 7 the (larger) unit.
struct TimeByte {
    int value = 0;
    bool largeUnit = false;
};
inline TimeByte readTime(std::uint8_t b) { return {b & 0x7F, (b & 0x80) != 0}; }
inline std::uint8_t timeByte(TimeByte t) {
    return static_cast<std::uint8_t>((t.value & 0x7F) | (t.largeUnit ? 0x80 : 0));
}

inline bool bitOf(std::uint8_t b, int bit) { return (b >> bit) & 1; }
inline void setBit(std::uint8_t& b, int bit, bool on) {
    b = static_cast<std::uint8_t>(on ? (b | (1u << bit)) : (b & ~(1u << bit)));
}

}  // namespace varnika::tlm4

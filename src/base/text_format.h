#pragma once
// Number and text formatting in the program's fixed styles. Pure functions.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

namespace varnika {

// Upper-case hexadecimal digits, a leading "0" when the count is odd (0 → "00").
QString HexText(std::uint32_t value);
// Non-hex characters skipped; 0 when empty or more than seven digits remain.
std::uint32_t HexValue(const QString& text);
// Signed decimal prefix (leading blanks allowed); 0 when not a number or negative.
int DecValue(const QString& text);
std::uint8_t ToBcd(std::uint8_t value);
std::uint8_t FromBcd(std::uint8_t value);
QString PadZero2(const QString& text);
QString PadZeroN(const QString& text, int n);
QString PadRight(const QString& text, int n);
QString Trim(const QString& text);       // leading and trailing blanks
QString TrimRight(const QString& text);  // trailing blanks only
QString ExpandTabs(const QString& text);
QString CrToBlank(const QString& text);
// " x" / " ." per bit, bit 0 first.
QString BitMarks(std::uint32_t value, int count);
// "x " / ". " per bit, bit 0 last.
QString BitMarksReversed(std::uint32_t value, int count);
// Set bits as "2÷4,7 " (runs joined by "÷", trailing "," → " "), "-" when none.
QString BitList(std::span<const std::uint8_t> bytes, int firstNumber);
// "1F 0A " ...
QString HexDump(std::span<const std::uint8_t> bytes);
// Printable bytes (32..127 and the code page 1250 Polish letters) as the
// character and two blanks, others as two hexadecimal digits and a blank.
QString CharDump(std::span<const std::uint8_t> bytes);
// Printable bytes as characters, carriage return as "¤", everything else as "·".
QString TextDump(std::span<const std::uint8_t> bytes);
// Characters 1..3, 5..7, 9..11, 13..15 as decimal bytes, most significant
// first ("  1.  2.  3.  4" → 0x01020304); 0 for texts shorter than 15.
std::uint32_t FourPartVersion(const QString& text);
// Day, one separator, month → a date in the year 2000; an invalid QDate when invalid.
QDate DayMonth(const QString& text);

inline std::span<const std::uint8_t> bytesOf(const QByteArray& a) {
    return {reinterpret_cast<const std::uint8_t*>(a.constData()), static_cast<std::size_t>(a.size())};
}

// Writes lines (UTF-8, one per line) through a save file: the file appears
// whole or not at all. False when it cannot be written.
bool writeTextLines(const QString& path, const QStringList& lines);

}  // namespace varnika

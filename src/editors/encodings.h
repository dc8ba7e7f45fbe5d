#pragma once
// How editor values sit in panel memory: each encoding is a pair of pure
// functions, bytes -> shown text and entered text -> bytes. Writers change
// only the bytes of their own field.

#include <QString>

#include <cstdint>
#include <span>

#include "base/panel_names.h"

namespace varnika::enc {

using Bytes = std::span<const std::uint8_t>;
using MutableBytes = std::span<std::uint8_t>;

// A typed number: the leading decimal digits after blanks (an optional "-");
// text that is not a number counts as 0.
int parseNumber(const QString& text);
int clampNumber(int value, int low, int high);

// BCD number: the byte as two hexadecimal digits; typed digits read as hexadecimal.
QString bcdText(std::uint8_t b);
std::uint8_t bcdFromText(const QString& text);
// A decimal number (clamped by the caller) stored as BCD: 45 -> 0x45.
std::uint8_t bcdFromNumber(int value);
int numberFromBcd(std::uint8_t b);

// Small count: low three bits; the typed number capped at 7 is the whole byte.
QString smallCountText(std::uint8_t b);
std::uint8_t smallCountFromText(const QString& text);

// Time of day: 2 bytes, hour and minute in BCD. Unset (0x99 0x99) shows " ".
QString timeText(Bytes hm);
void timeFromText(const QString& text, MutableBytes hm);

// Swapped pair: 0x21 shows "12"; a run of bytes shows each one swapped in order.
QString swappedText(Bytes bytes);
// Hexadecimal digits of `text` (others dropped), padded on the left with "0"
// to two digits per byte, stored in swapped order.
void swappedFromText(const QString& text, MutableBytes out);

// Communication password: three swapped pairs, six characters; entered hex
// digits fill from the left, missing digits become "0".
QString passwordText(Bytes three);
void passwordFromText(const QString& text, MutableBytes three);

// Service password. Kinds 4 and above: three bytes, hexadecimal digits with
// every non-decimal character removed; the typed digits (up to six) padded
// with "F". Kinds 1..3: six bytes of one decimal digit each, bytes of 10 or
// more left out; unused bytes are 0x0F.
QString servicePasswordText(Bytes bytes, int kind);
void servicePasswordFromText(const QString& text, MutableBytes bytes, int kind);
int servicePasswordSize(int kind);

// Telephone number in 8 bytes. `swapped`: ZP10/ZP6 (low nibble first),
// otherwise the ZP5 plain form. `escapes`: "A" escapes the next digit
// ("*", "#", "a".."d"); without them the number ends at the first "A".
QString phoneText(Bytes eight, bool swapped, bool escapes);
void phoneFromText(const QString& text, MutableBytes eight, bool swapped, bool escapes);
// The escapes apply to ZP10 kinds above 5, to ZP6 and ZP5.
bool phoneEscapes(int kind);

// Names and plain names: base/panel_names.h.

// Bit set cells.
QString bitText(bool set);
bool bitFromText(const QString& text);

// One-byte event codes (two-byte codes work the same on two bytes).
enum class CodeDisplay { Pulse, ContactId };
QString eventCodeText(Bytes code, bool swapped, CodeDisplay display);
void eventCodeFromText(const QString& text, MutableBytes code, bool swapped);

// Pager digits: two per byte, low nibble first; 10 "#", 11 "*", 14 "E";
// 12, 13 and 15 end the text. Writing fills the field with 255 first and
// takes at most `maxChars` characters.
QString pagerDigitsText(Bytes bytes);
void pagerDigitsFromText(const QString& text, MutableBytes bytes, int maxChars);

// Input sensitivity: the byte times 16 ms (0 shows 16); typed milliseconds
// limited to 16..4080 and stored as the nearest multiple of 16.
int sensitivityMs(std::uint8_t b);
QString sensitivityText(std::uint8_t b);
std::uint8_t sensitivityFromText(const QString& text);

// A plain decimal byte, 0..255.
QString decimalText(std::uint8_t b);
std::uint8_t decimalFromText(const QString& text);

// Masked period (days, hours, minutes in BCD, one byte a group): shown as
// the bytes' digits for an input mask to place; each run of typed decimal
// digits is one byte, missing groups are 0.
QString periodText(Bytes bytes);
void periodFromText(const QString& text, MutableBytes bytes);

// Clock correction: bits 4..0 BCD (capped at 25), bit 7 the sign.
int clockCorrection(std::uint8_t b);
// Bits 6..5 of `old` are kept.
std::uint8_t clockCorrectionByte(int seconds, std::uint8_t old);

}  // namespace varnika::enc

#pragma once
// The 16-byte names of the panels' memory (Names and Plain names) as text.

#include <QString>

#include <cstdint>
#include <span>

namespace varnika::enc {

// Names: 16 bytes a name. Bytes below 32 are not shown; typed text is padded
// with blanks and cut to 16 characters, and a typed control character leaves
// the old byte in place. Characters without a code are stored as "?".
inline constexpr int kNameSize = 16;

// Whether names are in the Polish panel character set: the program runs in
// Polish (its Edition code is "PL").
bool polishNames();

// Name: in Polish the bytes are Mazovia codes; otherwise they are code page
// 1250, except that byte 160 shows as the character of code 255 and a typed
// character of code 255 is stored as 160.
QString nameText(std::span<const std::uint8_t> sixteen, bool polish = polishNames());
void nameFromText(const QString& text, std::span<std::uint8_t> sixteen, bool polish = polishNames());

// Plain name: the bytes as code page 1250, without conversion.
QString plainNameText(std::span<const std::uint8_t> sixteen);
void plainNameFromText(const QString& text, std::span<std::uint8_t> sixteen);

}  // namespace varnika::enc

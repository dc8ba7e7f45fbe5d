#pragma once
// Code pages of panel texts. Panels and data files hold single-byte text in
// code page 1250 (older panels and DOS files in Mazovia); the user interface is
// Unicode. fromPanelText / toPanelText are the one boundary between the two.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>

namespace varnika {

// Mazovia <-> code page 1250: only the 18 Polish letters differ; every other byte is unchanged.
std::uint8_t MazoviaToWin(std::uint8_t c);
std::uint8_t WinToMazovia(std::uint8_t c);
QByteArray MazoviaToWin(const QByteArray& text);
QByteArray WinToMazovia(const QByteArray& text);
// Mazovia bytes to a text usable as a file name: characters that may not appear
// in a file name (\ / : * ? " < > | and control characters) become "_".
QString MazoviaToFileName(const QByteArray& text);

// Code page 1250 bytes -> Unicode. The five codes the code page leaves unassigned
// (0x81, 0x83, 0x88, 0x90, 0x98) map to the C1 controls of the same value, so any
// byte string survives a round trip.
QChar cp1250ToUnicode(std::uint8_t c);
// Unicode -> code page 1250; false when the character has no code.
bool unicodeToCp1250(QChar ch, std::uint8_t& out);

QString fromPanelText(const QByteArray& bytes);
QString fromPanelText(std::span<const std::uint8_t> bytes);
// Characters without a code become "?".
QByteArray toPanelText(const QString& text);

// The 18 Polish letters in code page 1250.
bool isCp1250PolishLetter(std::uint8_t c);
// Bytes the dumps show as characters: 32..127 and the Polish letters.
bool isPrintableDumpByte(std::uint8_t c);

// Length-prefixed strings in a fixed field: a length byte followed by up to
// field size - 1 characters. A length byte larger than the field is clamped.
QString readShortString(std::span<const std::uint8_t> field);
// Writes the text (truncated to the field) and zeroes the unused bytes.
void writeShortString(std::span<std::uint8_t> field, const QString& text);

}  // namespace varnika

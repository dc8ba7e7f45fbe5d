#pragma once
// The Data record of a data file (11,754 bytes) and the Legacy record layouts,
// with explicit byte readers and writers.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace varnika::record {

inline constexpr int kSize = 11754;
inline constexpr int kCheckValue = 0;             // 4 bytes, over 4..end
inline constexpr int kExtension = 4;              // 8,192 bytes, four pages of 2,048
inline constexpr int kExtensionSize = 8192;
inline constexpr int kExtensionPageSize = 2048;
inline constexpr int kModuleImage = 4;            // TLM-4 from module version "4.11": 2,048 bytes
inline constexpr int kModuleReference = 2052;     // ... and its reference copy
inline constexpr int kNotes = 8196;               // 510 bytes: 0, text of up to 500, zeros
inline constexpr int kNotesSize = 510;
inline constexpr int kNotesTextMax = 500;
inline constexpr int kImage = 8706;               // 1,024 bytes; 0..5 the Version marker
inline constexpr int kReference = 9730;           // 1,024 bytes
inline constexpr int kImageSize = 1024;
inline constexpr int kTelephone = 10754;          // string of up to 16
inline constexpr int kTelephoneMax = 16;
inline constexpr int kZp5Version = 10771;         // string of up to 4
inline constexpr int kZp5VersionMax = 4;
inline constexpr int kDeviceMarker = 10776;       // string of up to 7
inline constexpr int kDeviceMarkerMax = 7;
inline constexpr int kModuleOption = 10784;       // TLM-4 option flag
inline constexpr int kModuleVariant = 10785;      // TLM-4 variant number
inline constexpr int kReserved = 10786;           // 968 bytes of 0

// Legacy records, told apart by size.
namespace plain1536 {
inline constexpr int kSize = 1536;
inline constexpr int kLines = 2;     // ten 51-byte line slots
inline constexpr int kImage = 512;
}  // namespace plain1536
namespace legacy3124 {
inline constexpr int kSize = 3124;
inline constexpr int kLabels = 4;    // twenty-six 61-byte label slots
inline constexpr int kLines = 1590;  // ten 51-byte line slots
inline constexpr int kImage = 2100;
}  // namespace legacy3124
namespace legacy9730 {
inline constexpr int kSize = 9730;
inline constexpr int kExtension = 4;
inline constexpr int kLines = 8196;
inline constexpr int kImage = 8706;
}  // namespace legacy9730

inline constexpr int kLineSlotCount = 10;
inline constexpr int kLineSlotSize = 51;  // length byte and up to 50 characters
inline constexpr int kLabelSlotCount = 26;
inline constexpr int kLabelSlotSize = 61;  // length byte and up to 60 characters
inline constexpr int kLabelsFileSize = 1586;

// Byte readers and writers; out-of-range reads give 0, writes do nothing.
std::uint8_t byteAt(const QByteArray& rec, int offset);
void setByte(QByteArray& rec, int offset, std::uint8_t value);
// Length-prefixed string: the length byte (capped at `maxChars` and at the
// record's end) followed by the characters (Latin-1 bytes).
QByteArray pstringAt(const QByteArray& rec, int offset, int maxChars);
void setPstring(QByteArray& rec, int offset, int maxChars, const QByteArray& text);

// Notes area: the text of bytes 1..500 up to the first zero.
QByteArray notesText(const QByteArray& rec);
// Writes byte 0 = 0, the text cut to 500 bytes, zeros to the end of the area.
void setNotesText(QByteArray& rec, const QByteArray& text);

// A record of `kSize` zero bytes.
QByteArray emptyRecord();

}  // namespace varnika::record

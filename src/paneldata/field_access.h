#pragma once
// Reading and writing image bytes through a field entry. A field at the
// Undefined offset (or reaching past the image) is never touched: reads give
// 0 or nothing, writes do nothing.

#include <QByteArray>

#include <cstdint>
#include <span>

#include "paneldata/field_entries.h"

namespace varnika {

// Byte `index` of the field; 0 when the field is undefined or outside the image.
std::uint8_t fieldByte(std::span<const std::uint8_t> image, const Dl_Dt& field, int index = 0);
// Returns whether the byte was written.
bool setFieldByte(std::span<std::uint8_t> image, const Dl_Dt& field, int index, std::uint8_t value);

// Little-endian 16-bit value at byte `index` of the field; 0 when undefined.
std::uint16_t fieldWord(std::span<const std::uint8_t> image, const Dl_Dt& field, int index = 0);
bool setFieldWord(std::span<std::uint8_t> image, const Dl_Dt& field, int index, std::uint16_t value);

// `count` bytes of the field; empty when undefined or not wholly inside the image.
QByteArray fieldBytes(std::span<const std::uint8_t> image, const Dl_Dt& field, int count);
// Writes all of `bytes` or nothing; returns whether it wrote.
bool setFieldBytes(std::span<std::uint8_t> image, const Dl_Dt& field, const QByteArray& bytes);

}  // namespace varnika

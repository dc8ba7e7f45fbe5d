/*
 * Reads and writes bytes, little-endian words and byte runs of a panel image at the place a field
 * entry gives. The accessors share one bounds check, position(), and turn its -1 into 0, an empty
 * array or false before touching the span. The entry's offset is read on each call, so a newly
 * built or loaded map takes effect at once.
 */
#include "paneldata/field_access.h"

namespace varnika {
namespace {

// Image position of `count` bytes from byte `index` of the field, or -1.
qsizetype position(std::size_t imageSize, const Dl_Dt& field, int index, int count) {
    // A zero count passes for a defined field inside the image, so writing an empty array there
    // reports success.
    if (!field.defined() || index < 0 || count < 0) return -1;
    const std::size_t start = std::size_t{field.a} + static_cast<std::size_t>(index);
    // The end may equal the image size: in 768 bytes, a word at 766 ends at 768 and passes, while
    // one at 767 would end at 769 and gives -1.
    if (start + static_cast<std::size_t>(count) > imageSize) return -1;
    return static_cast<qsizetype>(start);
}

}  // namespace

std::uint8_t fieldByte(std::span<const std::uint8_t> image, const Dl_Dt& field, int index) {
    const qsizetype p = position(image.size(), field, index, 1);
    return p < 0 ? 0 : image[static_cast<std::size_t>(p)];
}

bool setFieldByte(std::span<std::uint8_t> image, const Dl_Dt& field, int index, std::uint8_t value) {
    const qsizetype p = position(image.size(), field, index, 1);
    if (p < 0) return false;
    image[static_cast<std::size_t>(p)] = value;
    return true;
}

std::uint16_t fieldWord(std::span<const std::uint8_t> image, const Dl_Dt& field, int index) {
    const qsizetype p = position(image.size(), field, index, 2);
    if (p < 0) return 0;
    const auto i = static_cast<std::size_t>(p);
    // The low byte comes first: bytes 34 12 (hex) give 0x1234.
    return static_cast<std::uint16_t>(image[i] | (image[i + 1] << 8));
}

bool setFieldWord(std::span<std::uint8_t> image, const Dl_Dt& field, int index, std::uint16_t value) {
    // Both bytes are checked before the first is stored, so a word is never half written.
    const qsizetype p = position(image.size(), field, index, 2);
    if (p < 0) return false;
    const auto i = static_cast<std::size_t>(p);
    image[i] = static_cast<std::uint8_t>(value & 0xFF);
    image[i + 1] = static_cast<std::uint8_t>(value >> 8);
    return true;
}

QByteArray fieldBytes(std::span<const std::uint8_t> image, const Dl_Dt& field, int count) {
    const qsizetype p = position(image.size(), field, 0, count);
    if (p < 0) return {};
    return QByteArray(reinterpret_cast<const char*>(image.data()) + p, count);
}

bool setFieldBytes(std::span<std::uint8_t> image, const Dl_Dt& field, const QByteArray& bytes) {
    const qsizetype p = position(image.size(), field, 0, static_cast<int>(bytes.size()));
    if (p < 0) return false;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        image[static_cast<std::size_t>(p + i)] = static_cast<std::uint8_t>(bytes[i]);
    return true;
}

}  // namespace varnika

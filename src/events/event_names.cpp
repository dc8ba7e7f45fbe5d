#include "events/event_names.h"

#include <QStringDecoder>

#include "paneldata/panel_kind.h"

namespace varnika {
namespace {

constexpr int kNameSize = 16;
constexpr int kUndefinedOffset = 1023;
constexpr int kInputNames = 1174;
constexpr int kZoneNames = 1094;
constexpr int kUserNames = 262;

QString decode1250(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1250");
    if (!decoder.isValid()) return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

// The 18 Polish letters of the old DOS code page and their code page 1250 codes.
QByteArray mazoviaToWin(QByteArray bytes) {
    static constexpr unsigned char from[] = {0x86, 0x8D, 0x8F, 0x90, 0x91, 0x92, 0x95, 0x98, 0x9C,
                                             0x9E, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7};
    static constexpr unsigned char to[] = {0xB9, 0xE6, 0xA5, 0xCA, 0xEA, 0xB3, 0xC6, 0x8C, 0xA3,
                                           0x9C, 0x8F, 0xAF, 0xF3, 0xD3, 0xF1, 0xD1, 0x9F, 0xBF};
    for (char& c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        for (std::size_t i = 0; i < sizeof from; ++i) {
            if (from[i] == u) {
                c = static_cast<char>(to[i]);
                break;
            }
        }
    }
    return bytes;
}

}  // namespace

QString eventNameFromPanelText(const QByteArray& bytes) { return decode1250(mazoviaToWin(bytes)); }

QString eventNameFromPlainText(const QByteArray& bytes) { return decode1250(bytes); }

ImageEventNames::ImageEventNames(std::function<int()> kind, const QByteArray* image,
                                 const QByteArray* extension, FieldOffset fieldOffset)
    : kind_(std::move(kind)), image_(image), extension_(extension), fieldOffset_(std::move(fieldOffset)) {}

QString ImageEventNames::extensionName(int base, int n, int count) const {
    if (!extension_ || n < 1 || n > count) return {};
    const qsizetype at = base + qsizetype(n - 1) * kNameSize;
    if (at + kNameSize > extension_->size()) return {};
    return eventNameFromPanelText(extension_->mid(at, kNameSize));
}

QString ImageEventNames::imageName(const char* field, int n, int count) const {
    if (!image_ || !fieldOffset_ || n < 1 || n > count) return {};
    const int offset = fieldOffset_(QString::fromLatin1(field));
    if (offset < 0 || offset >= kUndefinedOffset) return {};
    const qsizetype at = offset + qsizetype(n - 1) * kNameSize;
    if (at + kNameSize > image_->size()) return {};
    return eventNameFromPlainText(image_->mid(at, kNameSize));
}

QString ImageEventNames::zoneName(int n) const {
    const int kind = kind_ ? kind_() : 0;
    if (isZp5(kind)) return imageName("OpisWe0", n, 5);
    if (isZp10(kind) || isZp6(kind)) return extensionName(kInputNames, n, 16);
    return {};
}

QString ImageEventNames::partitionName(int n) const {
    const int kind = kind_ ? kind_() : 0;
    if (isZp10(kind) || isZp6(kind)) return extensionName(kZoneNames, n, 4);
    return {};
}

QString ImageEventNames::userName(int n) const {
    const int kind = kind_ ? kind_() : 0;
    if (isZp5(kind)) return n == 6 ? imageName("OpisUzM", 1, 1) : imageName("OpisUz1", n, 5);
    if (isZp10(kind) || isZp6(kind)) return extensionName(kUserNames, n, 52);
    return {};
}

}  // namespace varnika

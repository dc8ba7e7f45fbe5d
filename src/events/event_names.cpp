/*
 * Supplies zone, partition and user names for event lines from the panel data set. The kind is
 * read on each call and decides the source: named fields of the image for ZP5, fixed offsets in
 * the extension for ZP10 and ZP6. A number out of range, or another kind, gives an empty name.
 */
#include "events/event_names.h"

#include "events/event_log.h"

#include "paneldata/field_entries.h"
#include "paneldata/panel_data_set.h"
#include "base/codepage.h"
#include "base/panel_names.h"

namespace varnika {
namespace {

constexpr int kNameSize = 16;
constexpr int kInputNames = 1174;
constexpr int kZoneNames = 1094;
// 52 user names of 16 bytes end at 262 + 832 = 1094, exactly where kZoneNames starts, so a larger
// count would read partition names.
constexpr int kUserNames = 262;

}  // namespace

// Numbers start at 1. There is no size check: the extension must reach byte 1430, the end of the
// 16 input names.
QString PanelEventNames::extensionName(int base, int n, int count) const {
    if (n < 1 || n > count) return {};
    const std::size_t at = static_cast<std::size_t>(base + (n - 1) * kNameSize);
    return enc::nameText(std::span<const std::uint8_t>(data_.extension).subspan(at, kNameSize));
}

QString PanelEventNames::imageName(const char* name, int n, int count) const {
    if (n < 1 || n > count) return {};
    const Dl_Dt* entry = field(QString::fromLatin1(name));
    if (!entry || !data_.fieldMap().usable(*entry)) return {};
    const std::size_t at = static_cast<std::size_t>(entry->a + (n - 1) * kNameSize);
    if (at + kNameSize > data_.image.size()) return {};
    return enc::plainNameText(std::span<const std::uint8_t>(data_.image).subspan(at, kNameSize));
}

QString PanelEventNames::zoneName(int n) const {
    const int kind = data_.kind();
    if (isZp5(kind)) return imageName("OpisWe0", n, 5);
    if (isZp10(kind) || isZp6(kind)) return extensionName(kInputNames, n, 16);
    return {};
}

QString PanelEventNames::partitionName(int n) const {
    const int kind = data_.kind();
    if (isZp10(kind) || isZp6(kind)) return extensionName(kZoneNames, n, 4);
    return {};
}

QString PanelEventNames::userName(int n) const {
    const int kind = data_.kind();
    // User 6 has a field of its own holding a single name, hence index 1 of 1.
    if (isZp5(kind)) return n == 6 ? imageName("OpisUzM", 1, 1) : imageName("OpisUz1", n, 5);
    if (isZp10(kind) || isZp6(kind)) return extensionName(kUserNames, n, 52);
    return {};
}

std::function<EventDecodeContext()> panelEventContextProvider(const PanelDataSet& data) {
    auto names = std::make_shared<const PanelEventNames>(data);
    // The data set is captured by reference and must outlive the returned function.
    return [&data, names] { return EventDecodeContext{data.kind(), names}; };
}

}  // namespace varnika

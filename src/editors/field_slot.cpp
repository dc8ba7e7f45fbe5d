/*
 * Turns a description of where a value lives into a checked offset and a view of its bytes. The
 * factories only record the description; offset() works out the place anew at each call, so one
 * slot follows changes of the kind, the field map or the keypad page. bytes(), present() and
 * differs() all go through offset(), and a place that fails its checks comes back as -1, an empty
 * span or false.
 */
#include "editors/field_slot.h"

#include <algorithm>

#include "paneldata/panel_data_set.h"

namespace varnika {

FieldSlot FieldSlot::field(const Dl_Dt& entry, int delta, int size) {
    // Keeps the address of the entry, which must therefore outlive the slot and its copies; the
    // entry's offset is read later, in offset().
    FieldSlot s;
    s.entry_ = &entry;
    s.delta_ = delta;
    s.size_ = size;
    return s;
}

FieldSlot FieldSlot::image(int offset, int size) {
    FieldSlot s;
    s.delta_ = offset;
    s.size_ = size;
    return s;
}

FieldSlot FieldSlot::lcd(std::function<int()> page, int offset, int size) {
    FieldSlot s;
    s.area_ = Area::Extension;
    s.page_ = std::move(page);
    s.delta_ = offset;
    s.size_ = size;
    return s;
}

FieldSlot FieldSlot::computed(std::function<int(const PanelDataSet&)> locate, int size) {
    FieldSlot s;
    s.locate_ = std::move(locate);
    s.size_ = size;
    return s;
}

FieldSlot FieldSlot::shifted(int bytes) const {
    FieldSlot s = *this;
    // A -1 from the locator has to stay -1: adding 5 to it would give 4, which offset() would take
    // for a real place.
    if (locate_) {
        s.locate_ = [locate = locate_, bytes](const PanelDataSet& data) {
            const int at = locate(data);
            return at < 0 ? -1 : at + bytes;
        };
    } else {
        s.delta_ += bytes;
    }
    return s;
}

FieldSlot FieldSlot::masked(std::uint8_t mask) const {
    FieldSlot s = *this;
    s.mask_ = mask;
    return s;
}

int FieldSlot::offset(const PanelDataSet& data) const {
    int at = -1;
    int limit = PanelDataSet::kImageSize;
    if (area_ == Area::Extension) {
        const int page = page_ ? page_() : 0;
        if (page < 0 || page > 3) return -1;
        at = page * kPageSize + delta_;
        // The limit is the end of the chosen page, not of the whole area: page 2 with offset 2040
        // starts at 6136, so 8 bytes just fit below 6144 and 9 give -1.
        limit = (page + 1) * kPageSize;
    } else if (locate_) {
        at = locate_(data);
    } else if (entry_) {
        if (!data.fieldMap().usable(*entry_)) return -1;
        at = entry_->a + delta_;
    } else {
        at = delta_;
    }
    if (at < 0 || at + size_ > limit) return -1;
    return at;
}

std::span<std::uint8_t> FieldSlot::bytes(PanelDataSet& data) const {
    const int at = offset(data);
    if (at < 0) return {};
    const std::span<std::uint8_t> buffer = area_ == Area::Extension ? std::span<std::uint8_t>(data.extension)
                                            : std::span<std::uint8_t>(data.image);
    return buffer.subspan(static_cast<std::size_t>(at), static_cast<std::size_t>(size_));
}

std::span<const std::uint8_t> FieldSlot::bytes(const PanelDataSet& data) const {
    const int at = offset(data);
    if (at < 0) return {};
    const std::span<const std::uint8_t> buffer =
        area_ == Area::Extension ? std::span<const std::uint8_t>(data.extension)
                                 : std::span<const std::uint8_t>(data.image);
    return buffer.subspan(static_cast<std::size_t>(at), static_cast<std::size_t>(size_));
}

bool FieldSlot::differs(const PanelDataSet& data) const {
    if (area_ == Area::Extension) return false;
    const int at = offset(data);
    if (at < 0) return false;
    // Only the masked bits count: with mask 0x0F, 0x21 and 0x31 are equal.
    return !std::equal(data.image.begin() + at, data.image.begin() + at + size_, data.reference.begin() + at,
                       [m = mask_](std::uint8_t a, std::uint8_t b) { return (a & m) == (b & m); });
}

}  // namespace varnika

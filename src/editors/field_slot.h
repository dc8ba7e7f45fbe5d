#pragma once
// The core half of the editors' binding layer: where a bound value lives
// (a field of the Field map plus a byte distance, or a fixed place in the
// image or in an LCD keypad page), which kinds have it, and whether image and
// reference copy differ there.

#include <cstdint>
#include <functional>
#include <span>

#include "paneldata/field_entries.h"

namespace varnika {

class PanelDataSet;

struct KindRange {
    int low = 1;
    int high = 255;
    bool contains(int kind) const { return kind >= low && kind <= high; }
};

class FieldSlot {
public:
    // The Extension area holds four keypad pages.
    static constexpr int kPageSize = 2048;

    enum class Area { Image, Extension };

    FieldSlot() = default;
    // `size` bytes at the field's offset plus `delta`.
    static FieldSlot field(const Dl_Dt& entry, int delta = 0, int size = 1);
    // A fixed image offset (bytes the Field map does not name).
    static FieldSlot image(int offset, int size = 1);
    // `size` bytes at `offset` of the keypad page that `page` returns (0..3).
    static FieldSlot lcd(std::function<int()> page, int offset, int size = 1);
    // A slot whose place depends on the kind (e.g. option byte 5): `locate`
    // returns the image offset or -1 when the kind lacks it.
    static FieldSlot computed(std::function<int(const PanelDataSet&)> locate, int size = 1);

    // The same kind of place `bytes` further on (an element of an array).
    FieldSlot shifted(int bytes) const;
    // The same place whose change test looks only at the bits of `mask` in each byte.
    FieldSlot masked(std::uint8_t mask) const;

    // The absolute offset in its buffer, or -1 when the kind lacks the value
    // (undefined field, outside the buffer).
    int offset(const PanelDataSet& data) const;
    bool present(const PanelDataSet& data) const { return offset(data) >= 0; }
    int size() const { return size_; }
    Area area() const { return area_; }

    std::span<std::uint8_t> bytes(PanelDataSet& data) const;
    std::span<const std::uint8_t> bytes(const PanelDataSet& data) const;
    // Image and reference copy differ here (never for the Extension area,
    // which has no reference copy).
    bool differs(const PanelDataSet& data) const;

private:
    Area area_ = Area::Image;
    const Dl_Dt* entry_ = nullptr;
    int delta_ = 0;
    int size_ = 1;
    std::uint8_t mask_ = 0xFF;
    std::function<int()> page_;
    std::function<int(const PanelDataSet&)> locate_;
};

}  // namespace varnika

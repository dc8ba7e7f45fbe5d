/*
 * Rewrites the 1024-byte image from one data version to a neighbouring one. Between 3 and 4 blocks
 * change places, so the result is built from a copy of the old bytes on a cleared image; the other
 * conversions alter a few bytes in place. Each conversion also sets the marker character at
 * image[5] to the digit of the new version.
 */
#include "paneldata/version_conversion.h"

#include <algorithm>
#include <array>
#include <vector>

namespace varnika {

namespace {

using Image = std::span<std::uint8_t, 1024>;

// `fromLast` is inclusive: 756 to 763 copies eight bytes.
void copyRange(Image to, int toFirst, const std::vector<std::uint8_t>& from, int fromFirst, int fromLast) {
    std::copy(from.begin() + fromFirst, from.begin() + fromLast + 1, to.begin() + toFirst);
}

// Digit values 0..9, with the value 10 ("A") as padding up to six.
std::array<std::uint8_t, 6> padDigits(const std::vector<std::uint8_t>& digits) {
    std::array<std::uint8_t, 6> padded;
    padded.fill(10);
    std::copy_n(digits.begin(), std::min<std::size_t>(digits.size(), 6), padded.begin());
    return padded;
}

}  // namespace

void convertImage3To4(Image image) {
    // Some blocks move onto places that are still to be read, so the sources come from a copy.
    // Bytes given no source below stay 0: 14, 15, 756, 757 and those from 766 on.
    const std::vector<std::uint8_t> old(image.begin(), image.end());
    std::fill(image.begin(), image.end(), 0);
    copyRange(image, 0, old, 0, 7);
    image[5] = '4';
    // Service password: one decimal digit per byte, others skipped, "A" padding.
    std::vector<std::uint8_t> digits;
    for (int i = 8; i <= 13; ++i) {
        if (old[i] <= 9) digits.push_back(old[i]);
    }
    const auto padded = padDigits(digits);
    // Digits 1 2 3 4 are padded to 1 2 3 4 10 10 and packed as 0x12 0x34 0xAA.
    for (int i = 0; i < 3; ++i) image[8 + i] = static_cast<std::uint8_t>(padded[2 * i] << 4 | padded[2 * i + 1]);
    image[11] = old[14];
    image[12] = old[15];
    image[13] = old[764];
    copyRange(image, 16, old, 16, 295);
    copyRange(image, 296, old, 756, 763);
    copyRange(image, 304, old, 296, 311);
    copyRange(image, 320, old, 320, 755);
    copyRange(image, 758, old, 314, 319);
    image[764] = old[312];
    image[765] = old[313];
}

void convertImage4To3(Image image) {
    const std::vector<std::uint8_t> old(image.begin(), image.end());
    std::fill(image.begin(), image.end(), 0);
    copyRange(image, 0, old, 0, 7);
    image[5] = '3';
    // Service password: the decimal digits among six hexadecimal digits, "A" padding,
    // one digit value per byte.
    std::vector<std::uint8_t> digits;
    for (int i = 8; i <= 10; ++i) {
        // High nibble first, to match the packing in convertImage3To4(): 0x12 0x34 0xAA gives 1 2
        // 3 4, and padDigits() then adds the two padding values again.
        for (const int nibble : {old[i] >> 4, old[i] & 15}) {
            if (nibble <= 9) digits.push_back(static_cast<std::uint8_t>(nibble));
        }
    }
    const auto padded = padDigits(digits);
    std::copy(padded.begin(), padded.end(), image.begin() + 8);
    image[14] = old[11];
    image[15] = old[12];
    copyRange(image, 16, old, 16, 295);
    copyRange(image, 296, old, 304, 319);
    image[312] = old[764];
    image[313] = old[765];
    copyRange(image, 314, old, 758, 763);
    copyRange(image, 320, old, 320, 755);
    copyRange(image, 756, old, 296, 303);
    image[764] = old[13];
}

void convertImage4And5(Image image, const ZoneCodeOffsets& zoneCodes, int targetKind) {
    for (int offset : zoneCodes) {
        // The old value is not kept, so converting there and back does not restore it.
        if (offset >= 0 && offset + 5 < static_cast<int>(image.size())) image[offset + 5] = 0;
    }
    image[5] = static_cast<std::uint8_t>('0' + targetKind);
}

void convertImage5To6(Image image, const ZoneCodeOffsets& zoneCodes) {
    for (int i = 0; i < 4; ++i) {
        const int offset = zoneCodes[i];
        // An unusable table still gets its slot, filled with 0, so slot i belongs to table i in
        // both directions.
        image[816 + i] = offset >= 0 && offset + 5 < static_cast<int>(image.size()) ? image[offset + 5] : 0;
    }
    image[5] = '6';
}

void convertImage6To5(Image image, const ZoneCodeOffsets& zoneCodes) {
    for (int i = 0; i < 4; ++i) {
        const int offset = zoneCodes[i];
        if (offset >= 0 && offset + 5 < static_cast<int>(image.size())) image[offset + 5] = image[816 + i];
    }
    image[5] = '5';
}

int conversionTargetUp(int kind) { return kind >= 3 && kind <= 5 ? kind + 1 : 0; }
int conversionTargetDown(int kind) { return kind >= 4 && kind <= 6 ? kind - 1 : 0; }
bool isConversion(int fromKind, int toKind) {
    // The test for 0 is needed because 0 stands for no target: without it, 3 to 0 would count as a
    // conversion.
    return toKind != 0 && (conversionTargetUp(fromKind) == toKind || conversionTargetDown(fromKind) == toKind);
}

}  // namespace varnika

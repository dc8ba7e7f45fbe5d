#pragma once
// ZP10 data version conversions (menu "Centrala"): 3<->4, 4<->5, 5<->6.
//
// The image functions rewrite the bytes only; convertDataVersion() works on
// the Panel data set: it converts the image, selects the target kind and
// leaves the reference copy alone, so the change shows as unsaved and unsent.

#include <array>
#include <cstdint>
#include <span>

namespace varnika {

class PanelDataSet;

// Image offsets of _zd_str0.._zd_str3 in the current map (4<->5, 5<->6 use
// the byte at offset + 5 of each).
using ZoneCodeOffsets = std::array<int, 4>;

// 3 -> 4: the six digit bytes of the service password become three bytes of
// hexadecimal digits ("A" padding), the moved blocks go to their V4 places.
void convertImage3To4(std::span<std::uint8_t, 1024> image);
// 4 -> 3: the reverse; only the decimal digits of the password survive.
void convertImage4To3(std::span<std::uint8_t, 1024> image);
// 4 <-> 5: clears the byte at offset + 5 of each zone code table; sets marker character 6.
void convertImage4And5(std::span<std::uint8_t, 1024> image, const ZoneCodeOffsets& zoneCodes, int targetKind);
// 5 -> 6: those four bytes move to image[816..819]; 6 -> 5 moves them back.
void convertImage5To6(std::span<std::uint8_t, 1024> image, const ZoneCodeOffsets& zoneCodes);
void convertImage6To5(std::span<std::uint8_t, 1024> image, const ZoneCodeOffsets& zoneCodes);

// The targets the menu offers for a kind: +1 and -1 within 3..6; 0 for none.
int conversionTargetUp(int kind);
int conversionTargetDown(int kind);
bool isConversion(int fromKind, int toKind);

enum class ConversionResult { Converted, NotOffered, ModemConnected, SelectFailed };

// Converts the data set's image from its current kind to `targetKind` and
// selects that kind; the reference copy is not touched. NotOffered when the
// pair is not one of the six conversions, ModemConnected while the Modem
// connection flag is set (nothing changes in either case).
ConversionResult convertDataVersion(PanelDataSet& data, int targetKind);

}  // namespace varnika

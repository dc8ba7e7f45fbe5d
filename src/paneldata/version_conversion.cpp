/*
 * Checks that a conversion is allowed, rewrites the data set's image in place and then selects the
 * target kind. The zone code offsets come from the field map of the source kind, so they are taken
 * before selectPanelKind() is called.
 */
#include "paneldata/version_conversion.h"

#include "paneldata/field_entries.h"
#include "paneldata/panel_data_set.h"

namespace varnika {

namespace {

ZoneCodeOffsets zoneCodeOffsets(const PanelDataSet& data) {
    ZoneCodeOffsets offsets{};
    const Dl_Dt* tables[] = {&fields::_zd_str0, &fields::_zd_str1, &fields::_zd_str2, &fields::_zd_str3};
    // -1 marks a table the current kind cannot use; the image functions test for it.
    for (int i = 0; i < 4; ++i) offsets[i] = data.fieldMap().usable(*tables[i]) ? tables[i]->a : -1;
    return offsets;
}

}  // namespace

ConversionResult convertDataVersion(PanelDataSet& data, int targetKind) {
    const int from = data.kind();
    if (!isConversion(from, targetKind)) return ConversionResult::NotOffered;
    if (data.modemConnection) return ConversionResult::ModemConnected;
    auto image = std::span<std::uint8_t, 1024>(data.image);
    if (from == 3) {
        convertImage3To4(image);
    } else if (targetKind == 3) {
        convertImage4To3(image);
    } else if (from + targetKind == 9) {  // 4 <-> 5
        // Only 4 and 5 add up to 9 here, as isConversion() has ruled out 3 with 6.
        convertImage4And5(image, zoneCodeOffsets(data), targetKind);
    } else if (targetKind == 6) {
        convertImage5To6(image, zoneCodeOffsets(data));
    } else {
        convertImage6To5(image, zoneCodeOffsets(data));
    }
    return data.selectPanelKind(targetKind) ? ConversionResult::Converted : ConversionResult::SelectFailed;
}

}  // namespace varnika

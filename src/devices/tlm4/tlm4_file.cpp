#include "devices/tlm4/tlm4_file.h"

#include <algorithm>

#include "devices/tlm4/tlm4_layout.h"
#include "paneldata/data_record.h"
#include "paneldata/panel_data_set.h"

namespace varnika::tlm4 {

namespace rec = record;

namespace {
// Both directions choose the storage areas by this test; changing it for one alone would make
// stored images unreadable.
bool wide(const QByteArray& version) { return version >= "4.11"; }
}  // namespace

void storeInRecord(QByteArray& r, const PanelDataSet& data, const FileData& v) {
    // A record of the wrong size is replaced by an empty one. One of the right size keeps its
    // bytes outside the areas written below.
    if (r.size() != rec::kSize) r = rec::emptyRecord();
    rec::setPstring(r, rec::kDeviceMarker, rec::kDeviceMarkerMax, ("GSM" + v.dataVersion).left(rec::kDeviceMarkerMax));
    auto* b = reinterpret_cast<std::uint8_t*>(r.data());
    if (wide(v.dataVersion)) {
        std::copy(data.moduleImage.begin(), data.moduleImage.end(), b + rec::kModuleImage);
        std::copy(data.moduleReference.begin(), data.moduleReference.end(), b + rec::kModuleReference);
        r[rec::kModuleOption] = v.monitoring ? 1 : 0;
    } else {
        // Only the first rec::kImageSize bytes fit here; anything the data set holds beyond them
        // is not stored and loads back as zeros.
        std::copy_n(data.moduleImage.begin(), rec::kImageSize, b + rec::kImage);
        std::copy_n(data.moduleReference.begin(), rec::kImageSize, b + rec::kReference);
        // The monitoring flag has no place in the older form: it is stored as 0, and loading
        // leaves it false.
        r[rec::kModuleOption] = 0;
    }
    // The engine is kept as one byte, so only 0 to 255 survive. Loading goes through std::uint8_t
    // so that values from 128 do not come back negative.
    r[rec::kModuleVariant] = static_cast<char>(v.engine);
}

std::optional<FileData> loadFromRecord(const QByteArray& r, PanelDataSet& data) {
    if (r.size() != rec::kSize) return std::nullopt;
    const QByteArray marker = rec::pstringAt(r, rec::kDeviceMarker, rec::kDeviceMarkerMax);
    // Size and marker are checked before data is touched, so a refused record leaves the caller's
    // images as they were.
    if (!marker.startsWith("GSM")) return std::nullopt;
    FileData v;
    // Four characters follow the "GSM" prefix: "GSM4.12" gives "4.12".
    v.dataVersion = marker.mid(3, 4);
    v.engine = static_cast<std::uint8_t>(r.at(rec::kModuleVariant));
    const auto* b = reinterpret_cast<const std::uint8_t*>(r.constData());
    // Cleared first because the older form fills only the start of each image; the rest would
    // otherwise keep values of the data loaded before.
    data.moduleImage.fill(0);
    data.moduleReference.fill(0);
    if (wide(v.dataVersion)) {
        std::copy_n(b + rec::kModuleImage, PanelDataSet::kModuleSize, data.moduleImage.begin());
        std::copy_n(b + rec::kModuleReference, PanelDataSet::kModuleSize, data.moduleReference.begin());
        v.monitoring = r.at(rec::kModuleOption) != 0;
    } else {
        std::copy_n(b + rec::kImage, rec::kImageSize, data.moduleImage.begin());
        std::copy_n(b + rec::kReference, rec::kImageSize, data.moduleReference.begin());
    }
    return v;
}

QByteArray contentsRecord(QByteArray r, const PanelDataSet& data, const FileData& v) {
    storeInRecord(r, data, v);
    auto* b = reinterpret_cast<std::uint8_t*>(r.data());
    if (wide(v.dataVersion))
        std::copy(data.moduleReference.begin(), data.moduleReference.end(), b + rec::kModuleImage);
    else
        std::copy_n(data.moduleReference.begin(), rec::kImageSize, b + rec::kImage);
    return r;
}

QByteArray templateRecord() {
    PanelDataSet data;
    Layout layout;
    layout.load(Family::Tlm4, kTemplateVersion);
    using F = Field;
    // Each field listed must exist on the TLM-4, since the offset is used below without a check
    // for -1. The count is the number of elements to fill.
    const struct {
        Field f;
        int count;
    } digitFields[] = {
        {F::AllowedNumbers, 32}, {F::SmsCentre, 1}, {F::NotifyPhones, 4}, {F::SmsConfirmNumber, 1}, {F::ServicePassword, 1},
        {F::OutgoingNumbers, 4}, {F::FixedPrefixes, 4}, {F::PrefixRemoved, 1}, {F::PrefixAdded, 1}, {F::SmsPrefix, 1},
        {F::PagerStation, 1}, {F::De64Station, 1}, {F::Dtmf1, 10}, {F::Dtmf19, 1}, {F::Dtmf20, 1}, {F::Dtmf11, 8},
        {F::PinCode, 1}, {F::ClipNumbers, 4}, {F::ClipPlus, 1}, {F::LocalControlNumber, 1}, {F::Dtmf25, 3},
        {F::MonitorPhones, 2}, {F::SmsMonitorNumbers, 2}, {F::GprsProblemNumber, 1}, {F::FlashPrefix, 1},
    };
    for (const auto& d : digitFields)
        for (int i = 0; i < d.count; ++i) {
            // For example, AllowedNumbers element 1 starts at 320 + 8 = 328, and its 8 bytes up to
            // 335 become 0xFF, which readDigits returns as an empty number.
            const int o = layout.offset(d.f, i);
            std::fill_n(data.moduleImage.begin() + o, Layout::place(d.f).size, 0xFF);
        }
    // The notification cells: no notification (3) for every phone.
    for (Field f : {F::NotifyInputViolation, F::NotifyInputEnd})
        for (int k = 0; k < 4; ++k) data.moduleImage[static_cast<std::size_t>(layout.offset(f, k))] = 0xFF;
    for (Field f : {F::NotifyLineTrouble, F::NotifyLineTroubleEnd, F::NotifyTestTransmission})
        data.moduleImage[static_cast<std::size_t>(layout.offset(f))] = 0xFF;
    data.moduleImage[static_cast<std::size_t>(layout.offset(F::OptionC1))] = 0x80;  // no blocking input
    // Copied after the last change, so that image and reference start out identical.
    data.moduleReference = data.moduleImage;
    QByteArray r = rec::emptyRecord();
    storeInRecord(r, data, {kTemplateVersion, 12, false});
    return r;
}

}  // namespace varnika::tlm4

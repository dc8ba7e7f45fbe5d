#include "devices/tlm4/tlm4_file.h"

#include <algorithm>

#include "paneldata/data_record.h"
#include "paneldata/panel_data_set.h"

namespace varnika::tlm4 {

namespace rec = record;

namespace {
bool wide(const QByteArray& version) { return version >= "4.11"; }
}  // namespace

void storeInRecord(QByteArray& r, const PanelDataSet& data, const FileData& v) {
    if (r.size() != rec::kSize) r = rec::emptyRecord();
    rec::setPstring(r, rec::kDeviceMarker, rec::kDeviceMarkerMax, ("GSM" + v.dataVersion).left(rec::kDeviceMarkerMax));
    auto* b = reinterpret_cast<std::uint8_t*>(r.data());
    if (wide(v.dataVersion)) {
        std::copy(data.moduleImage.begin(), data.moduleImage.end(), b + rec::kModuleImage);
        std::copy(data.moduleReference.begin(), data.moduleReference.end(), b + rec::kModuleReference);
        r[rec::kModuleOption] = v.monitoring ? 1 : 0;
    } else {
        std::copy_n(data.moduleImage.begin(), rec::kImageSize, b + rec::kImage);
        std::copy_n(data.moduleReference.begin(), rec::kImageSize, b + rec::kReference);
        r[rec::kModuleOption] = 0;
    }
    r[rec::kModuleVariant] = static_cast<char>(v.engine);
}

std::optional<FileData> loadFromRecord(const QByteArray& r, PanelDataSet& data) {
    if (r.size() != rec::kSize) return std::nullopt;
    const QByteArray marker = rec::pstringAt(r, rec::kDeviceMarker, rec::kDeviceMarkerMax);
    if (!marker.startsWith("GSM")) return std::nullopt;
    FileData v;
    v.dataVersion = marker.mid(3, 4);
    v.engine = static_cast<std::uint8_t>(r.at(rec::kModuleVariant));
    const auto* b = reinterpret_cast<const std::uint8_t*>(r.constData());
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

}  // namespace varnika::tlm4

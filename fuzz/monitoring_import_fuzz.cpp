// Monitoring import from another data file ("*.c0?", "*.prd", ...): the first
// byte picks the current kind (ZP5 or a ZP10 kind with a built-in map), the
// rest is the other file (packed files are decoded first). The import leaves
// the current field map as it was, and a record of another family changes
// nothing.

#include <QByteArray>

#include <vector>

#include "editors/monitoring_import.h"
#include "fuzz_files.h"
#include "fuzz_target.h"
#include "paneldata/data_file.h"
#include "paneldata/data_record.h"
#include "paneldata/field_entries.h"
#include "paneldata/panel_data_set.h"

namespace {

constexpr int kKinds[] = {80, 4, 5, 6, 15};

std::vector<std::uint16_t> offsets() {
    std::vector<std::uint16_t> out;
    for (const auto& ref : varnika::allFieldEntries()) out.push_back(ref.entry->a);
    return out;
}

}  // namespace

VARNIKA_FUZZ_TARGET(monitoring_import) {
    if (size < 1) return 0;
    const int kind = kKinds[data[0] % std::size(kKinds)];
    const QByteArray raw = varnika::fuzz::bytesOf(data + 1, size - 1);
    QByteArray record;
    if (!varnika::decodeDataFileBytes(raw, record, "4071", varnika::RecordKeys{}) ||
        record.size() != varnika::record::kSize)
        record = raw.leftJustified(varnika::record::kSize, '\0', true);
    static varnika::PanelDataSet set;
    static int selected = -1;
    if (kind != selected && !set.selectPanelKind(kind)) return 0;
    selected = kind;
    set.image.fill(0x5A);
    const auto image = set.image;
    const auto map = offsets();
    const auto result = varnika::importMonitoringSettings(set, record);
    if (offsets() != map) __builtin_trap();
    if (result == varnika::MonitoringImport::OtherFamily && set.image != image) __builtin_trap();
    return 0;
}

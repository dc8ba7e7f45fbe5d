// TLM-4 module data in a Data record: a packed 11,754-byte file (the shipped
// "TLM4.wzr") is decoded first, anything else is taken as the decoded record.
// Loaded data stores back into a record that loads to the same values, and
// every field of the version's layout lies inside the Module image.

#include <QByteArray>

#include "devices/tlm4/tlm4_codec.h"
#include "devices/tlm4/tlm4_file.h"
#include "devices/tlm4/tlm4_layout.h"
#include "devices/tlm4/tlm4_version.h"
#include "fuzz_files.h"
#include "fuzz_target.h"
#include "paneldata/data_file.h"
#include "paneldata/data_record.h"
#include "paneldata/panel_data_set.h"

namespace tlm4 = varnika::tlm4;

VARNIKA_FUZZ_TARGET(tlm4_file) {
    const QByteArray raw = varnika::fuzz::bytesOf(data, size);
    QByteArray record;
    if (!varnika::decodeDataFileBytes(raw, record, "4071", varnika::RecordKeys{}) ||
        record.size() != varnika::record::kSize)
        record = raw.leftJustified(varnika::record::kSize, '\0', true);
    static varnika::PanelDataSet set;
    const auto values = tlm4::loadFromRecord(record, set);
    if (!values) return 0;

    QByteArray stored = varnika::record::emptyRecord();
    tlm4::storeInRecord(stored, set, *values);
    static varnika::PanelDataSet back;
    const auto again = tlm4::loadFromRecord(stored, back);
    if (!again || again->dataVersion != values->dataVersion || again->engine != values->engine ||
        again->monitoring != values->monitoring || back.moduleImage != set.moduleImage ||
        back.moduleReference != set.moduleReference)
        __builtin_trap();

    const tlm4::Charsets sets = tlm4::Charsets::forVersion(values->dataVersion);
    for (tlm4::Family family : {tlm4::Family::Tlm4, tlm4::Family::Lt2, tlm4::Family::Lt1}) {
        tlm4::Layout layout;
        layout.load(family, values->dataVersion);
        for (int f = 0; f < static_cast<int>(tlm4::Field::Count); ++f) {
            const auto field = static_cast<tlm4::Field>(f);
            const int offset = layout.offset(field);
            if (offset < 0) continue;
            const int length = layout.size(field);
            if (length < 1 || offset + length > varnika::PanelDataSet::kModuleSize) __builtin_trap();
            const tlm4::ConstBytes bytes(set.moduleImage.data() + offset, static_cast<std::size_t>(length));
            (void)tlm4::readText(bytes, sets);
            (void)tlm4::readDigits(bytes);
            (void)tlm4::readCidDigits(bytes);
        }
    }
    return 0;
}

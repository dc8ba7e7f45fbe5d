/*
 * Copies monitoring settings from a data record into the current image and leaves the reference
 * copy alone. The size and kind checks come before the first write, so OtherFamily means an
 * unchanged image. Byte ranges are then copied between equal offsets, with most bounds taken from
 * the current field map. A record of kind 1..3 going into a kind above 3 needs a second pass that
 * fetches single codes from the record's own layout; it must run after the ranges, which would
 * otherwise overwrite its result.
 */
#include "editors/monitoring_import.h"

#include <algorithm>
#include <vector>

#include "editors/zp10_layout.h"
#include "paneldata/data_record.h"
#include "paneldata/field_map.h"
#include "paneldata/panel_data_set.h"
#include "base/panel_kind.h"

namespace varnika {

namespace rec = varnika::record;
namespace {

using namespace fields;

// The exclusive end becomes to->a + 1 + extra. With `to` at 100, extra 0 copies through 100, 7
// through 107, and -1 through 99, leaving the end field out.
struct Range {
    const Dl_Dt* from;
    const Dl_Dt* to;  // inclusive end field
    int extra;        // bytes past `to` (0: up to and including `to`'s first byte)
};

// Offsets of the system, user and transmission code fields in a kind 1..3
// layout, taken from its definition file without disturbing the current map.
std::vector<std::pair<const Dl_Dt*, int>> legacyCodeOffsets(const PanelDataSet& data, int fileKind,
                                                             const std::vector<const Dl_Dt*>& wanted) {
    // The field entries are shared with the current map, so loading another layout changes the
    // offsets and names it works with. Both are saved here and put back whether or not the file
    // loads.
    std::vector<std::pair<Dl_Dt*, std::uint16_t>> saved;
    for (const auto& ref : allFieldEntries()) saved.emplace_back(ref.entry, ref.entry->a);
    std::vector<QString> names;
    for (const auto& ref : allFieldEntries()) names.push_back(ref.entry->name);

    std::vector<std::pair<const Dl_Dt*, int>> out;
    FieldMap map;
    map.build(PanelFamily::Zp10);
    const QString file = findFileIgnoringCase(data.programFolder(), QStringLiteral("zp%1.dfc").arg(fileKind));
    if (!file.isEmpty() && map.loadDefinitionFile(file)) {
        // The offset is stored as a number because f->a changes back below. A missing or
        // unloadable file leaves the list empty, and the caller then keeps the bytes of its range
        // copy.
        for (const Dl_Dt* f : wanted)
            if (map.usable(*f)) out.emplace_back(f, f->a);
    }
    for (auto& [entry, a] : saved) entry->a = a;
    // Names go back by position, which relies on allFieldEntries() keeping its order.
    std::size_t i = 0;
    for (const auto& ref : allFieldEntries()) ref.entry->name = names[i++];
    return out;
}

}  // namespace

MonitoringImport importMonitoringSettings(PanelDataSet& data, const QByteArray& record) {
    // This check lets source() read every image offset below kImageSize without a further test.
    if (record.size() < rec::kImage + PanelDataSet::kImageSize) return MonitoringImport::OtherFamily;
    const int fileKind = identifyRecordKind(record);
    // Kinds are compared by their high four bits: 2 and 5 both give 0 and pass, while 0x12 against
    // 5 gives 1 and 0 and is refused.
    if (fileKind == 255 || (fileKind >> 4) != (data.kind() >> 4)) return MonitoringImport::OtherFamily;

    const auto source = [&](int offset) {
        return static_cast<std::uint8_t>(record.at(rec::kImage + offset));
    };
    const FieldMap& map = data.fieldMap();
    auto copy = [&](int from, int endExclusive) {
        from = std::max(from, 0);
        endExclusive = std::min(endExclusive, PanelDataSet::kImageSize);
        for (int i = from; i < endExclusive; ++i) data.image[static_cast<std::size_t>(i)] = source(i);
    };
    if (isZp6(data.kind()) || isZp5(data.kind())) {
        // The smaller panels: formats, enables and codes; no numbers or identifiers.
        const std::vector<Range> small =
            isZp6(data.kind())
                ? std::vector<Range>{{&format_s1, &opcje_mon, 0},     {&zd_sys1_s1, &_rest_lin, 7},
                                     {&_tmplin_res, &_tmplin_res, 7}, {&KK_S1_ST1, &KK_S2_ST2, 0},
                                     {&KasAlarmuStr1_, &KasAlarmuStr2_, 0}, {&kont_s1, &nkont_s1, 0}}
                : std::vector<Range>{{&iFormatS2, &iFormatS1, 0}, {&KodyAlWe, &IdCentr, -1},
                                     {&RESabKpd, &KodyRSaWe, 4},  {&KodyZal, &KdSyst2, 6},
                                     {&ReSyst1, &ReSyst1, 6},     {&KodyBlk, &KodyBlk, 4},
                                     {&KodyRBlk, &KodyRBlk, 4}};
        for (const Range& r : small) {
            // A range needs both ends in the current layout; otherwise it is skipped and its bytes
            // keep their values.
            if (!map.usable(*r.from) || !map.usable(*r.to)) continue;
            copy(r.from->a, r.to->a + 1 + r.extra);
        }
        return MonitoringImport::Done;
    }
    const Range ranges[] = {
        {&zd_we_s1, &czulosc_we, -1},   {&format_s1, &opcje_mon, 0}, {&_ac_trbl, &_dwnl_end, 1},
        {&_ovl_out7, &_ovl_o7res, 0},   {&_ovl_out4, &_ovl_o4res, 0}, {&_tlm_trbl, &_test_tlm, 0},
        {&_alarm_lin, &zd_str3_s2, 1},  {&_wewy_us, &_tm_kktr, 3},
    };
    for (const Range& r : ranges) {
        if (!map.usable(*r.from) || !map.usable(*r.to)) continue;
        copy(r.from->a, r.to->a + 1 + r.extra);
    }
    if (data.kind() > 3) {
        const int from = zp10::block3::kTelimMessages.offset;
        copy(from, from + zp10::block3::kImportedMonitoringBytes);
    }

    if (fileKind >= 1 && fileKind <= 3 && data.kind() > 3) {
        std::vector<const Dl_Dt*> wanted;
        for (const auto* f : {&_ac_trbl, &_ac_rest, &_batt_trbl, &_batt_rest, &_ovl_out1, &_ovl_o1res, &_ovl_out2,
                              &_ovl_o2res, &_ovl_aux, &_ovl_axres, &_prnt_err, &_prnt_res, &_progs_on,
                              &_progs_off, &_dwnl_start, &_dwnl_end, &_ovl_out4, &_ovl_o4res, &_tlm_trbl,
                              &_ovr_stm, &_rtc_err, &_ram_err, &_restart, &_test_tlm, &_ovl_out7, &_ovl_o7res,
                              &_wewy_us, &_tm_kktr})
            wanted.push_back(f);
        // Current offsets first: the legacy look-up leaves the map as it was.
        std::vector<std::pair<const Dl_Dt*, int>> current;
        for (const Dl_Dt* f : wanted)
            if (map.usable(*f)) current.emplace_back(f, f->a);
        const auto legacy = legacyCodeOffsets(data, fileKind, wanted);
        // Bytes come from the record, not the image, so earlier writes cannot disturb them. With
        // from 100, target 300 and width 4, bytes 100..103 go to 300..303. A field missing from
        // the legacy list is left as it is.
        for (const auto& [field, target] : current) {
            const int width = (field == &_wewy_us || field == &_tm_kktr) ? 4 : 1;
            for (const auto& [lf, from] : legacy) {
                if (lf != field) continue;
                for (int k = 0; k < width && from + k < PanelDataSet::kImageSize && target + k < PanelDataSet::kImageSize; ++k)
                    data.image[static_cast<std::size_t>(target + k)] = source(from + k);
            }
        }
    }
    return MonitoringImport::Done;
}

}  // namespace varnika

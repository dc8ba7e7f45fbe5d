/*
 * Checks that a monitoring import writes only the monitoring ranges of a panel image, and that a
 * record of another family leaves the image as it was. Synthetic records are filled with one byte
 * and stamped with a six-character family marker, so after the import the fill value means copied
 * and zero means left alone. The panel kind is selected first, because the accepted marker and the
 * field offsets depend on it. Two more tests cover the slots that turn fields, option bytes and
 * LCD pages into offsets.
 */
#include <gtest/gtest.h>

#include "editors/field_slot.h"
#include "editors/monitoring_import.h"
#include "editors/zp10_layout.h"
#include "paneldata/data_file.h"
#include "paneldata/data_record.h"
#include "paneldata/panel_data_set.h"
#include "support/test_env.h"

namespace varnika {

namespace rec = varnika::record;
namespace {

// The marker must be six characters long: replace() takes out exactly six bytes, so another length
// would change the record's size and shift what follows.
QByteArray recordOfKind(const char* marker, char fill) {
    QByteArray record(rec::kSize, fill);
    record.replace(rec::kImage, 6, marker);
    return record;
}

class Zp10DataTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(data.selectPanelKind(6)); }
    PanelDataSet data;
};

TEST_F(Zp10DataTest, ImportCopiesMonitoringRangesOnly) {
    const QByteArray record = recordOfKind("VER.05", '\x5A');
    ASSERT_EQ(importMonitoringSettings(data, record), MonitoringImport::Done);
    // The image starts as zeros, so neighbouring offsets pin the edges of a range: 95 is copied
    // and 96 is not, 227 is copied and 228 is not.
    const auto at = [&](int offset) { return data.image[static_cast<std::size_t>(offset)]; };
    EXPECT_EQ(at(90), 0x5A);   // zd_we_s1
    EXPECT_EQ(at(95), 0x5A);   // zd_sys2_s2
    EXPECT_EQ(at(96), 0);      // czulosc_we is not monitoring
    EXPECT_EQ(at(225), 0x5A);  // format_s1
    EXPECT_EQ(at(227), 0x5A);  // opcje_mon
    EXPECT_EQ(at(228), 0);     // timer_1
    EXPECT_EQ(at(296), 0x5A);  // _wewy_us
    EXPECT_EQ(at(319), 0x5A);  // _dwnl_end
    EXPECT_EQ(at(511), 0x5A);  // zd_str3_s2
    EXPECT_EQ(at(512), 0);     // nr_tel0
    EXPECT_EQ(at(757), 0x5A);
    EXPECT_EQ(at(765), 0x5A);
    EXPECT_EQ(at(784), 0x5A);  // 17 bytes from 768
    EXPECT_EQ(at(785), 0);
    // The record has its marker here, so zero shows that the marker is not copied along.
    EXPECT_EQ(at(0), 0);
}

TEST(ShippedMonitoringCodes, ImportIntoTheirFamily) {
    struct Case {
        const char* file;
        int kind;
        int alarmInput1;  // offset of _alarm_lin in the kind's map
    };
    for (const Case& c : {Case{"dane/ZP10 - kody monitorowania.prd", 6, 320}, Case{"dane/ZP6 - kody monitorowania.prd", 100, 226}}) {
        SCOPED_TRACE(c.file);
        QByteArray record;
        DataFileContext ctx;
        ASSERT_TRUE(readDataFile(test::programDir() + "/" + c.file, record, ctx.keys.initial, ctx, false));
        PanelDataSet data;
        data.setProgramFolder(test::programDir());
        ASSERT_TRUE(data.selectPanelKind(c.kind));
        ASSERT_EQ(importMonitoringSettings(data, record), MonitoringImport::Done);
        EXPECT_EQ(data.image[static_cast<std::size_t>(c.alarmInput1)], 0x31);
    }
}

// The fill of 1 would stand out in the zero image if anything were written before the refusal. The
// 100-byte record has no marker at all.
TEST_F(Zp10DataTest, ImportRefusesAnotherFamilyAndChangesNothing) {
    const auto before = data.image;
    EXPECT_EQ(importMonitoringSettings(data, recordOfKind("VER.64", 1)), MonitoringImport::OtherFamily);
    EXPECT_EQ(importMonitoringSettings(data, QByteArray(100, 0)), MonitoringImport::OtherFamily);
    EXPECT_EQ(data.image, before);
}

// An offset is valid for the selected kind only: byte 5 is at 816 for kind 6, at 437 for kind 5
// and absent for kind 4.
TEST_F(Zp10DataTest, OptionByteFiveDependsOnKind) {
    EXPECT_EQ(zp10::optionByte(5).offset(data), 816);
    ASSERT_TRUE(data.selectPanelKind(5));
    EXPECT_EQ(zp10::optionByte(5).offset(data), 432 + 5);
    ASSERT_TRUE(data.selectPanelKind(4));
    EXPECT_FALSE(zp10::optionByte(5).present(data));
    EXPECT_EQ(zp10::optionByte(1).offset(data), 11);
}

TEST_F(Zp10DataTest, SlotsCompareImageWithReference) {
    const FieldSlot slot = FieldSlot::field(fields::we_blks_s0, 84, 2);
    EXPECT_EQ(slot.offset(data), 624 + 84);
    EXPECT_FALSE(slot.differs(data));
    // The slot covers bytes 708 and 709, so changing the second one proves that its whole width is
    // compared.
    data.image[709] = 1;
    EXPECT_TRUE(slot.differs(data));
    data.reference[709] = 1;
    EXPECT_FALSE(slot.differs(data));

    int page = 1;
    // The slot calls the function on each query, so the later change to page 4 affects this same
    // slot. The lambda holds page by reference, and page must outlive it.
    const FieldSlot lcd = FieldSlot::lcd([&] { return page; }, 262, 16);
    EXPECT_EQ(lcd.offset(data), 2048 + 262);
    page = 4;
    EXPECT_FALSE(lcd.present(data));
    EXPECT_FALSE(FieldSlot::image(1020, 8).present(data));
}


// The smaller panels copy their formats, enables and codes, and neither
// telephone numbers, identifiers nor anything outside the monitoring ranges.
TEST(SmallPanelImportTest, CopiesTheFamilysMonitoringRanges) {
    using namespace fields;
    const struct {
        int kind;
        const char* marker;
        // The distance is added to the field's offset, so {&_arm_s1, 7} probes a run beyond its
        // first byte.
        std::vector<std::pair<const Dl_Dt*, int>> copied;  // field and byte distance
        std::vector<std::pair<const Dl_Dt*, int>> kept;
    } cases[] = {
        {100, "VER.64",
         {{&format_s1, 0}, {&opcje_mon, 0}, {&zd_sys1_s1, 0}, {&_alrm_3h, 0}, {&_arm_s1, 7}, {&_rest_lin, 7},
          {&_tmplin_res, 7}, {&KK_S2_ST2, 0}, {&KasAlarmuStr2_, 0}, {&nkont_s1, 0}},
         {{&nr_tel_s1, 0}, {&id_s2, 1}, {&nr_tel0, 0}, {&czas_tlm, 0}, {&ee_swtch1, 0}, {&kom1, 0}}},
        {80, "Zp5v10",
         {{&iFormatS2, 0}, {&iFormatS1, 0}, {&KodyAlWe, 0}, {&KodyRAlWe, 4}, {&RESabKpd, 0}, {&KodyRSaWe, 4},
          {&KodyZal, 0}, {&KdSyst2, 6}, {&ReSyst1, 6}, {&KodyBlk, 4}, {&KodyRBlk, 4}},
         {{&IdCentr, 0}, {&IdCentr, 1}, {&NrStacji1, 0}, {&OkresTMO, 0}, {&iOpcje4, 0}, {&HasKomp, 0}, {&OpisWe0, 0}}},
    };
    for (const auto& c : cases) {
        PanelDataSet data;
        data.setProgramFolder(test::programDir());
        ASSERT_TRUE(data.selectPanelKind(c.kind)) << c.kind;
        QByteArray record(rec::kSize, '\x5A');
        record.replace(rec::kImage, 6, c.marker);
        ASSERT_EQ(importMonitoringSettings(data, record), MonitoringImport::Done) << c.kind;
        for (const auto& [f, d] : c.copied) EXPECT_EQ(data.image[f->a + d], 0x5A) << c.kind << " " << f->name.toStdString();
        for (const auto& [f, d] : c.kept) EXPECT_EQ(data.image[f->a + d], 0) << c.kind << " " << f->name.toStdString();
        // The copied ranges now hold 0x5A, so a wrongly accepted record of ones would show there
        // too.
        const auto before = data.image;
        EXPECT_EQ(importMonitoringSettings(data, recordOfKind("VER.06", 1)), MonitoringImport::OtherFamily);
        EXPECT_EQ(data.image, before);
    }
}

}  // namespace
}  // namespace varnika

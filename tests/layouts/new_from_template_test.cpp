/*
 * Builds panel data sets from the template files by tag and checks what newFromTemplate leaves
 * behind when it succeeds, when it refuses the tag and when the template cannot be read. The later
 * tests start from such a data set and either offer it records with different markers or walk it
 * through the version conversions and back. Within a test, each step sees the state the previous
 * one left in the shared PanelDataSet.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "layout_files.h"
#include "paneldata/data_file.h"
#include "paneldata/data_record.h"
#include "paneldata/new_from_template.h"
#include "paneldata/panel_catalogue.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/version_conversion.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "support/test_env.h"

namespace varnika {
namespace {

class NewDataSet : public ::testing::Test {
protected:
    void SetUp() override {
        data.setProgramFolder(test::programDir());
        data.setPrompts(&prompts);
        data.setPendingMessages(&pending);
        ctx.prompts = &prompts;
    }
    bool makeNew(int tag, QString* error = nullptr) { return newFromTemplate(data, tag, "4071", ctx, false, error); }
    QByteArray marker() const { return QByteArray(reinterpret_cast<const char*>(data.image.data()), 6); }

    // The prompts and pending members come before data, which is handed their addresses in SetUp,
    // so they are destroyed after it.
    ScriptedPrompts prompts;
    PendingMessages pending;
    PanelDataSet data;
    DataFileContext ctx;
};

// Several tags can share a kind: 80, 81, 88 and 90 all select kind 80 and differ only in the ZP5
// version, so tag 88 gives "1.08" and sub-version 8, while 80 gives the same "1.01" as 81. The VER
// markers carry the kind in hexadecimal, which is why kind 98 has "VER.62".
TEST_F(NewDataSet, EveryTagMakesItsKindFromItsTemplate) {
    const struct {
        int tag;
        int kind;
        const char* marker;
        const char* zp5Version;  // nullptr: not a ZP5 kind
        int subVersion;
    } cases[] = {
        {2, 2, "VER.02", nullptr, 0},      {3, 3, "VER.03", nullptr, 0},      {4, 4, "VER.04", nullptr, 0},
        {5, 5, "VER.05", nullptr, 0},      {6, 6, "VER.06", nullptr, 0},      {80, 80, "Zp5v10", "1.01", 1},
        {81, 80, "Zp5v10", "1.01", 1},     {88, 80, "Zp5v10", "1.08", 8},     {90, 80, "Zp5v10", "1.10", 10},
        {98, 98, "VER.62", nullptr, 0},    {100, 100, "VER.64", nullptr, 0},  {102, 102, "VER.66", nullptr, 0},
    };
    for (const auto& c : cases) {
        // Stale state is planted before each tag, since the checks for an empty file name, cleared
        // flags and a copied reference would otherwise pass on a fresh data set.
        data.currentFileName = QStringLiteral("OLD.C04");
        data.panelRead = true;
        data.modemConnection = true;
        data.reference.fill(0x55);
        ASSERT_TRUE(makeNew(c.tag)) << c.tag;
        EXPECT_EQ(data.kind(), c.kind) << c.tag;
        EXPECT_EQ(marker(), QByteArray(c.marker)) << c.tag;
        EXPECT_EQ(data.reference, data.image) << c.tag;
        EXPECT_TRUE(data.currentFileName.isEmpty()) << c.tag;
        EXPECT_FALSE(data.panelRead || data.modemConnection) << c.tag;
        if (c.zp5Version) {
            EXPECT_EQ(data.zp5VersionString(), QByteArray(c.zp5Version)) << c.tag;
            EXPECT_EQ(data.zp5SubVersion, c.subVersion) << c.tag;
        }
        // The template's configuration arrived: the factory panel password.
        const Dl_Dt& cent = isZp5(c.kind) ? fields::HasCent : fields::has_cent;
        // Must hold before cent.a is used as an index into the image.
        ASSERT_TRUE(data.fieldMap().usable(cent)) << c.tag;
        EXPECT_EQ(data.image[cent.a], 0x9E) << c.tag;
    }
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join("; ").toStdString();
}

TEST_F(NewDataSet, OtherTagsChangeNothing) {
    ASSERT_TRUE(makeNew(4));
    data.currentFileName = QStringLiteral("ALFA.C04");
    // A refused tag has to be rejected before anything is cleared, so kind, image and file name
    // are compared with the successful kind 4 set made above.
    const auto image = data.image;
    for (int tag : {0, 1, 7, 79, 96, 97, 99, 101, 103, 225, 244}) {
        QString error;
        EXPECT_FALSE(makeNew(tag, &error)) << tag;
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(data.kind(), 4);
    EXPECT_EQ(data.image, image);
    EXPECT_EQ(data.currentFileName, QStringLiteral("ALFA.C04"));
}

TEST_F(NewDataSet, MissingTemplateLeavesClearedDataWithTheMarker) {
    QTemporaryDir empty;
    data.setProgramFolder(empty.path());
    // The filler shows that clearing really happens. Unlike a refused tag, a missing template is
    // noticed only after the old contents are gone, so the caller is left with kind 5 and an
    // otherwise zero image.
    data.image.fill(0x77);
    QString error;
    EXPECT_FALSE(makeNew(5, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("zp10v5.wzr"))) << error.toStdString();
    EXPECT_EQ(data.kind(), 5);
    EXPECT_EQ(marker(), QByteArray("VER.05"));
    EXPECT_TRUE(std::all_of(data.image.begin() + 6, data.image.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST_F(NewDataSet, AcceptingARecordFollowsItsMarker) {
    QByteArray rec = record::emptyRecord();
    const struct {
        const char* marker;
        bool accepted;
        const char* versionName;
    } cases[] = {
        {"VER.04", true, nullptr}, {"VER.66", true, nullptr},  {"Zp5v10", true, nullptr},
        {"VER.01", false, "ZP10v1"}, {"VER.07", false, "ZP10v7"}, {"VER.61", false, "ZP6v1"}, {"ABCDEF", false, "E.F"},
    };
    for (const auto& c : cases) {
        // Each case starts again from kind 3 with no file name, so a refused record can be seen to
        // change neither.
        ASSERT_TRUE(makeNew(3));
        rec.replace(record::kImage, 6, c.marker);
        QString error;
        // The folder and the .BAK ending are dropped from the path. The current name keeps its C04
        // extension even for the "VER.66" record, whereas the event file's extension follows the
        // accepted kind.
        EXPECT_EQ(acceptDataRecord(data, rec, QStringLiteral("/x/ALFA.C04.BAK"), QStringLiteral("ZP"), &error), c.accepted)
            << c.marker;
        if (c.accepted) {
            EXPECT_EQ(data.currentFileName, QStringLiteral("ALFA.C04"));
            EXPECT_EQ(data.eventFileName, QStringLiteral("ALFA.E") + kindHex(data.kind()));
        } else {
            EXPECT_EQ(data.kind(), 3) << c.marker;
            EXPECT_TRUE(data.currentFileName.isEmpty());
            EXPECT_TRUE(error.contains(QStringLiteral("w wersji ") + QString::fromLatin1(c.versionName) + "\n"))
                << error.toStdString();
        }
    }
}

// The data set conversions go through the current map and leave the reference copy alone.
TEST_F(NewDataSet, ConversionsSelectTheTargetAndKeepTheReferenceCopy) {
    ASSERT_TRUE(makeNew(3));
    const auto v3 = data.image;
    EXPECT_EQ(convertDataVersion(data, 4), ConversionResult::Converted);
    EXPECT_EQ(data.kind(), 4);
    EXPECT_EQ(data.reference, v3);
    EXPECT_EQ(data.image[5], '4');
    // Kind 4 converts only to its neighbours 3 and 5, so a jump to 6 is turned down.
    EXPECT_EQ(convertDataVersion(data, 6), ConversionResult::NotOffered);
    data.modemConnection = true;
    EXPECT_EQ(convertDataVersion(data, 5), ConversionResult::ModemConnected);
    data.modemConnection = false;
    EXPECT_EQ(convertDataVersion(data, 5), ConversionResult::Converted);
    // The third zone's option byte sits at offset 5 of its field in kind 5 and at 816 + 2 = 818 in
    // kind 6. Kind 4 has no use for it, so the later step down zeroes it.
    data.image[fields::_zd_str2.a + 5] = 0x42;
    EXPECT_EQ(convertDataVersion(data, 6), ConversionResult::Converted);
    EXPECT_EQ(data.image[818], 0x42);
    EXPECT_EQ(convertDataVersion(data, 5), ConversionResult::Converted);
    EXPECT_EQ(convertDataVersion(data, 4), ConversionResult::Converted);
    EXPECT_EQ(data.image[fields::_zd_str2.a + 5], 0);
    EXPECT_EQ(convertDataVersion(data, 3), ConversionResult::Converted);
    EXPECT_EQ(data.kind(), 3);
    EXPECT_EQ(data.image, v3);  // the template's bytes all survive the round trip
}

}  // namespace
}  // namespace varnika

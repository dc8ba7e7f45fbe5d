/*
 * Drives PanelDataSet through choosing a panel kind, building captions, assembling records and
 * comparing its contents with a saved file. Choosing a kind picks the field family and, for kinds
 * without built-in offsets, loads a definition file from the program folder. That rewrites the
 * shared `fields` offsets, so tests select a kind before they depend on an offset. What the set
 * reports on the way lands in the fixture's prompts, pending messages and log, where the tests
 * read it.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "data_file_fixture.h"
#include "base/developer_log.h"
#include "paneldata/data_file.h"
#include "paneldata/definition_file.h"
#include "paneldata/field_access.h"
#include "paneldata/panel_catalogue.h"
#include "paneldata/panel_data_set.h"
#include "qt_print.h"
#include "base/constants.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"

namespace varnika {
namespace {

using namespace varnika::test;
namespace rec = record;

class PanelDataSetTest : public ::testing::Test {
protected:
    PanelDataSetTest() {
        set.setProgramFolder(folder.path());
        set.setPrompts(&prompts);
        set.setPendingMessages(&pending);
        set.setDeveloperLog(&log);
    }
    QString path(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    ScriptedPrompts prompts;
    PendingMessages pending;
    DeveloperLog log;
    // Declared last so that it is destroyed first: the constructor hands it the addresses of the
    // prompts, messages and log above.
    PanelDataSet set;
};

TEST_F(PanelDataSetTest, StartsAsZp5WithEmptyBuffers) {
    EXPECT_EQ(set.kind(), 80);
    EXPECT_EQ(set.zp5SubVersion, 8);
    EXPECT_EQ(set.fieldMap().family(), PanelFamily::Zp5);
    EXPECT_EQ(set.dataRecord.size(), rec::kSize);
    EXPECT_TRUE(set.notes().isEmpty());
}

TEST_F(PanelDataSetTest, SelectingAKindLoadsItsDefinitionFile) {
    ASSERT_TRUE(writeDefinitionFile(path("ZP62.DFC"), {{"has_cent", 120, 3}, {"_TrTestPoArmed", 300, 1}}));
    ASSERT_TRUE(writeDefinitionFile(path("zp2.dfc"), {{"has_cent", 200, 3}}));
    int refresh = 0;
    QObject::connect(&set, &PanelDataSet::kindRefreshRequested, [&] { ++refresh; });

    // Kind 100 is 0x64, yet its file is zp62.dfc, so the file name cannot be derived from the
    // kind's hex form.
    ASSERT_TRUE(set.selectPanelKind(100));  // found in any letter case
    EXPECT_EQ(set.kind(), 100);
    EXPECT_EQ(set.fieldMap().family(), PanelFamily::Zp6);
    EXPECT_EQ(fields::has_cent.a, 120);
    EXPECT_EQ(log.lines().size(), 150);  // the listing

    ASSERT_TRUE(set.selectPanelKind(2));
    EXPECT_EQ(fields::has_cent.a, 200);
    // The new file declares only has_cent, and fields it does not mention become undefined instead
    // of keeping an earlier offset.
    EXPECT_FALSE(fields::has_komp.defined());

    ASSERT_TRUE(set.selectPanelKind(6));  // built-in offsets, no file
    EXPECT_EQ(fields::has_cent.a, 216);
    ASSERT_TRUE(set.selectPanelKind(244));
    EXPECT_TRUE(prompts.errors.isEmpty());
    // One request per successful selection: 100, 2, 6 and 244.
    EXPECT_EQ(refresh, 4);
}

TEST_F(PanelDataSetTest, FailedSelectionKeepsTheKindAndPostsTheError) {
    int idle = 0, display = 0;
    QObject::connect(&set, &PanelDataSet::linkIdleRequested, [&] { ++idle; });
    QObject::connect(&pending, &PendingMessages::displayRequested, [&] { ++display; });
    ASSERT_TRUE(set.selectPanelKind(4));
    // The folder is empty, so none of these finds a definition file, not even 80, the kind a new
    // set starts with. Kind 4 works because its offsets are built in.
    for (int kind : {98, 1, 80, 7, 0, 255}) {
        SCOPED_TRACE(kind);
        // Cleared each round so that error() can only show the message of the current kind.
        pending.clear();
        EXPECT_FALSE(set.selectPanelKind(kind));
        EXPECT_EQ(set.kind(), 4);
        EXPECT_EQ(pending.error(), "Nie znaleziono pliku definicji centrali wersji " + kindHex(kind));
    }
    // Six failures give exactly six of each signal, so the successful selection of kind 4 and the
    // clear() calls add none.
    EXPECT_EQ(idle, 6);
    EXPECT_EQ(display, 6);
}

// The warning is no failure: the selection returns true, the kind changes and the declared offsets
// are in force. The text goes to the prompts, not to the pending messages that a failed selection
// uses.
TEST_F(PanelDataSetTest, DefinitionFileWithoutCheckFieldWarnsButSelects) {
    ASSERT_TRUE(writeDefinitionFile(path("zp50.dfc"), {{"HasCent", 20, 8}}));
    ASSERT_TRUE(set.selectPanelKind(80));
    EXPECT_EQ(set.kind(), 80);
    EXPECT_EQ(fields::HasCent.a, 20);
    EXPECT_EQ(prompts.errors, QStringList{"Ta wersja programu wymaga nowszej wersji pliku \"zp50.dfc\"."});
}

TEST_F(PanelDataSetTest, CaptionFollowsKindAndMarker) {
    ASSERT_TRUE(writeDefinitionFile(path("zp50.dfc"), {{"OkresTMO1", 20, 1}}));
    ASSERT_TRUE(writeDefinitionFile(path("zp62.dfc"), {{"_TrTestPoArmed", 20, 1}}));
    struct Case {
        int kind;
        QByteArray marker;
        QByteArray zp5Version;
        const char* caption;
    };
    // For the VER markers the last character becomes the version, so "VER.64" gives V4. Kind 80
    // shows its version string instead, and only in the form with a dot: "1.08" is appended, "108"
    // is left out.
    const Case cases[] = {
        {4, "VER.04", "", "ZP10V4"},       {100, "VER.64", "", "ZP6V4"},   {80, "Zp5v10", "1.08", "ZP5V1.08"},
        {80, "Zp5v10", "108", "ZP5"},      {225, "", "", "WLK-100"},       {244, "", "", "Moduł GSM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        ASSERT_TRUE(set.selectPanelKind(c.kind));
        std::copy(c.marker.begin(), c.marker.end(), set.image.begin());
        set.setZp5VersionString(c.zp5Version);
        EXPECT_EQ(set.statusCaption(), QString::fromUtf8(c.caption));
    }
    ASSERT_TRUE(set.selectPanelKind(6));
    // Only the sixth marker character is set, since the digit after "V" comes from it. The "XY"
    // passed below takes the place of "ZP".
    set.image[5] = '6';
    EXPECT_EQ(set.statusCaption("XY"), "XY10V6");

    ASSERT_TRUE(set.selectPanelKind(80));
    set.zp5SubVersion = 10;  // release 2.10
    // The expected text is built from the release table itself: byte 24, a dot, then bytes 25 and
    // 26. The array has no terminating zero, which is why the length 4 is passed on the next step.
    const auto& row = constants::kZp5Releases[10];
    const char text[] = {static_cast<char>(row[24]), '.', static_cast<char>(row[25]), static_cast<char>(row[26])};
    const QByteArray release(text, 4);
    EXPECT_EQ(set.statusCaption("ZP", true), "ZP5V" + QString::fromLatin1(release));
    EXPECT_EQ(set.zp5VersionString(), release);
}

TEST_F(PanelDataSetTest, FirmwareRevisionOnlyForNewerZp10) {
    ASSERT_TRUE(set.selectPanelKind(6));
    // With the built-in offsets _rev_date starts at 766, and the byte after it is the one returned
    // as the revision. Kind 3 gives 0 although its file declares the field.
    set.image[767] = 66;
    EXPECT_EQ(set.updateFirmwareRevision(), 66);
    ASSERT_TRUE(writeDefinitionFile(path("zp3.dfc"), {{"_rev_date", 700, 2}}));
    ASSERT_TRUE(set.selectPanelKind(3));
    EXPECT_EQ(set.updateFirmwareRevision(), 0);
}

TEST_F(PanelDataSetTest, AssembledRecordNamesTheWirelessBaseOnly) {
    ASSERT_TRUE(set.selectPanelKind(225));
    // Twenty digits for a field of sixteen, so the last four are cut off.
    set.telephoneNumber = "01234567890123456789";
    QByteArray r = set.assembleRecord();
    EXPECT_EQ(rec::pstringAt(r, rec::kDeviceMarker, 7), "RBZ1.01");
    EXPECT_EQ(rec::pstringAt(r, rec::kTelephone, 16), "0123456789012345");
    ASSERT_TRUE(set.selectPanelKind(4));
    // This record still carries the marker of kind 225. An empty marker afterwards proves that
    // assembling clears it, not merely that nothing was written.
    set.dataRecord = r;
    EXPECT_TRUE(rec::pstringAt(set.assembleRecord(), rec::kDeviceMarker, 7).isEmpty());
}

// The two characters after "VER." are read as hex, so "VER.0F" is 15 and "VER.62" is 98. The
// answer 255 means no kind: "VER.01" is well formed but not accepted, and letter case counts.
TEST(IdentifyRecordKindTest, NamesOnlyTheKindsAFileMayCarry) {
    const std::pair<QByteArray, int> cases[] = {
        {"VER.04", 4},   {"VER.0F", 15},  {"VER.62", 98},  {"VER.64", 100}, {"VER.66", 255},
        {"VER.01", 255}, {"Zp5v10", 80},  {"Zp5v1x", 255}, {"ver.04", 255}, {"", 255},
    };
    for (const auto& [marker, kind] : cases) {
        QByteArray r = rec::emptyRecord();
        std::copy(marker.begin(), marker.end(), r.begin() + rec::kImage);
        EXPECT_EQ(identifyRecordKind(r), kind) << marker.toStdString();
    }
    // A record too short to hold a marker also gives 255.
    EXPECT_EQ(identifyRecordKind(QByteArray()), 255);
}

TEST_F(PanelDataSetTest, ModifiedTestComparesTheFirst767ImageBytes) {
    DataFileContext ctx;
    ASSERT_TRUE(set.selectPanelKind(4));
    QByteArray r = sampleRecord("VER.04", "Notatki o obiekcie");
    ASSERT_TRUE(writeDataFile(path("A.C04"), r, "sekret", ctx));
    set.fillFromRecord(r);
    EXPECT_EQ(set.telephoneNumber, "0221234567");
    EXPECT_EQ(set.assembleRecord().mid(4), r.mid(4));
    // An ASSERT, because each check below changes one thing and means something only if the set
    // equals the file at the start.
    ASSERT_FALSE(set.differsFromFile(path("A.C04"), "sekret", ctx));

    // Byte 767 and the whole reference copy are outside the comparison, which covers image bytes 0
    // to 766. The next change hits 766, the last one that counts.
    set.image[767] ^= 0xFF;
    set.reference[1023] ^= 0xFF;
    EXPECT_FALSE(set.differsFromFile(path("A.C04"), "sekret", ctx));
    set.image[766] ^= 0xFF;
    EXPECT_TRUE(set.differsFromFile(path("A.C04"), "sekret", ctx));
    // A second XOR with 0xFF restores the byte, so the notes are tested from an equal state again.
    set.image[766] ^= 0xFF;

    set.setNotes("Xotatki o obiekcie");
    EXPECT_TRUE(set.differsFromFile(path("A.C04"), "sekret", ctx));
    set.setNotes("Notatki o obiekcie");
    set.telephoneNumber = "0221234568";
    EXPECT_TRUE(set.differsFromFile(path("A.C04"), "sekret", ctx));
    set.telephoneNumber = "0221234567";
    // Contents that cannot be confirmed count as different: a wrong password and a file that does
    // not exist both give true, not an error.
    EXPECT_TRUE(set.differsFromFile(path("A.C04"), "other", ctx));
    EXPECT_TRUE(set.differsFromFile(path("missing.C04"), "sekret", ctx));
}

}  // namespace
}  // namespace varnika

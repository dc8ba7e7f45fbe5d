/*
 * Checks layout records at three levels: their bytes, the arithmetic that places a window along
 * one axis, and their storage in QSettings. The byte tests encode a record, compare it with fixed
 * hex and decode it again. The placement tests need no window, because a span is just a start and
 * a length. The storage tests share a fixture with a temporary ini file, and they look at the raw
 * keys as well as the values read back.
 */
#include <gtest/gtest.h>

#include "base/layout_memory.h"

#include <QSettings>
#include <QTemporaryDir>

namespace varnika {
namespace {

TEST(LayoutRecords, WindowRecordIsFourLittleEndianIntegers) {
    // The sample shows both sign and byte order: -20 is ecffffff in two's complement, and 300 is
    // 0x12C, stored as 2c010000.
    const WindowRect r{10, -20, 300, 0x01020304};
    const QByteArray bytes = encodeWindowRecord(r);
    EXPECT_EQ(bytes, QByteArray::fromHex("0a000000" "ecffffff" "2c010000" "04030201"));
    EXPECT_EQ(decodeWindowRecord(bytes), r);
    // The length must be exactly 16 bytes: one byte less or one more gives no record rather than a
    // partly filled one.
    EXPECT_FALSE(decodeWindowRecord(bytes.left(15)));
    EXPECT_FALSE(decodeWindowRecord(bytes + '\0'));
}

TEST(LayoutRecords, GridRecordStoresAbsoluteColumnWidths) {
    GridLayout g;
    g.rect = {1, 2, 3, 4};
    g.columnWidths[0] = 64;
    g.columnWidths[15] = -30;
    const QByteArray bytes = encodeGridRecord(g);
    ASSERT_EQ(bytes.size(), kGridRecordSize);
    // The widths follow the 16 bytes of the rectangle, four bytes per column, so column 0 is at 16
    // and column 15 at 16 + 15 * 4 = 76. The -30 is stored as 30 (0x1e).
    EXPECT_EQ(bytes.mid(16, 4), QByteArray::fromHex("40000000"));
    EXPECT_EQ(bytes.mid(76, 4), QByteArray::fromHex("1e000000"));
    const auto back = decodeGridRecord(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rect, g.rect);
    EXPECT_EQ(back->columnWidths[15], 30);
    EXPECT_FALSE(decodeGridRecord(bytes.left(16)));
}

TEST(LayoutRecords, ValueNameIsTheClassNameWithoutNamespaces) {
    EXPECT_EQ(layoutValueName("varnika::ui::TFormDn"), "TFormDn");
    EXPECT_EQ(layoutValueName("TForm1"), "TForm1");
}

TEST(LayoutPlacement, FitInsideShrinksAndPullsBackIn) {
    // Start 0, length 500. For position 400 and size 200 the end would be 600, so the position
    // becomes 500 - 200 = 300.
    const DesktopSpan area{0, 500};
    const struct {
        int pos, size, minSize;
        AxisPlacement expected;
    } cases[] = {
        {100, 200, 50, {100, 200}},  // fits: kept
        {400, 200, 50, {300, 200}},  // reaches beyond the end: pulled back
        {-80, 200, 50, {0, 200}},    // starts before the area: pulled in
        {-90, 980, 50, {0, 500}},    // larger than the area: shrunk to it
        {40, 980, 700, {0, 700}},    // cannot shrink enough: at the start
        {30, 500, 500, {0, 500}},    // exactly the area's size
    };
    for (const auto& c : cases)
        EXPECT_EQ(fitInside(c.pos, c.size, c.minSize, area), c.expected) << c.pos << " " << c.size;
    // The area need not start at 0: position 5 lies before 20 and moves up to it.
    EXPECT_EQ(fitInside(5, 100, 0, {20, 300}), (AxisPlacement{20, 100}));
}

TEST(LayoutPlacement, KeepsAtLeast25PixelsOnTheDesktop) {
    // At 576 just 600 - 576 = 24 pixels show, so the window goes to (600 - 200) / 2 = 200. At -176
    // the visible rest is also 24.
    const DesktopSpan desk{0, 600};
    const struct {
        int pos, size, expected;
    } cases[] = {
        {100, 200, 100},  // fully visible
        {575, 200, 575},  // exactly 25 pixels left
        {576, 200, 200},  // fewer: centred
        {-175, 200, -175},
        {-176, 200, 200},
        {2000, 700, 0},  // taller than the desktop: at its start
    };
    for (const auto& c : cases) EXPECT_EQ(placeKeepingVisible(c.pos, c.size, desk), c.expected) << c.pos;
    EXPECT_EQ(placeKeepingVisible(50, 200, {100, 600}), 50);  // 150 pixels still on the desktop
    // The second number is a length, not an end: 100 + (600 - 200) / 2 = 300.
    EXPECT_EQ(placeKeepingVisible(900, 200, {100, 600}), 300);
}

TEST(LayoutPlacement, InsideCentresWhatReachesBeyond) {
    const DesktopSpan desk{0, 600};
    EXPECT_EQ(placeInside(400, 200, desk), 400);
    // Stricter than the 25-pixel rule: one pixel over the edge (401 + 200 = 601) is enough to
    // centre the window.
    EXPECT_EQ(placeInside(401, 200, desk), 200);
    EXPECT_EQ(placeInside(-1, 200, desk), 200);
    EXPECT_EQ(placeInside(0, 601, desk), 0);
    EXPECT_EQ(placeInside(50, 100, {100, 600}), 350);
}

class LayoutSettings : public ::testing::Test {
protected:
    // Must stay declared before settings, whose initialiser uses its path. Destruction runs in
    // reverse, so the settings are written out before the folder is removed.
    QTemporaryDir dir;
    QSettings settings{dir.filePath("program.ini"), QSettings::IniFormat};
};

TEST_F(LayoutSettings, RecordsLiveUnderPosAndKeepSlashesInNames) {
    const QString name = QStringLiteral("Sterownik radiowy VT-2K/VT-4K\\VS-4K");
    writeWindowRecord(settings, name, {1, 2, 3, 4});
    EXPECT_EQ(readWindowRecord(settings, name), (WindowRect{1, 2, 3, 4}));
    settings.beginGroup("pos");
    // QSettings takes a slash in a key as a group separator. No child group and a single key show
    // that the name was stored as one piece.
    EXPECT_TRUE(settings.childGroups().isEmpty());
    ASSERT_EQ(settings.childKeys().size(), 1);
    EXPECT_EQ(settings.value(settings.childKeys().first()).toByteArray().size(), kWindowRecordSize);
    settings.endGroup();
    EXPECT_FALSE(readWindowRecord(settings, "Other"));
    EXPECT_FALSE(readWindowRecord(settings, ""));
}

TEST_F(LayoutSettings, GridRecordOfAnotherSizeIsDeleted) {
    // Neither value has the size of a grid record. Reading them as one returns nothing and also
    // removes them, so a later read finds no value.
    settings.setValue("pos/Zdarzenia", encodeWindowRecord({1, 2, 3, 4}));
    settings.setValue("pos/Text", QStringLiteral("not binary"));
    EXPECT_FALSE(readGridRecord(settings, "Zdarzenia"));
    EXPECT_FALSE(readGridRecord(settings, "Text"));
    EXPECT_FALSE(settings.contains("pos/Zdarzenia"));
    EXPECT_FALSE(settings.contains("pos/Text"));

    GridLayout g;
    g.rect = {5, 6, 7, 8};
    g.columnWidths[3] = 99;
    writeGridRecord(settings, "Zdarzenia", g);
    EXPECT_EQ(readGridRecord(settings, "Zdarzenia"), g);
}

TEST_F(LayoutSettings, WorksInsideTheCallersGroup) {
    settings.beginGroup("Norba/Varnika");
    writeWindowRecord(settings, "Okno", {1, 2, 3, 4});
    settings.endGroup();
    // The record functions work relative to the group that is open, so "pos" lands below it and
    // not at the root.
    EXPECT_TRUE(settings.contains("Norba/Varnika/pos/Okno"));
}

}  // namespace
}  // namespace varnika

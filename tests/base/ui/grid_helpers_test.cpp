/*
 * Checks the copying of bits between byte arrays and grid cells in both directions, and the
 * helpers for column width and highlighting. A set bit is the cell text " X", with its leading
 * blank. The calls name a first byte, the bit order, the direction, a bit count and the starting
 * row and column; the tests vary these and compare the cells or bytes that result.
 */
#include <gtest/gtest.h>

#include "base/ui/grid_helpers.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTableWidget>

#include <array>

namespace varnika::ui {
namespace {

// A cell without an item reads as empty text, so callers need no null check.
QString cell(const QTableWidget& g, int r, int c) { return g.item(r, c) ? g.item(r, c)->text() : QString(); }

// The row of marks from column `from` on, "X" for " X" and "." for empty.
QString marks(const QTableWidget& g, int row, int from, int count) {
    QString s;
    for (int c = from; c < from + count; ++c) s += cell(g, row, c) == " X" ? 'X' : '.';
    return s;
}

TEST(GridBits, BitsGoToCellsInOrder) {
    const std::array<std::uint8_t, 3> bytes{0xFF, 0x05, 0x80};
    QTableWidget g(3, 20);
    // Starts at byte 1, so 0xFF is passed over. 0x05 sets bits 0 and 2, and 0x80 in the next byte
    // sets bit 15, which gives marks at the first, third and last of the 16 cells.
    BitsToGrid(bytes, 1, &g, false, true, 16, 1, 2);
    EXPECT_EQ(marks(g, 1, 2, 16), "X.X............X");
    EXPECT_EQ(cell(g, 1, 1), "");

    BitsToGrid(bytes, 1, &g, true, true, 8, 2, 0);  // reversed: bit 7 first
    EXPECT_EQ(marks(g, 2, 0, 8), ".....X.X");

    QTableWidget v(10, 2);
    BitsToGrid(bytes, 1, &v, false, false, 3, 1, 1);  // three bits, vertical
    QString col;
    // Going down from row 1, bits 0 and 2 land in rows 1 and 3.
    for (int r = 0; r < 10; ++r) col += cell(v, r, 1) == " X" ? 'X' : '.';
    EXPECT_EQ(col, ".X.X......");
}

TEST(GridBits, ShortCountsAndGridEdges) {
    const std::array<std::uint8_t, 1> bytes{0x01};
    QTableWidget g(1, 4);
    // Reversed order starts at the highest bit of the count, here bit 2, and not at bit 7.
    BitsToGrid(bytes, 0, &g, true, true, 3, 0, 0);  // bits 2..0
    EXPECT_EQ(marks(g, 0, 0, 3), "..X");
    // Cells past the grid's edge are skipped. So are bytes past the data and a null grid in the
    // calls below.
    BitsToGrid(bytes, 0, &g, false, true, 8, 0, 2);  // only columns 2 and 3 exist
    EXPECT_EQ(marks(g, 0, 2, 2), "X.");
    BitsToGrid(bytes, 5, &g, false, true, 8, 0, 0);  // beyond the data: nothing
    BitsToGrid(bytes, 0, nullptr, false, true, 8, 0, 0);
}

TEST(GridBits, GridToBitsChangesOnlyTheCoveredBits) {
    QTableWidget g(1, 12);
    g.setItem(0, 0, new QTableWidgetItem(" X"));
    g.setItem(0, 1, new QTableWidgetItem("X"));  // not the mark: clears
    g.setItem(0, 2, new QTableWidgetItem(" X"));
    g.setItem(0, 8, new QTableWidgetItem(" X"));
    std::array<std::uint8_t, 3> bytes{0xAA, 0xF2, 0xFF};
    // Covers just the low three bits of 0xF2. The cells read set, clear, set, which is 5, so the
    // byte becomes 0xF5 and its upper five bits and the neighbours stay.
    GridToBits(bytes, 1, &g, false, true, 3, 0, 0);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 3>{0xAA, 0xF5, 0xFF}));

    std::array<std::uint8_t, 2> two{0x00, 0x00};
    GridToBits(two, 0, &g, false, true, 16, 0, 0);
    EXPECT_EQ(two, (std::array<std::uint8_t, 2>{0x05, 0x01}));

    std::array<std::uint8_t, 2> round{0x9C, 0x41};
    QTableWidget h(1, 16);
    BitsToGrid(round, 0, &h, true, true, 16, 0, 0);
    // Starts from zeros, so a bit lost on the way through the grid would show.
    std::array<std::uint8_t, 2> back{};
    GridToBits(back, 0, &h, true, true, 16, 0, 0);
    EXPECT_EQ(back, round);
}

TEST(GridLook, AutoColumnWidthMeasuresTrimmedRowsBelowTheTitle) {
    QTableWidget g(3, 2);
    g.setItem(0, 0, new QTableWidgetItem("A very long title that is not measured"));
    g.setItem(1, 0, new QTableWidgetItem("   ab   "));
    g.setItem(2, 0, new QTableWidgetItem("abcd"));
    AutoColumnWidth(&g, 0);
    const QFontMetrics fm(g.font());
    // Row 0 is left out although it is the widest, and the blanks around "ab" do not count. The
    // widest rest is "abcd", plus 10 pixels.
    EXPECT_EQ(g.columnWidth(0), fm.horizontalAdvance("abcd") + 10);
    AutoColumnWidth(&g, 7);  // no such column
}

TEST(GridLook, CurrentAndSelectedCellsAreHighlighted) {
    QTableWidget g(3, 3);
    g.setCurrentCell(1, 1);
    g.setRangeSelected(QTableWidgetSelectionRange(2, 2, 2, 2), true);
    EXPECT_TRUE(IsCellHighlighted(&g, 1, 1));
    EXPECT_TRUE(IsCellHighlighted(&g, 2, 2));
    EXPECT_FALSE(IsCellHighlighted(&g, 0, 0));
    // A position outside the grid is simply not highlighted.
    EXPECT_FALSE(IsCellHighlighted(&g, 9, 9));

    QImage image(4, 4, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setPen(Qt::green);
    // When it returns false the painter must be unchanged, so the caller's green pen is still set.
    EXPECT_FALSE(HighlightSelection(0, 0, &g, painter));
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    ASSERT_TRUE(HighlightSelection(2, 2, &g, painter));
    EXPECT_EQ(painter.pen().color(), g.palette().color(QPalette::HighlightedText));
    EXPECT_EQ(painter.brush().color(), g.palette().color(QPalette::Highlight));
}

}  // namespace
}  // namespace varnika::ui

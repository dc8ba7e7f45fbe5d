#pragma once
// Small helpers for the string grids (QTableWidget) of the editors.

#include <QColor>

#include <cstdint>
#include <optional>
#include <span>

class QAbstractItemView;
class QPainter;
class QTableView;
class QTableWidget;

namespace varnika::ui {

// Shows bitCount bits starting at bytes[firstByte] as " X" (set) or "" (clear):
// bit i of byte k goes to column + 8k + i (horizontal) or row + 8k + i
// (vertical). Bits run 0..7 per byte, or 7..0 when reversed; a bit count below
// 8 covers one byte with that many bits (reversed: bitCount-1..0), and so does
// the last byte of a count that is not a multiple of 8. Cells outside the grid
// and bytes beyond the data are skipped.
void BitsToGrid(std::span<const std::uint8_t> bytes, int firstByte, QTableWidget* grid, bool reversed,
                bool horizontal, int bitCount, int row, int column);
// The reverse: a cell holding " X" sets its bit, any other text clears it.
void GridToBits(std::span<std::uint8_t> bytes, int firstByte, const QTableWidget* grid, bool reversed,
                bool horizontal, int bitCount, int row, int column);

// The column becomes as wide as its widest trimmed text of rows firstRow..
// plus 10 pixels (row 0 holds the titles in the grids that have a title row).
void AutoColumnWidth(QTableView* grid, int column, int firstRow = 1);

// Whether the cell is the grid's current cell or lies in its selection.
bool IsCellHighlighted(const QAbstractItemView* grid, int row, int column);

struct HighlightColours {
    QColor text;
    QColor background;
};
// For cell painting: the highlight colours when the cell is highlighted.
std::optional<HighlightColours> HighlightSelection(int column, int row, const QAbstractItemView* grid);
// Applies them to the painter (pen: text, brush: background); false when the
// cell is not highlighted and the painter is left as it was.
bool HighlightSelection(int column, int row, const QAbstractItemView* grid, QPainter& painter);

}  // namespace varnika::ui

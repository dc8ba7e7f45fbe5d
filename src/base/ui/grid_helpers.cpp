/*
 * Shows the bits of a byte block as marks in table cells, reads edited marks back, and offers
 * column sizing and selection colours for grids. BitsToGrid and GridToBits share one walk over
 * bits and cells, so a call with the same arguments reads each bit from the cell it was shown in.
 * The highlight functions build on one another: one tests the cell, one picks the colours, one
 * applies them to a painter.
 */
#include "base/ui/grid_helpers.h"

#include "base/text_format.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QPainter>
#include <QTableWidget>

#include <algorithm>

namespace varnika::ui {

namespace {

// Includes the leading blank. GridToBits compares the whole cell text with it, so "X" alone reads
// as a clear bit.
const QString kMark = QStringLiteral(" X");

// Calls visit(byteIndex, bitNumber, cellRow, cellColumn) for every bit shown.
template <typename Visit>
void forEachBitCell(std::size_t byteCount, int firstByte, const QTableWidget* grid, bool reversed, bool horizontal,
                    int bitCount, int row, int column, Visit visit) {
    if (!grid || bitCount <= 0 || firstByte < 0) return;
    for (int k = 0; 8 * k < bitCount; ++k) {
        const std::size_t index = static_cast<std::size_t>(firstByte) + static_cast<std::size_t>(k);
        // Later bytes have higher indexes, so the walk can end here instead of skipping.
        if (index >= byteCount) return;
        // The last byte may be partial: 12 bits are shown as 8 and then 4.
        const int width = std::min(bitCount - 8 * k, 8);
        for (int i = 0; i < width; ++i) {
            // Reversal works within each byte and its shown width: in a group of 4, the first cell
            // holds bit 3, not bit 7.
            const int bit = reversed ? width - 1 - i : i;
            const int r = horizontal ? row : row + 8 * k + i;
            const int c = horizontal ? column + 8 * k + i : column;
            // Bits whose cell lies outside the grid are not visited, so GridToBits leaves them as
            // they were.
            if (r < 0 || c < 0 || r >= grid->rowCount() || c >= grid->columnCount()) continue;
            visit(index, bit, r, c);
        }
    }
}

}  // namespace

void BitsToGrid(std::span<const std::uint8_t> bytes, int firstByte, QTableWidget* grid, bool reversed,
                bool horizontal, int bitCount, int row, int column) {
    forEachBitCell(bytes.size(), firstByte, grid, reversed, horizontal, bitCount, row, column,
                   [&](std::size_t index, int bit, int r, int c) {
                       const QString text = (bytes[index] >> bit) & 1 ? kMark : QString();
                       // An existing item is reused and keeps its formatting; a new one is owned
                       // by the table once set.
                       if (QTableWidgetItem* item = grid->item(r, c))
                           item->setText(text);
                       else
                           grid->setItem(r, c, new QTableWidgetItem(text));
                   });
}

void GridToBits(std::span<std::uint8_t> bytes, int firstByte, const QTableWidget* grid, bool reversed,
                bool horizontal, int bitCount, int row, int column) {
    forEachBitCell(bytes.size(), firstByte, grid, reversed, horizontal, bitCount, row, column,
                   [&](std::size_t index, int bit, int r, int c) {
                       const QTableWidgetItem* item = grid->item(r, c);
                       // Touches a single bit, so bits of the byte that are not shown keep their
                       // value. A cell without an item clears its bit.
                       const auto mask = static_cast<std::uint8_t>(1u << bit);
                       if (item && item->text() == kMark)
                           bytes[index] |= mask;
                       else
                           bytes[index] &= static_cast<std::uint8_t>(~mask);
                   });
}

// Measures the trimmed display text of the rows from firstRow on, not the header. With no rows to
// measure, the column becomes 10 pixels wide.
void AutoColumnWidth(QTableView* grid, int column, int firstRow) {
    if (!grid || !grid->model() || column < 0 || column >= grid->model()->columnCount()) return;
    const QFontMetrics metrics(grid->font());
    int widest = 0;
    for (int r = std::max(firstRow, 0); r < grid->model()->rowCount(); ++r) {
        const QString text = Trim(grid->model()->index(r, column).data(Qt::DisplayRole).toString());
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    grid->setColumnWidth(column, widest + 10);
}

bool IsCellHighlighted(const QAbstractItemView* grid, int row, int column) {
    if (!grid || !grid->model()) return false;
    const QModelIndex index = grid->model()->index(row, column, grid->rootIndex());
    if (!index.isValid()) return false;
    // The current cell counts as highlighted even when it is not part of the selection.
    if (grid->currentIndex() == index) return true;
    return grid->selectionModel() && grid->selectionModel()->isSelected(index);
}

// Takes the column before the row, the reverse of IsCellHighlighted; both are int, so a mix-up
// would compile.
std::optional<HighlightColours> HighlightSelection(int column, int row, const QAbstractItemView* grid) {
    if (!IsCellHighlighted(grid, row, column)) return std::nullopt;
    const QPalette& p = grid->palette();
    return HighlightColours{p.color(QPalette::HighlightedText), p.color(QPalette::Highlight)};
}

// Leaves the painter untouched when it returns false. On true, the new pen and brush stay set, and
// restoring them is up to the caller.
bool HighlightSelection(int column, int row, const QAbstractItemView* grid, QPainter& painter) {
    const std::optional<HighlightColours> colours = HighlightSelection(column, row, grid);
    if (!colours) return false;
    painter.setPen(colours->text);
    painter.setBrush(colours->background);
    return true;
}

}  // namespace varnika::ui

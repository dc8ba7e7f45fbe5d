#pragma once
// Control descriptions: one table row binds a control (or a block of grid
// cells) to the place of its value, the codec that shows and stores it, the
// values it offers and the kinds that have it. An editor tab is its layout
// plus a table of these rows.

#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

#include "editors/field_slot.h"
#include "editors/value_codec.h"

namespace varnika {

// A block of grid cells: element (r, c), r < rows and c < columns, is the cell
// in grid row `row` + r and column `column` + c. Its bytes are the row's place
// shifted by r * rowStride + c * columnStride bytes; a Bit set cell takes bit
// firstBit + r * rowBits + c * columnBits of them. The codec sees the element
// as r * columns + c.
struct Cells {
    int row = 0;
    int column = 0;
    int rows = 1;
    int columns = 1;
    int rowStride = 0;
    int columnStride = 0;
    int rowBits = 0;
    int columnBits = 0;
    int firstBit = 0;

    int count() const { return rows * columns; }
    int offset(int r, int c) const { return r * rowStride + c * columnStride; }
    int bit(int r, int c) const { return firstBit + r * rowBits + c * columnBits; }
};

struct ControlRow {
    QString name;            // objectName of the control, or of the grid the cells belong to
    FieldSlot place = {};    // where the value (the first element of a block) sits
    codec::Codec codec = {};
    codec::Values values = {};  // spin range; with names, the shown list and the typed range
    KindRange kinds = {};    // kinds that have the control; the others disable it
    Cells cells = {};        // grids only
    const char* caption = nullptr;  // resource text of a control made from the row

    // The codec the control uses: the row's codec, shown through the value
    // names when the row has them.
    codec::Codec shownCodec() const { return values.names ? values.over(codec) : codec; }

    // The row with `v` as its values, present for `k` only, or captioned `text`.
    ControlRow with(codec::Values v) const {
        ControlRow r = *this;
        r.values = std::move(v);
        return r;
    }
    ControlRow only(KindRange k) const {
        ControlRow r = *this;
        r.kinds = k;
        return r;
    }
    ControlRow captioned(const char* text) const {
        ControlRow r = *this;
        r.caption = text;
        return r;
    }
};

// Row shapes that recur in editor tables.
// A control of its own.
inline ControlRow control(const QString& name, FieldSlot place, codec::Codec c) {
    return {.name = name, .place = std::move(place), .codec = std::move(c)};
}
// `count` values down grid column `column` from row `row`, `stride` bytes apart.
inline ControlRow cellColumn(const QString& grid, int row, int column, int count, FieldSlot place, codec::Codec c,
                             int stride = 1) {
    return {.name = grid, .place = std::move(place), .codec = std::move(c),
            .cells = {.row = row, .column = column, .rows = count, .rowStride = stride}};
}
// `count` values along grid row `row` from column `column`, `stride` bytes apart.
inline ControlRow cellRow(const QString& grid, int row, int column, int count, FieldSlot place, codec::Codec c,
                          int stride = 1) {
    return {.name = grid, .place = std::move(place), .codec = std::move(c),
            .cells = {.row = row, .column = column, .columns = count, .columnStride = stride}};
}
// Bit set cells down a column or along a row: bits firstBit, firstBit + 1, ... of the place.
inline ControlRow bitColumn(const QString& grid, int row, int column, int count, FieldSlot place,
                            codec::BitOrder order = codec::BitOrder::Bit0First, int firstBit = 0) {
    return {.name = grid, .place = std::move(place), .codec = codec::bitSet(order),
            .cells = {.row = row, .column = column, .rows = count, .rowBits = 1, .firstBit = firstBit}};
}
inline ControlRow bitRow(const QString& grid, int row, int column, int count, FieldSlot place,
                         codec::BitOrder order = codec::BitOrder::Bit0First, int firstBit = 0) {
    return {.name = grid, .place = std::move(place), .codec = codec::bitSet(order),
            .cells = {.row = row, .column = column, .columns = count, .columnBits = 1, .firstBit = firstBit}};
}

// An editor grid as data, shared by the tab that shows it and the printout
// that copies it: its objectName, column headings, the fixed texts of column 0
// or the row headings (one a row), and the rows that bind its cells.
struct GridTable {
    QString name = {};
    QStringList headings = {};
    QStringList captions = {};
    std::vector<ControlRow> rows = {};
    QStringList rowHeadings = {};

    int rowCount() const { return static_cast<int>(std::max(captions.size(), rowHeadings.size())); }
};

}  // namespace varnika

#pragma once
// The Hex table view of the panel memory: rows of 8 bytes with the field that
// starts at each row offset, hexadecimal cells and an ASCII column.

#include <QString>

#include <cstdint>
#include <span>

namespace varnika {

class PanelDataSet;

class HexTable {
public:
    static constexpr int kBytesPerRow = 8;

    explicit HexTable(PanelDataSet& data) : data_(data) {}

    // TLM-4 mode shows the module images (256 rows), otherwise the panel image (128).
    bool moduleMode() const;
    int rowCount() const;
    int offsetOfRow(int row) const { return row * kBytesPerRow; }
    // Name of the image field starting at the row's offset (empty in TLM-4 mode).
    QString fieldNameAt(int row) const;
    std::uint8_t byteAt(int offset) const;
    bool differsFromReference(int offset) const;
    // Two hexadecimal digits; a cell is written into the panel image (rows 1..128
    // only). Returns whether a byte was written.
    bool setCell(int offset, const QString& text);
    // The row's characters: printable as themselves, carriage return "¤", else "·".
    QString asciiOfRow(int row) const;

private:
    std::span<const std::uint8_t> image() const;
    std::span<const std::uint8_t> reference() const;

    PanelDataSet& data_;
};

}  // namespace varnika

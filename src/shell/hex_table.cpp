/*
 * Turns row numbers and byte offsets into bytes, field names and characters, working directly on
 * the PanelDataSet without a copy of its own. The mode is asked again on each access, so a change
 * of the data's kind switches the view between panel image and module image at once. In module
 * mode the working image and its reference copy are laid end to end as one range of offsets.
 */
#include "shell/hex_table.h"

#include "paneldata/panel_data_set.h"
#include "base/codepage.h"
#include "base/text_format.h"

namespace varnika {

bool HexTable::moduleMode() const { return data_.kind() == 244; }

int HexTable::rowCount() const {
    return moduleMode() ? 2 * PanelDataSet::kModuleSize / kBytesPerRow : PanelDataSet::kImageSize / kBytesPerRow;
}

std::span<const std::uint8_t> HexTable::image() const {
    return moduleMode() ? std::span<const std::uint8_t>(data_.moduleImage) : std::span<const std::uint8_t>(data_.image);
}

std::span<const std::uint8_t> HexTable::reference() const {
    return moduleMode() ? std::span<const std::uint8_t>(data_.moduleReference)
                        : std::span<const std::uint8_t>(data_.reference);
}

QString HexTable::fieldNameAt(int row) const {
    if (moduleMode()) return {};
    const int offset = offsetOfRow(row);
    QStringList names;
    for (const Dl_Dt* e : data_.fieldMap().entries())
        if (e->defined() && e->a == offset) names.append(e->name);
    return names.join(QLatin1Char(' '));
}

std::uint8_t HexTable::byteAt(int offset) const {
    // In module mode rows 128.. show the module's reference copy.
    if (moduleMode() && offset >= PanelDataSet::kModuleSize)
        return reference()[static_cast<std::size_t>(offset - PanelDataSet::kModuleSize)];
    const auto img = image();
    // Offsets outside the image read as 0 instead of reaching past the span.
    return offset >= 0 && offset < static_cast<int>(img.size()) ? img[static_cast<std::size_t>(offset)] : 0;
}

bool HexTable::differsFromReference(int offset) const {
    if (moduleMode() || offset < 0 || offset >= PanelDataSet::kImageSize) return false;
    return data_.image[static_cast<std::size_t>(offset)] != data_.reference[static_cast<std::size_t>(offset)];
}

bool HexTable::setCell(int offset, const QString& text) {
    // The last writable offset is 1023, so in module mode the reference rows shown below the image
    // cannot be edited.
    if (offset < 0 || offset >= 128 * kBytesPerRow) return false;
    // Only the low byte is kept: a parsed value of 0x1A3 stores 0xA3.
    const std::uint32_t v = HexValue(text) & 0xFF;
    if (moduleMode())
        data_.moduleImage[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(v);
    else
        data_.image[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(v);
    return true;
}

QString HexTable::asciiOfRow(int row) const {
    QString s;
    for (int i = 0; i < kBytesPerRow; ++i) {
        const std::uint8_t b = byteAt(offsetOfRow(row) + i);
        if (b == '\r')
            s += QChar(0x00A4);
        else if (isPrintableDumpByte(b))
            s += cp1250ToUnicode(b);
        else
            s += QChar(0x00B7);
    }
    return s;
}

}  // namespace varnika

/*
 * Reads and edits the keypad's display settings straight in a byte page that the caller owns and
 * must keep alive. Nothing is cached, so an edit is in the page at once and the next getter sees
 * it. Zones and partitions count from 1, symbol indices from 0; an argument out of range gives an
 * empty or zero result, or leaves the page as it was. The symbol and limit accessors need a page
 * that reaches past their layout offsets.
 */
#include "online/input_display.h"

#include <QCoreApplication>

#include <algorithm>

namespace varnika {

namespace {
// Gives the free-standing labels a tr() under the "InputDisplay" context, as the class is not a
// QObject.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(InputDisplay)
};

// A symbol as the page stores it: one Latin-1 byte (others as "?").
std::uint8_t symbolByte(QChar c) { return c.unicode() < 256 ? static_cast<std::uint8_t>(c.unicode()) : '?'; }
}  // namespace

InputDisplay::InputDisplay(std::span<std::uint8_t> page) : page_(page) {}

InputDisplay::InputDisplay(std::span<std::uint8_t> page, Layout layout) : page_(page), layout_(layout) {}

bool InputDisplay::limitMode() const {
    // Only the low two bits count, so 0x06 also selects this mode; a page too short for the offset
    // reads as false.
    return layout_.zoneState < static_cast<int>(page_.size()) && (page_[layout_.zoneState] & 0x03) == 2;
}

std::uint16_t InputDisplay::mask(int partition) const {
    // With the default layout, partition 3 has its low byte at 218 + 4 = 222 and its high byte at
    // 223.
    const std::size_t at = static_cast<std::size_t>(layout_.zoneMasks + 2 * (partition - 1));
    if (at + 1 >= page_.size()) return 0;
    return static_cast<std::uint16_t>(page_[at] | (page_[at + 1] << 8));
}

bool InputDisplay::zoneShown(int zone, int partition) const {
    if (zone < 1 || zone > kZones || partition < 1 || partition > kPartitions) return false;
    // Zone 1 is bit 0 and zone 16 is bit 15.
    return (mask(partition) >> (zone - 1)) & 1;
}

void InputDisplay::toggleZone(int zone, int partition) {
    if (zone < 1 || zone > kZones || partition < 1 || partition > kPartitions) return;
    const std::size_t at = static_cast<std::size_t>(layout_.zoneMasks + 2 * (partition - 1));
    if (at + 1 >= page_.size()) return;
    // XOR flips one zone and keeps the other fifteen: 0x0005 with zone 3 becomes 0x0001.
    const std::uint16_t m = mask(partition) ^ static_cast<std::uint16_t>(1u << (zone - 1));
    page_[at] = static_cast<std::uint8_t>(m & 0xFF);
    page_[at + 1] = static_cast<std::uint8_t>(m >> 8);
}

QString InputDisplay::cell(int zone, int partition) const {
    return zoneShown(zone, partition) ? QStringLiteral(" X") : QString();
}

QString InputDisplay::zoneRowLabel(int zone, const QString& name) {
    return (zone < 10 ? QStringLiteral(" ") : QString()) + QString::number(zone) + QStringLiteral(": ") + name;
}

QChar InputDisplay::symbol(int index) const {
    if (index < 0 || index >= kSymbols) return {};
    return QChar(page_[static_cast<std::size_t>(layout_.symbols + index)]);
}

void InputDisplay::setSymbol(int index, QChar c) {
    if (index < 0 || index >= kSymbols) return;
    page_[static_cast<std::size_t>(layout_.symbols + index)] = symbolByte(c);
}

// The order must match the indices of symbol() and setSymbol().
QStringList InputDisplay::symbolRowLabels() {
    const QString w = Texts::tr("Wejście ");
    return {w + Texts::tr("OK"), w + Texts::tr("Zablokowane"), w + Texts::tr("naruszone"), w + Texts::tr("Sabotaż"), w + Texts::tr("Pamięć alarmu"),
            w + Texts::tr("pamięć sabotażu")};
}

int InputDisplay::limit(int partition) const {
    if (partition < 1 || partition > kPartitions) return 0;
    // Caps only the returned value: a stored 200 reads as 12 while the page keeps 200.
    return std::min<int>(page_[static_cast<std::size_t>(layout_.limits + partition - 1)], kMaxLimit);
}

int InputDisplay::setLimit(int partition, int value) {
    if (partition < 1 || partition > kPartitions) return 0;
    // Negative input stores 0 and 15 stores 12; the return value lets the caller show what was
    // really kept.
    const int v = std::clamp(value, 0, kMaxLimit);
    page_[static_cast<std::size_t>(layout_.limits + partition - 1)] = static_cast<std::uint8_t>(v);
    return v;
}

QChar InputDisplay::limitSymbol(int index) const {
    if (index < 0 || index > 1) return {};
    return QChar(page_[static_cast<std::size_t>(layout_.limitSymbols + index)]);
}

void InputDisplay::setLimitSymbol(int index, QChar c) {
    if (index < 0 || index > 1) return;
    page_[static_cast<std::size_t>(layout_.limitSymbols + index)] = symbolByte(c);
}

}  // namespace varnika

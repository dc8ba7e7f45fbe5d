#pragma once
// The ZP10 LCD keypad's input display settings, kept in the keypad's
// Extension-area page: which zones the keypad shows for each partition
// (a 16-bit mask per partition), the state symbols, and the per-partition
// limit of zones shown with its two symbols. The input display dialog edits
// them through this class; the values live in the page itself.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

namespace varnika {

class InputDisplay {
public:
    static constexpr int kZones = 16;
    static constexpr int kPartitions = 4;
    static constexpr int kSymbols = 6;  // OK, blocked, violated, tamper, alarm memory, tamper memory
    static constexpr int kMaxLimit = 12;

    // Offsets within the 2,048-byte page.
    struct Layout {
        int zoneState = 216;    // zone message option: bits 1..0
        int zoneMasks = 218;    // 4 × 16 bits, partition 1 first, low byte first
        int symbols = 226;      // 6 characters
        int limits = 232;       // 4 bytes
        int limitSymbols = 236; // 2 characters
    };

    explicit InputDisplay(std::span<std::uint8_t> page);
    InputDisplay(std::span<std::uint8_t> page, Layout layout);

    // The third choice of the zone message option: only the limit panel is shown.
    bool limitMode() const;
    int helpContext() const { return limitMode() ? 1024 : 1022; }

    bool zoneShown(int zone, int partition) const;  // 1-based zone and partition
    void toggleZone(int zone, int partition);
    // " X" when shown, empty otherwise (the grid cell).
    QString cell(int zone, int partition) const;
    // Grid row label: "n: " + name, a space before numbers below 10.
    static QString zoneRowLabel(int zone, const QString& name);

    QChar symbol(int index) const;  // 0..5
    void setSymbol(int index, QChar c);
    static QStringList symbolRowLabels();

    int limit(int partition) const;  // 1-based partition
    // Stores the typed number; above 12 stores 12. Returns the stored value.
    int setLimit(int partition, int value);
    QChar limitSymbol(int index) const;  // 0..1
    void setLimitSymbol(int index, QChar c);

private:
    std::uint16_t mask(int partition) const;
    std::span<std::uint8_t> page_;
    Layout layout_;
};

}  // namespace varnika

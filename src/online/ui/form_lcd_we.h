#pragma once
// The input display dialog of a ZP10 LCD keypad: which zones the keypad shows
// for each partition and with which state symbols, or (with the zone message
// "stan wejsc - w/g ZP10") how many zones each partition shows. Edits the
// keypad's page of the Extension area in place.

#include <QDialog>

#include <cstdint>

class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace varnika {
class PanelDataSet;
}

namespace varnika::ui {

// Places of the dialog's values within a keypad page.
namespace lcdwe {
inline constexpr int kZoneMasks = 218;    // 4 partitions x 16-bit zone mask, low byte first
inline constexpr int kSymbols = 226;      // 6 state symbols: OK, blocked, violated, tamper, alarm memory, tamper memory
inline constexpr int kLimits = 232;       // zones shown per partition 1..4
inline constexpr int kLimitSymbols = 236; // two state symbols of the limit display
inline constexpr int kMaxLimit = 12;
inline constexpr int kZoneMessageByte = 216;  // bits 1..0: the zone message choice
}  // namespace lcdwe

class TFormLcdWe : public QDialog {
    Q_OBJECT
public:
    // `keypad` 1..4: the page of the Extension area.
    TFormLcdWe(PanelDataSet& data, int keypad, QWidget* parent = nullptr);

    int keypad() const { return keypad_; }
    bool limitsOnly() const { return limitsOnly_; }
    // Toggles zone (1..16) of partition (1..4) in the page's mask.
    void toggleZone(int zone, int partition);
    std::uint16_t zoneMask(int partition) const;

    QTableWidget* zoneGrid() const { return zones_; }
    QTableWidget* symbolGrid() const { return symbols_; }
    QTableWidget* limitGrid() const { return limits_; }
    QTableWidget* limitSymbolGrid() const { return limitSymbols_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void setTag(int keypad);
    std::uint8_t& at(int offset);
    std::uint8_t at(int offset) const;
    void fill();
    void symbolEdited(QTableWidgetItem* item, int offset);
    void limitEdited(QTableWidgetItem* item);

    PanelDataSet& data_;
    int keypad_;
    bool limitsOnly_ = false;
    bool filling_ = false;
    QWidget* selectionPanel_;
    QWidget* limitPanel_;
    QTableWidget* zones_;
    QTableWidget* symbols_;
    QTableWidget* limits_;
    QTableWidget* limitSymbols_;
};

}  // namespace varnika::ui

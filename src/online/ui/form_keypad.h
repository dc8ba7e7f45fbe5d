#pragma once
// The ZP10 keypad window: 16 zone LEDs, partition LEDs A..D, ALARM and
// AWARIA, the partition buttons "A".."D", the detail view of 16 zones, 4
// partitions and 6 outputs.

#include "online/led_patterns.h"
#include "online/ui/keypad_window.h"

class QToolButton;

namespace varnika::ui {

class TFormKeypad : public KeypadWindow {
    Q_OBJECT
public:
    explicit TFormKeypad(OnlineState& state, QWidget* parent = nullptr);

    bool enterKey(std::uint8_t code) override;
    const KeyQueue& shownQueue() const override;

    // Partition buttons "A".."D": selects the emulated partition (0..3).
    void selectPartition(int p);
    // The LEDs after a status reply over the cable (also repaints all lit once)
    // or over a service connection.
    void refreshCable();
    void refreshService();
    // "Strefa: n name  hh:mm".
    QString captionText() const;

protected:
    bool typeChar(QChar c) override;
    void refreshDetails() override;
    void shown() override;

private:
    void applyLeds(const leds::Zp10Leds& l);
    void updateCaption();
    void fillGrid();

    std::array<QToolButton*, online::kPartitions> partitionButtons_{};
};

}  // namespace varnika::ui

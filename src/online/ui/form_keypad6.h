#pragma once
// The ZP6 keypad window: LEDs 1..8 of the zones, "-DOZOR-" A/B, "-ALARM-" A/B,
// AWARIA, TELEFON, ZASILANIE; the detail view of 8 zones, 2 partitions and 5 outputs.

#include "online/led_patterns.h"
#include "online/ui/keypad_window.h"

namespace varnika::ui {

class TFormkeypad6 : public KeypadWindow {
    Q_OBJECT
public:
    explicit TFormkeypad6(OnlineState& state, QWidget* parent = nullptr);

    bool enterKey(std::uint8_t code) override;
    const KeyQueue& shownQueue() const override { return state_.zp6Keys; }

    // The LEDs after each status reply.
    void refresh();
    // The data file's name without extension, two spaces, hh:mm.
    QString captionText() const;

protected:
    void refreshDetails() override;
    void shown() override;

private:
    void fillGrid();
};

}  // namespace varnika::ui

#pragma once
// The ZP5 keypad window ("Manipulator ZP5"): zone LEDs 1..5, ALARM, AWARIA,
// ZASILANIE, PROGRAM and DOZÓR; the caption counts the panel clock on; the
// detail view of 5 zones, the SYSTEM group and OUT1..OUT3. A mouse key runs
// the key translation with beeps (the poller's pressKey).

#include <QDateTime>

#include <functional>

#include "online/led_patterns.h"
#include "online/ui/keypad_window.h"
#include "online/zp5_keys.h"

namespace varnika::ui {

class Beeper;

class TFormKeypad5 : public KeypadWindow {
    Q_OBJECT
public:
    explicit TFormKeypad5(OnlineState& state, QWidget* parent = nullptr);

    bool enterKey(std::uint8_t code) override;
    const KeyQueue& shownQueue() const override { return state_.zp5Keys; }

    // The mouse key's path (the poller queues, translates and beeps); none: queued only.
    void setMouseKey(std::function<bool(std::uint8_t)> press) { mouseKey_ = std::move(press); }
    // The key mode, selection mask and PROGRAM LED (the poller's); none: the window's own.
    void setKeyState(const Zp5KeyState* keys) { keys_ = keys; }
    // The PC second now (tests fix it).
    void setClock(std::function<qint64()> now) { now_ = std::move(now); }

    // After each status reply ("A", "C", "E", "G").
    void refresh(char letter = 0);
    // "  mm/dd  hh:mm:ss" from the panel clock counted on to now.
    QString captionText() const;

protected:
    bool typeChar(QChar c) override;
    void refreshDetails() override;
    void ledTicked() override;
    void shown() override;

private:
    const Zp5KeyState& keyState() const { return keys_ ? *keys_ : ownKeys_; }
    qint64 now() const { return now_ ? now_() : QDateTime::currentSecsSinceEpoch(); }
    void fillGrid();

    std::function<bool(std::uint8_t)> mouseKey_;
    const Zp5KeyState* keys_ = nullptr;
    Zp5KeyState ownKeys_;
    std::array<std::uint8_t, online::kZp5Zones> zoneLeds_{};
    std::function<qint64()> now_;
};

}  // namespace varnika::ui

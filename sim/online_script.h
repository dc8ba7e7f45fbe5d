#pragma once
// The live on-line side of the panel substitutes: the state the status
// replies report, the panel clock, keys received, and a scripted cycle that
// changes the state while the program polls.
//
// Behaviour chosen where a panel is free:
// - Script (off until enabled): every kPollsPerStep status polls it moves on
//   one step of: zone 1 violated, zone 1 restored, an alarm in partition 2
//   (with its alarm memory), the alarm cleared, a trouble (battery, bit 0)
//   appearing, the trouble cleared; then around again.
// - Keys: a sequence of digits and "#" toggles the armed state of the
//   partition the keys came for; "*" drops the sequence. Armed, alarm and
//   trouble also light the matching keypad flags (flag bytes 2 and 5: bit 5
//   partition armed, bit 4 alarm, bit 6 trouble) so both keypad variants show them.
// - Clock: runs from the PC time until set; then from the set time on.
// The script works on a state the substitute holds. Not thread-safe by itself: the substitutes guard it with their state mutex.

#include <QByteArray>
#include <QList>
#include <QTime>

#include <array>
#include <chrono>
#include <cstdint>

#include "sim/zp10_panel.h"

namespace varnika::sim {

class OnlineScript {
public:
    using State = Zp10Panel::OnlineState;
    static constexpr int kPollsPerStep = 8;
    static constexpr int kSteps = 6;
    static constexpr std::uint8_t kArmed = 0x40;     // partition state bit 6
    static constexpr std::uint8_t kAlarm = 0x08;     // partition state bit 3
    static constexpr std::uint8_t kAlarmMem = 0x02;  // partition state bit 1
    static constexpr std::uint8_t kViolated = 0x80;  // zone state bit 7

    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }
    int step() const { return step_; }
    // One status poll answered: the script moves on every kPollsPerStep polls.
    void onPoll(State& state);
    // Moves the script to its next step now.
    void advance(State& state);

    // A key for partition index p (0..3).
    void onKey(State& state, int p, std::uint8_t key);
    const QList<std::uint8_t>& keys() const { return keys_; }
    static bool armed(const State& state, int p) { return state.partitions[static_cast<std::size_t>(p)] & kArmed; }
    static void setArmed(State& state, int p, bool on);

    // The clock as the panel reports it.
    QTime clock() const;
    void setClock(const QTime& time);
    // Hour and minute as the 12 clock-setting bytes carry them (BCD at 0 and 1).
    void setClockBytes(const QByteArray& twelve);
    QByteArray clockSetting() const { return clockSetting_; }

private:
    static void setFlag(State& state, int p, int bit, bool on);

    bool enabled_ = false;
    int polls_ = 0;
    int step_ = 0;
    QList<std::uint8_t> keys_;
    std::array<int, 4> digits_{};  // digits typed since the last "#" or "*", per partition
    bool clockSet_ = false;
    QTime clockBase_;
    std::chrono::steady_clock::time_point clockSetAt_;
    QByteArray clockSetting_;
};

inline std::uint8_t toBcdByte(int v) { return static_cast<std::uint8_t>(((v / 10) << 4) | (v % 10)); }
inline int fromBcdByte(std::uint8_t b) { return (b >> 4) * 10 + (b & 0x0F); }

}  // namespace varnika::sim

/*
 * Plays a repeating cycle of zone, alarm and trouble changes on a status record that the caller
 * owns, and turns received keys into arming and disarming. Polls drive the cycle through onPoll()
 * and advance(), while keys go through onKey() to setArmed(); both paths use setFlag() so that the
 * keypad flags follow the state bits. The clock is independent of these and adds steady-clock time
 * to the last time set.
 */
#include "sim/online_script.h"

namespace varnika::sim {

namespace {
constexpr int kAlarmPartition = 1;  // partition 2
constexpr std::uint16_t kBatteryTrouble = 0x0001;
}  // namespace

void OnlineScript::setFlag(State& state, int p, int bit, bool on) {
    for (int byte : {1, 4}) {  // flag bytes 2 and 5
        // The first index is the flag byte, the second the partition: p = 1 with bit 4 changes
        // 0x10 in flags[1][1] and flags[4][1].
        std::uint8_t& f = state.flags[static_cast<std::size_t>(byte)][static_cast<std::size_t>(p)];
        f = on ? static_cast<std::uint8_t>(f | (1u << bit)) : static_cast<std::uint8_t>(f & ~(1u << bit));
    }
}

void OnlineScript::onPoll(State& state) {
    if (!enabled_) return;
    // The count goes up before the test, so the first step comes with the eighth poll, not the
    // first.
    if (++polls_ % kPollsPerStep == 0) advance(state);
}

void OnlineScript::advance(State& state) {
    switch (step_) {
    case 0: state.zones[0] |= kViolated; break;
    case 1: state.zones[0] &= static_cast<std::uint8_t>(~kViolated); break;
    case 2:
        state.partitions[kAlarmPartition] |= kAlarm | kAlarmMem;
        state.zones[1] |= 0x20;  // alarm memory of zone 2
        setFlag(state, kAlarmPartition, 4, true);
        break;
    case 3:
        state.partitions[kAlarmPartition] &= static_cast<std::uint8_t>(~(kAlarm | kAlarmMem));
        state.zones[1] &= static_cast<std::uint8_t>(~0x20);
        setFlag(state, kAlarmPartition, 4, false);
        break;
    case 4:
        state.troubles |= kBatteryTrouble;
        for (int p = 0; p < 4; ++p) setFlag(state, p, 6, true);
        break;
    default:
        state.troubles &= static_cast<std::uint16_t>(~kBatteryTrouble);
        for (int p = 0; p < 4; ++p) setFlag(state, p, 6, false);
        break;
    }
    step_ = (step_ + 1) % kSteps;
}

void OnlineScript::setArmed(State& state, int p, bool on) {
    if (p < 0 || p > 3) return;
    std::uint8_t& s = state.partitions[static_cast<std::size_t>(p)];
    s = on ? static_cast<std::uint8_t>(s | kArmed) : static_cast<std::uint8_t>(s & ~kArmed);
    setFlag(state, p, 5, on);
}

void OnlineScript::onKey(State& state, int p, std::uint8_t key) {
    // The key is logged before the partition check, so keys() also holds those for an invalid
    // partition.
    keys_.append(key);
    if (p < 0 || p > 3) return;
    int& digits = digits_[static_cast<std::size_t>(p)];
    if (key <= 9) {
        ++digits;
    } else if (key == 10) {  // "#"
        // Digits are counted, not compared with a code: 1, 2, # toggles arming just as a longer
        // sequence does, and a lone # changes nothing.
        if (digits > 0) setArmed(state, p, !armed(state, p));
        digits = 0;
    } else {
        digits = 0;
    }
}

QTime OnlineScript::clock() const {
    if (!clockSet_) return QTime::currentTime();
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - clockSetAt_);
    // QTime wraps at midnight, so 23:59 plus two minutes reads 00:01.
    return clockBase_.addMSecs(static_cast<int>(elapsed.count()));
}

void OnlineScript::setClock(const QTime& time) {
    clockBase_ = time;
    clockSetAt_ = std::chrono::steady_clock::now();
    clockSet_ = true;
}

void OnlineScript::setClockBytes(const QByteArray& twelve) {
    clockSetting_ = twelve;
    if (twelve.size() < 2) return;
    const int h = fromBcdByte(static_cast<std::uint8_t>(twelve[0]));
    const int m = fromBcdByte(static_cast<std::uint8_t>(twelve[1]));
    // BCD 0x23 becomes 2 * 10 + 3 = 23. An hour or minute out of range leaves the clock alone,
    // though the raw bytes are already kept.
    if (h < 24 && m < 60) setClock(QTime(h, m));
}

}  // namespace varnika::sim

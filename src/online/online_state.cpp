/*
 * Holds the key queues, the pending requests and the clock conversions behind the keypad windows.
 * A typed character passes through keyCodeOf and pressKey into the selected partition's queue,
 * while troubles and clock requests are only marked pending here for the pollers to send. tick500
 * ages the data and renews the troubles request.
 */
#include "online/online_state.h"

#include <QString>

namespace varnika {

using namespace online;

bool KeyQueue::push(std::uint8_t code) {
    // An eleventh key is refused, so the keys already queued keep their order; kNoKey fails the
    // range test too.
    if (code > KeyStar || size() >= kKeyQueueLimit) return false;
    codes_.push_back(code);
    return true;
}

std::optional<std::uint8_t> KeyQueue::takeFirst() {
    if (codes_.empty()) return std::nullopt;
    const std::uint8_t code = codes_.front();
    codes_.erase(codes_.begin());
    return code;
}

QString KeyQueue::masked() const { return QString(size(), QLatin1Char('*')); }

int Zp5OnlineStatus::secondsAt(qint64 now) const {
    // Wraps at midnight: 86390 plus 20 seconds gives 10. If the PC clock was set back the
    // remainder can be negative, and a day is added below.
    const qint64 s = (secondsOfDay + (now - setAtPcSecond)) % 86400;
    return static_cast<int>(s < 0 ? s + 86400 : s);
}

OnlineState::OnlineState(QObject* parent) : QObject(parent) {}

// The stored status, the selected partition, the troubles request and the clock setting survive a
// reset.
void OnlineState::reset() {
    for (KeyQueue& q : keys) q.clear();
    zp6Keys.clear();
    zp5Keys.clear();
    freshness = 0;
    indicator = false;
    lastPartition = online::kPartitions - 1;
    stickiness = 0;
    replyErrors = 0;
}

bool OnlineState::pressKey(std::uint8_t code) {
    if (selectedPartition < 0 || selectedPartition >= kPartitions) return false;
    return keys[static_cast<std::size_t>(selectedPartition)].push(code);
}

std::optional<std::uint8_t> keyCodeOf(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return static_cast<std::uint8_t>(u - u'0');
    if (u == u'#') return KeyHash;
    if (u == u'*') return KeyStar;
    return std::nullopt;
}

bool OnlineState::typeZp10(QChar c) {
    if (const auto code = keyCodeOf(c)) {
        // The result is ignored: a key that finds the queue full is dropped, yet the character
        // still counts as taken.
        pressKey(*code);
        return true;
    }
    const char16_t up = c.toUpper().unicode();
    if (up >= u'A' && up <= u'D') {
        selectedPartition = up - u'A';
        return true;
    }
    return false;
}

void OnlineState::openTroubles() {
    troublesRequest.open = true;
    troublesRequest.pending = true;
    // Cleared so that a reply from an earlier opening is not taken for a new one.
    troublesRequest.received = false;
}

void OnlineState::closeTroubles() {
    troublesRequest.open = false;
    troublesRequest.pending = false;
}

void OnlineState::setClock(int year, int month, int day, int hour, int minute) {
    clock.bytes = clockBytes(year, month, day, hour, minute);
    clock.zp5Command = zp5ClockCommand(year, month, day, hour, minute);
    clock.pending = true;
}

void OnlineState::cancelClock() { clock.pending = false; }

void OnlineState::tick500() {
    if (freshness > 0) --freshness;
    // Counts on below zero, so an open window raises pending at every tick until the counter is
    // set again; from 5 that starts at the fifth tick.
    --troublesRequest.refreshCounter;
    if (troublesRequest.open && troublesRequest.refreshCounter < 1) troublesRequest.pending = true;
}

int fromBcd(std::uint8_t b) { return (b >> 4) * 10 + (b & 0x0F); }

std::uint8_t toBcd(int value) {
    // Brings any value into 0..99, negatives included: -1 becomes 99, stored as 0x99.
    value = ((value % 100) + 100) % 100;
    return static_cast<std::uint8_t>(((value / 10) << 4) | (value % 10));
}

std::array<std::uint8_t, kClockBytes> clockBytes(int year, int month, int day, int hour, int minute) {
    // The year takes two bytes: 2024 becomes 0x20, 0x24.
    const std::array<std::uint8_t, 6> six{toBcd(hour), toBcd(minute), toBcd(day), toBcd(month),
                                          toBcd(year / 100), toBcd(year % 100)};
    std::array<std::uint8_t, kClockBytes> out{};
    for (int i = 0; i < 6; ++i) out[i] = out[i + 6] = six[i];
    return out;
}

// The year keeps two digits here: 5 March 2024, 14:07 gives "FF0714050324AAAAAA".
QByteArray zp5ClockCommand(int year, int month, int day, int hour, int minute) {
    auto two = [](int v) { return QByteArray::number(v % 100).rightJustified(2, '0'); };
    QByteArray c = "FF" + two(minute) + two(hour) + two(day) + two(month) + two(year);
    return c.leftJustified(18, 'A');
}

}  // namespace varnika

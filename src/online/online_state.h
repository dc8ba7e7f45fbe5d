#pragma once
// The On-line state: what the pollers store from the panel's status replies
// and what the keypad windows show and queue. One object per main window,
// shared by the pollers (writers) and the keypad, troubles and clock windows
// (readers; they fill the key queues and set the pending requests).
// Everything runs on the user-interface thread.

#include <QByteArray>
#include <QObject>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace varnika {

namespace online {

inline constexpr int kZones = 16;
inline constexpr int kPartitions = 4;
inline constexpr int kFlagBytes = 6;
inline constexpr int kOutputs = 6;
inline constexpr int kKeyQueueLimit = 10;
inline constexpr int kZp5Zones = 5;
inline constexpr int kClockBytes = 12;

// Freshness after a good reply and the troubles window's refresh counter after
// a troubles reply (500 ms ticks).
inline constexpr int kFreshCable = 10;
inline constexpr int kFreshService = 30;
inline constexpr int kTroublesRefreshCable = 5;
inline constexpr int kTroublesRefreshService = 15;

// Key codes of the emulated keypads.
enum KeyCode : std::uint8_t {
    Key0 = 0,
    Key9 = 9,
    KeyHash = 10,  // "#"
    KeyStar = 11,  // "*"
};
inline constexpr std::uint8_t kNoKey = 0xFF;

}  // namespace online

// Keys pressed on an emulated keypad, not yet sent; never more than 10.
class KeyQueue {
public:
    // Appends a key code (0..11); false (nothing changes) when full or not a key.
    bool push(std::uint8_t code);
    // Removes and returns the first code.
    std::optional<std::uint8_t> takeFirst();
    void clear() { codes_.clear(); }
    bool empty() const { return codes_.empty(); }
    int size() const { return static_cast<int>(codes_.size()); }
    const std::vector<std::uint8_t>& codes() const { return codes_; }
    std::vector<std::uint8_t>& codes() { return codes_; }
    // The queue as the keypad shows it: one "*" per code.
    QString masked() const;

private:
    std::vector<std::uint8_t> codes_;
};

// The ZP10/ZP6 status of the panel (reply bytes as stored).
struct OnlineStatus {
    std::array<std::uint8_t, online::kZones> zones{};          // Zone state[1..16]
    std::array<std::uint8_t, online::kPartitions> partitions{};  // Partition state[1..4]
    // Partition flags[1..6][1..4]: flags[byte - 1][partition - 1].
    std::array<std::array<std::uint8_t, online::kPartitions>, online::kFlagBytes> flags{};
    std::array<std::uint8_t, online::kOutputs> outputs{};       // Output state[1..6]
    std::uint8_t clockHours = 0;    // BCD
    std::uint8_t clockMinutes = 0;  // BCD

    // Flag byte `byte` (1..6) of partition index p (0..3).
    std::uint8_t flag(int byte, int p) const { return flags[byte - 1][p]; }
};

// The ZP5 status (ZP5 keypad).
struct Zp5OnlineStatus {
    std::uint8_t systemFlags = 0;
    bool blinkingArm = false;
    std::array<std::uint8_t, online::kZp5Zones> zones{};      // Zone state[1..5]
    std::array<std::uint8_t, online::kZp5Zones> zoneFlags{};  // Zone flags[1..5]
    std::uint8_t tamperMemory = 0;  // zone i at bit i - 1
    std::uint8_t alarmMemory = 0;
    std::uint16_t troubles = 0;
    std::uint16_t troubleMemory = 0;
    bool troublesPresent = false;
    std::uint8_t output1 = 0;   // reply byte 10
    std::uint8_t output23 = 0;  // reply byte 13
    bool output1Mode = false;
    std::uint8_t fire = 0;
    std::uint8_t alarm = 0;
    // Clock as BCD bytes and the seconds of the day when it was reported.
    std::uint8_t hours = 0, minutes = 0, day = 0, month = 0;
    int secondsOfDay = 0;
    qint64 setAtPcSecond = 0;  // the PC second (since the epoch) of the last "G"
    bool clockValid() const { return day != 0 && day < 0x32 && month != 0 && month <= 0x12; }
    // The seconds of the day at PC second `now`, counted on from the last report.
    int secondsAt(qint64 now) const;

    // The Trouble-memory word as the keypad and troubles window count it.
    std::uint16_t effectiveTroubleMemory(int subVersion) const {
        return subVersion < 8 || !troublesPresent ? 0 : troubleMemory;
    }
};

// The troubles window's request: sent instead of the next poll while pending.
struct TroublesRequest {
    bool open = false;      // the troubles window is showing
    bool pending = false;
    int refreshCounter = 0;  // 500 ms ticks until the next request
    bool received = false;   // a troubles reply has arrived since the window opened
};

// The clock dialog's setting: sent instead of the next poll while pending.
struct ClockSetting {
    bool pending = false;
    // hour, minute, day, month, century, year, the same six again (BCD).
    std::array<std::uint8_t, online::kClockBytes> bytes{};
    // ZP5: "FF" + minute hour day month year, padded with "A" to 18 characters.
    QByteArray zp5Command;
};

// What a reply refreshed (the window to repaint and how).
enum class OnlineRefresh {
    Cable,    // ZP10 status over RS-232
    Service,  // ZP10 status over a service connection
    Zp6,      // ZP6 status
    Zp5,      // a ZP5 status reply ("A", "C", "E" or "G")
    Clock,    // a clock confirmation over a service connection (ZP10 window)
};

class OnlineState : public QObject {
    Q_OBJECT
public:
    explicit OnlineState(QObject* parent = nullptr);

    OnlineStatus status;
    Zp5OnlineStatus zp5;
    std::uint16_t troubles = 0;  // troubles word of ZP10/ZP6

    // ZP10 keypad: the emulated partition (0..3) and one queue per partition.
    int selectedPartition = 0;
    std::array<KeyQueue, online::kPartitions> keys;
    // ZP6 keypad: its own partition (0 A, 1 B; toggled after each reply) and single queue.
    int zp6Partition = 0;
    KeyQueue zp6Keys;
    // ZP5 keypad: single queue.
    KeyQueue zp5Keys;

    int freshness = 0;               // 500 ms ticks of fresh data left
    bool indicator = false;          // the on-line indicator: "." when true, " " otherwise
    int lastPartition = 3;           // the partition polled last (3: the next poll visits 0)
    int stickiness = 0;              // service polls that stay on the last key's partition
    int replyErrors = 0;             // NG replies since the last status reply (cable)

    TroublesRequest troublesRequest;
    ClockSetting clock;

    // The indicator as shown.
    QString indicatorText() const { return indicator ? QStringLiteral(".") : QStringLiteral(" "); }
    bool fresh() const { return freshness > 0; }

    // Keypad shown: queues, freshness and poller variables back to the start.
    void reset();
    // The ZP10 keypad's key: appended to the selected partition's queue (false when full).
    bool pressKey(std::uint8_t code);
    // A typed character: "0".."9", "#", "*" queue a key; ZP10 letters "A".."D"
    // (either case) select a partition and queue nothing. True when taken.
    bool typeZp10(QChar c);

    // Troubles window: shown (request pending), closed (request cleared).
    void openTroubles();
    void closeTroubles();
    // Clock dialog "Tak": the setting from a date and time (pending).
    void setClock(int year, int month, int day, int hour, int minute);
    void cancelClock();

    // The keypad's 500 ms tick: freshness and the troubles refresh counter
    // count down; an open troubles window asks again when its counter runs out.
    void tick500();

    // Called by the pollers after storing a reply.
    void notifyRefresh(OnlineRefresh kind) { emit refreshed(kind); }
    void notifyTroubles() { emit troublesArrived(); }
    void notifyZp5Reply(char letter) { emit zp5Reply(letter); }

signals:
    // The status changed: repaint the keypad of that kind.
    void refreshed(OnlineRefresh kind);
    // A troubles reply arrived (the troubles window shows it).
    void troublesArrived();
    // A ZP5 status reply: its letter ("A", "C", "E", "G").
    void zp5Reply(char letter);
};

// The key code of a typed character ("0".."9", "#", "*"); none for others.
std::optional<std::uint8_t> keyCodeOf(QChar c);

// The 12 clock-setting bytes for a date and time.
std::array<std::uint8_t, online::kClockBytes> clockBytes(int year, int month, int day, int hour, int minute);
// The ZP5 clock command "FF" + minute hour day month year, padded to 18 characters.
QByteArray zp5ClockCommand(int year, int month, int day, int hour, int minute);
// A BCD byte read as a decimal number (0x59 → 59).
int fromBcd(std::uint8_t b);
std::uint8_t toBcd(int value);

}  // namespace varnika

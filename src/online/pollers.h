#pragma once
// The on-line pollers: one poll outstanding at a time, each reply sends the
// next poll at once, a time-out repeats it (the link never gives up in
// Link states 5 and 13). Every poll carries one queued key of the emulated
// keypad, or a pending troubles request or clock setting, instead of the status
// query. The keypad windows start a poller when shown and stop it when they
// close; the main window's idle pass restarts a poller that has stopped
// (restartOnIdle) while a keypad window is showing.
//
// - CablePoller: ZP10 on the direct RS-232 cable, Link state 5 (home 0).
// - ServicePoller: ZP10 and ZP6 on a service connection, Link state 13 (home 9).
// - Zp5Poller: ZP5 on a service connection, Link state 13 (home 9); the
//   status cycle "G", "A", "E", "C" and the keypad's commands.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "link/exchange.h"
#include "online/online_state.h"
#include "online/zp5_keys.h"

namespace varnika {

class DeveloperLog;
class PanelDataSet;
class PendingMessages;
class SerialLink;

struct OnlineContext {
    SerialLink& link;
    PanelDataSet& data;
    PendingMessages& pending;
    DeveloperLog& log;
    OnlineState& state;
};

// The common part: start, stop, the idle restart.
class OnlinePoller : public Exchange {
    Q_OBJECT
public:
    OnlinePoller(OnlineContext ctx, int pollState, int home, QObject* parent);

    // The keypad window is shown: polling starts from the home Link state
    // (0 on the cable, 9 in a connection). False when the link is busy or the
    // panel kind does not suit.
    bool start();
    // The keypad window closes: the poll in flight is dropped, Link state home.
    void stop() { cancel(); }
    // The idle pass with a keypad window showing: starts polling again when the
    // link is back home (a poll ended by a refused reply).
    bool restartOnIdle();
    // One poll now (the selected partition).
    virtual void poll() = 0;

protected:
    virtual bool suits(int kind) const = 0;
    virtual void started() { poll(); }
    void repeat() override { poll(); }
    void toggleIndicator(int freshness);
    void devLog(const QString& line);

    OnlineContext ctx_;
    const int pollState_;
};

class CablePoller : public OnlinePoller {
    Q_OBJECT
public:
    static constexpr int kStatusReplySize = 42;
    static constexpr int kTroublesTake = 14;
    static constexpr int kTroublesMarkAt = 15;  // 1-based position of "="
    static constexpr int kPartitionDigitAt = 8;  // 1-based position of the status reply's partition digit
    static constexpr int kMaxNg = 10;
    static constexpr int kTroublesDelayMs = 100;
    static constexpr int kLeaveDelayMs = 100;

    explicit CablePoller(OnlineContext ctx, QObject* parent = nullptr);

    // PollRS232 of the selected partition.
    void poll() override;
    void PollRS232(int p);

    // The On-line exit window's choices (the keypad window has closed, Link state 0):
    // "Zakończ komunikację" sends "EX.DWNL"; "Pozostaw tryb On-Line" sends
    // "EX.ONLN" (the keypad shows again after kLeaveDelayMs); "Nie przerywaj
    // komunikacji" sends nothing.
    void leaveDownloadMode();
    void stayOnline();

signals:
    // "Pozostaw tryb On-Line": the keypad window shows again.
    void keypadRequested();

protected:
    bool suits(int kind) const override;
    void onReply() override;

private:
    void onNg();
    void onTroubles();
    void onStatus();

    // The panel acknowledged the clock setting: the next poll asks for the
    // status, whose clock confirms it (or the setting goes again).
    bool clockAcknowledged_ = false;
};

class ServicePoller : public OnlinePoller {
    Q_OBJECT
public:
    static constexpr int kStatusReplySize = 44;
    static constexpr int kTroublesReplySize = 18;
    static constexpr int kClockReplySize = 16;
    static constexpr std::uint8_t kStatus = 'Y';
    static constexpr std::uint8_t kTroubles = 'i';
    static constexpr std::uint8_t kClock = 150;

    explicit ServicePoller(OnlineContext ctx, QObject* parent = nullptr);

    // The three computer password bytes the polls carry (none: the Panel image's).
    void setPasswordSource(std::function<QByteArray()> source) { passwordSource_ = std::move(source); }

    // PollService: the ZP10 selected partition, or the ZP6 keypad's partition.
    void poll() override;
    void PollService(int p);
    // The poll frame PollService(p) sends (it takes the key and the pending
    // request as sending does).
    QByteArray buildPoll(int p, std::uint8_t frameKey);

protected:
    bool suits(int kind) const override;
    void onReply() override;

private:
    void onStatus(std::span<const std::uint8_t> reply);
    void onTroubles(std::span<const std::uint8_t> reply);
    void onClock(std::span<const std::uint8_t> reply);
    std::array<std::uint8_t, 3> password() const;
    bool zp6() const;

    std::function<QByteArray()> passwordSource_;
};

class Zp5Poller : public OnlinePoller {
    Q_OBJECT
public:
    static constexpr int kReadReplySize = 38;
    static constexpr int kCommandReplySize = 14;
    static constexpr int kIntervalMs = 5000;

    explicit Zp5Poller(OnlineContext ctx, QObject* parent = nullptr);

    // True while the connection's end command is out: polls only restart the time-out.
    void setEndSent(std::function<bool()> endSent) { endSent_ = std::move(endSent); }
    // The PC second now (tests set a fixed one).
    void setClock(std::function<qint64()> nowSeconds) { now_ = std::move(nowSeconds); }

    // One poll: a pending command (keys, clock) or the next status query.
    void poll() override;
    // A key pressed on the ZP5 keypad (mouse): queued, translated with beeps.
    // False when the queue is full.
    bool pressKey(std::uint8_t code);

    Zp5KeyState& keys() { return keys_; }
    const Zp5KeyState& keys() const { return keys_; }
    // The status letter the last query asked for (0: none yet).
    char lastQuery() const { return lastQuery_; }

    // The 19-byte command frame of a padded command.
    QByteArray commandFrame(const QByteArray& command, std::uint8_t frameKey) const;

signals:
    // A beep pattern to play (24 bits).
    void beepRequested(std::uint32_t pattern);
    // The keypad's mode, selection mask or PROGRAM LED changed.
    void keypadChanged();

protected:
    bool suits(int kind) const override;
    void started() override;
    void onReply() override;

private:
    void onStatus(std::span<const std::uint8_t> reply);
    void onCommandReply(std::span<const std::uint8_t> reply);
    qint64 nowSeconds() const;

    Zp5KeyState keys_;
    std::function<bool()> endSent_;
    std::function<qint64()> now_;
    char lastQuery_ = 0;
};

// Store the reply bytes (as received, unscrambled) into the On-line state.
namespace onlinereply {
// 42-byte cable status reply, partition index q.
void storeCableStatus(OnlineStatus& s, std::span<const std::uint8_t> reply, int q);
// 44-byte service status reply; ZP6: partition state only for q 0 and 1, flags 1..4 into partition A.
void storeServiceStatus(OnlineStatus& s, std::span<const std::uint8_t> reply, int q, bool zp6);
// 38-byte ZP5 "rd" reply of an on-line query (code at byte 4).
void storeZp5Status(Zp5OnlineStatus& s, std::span<const std::uint8_t> reply, int subVersion, qint64 pcSecond);
}  // namespace onlinereply

}  // namespace varnika

#pragma once
// Substitute of a VT-2K / VT-4K / VS-4K radio controller in its link mode: 0x55
// requests, 10-byte replies at 1200 bit/s without parity. Record 0 holds the
// channel times (bytes 0..3: channels 4..1) and mode bits (byte 4); records
// 1..340 the learned keyfobs (serial number, channel option, counter). A write
// is stored without a reply; the program reads the record back to confirm it.
// ReadNew starts listening for keyfob transmissions: while listening it answers
// 1, a captured press 0xFF followed by the code reply, and when the listening
// time has run out without a press 0. Requests that arrive while the terminal
// is not at 1200 bit/s get no answer (the controller would see garbage; a
// pseudo-terminal keeps no parity bit, so only the speed can be checked).

#include <QByteArray>
#include <QList>

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "sim/device_substitute.h"

namespace varnika::sim {

class VtController : public DeviceSubstitute {
public:
    static constexpr int kPositions = 340;
    using Record = std::array<std::uint8_t, 6>;

    // bitRate 0: unpaced.
    explicit VtController(int channels = 4, int bitRate = 1200);
    ~VtController() override { stop(); }

    int channels() const { return channels_; }
    Record record(int n) const;
    void setRecord(int n, const Record& bytes);
    // Channel c (1..4) time in seconds and the mode byte.
    int channelTime(int channel) const;
    // `count` keyfobs in positions 1..count (serial numbers from keyfobSerial(k)).
    void fillKeyfobs(int count);
    static std::uint32_t keyfobSerial(int k) { return 0x0100000u + static_cast<std::uint32_t>(k) * 7919u; }
    // The positions 1..340 in use (bytes 0..3 not all zero).
    int keyfobCount() const;

    // A keyfob press: captured by the next ReadNew while listening.
    void press(std::uint32_t serial, int counter, bool lowBattery = false, int button = 0);
    // A user who presses once and, `gapMs` after that press was reported, again
    // (counter + 1), as the new-keyfob dialog asks.
    void pressTwice(std::uint32_t serial, int counter, int gapMs = 700);
    int pendingPresses() const;
    // How long a ReadNew keeps the controller listening (default 10 s).
    void setListenTime(int ms);
    // Replies cut short: the next `count` replies end after `bytes` bytes (the rest never comes).
    void setShortReplies(int count, int bytes);
    // The next read of `record` is answered with the record after it.
    void setWrongReplyAt(int record);
    // Whether requests must come at 1200 bit/s (default on).
    void setLineCheck(bool on);
    int wrongLineRequests() const;
    int writesStored() const;

    static Record keyfobRecord(std::uint32_t serial, int option, int counter);

protected:
    void onInput(QByteArray& input) override;

private:
    void handle(int kind, int address, const Record& bytes);
    bool lineMatches();
    void sendReply(const QByteArray& reply);

    const int channels_;
    mutable std::mutex lock_;
    std::array<Record, kPositions + 1> records_{};
    struct Press {
        Record code;
        bool lowBattery;
    };
    std::deque<Press> presses_;
    std::optional<Press> secondPress_;
    int secondGapMs_ = 0;
    std::chrono::steady_clock::time_point secondDue_{};
    std::chrono::steady_clock::time_point listenUntil_{};
    bool listening_ = false;
    int listenMs_ = 10000;
    int shortCount_ = 0;
    int shortBytes_ = 0;
    bool lineCheck_ = true;
    int wrongAt_ = -1;
    int wrongLine_ = 0;
    int writes_ = 0;
};

// Starts a controller (bitRate 0: unpaced) with `keyfobs` keyfobs; null with an error text.
std::unique_ptr<VtController> startRadioSubstitute(int channels = 4, int bitRate = 1200, int keyfobs = 0,
                                                   QString* error = nullptr);

}  // namespace varnika::sim

#pragma once
// Substitute of a ZP10 panel on the direct RS-232 cable, speaking the Text
// frames: block reads and writes, restart, troubles, on-line polling, the
// clock setting, leaving download mode and the wizard's "?".

#include <QByteArray>
#include <QTime>
#include <QString>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>

#include "sim/device_substitute.h"
#include "sim/memory_image.h"

namespace varnika::sim {

class OnlineScript;

class Zp10Panel : public DeviceSubstitute {
public:
    static constexpr int kConfigSize = 1024;
    static constexpr int kDataTimeoutMs = 1500;  // a data frame must follow its write command this soon

    struct OnlineState {
        std::array<std::uint8_t, 16> zones{};
        std::array<std::uint8_t, 6> outputs{};
        std::array<std::uint8_t, 4> partitions{};
        std::array<std::array<std::uint8_t, 4>, 6> flags{};
        std::uint16_t troubles = 0;
    };

    explicit Zp10Panel(int kind, int bitRate = 4800);
    // The device thread stops before this object is gone (it calls onInput).
    ~Zp10Panel() override { stop(); }

    int kind() const { return kind_; }
    // Configuration blocks: 0..2 for kinds below 6, 0..3 from kind 6.
    int lastConfigBlock() const { return kind_ >= 6 ? 3 : 2; }

    // Loads a memory file (1,024 configuration bytes, optionally followed by
    // 1,024 event bytes); accepted blocks are saved back to it.
    bool loadMemory(const QString& path, QString* error = nullptr);
    QByteArray config() const;
    void setConfig(const QByteArray& bytes);
    // Writes a raw record at the ring position.
    void pushEvent(const QByteArray& record4);
    // Records an event as the panel does: the record, then an all-zero end
    // marker in the following slot.
    void recordEvent(const QByteArray& record4);
    // Replaces the event memory (1,024 bytes); recording goes on behind its newest record.
    void setEvents(const QByteArray& ring);
    QByteArray events() const;
    void setOnline(const OnlineState& state);
    OnlineState online() const;
    bool inDownloadMode() const;
    int restarts() const;
    QByteArray lastClockSetting() const;
    QList<std::uint8_t> keysReceived() const;

    // Live on-line state (see OnlineScript): the scripted cycle, off at first.
    void setOnlineCycle(bool on);
    // Moves the cycle one step on now; returns the step it moved to.
    int advanceOnline();
    bool partitionArmed(int p) const;
    // The clock the status replies report (the PC time until set by "WR.RTCK").
    QTime panelClock() const;
    void setPanelClock(const QTime& time);

    static QByteArray versionMarker(int kind);

protected:
    void onInput(QByteArray& input) override;

private:
    void handleRequest(const QByteArray& command);
    void handleDataFrame(const QByteArray& frame);
    QByteArray ack(char digit) const;
    QByteArray ng(char digit) const;
    QByteArray onlineReply(int partition, std::uint8_t key) const;
    QByteArray troublesReply() const;
    void markVersion();

    const int kind_;
    mutable std::mutex state_;
    MemoryImage memory_;
    EventRing events_;
    OnlineState online_;
    QString memoryPath_;
    bool download_ = true;
    int restarts_ = 0;
    QByteArray clock_;
    QList<std::uint8_t> keys_;
    std::shared_ptr<OnlineScript> script_;
    int awaitingBlock_ = -1;   // a write command was acknowledged, its data frame is due
    int awaitingClock_ = 0;    // clock bytes still due after "WR.RTCK"
    std::chrono::steady_clock::time_point awaitingSince_;
};

}  // namespace varnika::sim

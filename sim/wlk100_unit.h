#pragma once
// Substitute of the WLK-100 wireless system controller: 0xFF 0xFF frames with
// their sum, records 0..176 (configuration and name area), the access
// identifier in record 28, the poll replies (status, counters, signal levels,
// outputs, inputs, violations, version, Count), devices that report to
// NewDevice after a delay, and the raw level stream after StartDI (ended by
// the next request). A NG fault answers with a short reply (the frame less its last three bytes).

#include <QByteArray>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>

#include "sim/device_substitute.h"

namespace varnika::sim {

class Wlk100Unit : public DeviceSubstitute {
public:
    static constexpr int kRecords = 177;
    static constexpr int kMemorySize = kRecords * 8;

    explicit Wlk100Unit(int bitRate = 9600);
    ~Wlk100Unit() override { stop(); }

    // Records 0..176 as 1,416 bytes (shorter: the rest stays).
    QByteArray memory() const;
    void setMemory(const QByteArray& bytes);
    QByteArray record(int r) const;
    QByteArray identifier() const;  // 8 bytes, record 28
    void setIdentifier(const QByteArray& eight);
    // Version bytes: major, tens, units ("1.08": 1, 0, 8).
    void setVersion(int major, int tens, int units);
    void setBusMode(int mode);
    void setSupplyByte(int value);
    void setLevel(int slot, int raw);
    // A device that reports once NewDevice has been asked and `delayMs` have passed.
    void scheduleReport(std::uint32_t serial, int type, int delayMs);
    // Requests with this code so far (Rd 0, Wr 1, ...).
    int count(std::uint8_t code) const;
    int writesStored() const;
    bool streaming() const;

    // Slots 1..6 used by a few devices with names and levels; identifier 0102030405060708.
    static QByteArray sampleMemory();

protected:
    void onInput(QByteArray& input) override;
    void onTick() override;

private:
    void handle(const QByteArray& payload);
    void answer(const QByteArray& payload);

    mutable std::mutex lock_;
    QByteArray memory_;
    std::array<std::uint8_t, 3> version_{1, 0, 8};
    int busMode_ = 0;
    int supply_ = 200;
    std::array<std::uint8_t, 48> levels_{};
    std::array<int, 256> counts_{};
    int writes_ = 0;
    bool listening_ = false;
    std::uint32_t reportSerial_ = 0;
    int reportType_ = 0;
    std::chrono::steady_clock::time_point reportAt_{};
    bool reportPending_ = false;
    bool streaming_ = false;
    int streamPhase_ = 0;
};

// Starts a controller (bitRate 0: unpaced) with `memory` (empty: the sample).
std::unique_ptr<Wlk100Unit> startWlk100Substitute(int bitRate = 9600, const QByteArray& memory = {},
                                                  QString* error = nullptr);

}  // namespace varnika::sim

#pragma once
// The signal level history of the chart: 51 channels (0..47 the device slots,
// 48 and 49 the jamming measurements, 50 the raw stream), each a header and
// up to 7,199 one-byte samples (bits 0..6 the level in percent or 127 for no
// value, bit 7 a marker). The ".log" file is the channels' headers and
// samples one after the other.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace varnika::wlk {

struct ChannelHeader {
    int channel = 0;
    std::int32_t count = 0;
    double time = 0;             // newest sample, days since 30 December 1899
    std::uint16_t interval = 0;  // units of 100 ms
};

class SignalHistory {
public:
    static constexpr int kChannels = 51;
    static constexpr int kStreamChannel = 50;
    static constexpr int kMaxSamples = 7199;
    static constexpr int kHeaderSize = 24;
    static constexpr std::uint8_t kNoValue = 127;
    static constexpr std::uint8_t kMarker = 0x80;

    // Add a sample: the header is made at the first sample (count 1, time now);
    // `updateHeader` also sets count, time and interval; the oldest sample goes
    // beyond 7,199.
    void add(int channel, int level, bool updateHeader, bool marker, const QDateTime& now);
    const QByteArray& samples(int channel) const {
        return samples_[static_cast<std::size_t>(channel)];
    }
    bool hasHeader(int channel) const { return present_[static_cast<std::size_t>(channel)]; }
    const ChannelHeader& header(int channel) const {
        return headers_[static_cast<std::size_t>(channel)];
    }
    void clear();
    void clearChannel(int channel);
    bool empty() const;

    // Sampling interval in units of 100 ms (120: 12 s).
    int intervalTenths() const { return interval_; }
    void setIntervalTenths(int tenths) { interval_ = tenths; }

    // One feed of the sampling timer: level(channel) for channels 0..49 whose
    // `used(channel)` holds (48 and 49 always), header updated, the ten-minute
    // marker on the first sample of a new ten minutes. True when a day has
    // passed since the recording started at a marker (the caller saves; the
    // day starts again).
    bool feed(const std::function<bool(int)>& used, const std::function<int(int)>& level,
              const QDateTime& now);
    const QDateTime& recordingStart() const { return start_; }

    QByteArray toFile() const;
    // Reads blocks until the data end: a short header, a channel above 50 or a
    // count above 7,200 stops; a short sample run ends the file.
    void fromFile(const QByteArray& bytes);

    // Data folder + the data file's name without extension + "_" + date and
    // time with every non-digit as "." less the last three characters + ".log".
    static QString fileName(const QString& dataFolder, const QString& currentFile,
                            const QDateTime& now);

private:
    std::array<QByteArray, kChannels> samples_;
    std::array<ChannelHeader, kChannels> headers_{};
    std::array<bool, kChannels> present_{};
    int interval_ = 120;
    QDateTime start_;
    int lastBlock_ = -1;  // ten-minute block of the last feed
};

// Colour class of a level: 0 zero, 1 below 20, 2 below 30, 3 below 50, 4 up to 100, 5 no value.
int levelClass(int level);

}  // namespace varnika::wlk

/*
 * Each channel's samples sit in a byte array that grows at the end and is trimmed at the front,
 * with a header and a presence flag under the same index. The feed passes one sample per selected
 * channel through add and derives markers by comparing ten-minute blocks. Saving and loading turn
 * the arrays into a byte sequence and back, low byte first, and loading clears the old history
 * before it reads.
 */
#include "devices/wlk100/signal_history.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>

#include "devices/wlk100/wlk100_memory.h"

namespace varnika::wlk {

namespace {
std::size_t at(int c) {
    return static_cast<std::size_t>(c);
}
}  // namespace

void SignalHistory::add(int channel, int level, bool updateHeader, bool marker,
                        const QDateTime& now) {
    if (channel < 0 || channel >= kChannels) return;
    ChannelHeader& h = headers_[at(channel)];
    QByteArray& s = samples_[at(channel)];
    if (!present_[at(channel)]) {
        present_[at(channel)] = true;
        h = ChannelHeader{channel, 1, toDays(now), static_cast<std::uint16_t>(interval_)};
    }
    if (updateHeader) {
        h.channel = channel;
        h.time = toDays(now);
        h.interval = static_cast<std::uint16_t>(interval_);
    }
    // Level and marker share one byte: level 45 with a marker is stored as 0x2D | 0x80 = 0xAD.
    s.append(static_cast<char>((level & 0x7F) | (marker ? kMarker : 0)));
    if (s.size() > kMaxSamples) s.remove(0, s.size() - kMaxSamples);
    // Without updateHeader the count stays at the 1 given with the first sample, so toFile takes
    // the array's size instead.
    if (updateHeader) h.count = static_cast<std::int32_t>(s.size());
}

void SignalHistory::clear() {
    for (int c = 0; c < kChannels; ++c) clearChannel(c);
    lastBlock_ = -1;
}

void SignalHistory::clearChannel(int channel) {
    samples_[at(channel)].clear();
    headers_[at(channel)] = ChannelHeader{};
    present_[at(channel)] = false;
}

bool SignalHistory::empty() const {
    for (const QByteArray& s : samples_)
        if (!s.isEmpty()) return false;
    return true;
}

bool SignalHistory::feed(const std::function<bool(int)>& used, const std::function<int(int)>& level,
                         const QDateTime& now) {
    if (!start_.isValid()) start_ = now;
    // 14:37 is minute 877, so block 87; blocks run from 0 to 143 and start again at midnight.
    const int block = (now.time().hour() * 60 + now.time().minute()) / 10;
    const bool marker = lastBlock_ >= 0 && block != lastBlock_;
    lastBlock_ = block;
    for (int c = 0; c < kStreamChannel; ++c)
        if (c >= 48 || used(c)) add(c, level(c), true, marker, now);
    // The age is tested only at a marker, so a day ends on a ten-minute border; 86399 is one
    // second less than 24 hours.
    if (marker && start_.secsTo(now) >= 86399) {
        start_ = now;
        return true;
    }
    return false;
}

QByteArray SignalHistory::toFile() const {
    QByteArray out;
    for (int c = 0; c < kChannels; ++c) {
        const QByteArray& s = samples_[at(c)];
        if (s.isEmpty()) continue;
        const ChannelHeader& h = headers_[at(c)];
        QByteArray head(kHeaderSize, '\0');
        head[0] = static_cast<char>(c);
        const std::int32_t count = static_cast<std::int32_t>(s.size());
        for (int i = 0; i < 4; ++i) head[4 + i] = static_cast<char>((count >> (8 * i)) & 0xFF);
        std::uint64_t bits = 0;
        // The double's bits go into an integer so that shifts can write them low byte first
        // whatever the host's byte order.
        std::memcpy(&bits, &h.time, 8);
        for (int i = 0; i < 8; ++i) head[8 + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
        head[16] = static_cast<char>(h.interval & 0xFF);
        head[17] = static_cast<char>(h.interval >> 8);
        out += head;
        out += s;
    }
    return out;
}

void SignalHistory::fromFile(const QByteArray& bytes) {
    clear();
    const auto u = [&bytes](qsizetype i) { return static_cast<std::uint8_t>(bytes.at(i)); };
    qsizetype pos = 0;
    while (bytes.size() - pos >= kHeaderSize) {
        ChannelHeader h;
        h.channel = u(pos);
        std::uint32_t count = 0;
        for (int i = 0; i < 4; ++i) count |= std::uint32_t(u(pos + 4 + i)) << (8 * i);
        h.count = static_cast<std::int32_t>(count);
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits |= std::uint64_t(u(pos + 8 + i)) << (8 * i);
        std::memcpy(&h.time, &bits, 8);
        h.interval = static_cast<std::uint16_t>(u(pos + 16) | (u(pos + 17) << 8));
        // Checked before this block is stored, because the channel indexes the arrays; blocks
        // already read stay. A count with its top bit set turns negative and stops here too.
        if (h.channel > kStreamChannel || h.count < 0 || h.count > kMaxSamples + 1) return;
        pos += kHeaderSize;
        headers_[at(h.channel)] = h;
        present_[at(h.channel)] = true;
        if (h.channel != kStreamChannel) interval_ = h.interval;
        const qsizetype n = std::min<qsizetype>(h.count, bytes.size() - pos);
        QByteArray& s = samples_[at(h.channel)];
        // A second block for the same channel appends its samples, while its header replaces the
        // earlier one.
        s += bytes.mid(pos, n);
        if (s.size() > kMaxSamples) s.remove(0, s.size() - kMaxSamples);
        pos += n;
        if (n < h.count) return;
    }
}

QString SignalHistory::fileName(const QString& dataFolder, const QString& currentFile,
                                const QDateTime& now) {
    QString stamp = now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    for (QChar& ch : stamp)
        if (!ch.isDigit()) ch = QLatin1Char('.');
    // A time of 07:08:09 has become 07.08.09 and loses its seconds here, so two saves in the same
    // minute get the same name.
    stamp.chop(3);
    const QString base = QFileInfo(currentFile).completeBaseName();
    return QDir(dataFolder).filePath(base + QLatin1Char('_') + stamp + QStringLiteral(".log"));
}

int levelClass(int level) {
    if (level == 0) return 0;
    if (level < 20) return 1;
    if (level < 30) return 2;
    if (level < 50) return 3;
    if (level <= 100) return 4;
    return 5;
}

}  // namespace varnika::wlk

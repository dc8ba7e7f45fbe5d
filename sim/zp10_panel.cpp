/*
 * Answers the serial Text frames from a configuration image, an event ring and an on-line state
 * held in memory. The device thread enters through onInput, which cuts the byte stream into
 * frames; after a write or clock command the next bytes are taken as its data, not as a command.
 * Other threads use the public accessors. Both sides share the data under state_, while the
 * awaiting fields belong to the input path alone. state_ is not recursive, so onlineReply and
 * troublesReply, which lock it themselves, must be called with it released.
 */
#include "sim/zp10_panel.h"

#include <QDateTime>

#include "link/text_frames.h"
#include "base/text_format.h"
#include "sim/online_script.h"

namespace varnika::sim {

namespace tf = varnika::textframe;

namespace {
// Packs a number from 0 to 99 as two BCD digits: 47 gives (4 << 4) | 7 = 0x47.
std::uint8_t bcd(int v) { return static_cast<std::uint8_t>(((v / 10) << 4) | (v % 10)); }
}  // namespace

// The generated bytes run 3, 10, 17 and so on, wrapping at byte 37 (262 becomes 6), and the zones
// cycle through 0, 1, 2. The marker is written after the pattern, which would otherwise cover it.
Zp10Panel::Zp10Panel(int kind, int bitRate) : DeviceSubstitute(bitRate), kind_(kind), memory_(kConfigSize), events_(256, 4),
      script_(std::make_shared<OnlineScript>()) {
    QByteArray pattern(kConfigSize, '\0');
    for (int i = 0; i < kConfigSize; ++i) pattern[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    memory_.setBytes(0, pattern);
    markVersion();
    for (std::size_t z = 0; z < online_.zones.size(); ++z) online_.zones[z] = static_cast<std::uint8_t>(z % 3);
}

QByteArray Zp10Panel::versionMarker(int kind) { return "VER." + HexText(static_cast<std::uint32_t>(kind)).right(2).toLatin1(); }

// Restores the marker at the start of the configuration after a change that may have covered it.
// Callers hold state_, except the constructor, where the object is not shared yet.
void Zp10Panel::markVersion() { memory_.setBytes(0, versionMarker(kind_)); }

// Loads into a scratch image first, so a failed load leaves the panel's memory as it was. Bytes
// 0..1023 become the configuration and 1024..2047 the events.
bool Zp10Panel::loadMemory(const QString& path, QString* error) {
    MemoryImage both(2 * kConfigSize, '\xFF');
    if (!both.load(path, error)) return false;
    std::lock_guard g(state_);
    memory_.setBytes(0, both.bytes().left(kConfigSize));
    events_.image().setBytes(0, both.bytes().mid(kConfigSize));
    // Must follow the raw replacement of the image, because the ring's old position belongs to the
    // old records.
    events_.resume();
    markVersion();
    // From here on handleDataFrame writes accepted blocks to this file.
    memoryPath_ = path;
    return true;
}

QByteArray Zp10Panel::config() const {
    std::lock_guard g(state_);
    return memory_.bytes();
}

// The marker wins over the first bytes passed in, so config() can differ from what was set.
void Zp10Panel::setConfig(const QByteArray& bytes) {
    std::lock_guard g(state_);
    memory_.setBytes(0, bytes);
    markVersion();
}

void Zp10Panel::pushEvent(const QByteArray& record4) {
    std::lock_guard g(state_);
    events_.push(record4);
}

void Zp10Panel::recordEvent(const QByteArray& record4) {
    std::lock_guard g(state_);
    events_.record(record4);
}

void Zp10Panel::setEvents(const QByteArray& ring) {
    std::lock_guard g(state_);
    events_.image().setBytes(0, ring);
    events_.resume();
}

QByteArray Zp10Panel::events() const {
    std::lock_guard g(state_);
    return events_.image().bytes();
}

// Replaces the whole state at once; the script is handed this same object at the next key or poll.
void Zp10Panel::setOnline(const OnlineState& state) {
    std::lock_guard g(state_);
    online_ = state;
}

Zp10Panel::OnlineState Zp10Panel::online() const {
    std::lock_guard g(state_);
    return online_;
}

bool Zp10Panel::inDownloadMode() const {
    std::lock_guard g(state_);
    return download_;
}

int Zp10Panel::restarts() const {
    std::lock_guard g(state_);
    return restarts_;
}

QByteArray Zp10Panel::lastClockSetting() const {
    std::lock_guard g(state_);
    return clock_;
}

QList<std::uint8_t> Zp10Panel::keysReceived() const {
    std::lock_guard g(state_);
    return keys_;
}

// The character tells which request was accepted: the block digit for a write, or one of '?', 'C',
// 'R', 'D' and 'O' for the others.
QByteArray Zp10Panel::ack(char digit) const {
    QByteArray r(tf::positive().data(), tf::positive().size());
    r.append(digit);
    r.append('\x0D');
    return r;
}

QByteArray Zp10Panel::ng(char digit) const { return QByteArray("\x01NG.PCF") + digit + '\x0D'; }

// An incomplete frame stays in the buffer until more bytes arrive. Pending data is checked before
// commands, since a data byte may itself equal '?' or 0x01.
void Zp10Panel::onInput(QByteArray& input) {
    // Read once per call: a write command handled further down sets awaitingSince_ later than
    // this, and the negative difference does not count as a timeout.
    const auto now = std::chrono::steady_clock::now();
    while (!input.isEmpty() && !stopping()) {
        if (awaitingBlock_ >= 0 && now - awaitingSince_ > std::chrono::milliseconds(kDataTimeoutMs))
            awaitingBlock_ = -1;  // the data frame never came; listen for commands again
        if (awaitingBlock_ >= 0) {
            if (input.size() < tf::kDataFrameSize) return;
            handleDataFrame(input.left(tf::kDataFrameSize));
            input.remove(0, tf::kDataFrameSize);
            continue;
        }
        if (awaitingClock_ > 0) {
            if (input.size() < awaitingClock_) return;
            {
                std::lock_guard g(state_);
                clock_ = input.left(awaitingClock_);
                script_->setClockBytes(clock_);
            }
            input.remove(0, awaitingClock_);
            awaitingClock_ = 0;
            reply(ack('C'));
            continue;
        }
        const char first = input.at(0);
        // A request of a single byte, accepted in either mode, and the only input that turns
        // download mode back on.
        if (first == '?') {
            input.remove(0, 1);
            recordRequest("?");
            {
                std::lock_guard g(state_);
                download_ = true;
            }
            reply(ack('?'));
            continue;
        }
        if (first != '\x01') {
            input.remove(0, 1);  // line noise
            continue;
        }
        if (input.size() < tf::kRequestSize) return;
        // Without the closing 0x0D only the opening byte is dropped, so a real frame that begins
        // inside these bytes is still found.
        if (input.at(tf::kRequestSize - 1) != '\x0D') {
            input.remove(0, 1);
            continue;
        }
        const QByteArray frame = input.left(tf::kRequestSize);
        input.remove(0, tf::kRequestSize);
        recordRequest(frame);
        // Outside download mode a frame is consumed and recorded but gets no answer. mid(1, 7)
        // strips the opening byte and the end.
        if (inDownloadMode()) handleRequest(frame.mid(1, 7));
    }
}

void Zp10Panel::handleRequest(const QByteArray& command) {
    const QByteArray name = command.left(6);
    const char digit = command.at(6);
    // Meaningful for the block commands only: "RD.PCF5" gives 5, while the 'L' of "EX.DWNL" gives
    // 28, which that branch ignores.
    const int n = digit - '0';
    // Tested before the dispatch, so a request refused this way changes nothing.
    if (takeNgFault()) {
        reply(ng(digit));
        return;
    }
    if (name == "RD.PCF") {
        // Blocks 4..7 address the event ring, so n = 5 reads its block 1. For kinds below 6, n = 3
        // fits neither range, and the block left empty leads to the refusal.
        std::unique_lock g(state_);
        QByteArray block;
        if (n >= 0 && n <= lastConfigBlock())
            block = memory_.block(n, tf::kBlockSize);
        else if (n >= 4 && n <= 7)
            block = events_.image().block(n - 4, tf::kBlockSize);
        g.unlock();
        if (block.isEmpty()) {
            reply(ng(digit));
            return;
        }
        reply(tf::blockReply(n, bytesOf(block)));
    } else if (name == "WR.PCF") {
        // Event blocks can be read but not written: 4..7 are refused here for every kind.
        if (n < 0 || n > lastConfigBlock()) {
            reply(ng(digit));
            return;
        }
        awaitingBlock_ = n;
        awaitingSince_ = std::chrono::steady_clock::now();
        reply(ack(digit));
    } else if (command == "WM.RSTX") {
        {
            std::lock_guard g(state_);
            ++restarts_;
        }
        reply(ack('R'));
    } else if (command == "RD.TRBL") {
        reply(troublesReply());
    } else if (command.startsWith("ON.LN")) {
        // The sixth character is the partition digit and the seventh is the raw key byte, so a
        // refusal names the partition, not the key.
        const int partition = command.at(5) - '0';
        const auto key = static_cast<std::uint8_t>(command.at(6));
        if (partition < 0 || partition > 3) {
            reply(ng(command.at(5)));
            return;
        }
        // kNoKey marks a plain poll. A real key reaches the script before onPoll, and the reply is
        // built after both.
        if (key != tf::kNoKey) {
            std::lock_guard g(state_);
            keys_.append(key);
            script_->onKey(online_, partition, key);
        }
        {
            std::lock_guard g(state_);
            script_->onPoll(online_);
        }
        reply(onlineReply(partition, key));
    } else if (command == "EX.DWNL") {
        {
            // The state changes before the acknowledgement leaves, so whoever reads it sees the new mode.
            std::lock_guard g(state_);
            download_ = false;
        }
        reply(ack('D'));
    } else if (command == "EX.ONLN") {
        // Acknowledged without a change of state; download mode stays as it is.
        reply(ack('O'));
    } else if (command == "WR.RTCK") {
        // No answer yet: onInput sends ack('C') once it has taken the 12 clock bytes.
        awaitingClock_ = 12;
    } else {
        reply(ng(digit));
    }
}

void Zp10Panel::handleDataFrame(const QByteArray& frame) {
    const int block = awaitingBlock_;
    // Cleared before the check, so after a bad frame the write command has to be sent again.
    awaitingBlock_ = -1;
    if (!tf::dataFrameValid(bytesOf(frame))) {
        reply(ng(static_cast<char>('0' + block)));
        return;
    }
    {
        std::lock_guard g(state_);
        memory_.setBlock(block, tf::kBlockSize, frame.left(tf::kBlockSize));
        markVersion();  // the firmware's data version stays whatever was written
        if (!memoryPath_.isEmpty()) {
            // The saved image holds both halves, 2,048 bytes, even when the configuration alone
            // was loaded.
            MemoryImage both(2 * kConfigSize);
            both.setBytes(0, memory_.bytes());
            both.setBytes(kConfigSize, events_.image().bytes());
            both.save(memoryPath_);
        }
    }
    reply(ack(static_cast<char>('0' + block)));
}

// Status reply, 42 bytes: the opening, the partition digit, the key, clock
// hours and minutes (BCD), zones, outputs, the partition's state and flags, 0x0D.
QByteArray Zp10Panel::onlineReply(int partition, std::uint8_t key) const {
    std::lock_guard g(state_);
    const QTime now = script_->clock();
    QByteArray r(tf::positive().data(), tf::positive().size());
    r.append(static_cast<char>('0' + partition));
    r.append(static_cast<char>(key));
    r.append(static_cast<char>(bcd(now.hour())));
    r.append(static_cast<char>(bcd(now.minute())));
    // Seconds follow as a third BCD byte, so 14:05:09 is sent as 0x14 0x05 0x09. The zones then
    // begin at byte 12, which makes byte 14 the third zone.
    r.append(static_cast<char>(bcd(now.second())));
    // A zone state of '=' at byte 14 would read as a troubles reply; the panel never reports it.
    for (std::uint8_t z : online_.zones) r.append(static_cast<char>(z == '=' ? 0 : z));
    for (std::uint8_t o : online_.outputs) r.append(static_cast<char>(o));
    r.append(static_cast<char>(online_.partitions[static_cast<std::size_t>(partition)]));
    // Each flag set adds one byte, the one for the requested partition.
    for (const auto& f : online_.flags) r.append(static_cast<char>(f[static_cast<std::size_t>(partition)]));
    r.append('\x0D');
    return r;
}

// Troubles reply, 16 bytes: the opening, "TRBL:", the troubles word (low,
// high), "=" and 0x0D.
QByteArray Zp10Panel::troublesReply() const {
    std::lock_guard g(state_);
    QByteArray r(tf::positive().data(), tf::positive().size());
    r.append("TRBL:");
    // Low byte first: 0x0102 goes out as 0x02, 0x01.
    r.append(static_cast<char>(online_.troubles & 0xFF));
    r.append(static_cast<char>(online_.troubles >> 8));
    r.append('=');
    r.append('\x0D');
    return r;
}

void Zp10Panel::setOnlineCycle(bool on) {
    std::lock_guard g(state_);
    script_->setEnabled(on);
}

int Zp10Panel::advanceOnline() {
    std::lock_guard g(state_);
    script_->advance(online_);
    // Read under the same lock as the advance, so a poll on the device thread cannot slip in
    // between.
    return script_->step();
}

bool Zp10Panel::partitionArmed(int p) const {
    std::lock_guard g(state_);
    // The range is tested first, so an index outside 0..3 reports false and never reaches the
    // script.
    return p >= 0 && p < 4 && OnlineScript::armed(online_, p);
}

QTime Zp10Panel::panelClock() const {
    std::lock_guard g(state_);
    return script_->clock();
}

void Zp10Panel::setPanelClock(const QTime& time) {
    std::lock_guard g(state_);
    script_->setClock(time);
}

}  // namespace varnika::sim

// The service substitute's on-line answers: the status poll "Y", the troubles
// request "i" and the clock setting 150 (ZP6/ZP10), and the ZP5 status
// queries and keypad commands.

#include <array>

#include "link/service_frames.h"
#include "sim/online_script.h"
#include "sim/service_panel.h"

namespace varnika::sim {

namespace sf = varnika::serviceframe;

namespace {
constexpr std::uint8_t kStatus = 'Y';
constexpr std::uint8_t kTroubles = 'i';
constexpr std::uint8_t kClock = 150;
// As the poll's second parameter, 0xFF means that no key is pressed, so the poll only reads the
// state.
constexpr std::uint8_t kNoKey = 0xFF;
constexpr int kZp5Payload = 32;
}  // namespace

OnlineScript& ServicePanel::script() {
    // A shared_ptr fits here because it takes its deleter when the object is made, so the header
    // can destroy the panel with OnlineScript only forward-declared. The caller already holds
    // state_. Locking it here as well would deadlock, since std::mutex is not recursive.
    if (!script_) script_ = std::make_shared<OnlineScript>();
    return *script_;
}

void ServicePanel::setOnline(const Zp10Panel::OnlineState& state) {
    std::lock_guard g(state_);
    online_ = state;
}

Zp10Panel::OnlineState ServicePanel::online() const {
    std::lock_guard g(state_);
    return online_;
}

void ServicePanel::setOnlineCycle(bool on) {
    std::lock_guard g(state_);
    script().setEnabled(on);
}

int ServicePanel::advanceOnline() {
    std::lock_guard g(state_);
    // The script changes online_ in place, so the next poll or status query reports the new state.
    // The step returned is the one reached after the advance.
    script().advance(online_);
    return script().step();
}

bool ServicePanel::partitionArmed(int p) const {
    std::lock_guard g(state_);
    // The range test comes first so that an index outside 0..3 gives false and never reaches the
    // partition array.
    return p >= 0 && p < 4 && OnlineScript::armed(online_, p);
}

QList<std::uint8_t> ServicePanel::keysReceived() const {
    std::lock_guard g(state_);
    // A const getter cannot make the script, so before its first use the answer is an empty list.
    return script_ ? script_->keys() : QList<std::uint8_t>{};
}

QList<QByteArray> ServicePanel::zp5Commands() const {
    std::lock_guard g(state_);
    return zp5Commands_;
}

QTime ServicePanel::panelClock() const {
    std::lock_guard g(state_);
    // Until something has made the script, the panel has no clock of its own and the computer's
    // time stands in.
    return script_ ? script_->clock() : QTime::currentTime();
}

void ServicePanel::setPanelClock(const QTime& time) {
    std::lock_guard g(state_);
    script().setClock(time);
}

QByteArray ServicePanel::lastClockSetting() const {
    std::lock_guard g(state_);
    return script_ ? script_->clockSetting() : QByteArray();
}

// Replies repeat the command, partition and key at bytes 8..10; byte 11 is the
// reply key (the poll handler checks it), bytes 12 and 13 the clock (BCD).
QByteArray ServicePanel::zp6OnlineAnswer(std::uint8_t cmd, int wb, int nb, const QByteArray& data) {
    const std::uint8_t key = nextKey();
    // header[i] travels as reply byte i + 5: the command at index 3 is byte 8, the key at index 6
    // is byte 11.
    std::array<std::uint8_t, 11> header{};
    header[3] = cmd;
    header[4] = static_cast<std::uint8_t>(wb);
    header[5] = static_cast<std::uint8_t>(nb);
    header[6] = key;
    QByteArray payload;
    {
        std::lock_guard g(state_);
        OnlineScript& live = script();
        if (cmd == kStatus) {
            // The mask keeps the index within the four partitions: wb 6 gives 6 & 3 = 2.
            const int p = wb & 3;
            // The key is applied before the state is copied into the payload, so the reply to a
            // key press already shows its effect.
            if (nb != kNoKey) live.onKey(online_, p, static_cast<std::uint8_t>(nb));
            live.onPoll(online_);
            for (std::uint8_t z : online_.zones) payload.append(static_cast<char>(z));
            for (std::uint8_t o : online_.outputs) payload.append(static_cast<char>(o));
            payload.append(static_cast<char>(online_.partitions[static_cast<std::size_t>(p)]));
            for (int f = 0; f < 4; ++f) payload.append(static_cast<char>(online_.flags[static_cast<std::size_t>(f)][static_cast<std::size_t>(p)]));
            payload.append('\0');
        } else if (cmd == kTroubles) {
            // Low byte first: a troubles word of 0x0102 goes out as 02 01.
            payload.append(static_cast<char>(online_.troubles & 0xFF));
            payload.append(static_cast<char>(online_.troubles >> 8));
        } else if (cmd == kClock) {
            // The clock is set before it is read below, so the reply to 150 carries the new time.
            live.setClockBytes(data);
        }
        const QTime now = live.clock();
        header[7] = toBcdByte(now.hour());
        header[8] = toBcdByte(now.minute());
    }
    return sf::buildZp6Reply("OK", cmd, key, header, payload);
}

// The 38-byte "rd" reply: byte 4 the letter, bytes 5..36 the status (reply byte b at payload b - 5).
QByteArray ServicePanel::zp5OnlineStatus(char letter) {
    QByteArray p(kZp5Payload, '\0');
    // Lets the cases below use reply byte numbers: at(5) is p[0] and at(36) is p[31], the last
    // byte. Numbers outside 5..36 would miss the payload.
    auto at = [&p](int replyByte) -> char& { return p[replyByte - 5]; };
    {
        std::lock_guard g(state_);
        OnlineScript& live = script();
        live.onPoll(online_);
        std::uint8_t system = 0;
        // The armed bit follows the first partition alone, while the loop below raises the alarm
        // bit if at least one partition is in alarm.
        if (OnlineScript::armed(online_, 0)) system |= 0x08;
        for (std::uint8_t s : online_.partitions)
            if (s & OnlineScript::kAlarm) system |= 0x10;
        switch (letter) {
        case 'A':
            at(7) = static_cast<char>(system);
            at(15) = online_.troubles ? 1 : 0;
            at(18) = static_cast<char>(online_.troubles & 0xFF);
            at(19) = static_cast<char>(online_.troubles >> 8);
            at(26) = (system & 0x10) ? 1 : 0;
            break;
        case 'C':
            at(11) = static_cast<char>(online_.troubles & 0xFF);
            at(12) = static_cast<char>(online_.troubles >> 8);
            break;
        case 'E':
            // Zones 1..5 fill reply bytes 16..20, one byte each, with 0x20 for a violated zone and
            // 0 otherwise.
            for (int i = 0; i < 5; ++i)
                at(16 + i) = (online_.zones[static_cast<std::size_t>(i)] & OnlineScript::kViolated) ? 0x20 : 0;
            break;
        // Every letter other than A, C and E ends up here, so the caller must have sorted out
        // unsupported letters. Bytes 35 and 36 are constants and do not follow the clock.
        default: {  // 'G'
            const QTime now = live.clock();
            at(32) = static_cast<char>(toBcdByte(now.second()));
            at(33) = static_cast<char>(toBcdByte(now.minute()));
            at(34) = static_cast<char>(toBcdByte(now.hour()));
            at(35) = 0x15;
            at(36) = 0x03;
            break;
        }
        }
    }
    return sf::buildZp5Reply("rd", nextKey(), QByteArray(1, letter) + p, subVersion());
}

QByteArray ServicePanel::zp5OnlineCommand(const QByteArray& payload) {
    // The hexadecimal text serves both the log and the tests below: a first byte of 0xF7 becomes
    // the prefix "F7".
    const QByteArray text = payload.toHex().toUpper();
    QByteArray reply(9, '\0');
    // Code 8 is the default answer. Commands not recognised below keep it, with the other eight
    // bytes zero.
    reply[0] = 8;
    {
        std::lock_guard g(state_);
        zp5Commands_.append(text);
        if (text.startsWith("F7") || text.startsWith("FD")) {
            // A toggle, so sending the same command twice restores the earlier armed state.
            OnlineScript::setArmed(online_, 0, !OnlineScript::armed(online_, 0));
            reply[1] = static_cast<char>(0xC0);  // key click
        } else if (text.startsWith("FF")) {
            // "FF" minute hour day month year.
            QByteArray twelve(12, '\0');
            // The script takes the hour first, the command sends the minute first, so the two are
            // swapped: FF 30 14 becomes 14 30 followed by ten zero bytes.
            twelve[0] = payload[2];
            twelve[1] = payload[1];
            script().setClockBytes(twelve);
            reply[0] = static_cast<char>(0xFF);
        }
    }
    return sf::buildZp5Reply("ol", nextKey(), reply, subVersion());
}

}  // namespace varnika::sim

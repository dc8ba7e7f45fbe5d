#include "sim/tlm4_substitute.h"

#include <termios.h>

#include "devices/tlm4/tlm4_codec.h"
#include "devices/tlm4/tlm4_frames.h"
#include "devices/tlm4/tlm4_version.h"

namespace varnika::sim {

using namespace varnika::tlm4;

namespace {
constexpr int kPasswordOffset = 756;  // the TLM-4 "Hasło DWNL:" field
}

Tlm4Substitute::Tlm4Substitute(const Tlm4Options& options, int bitRate)
    : DeviceSubstitute(bitRate), options_(options), memory_(sampleMemory(options.version)) {
    status_ = QByteArray::fromHex("05A000");
    extended_ = QByteArray(28, '\0');
    extended_[20] = 0x17;  // a good signal: low nibble above 4, high nibble 1
}

QByteArray Tlm4Substitute::sampleMemory(const QByteArray& version) {
    QByteArray m(kMemorySize, '\0');
    // Byte 0 is 3, byte 1 is 10, byte 37 wraps from 262 to 6. Within 256 bytes each value occurs
    // once, then the pattern repeats.
    for (int i = 0; i < kMemorySize; ++i) m[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    // The explicit length 6 keeps the two zero bytes, so the whole field is overwritten and no
    // pattern bytes remain in it.
    if (familyOf(version) == Family::Tlm4) m.replace(kPasswordOffset, 6, QByteArray("1234\0\0", 6));
    return m;
}

QByteArray Tlm4Substitute::memory() const {
    std::lock_guard g(lock_);
    return memory_;
}

void Tlm4Substitute::setMemory(const QByteArray& bytes) {
    std::lock_guard g(lock_);
    // Only the given prefix is replaced and anything past 2048 bytes is cut, so memory_ keeps its
    // size; LogIn reads it through a raw pointer and relies on that.
    memory_.replace(0, std::min<qsizetype>(bytes.size(), kMemorySize), bytes.left(kMemorySize));
}

void Tlm4Substitute::setRefuseLogin(bool on) {
    std::lock_guard g(lock_);
    options_.refuseLogin = on;
}

void Tlm4Substitute::setStatusBytes(const QByteArray& status, const QByteArray& extended) {
    std::lock_guard g(lock_);
    status_ = status;
    extended_ = extended;
}

// Needs no lock because the version is not changed after construction. A last index of 127 with
// 16-byte blocks gives 2048.
int Tlm4Substitute::memoryBytes() const { return (lastBlockIndex(options_.version) + 1) * kBlockSize; }

QList<int> Tlm4Substitute::blocksWritten() const {
    std::lock_guard g(lock_);
    return written_;
}

int Tlm4Substitute::logins() const {
    std::lock_guard g(lock_);
    return logins_;
}

QList<QByteArray> Tlm4Substitute::commands() const {
    std::lock_guard g(lock_);
    return commands_;
}

// Compares the speed the program has set on the terminal with the module's own. If the settings
// cannot be read, the input is accepted. A speed other than 19200 or 9600 counts as 4800.
bool Tlm4Substitute::speedMatches() const {
    termios t{};
    if (!const_cast<Tlm4Substitute*>(this)->endpoint().terminalSettings(t)) return true;
    const speed_t own = options_.speed == 19200 ? B19200 : options_.speed == 9600 ? B9600 : B4800;
    return cfgetospeed(&t) == own;
}

void Tlm4Substitute::onInput(QByteArray& input) {
    if (!speedMatches()) {
        input.clear();  // heard at another speed: nothing the module can read
        return;
    }
    for (;;) {
        const qsizetype dollar = input.indexOf('$');
        if (dollar < 0) {
            input.clear();
            return;
        }
        input.remove(0, dollar);
        const qsizetype end = input.indexOf("\r\n");
        // The unfinished frame stays in input, now starting at its '$', until more bytes arrive.
        if (end < 0) return;
        const QByteArray frame = input.left(end + 2);
        input.remove(0, end + 2);
        const Decoded d = decodeFrame(frame);
        // A bad checksum gets no answer and no log entry. The empty test also protects handle,
        // which reads byte 0 unconditionally.
        if (!d.checksumOk || d.bytes.isEmpty()) continue;
        recordRequest(frame);
        handle(d.bytes);
    }
}

void Tlm4Substitute::answer(const QByteArray& bytes) {
    QByteArray frame = encodeFrame(bytes);
    FaultPlan plan = faults();
    if (plan.corruptReplies > 0) {  // a wrong checksum character, the frame still ends in CR LF
        --plan.corruptReplies;
        setFaults(plan);
        // The last character before CR LF. '0' becomes '1' and anything else becomes '0', so the
        // character is sure to differ.
        const qsizetype c = frame.size() - 3;
        frame[c] = frame[c] == '0' ? '1' : '0';
    }
    reply(frame);
}

void Tlm4Substitute::handle(const QByteArray& c) {
    QByteArray out;
    // The module's one negative reply is a refused log in (0x82); to other
    // commands an NG fault is a short reply with a good checksum.
    const bool login = static_cast<std::uint8_t>(c.at(0)) == LogIn;
    const bool refuse = login && takeNgFault();
    {
        std::lock_guard g(lock_);
        commands_.append(c);
        const auto code = static_cast<std::uint8_t>(c.at(0));
        const int lastByte = (lastBlockIndex(options_.version) + 1) * kBlockSize;
        const int address = c.size() >= 3 ? (static_cast<std::uint8_t>(c.at(1)) << 8) | static_cast<std::uint8_t>(c.at(2)) : -1;
        switch (code) {
        case Identify:
            out = QByteArray(1, char(0x80)) + options_.version;
            if (options_.identText) {
                QByteArray id = options_.version + QByteArray(" TLM-4 GSM  ").left(11) + ' ' +
                                QByteArray("Substitute module, test line    ").left(32);
                id.append(static_cast<char>(options_.engine));
                out = QByteArray(1, char(0x80)) + id;
            }
            break;
        case LogIn: {
            ++logins_;
            QByteArray expected;
            if (familyOf(options_.version) == Family::Tlm4) {
                const auto* p = reinterpret_cast<const std::uint8_t*>(memory_.constData()) + kPasswordOffset;
                expected = readText(ConstBytes(p, 6), Charsets::forVersion(options_.version)).toLatin1();
            } else {
                expected = kLtLoginCode;
            }
            loggedIn_ = !options_.refuseLogin && !refuse && c.mid(1) == expected;
            out = QByteArray(1, static_cast<char>(loggedIn_ ? 0x81 : 0x82));
            break;
        }
        case ReadBlock:
            if (!loggedIn_ || address < 0 || address % kBlockSize || address + kBlockSize > lastByte) return;
            out = QByteArray(1, char(0x83)) + memory_.mid(address, kBlockSize);
            break;
        case WriteBlock:
            if (!loggedIn_ || c.size() != 3 + kBlockSize || address % kBlockSize || address + kBlockSize > lastByte)
                return;
            memory_.replace(address, kBlockSize, c.mid(3));
            written_.append(address / kBlockSize);
            out = QByteArray(1, char(0x84));
            break;
        case Status: out = QByteArray(1, char(0x85)) + status_; break;
        case ExtendedStatus: out = QByteArray(1, char(0x8D)) + extended_; break;
        default: return;
        }
    }
    if (!login && takeNgFault()) out.truncate(std::max<qsizetype>(1, out.size() / 2));  // short, with a good checksum
    answer(out);
}

std::unique_ptr<Tlm4Substitute> startTlm4Substitute(const Tlm4Options& options, int bitRate, const QByteArray& memory,
                                                    QString* error) {
    auto m = std::make_unique<Tlm4Substitute>(options, bitRate);
    if (!m->ready()) {
        if (error) *error = m->endpoint().error();
        return nullptr;
    }
    // Filled before start(), so the first request already sees the given memory.
    if (!memory.isEmpty()) m->setMemory(memory);
    m->start();
    return m;
}

}  // namespace varnika::sim

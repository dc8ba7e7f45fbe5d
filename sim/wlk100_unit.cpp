/*
 * Acts as the controller over one block of 177 eight-byte records. onInput finds valid frames and
 * passes their payload to handle, which changes the state and answers at once, except for two
 * requests that only set a flag: NewDevice and StartDI. onTick acts on those flags later, sending
 * the device report or the next piece of the level stream. lock_ guards the state shared by these
 * paths and the public accessors, and it is released before anything is sent.
 */
#include "sim/wlk100_unit.h"

#include <cstring>

#include "base/codepage.h"
#include "devices/wlk100/wlk100_frames.h"

namespace varnika::sim {

namespace {
void put(QByteArray& m, int offset, std::initializer_list<int> bytes) {
    for (int b : bytes) m[offset++] = static_cast<char>(b);
}
// Names start at record 81, byte 648, with 16 bytes each, so slot 2 is at 680 and 48 names end
// exactly at byte 1416. Padding and cutting come after the conversion and so count panel bytes.
void putName(QByteArray& m, int slot, const char* text) {
    const QByteArray n = toPanelText(QString::fromUtf8(text)).leftJustified(16, ' ', true);
    m.replace((81 * 8) + 16 * slot, 16, n);
}
}  // namespace

Wlk100Unit::Wlk100Unit(int bitRate) : DeviceSubstitute(bitRate), memory_(sampleMemory()) {
    // Levels run 30, 35, up to 55 and repeat every six slots, so neighbouring slots differ.
    for (int i = 0; i < 48; ++i)
        levels_[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(30 + (i * 5) % 30);
}

// Each slot's data is spread over several areas: single bytes at 16, 64 and 128 plus the slot, a
// record at 256 + 8 * slot, and the name. A new sample device has to fill them all.
QByteArray Wlk100Unit::sampleMemory() {
    QByteArray m(kMemorySize, '\0');
    m[0] = 1;     // 24 s
    m[2] = 3;     // LED and sound
    m[4] = 0x05;  // bus address
    m[5] = 0x0F;  // inputs 1..4 NC
    struct Dev {
        int slot, type;
        std::uint32_t serial;
        int config;
        const char* name;
    };
    // Slots 2 and 3 share one serial; slot 3 has type 0.
    const Dev devs[] = {
        {0, 1, 123456, 1, "Salon PIR"},   {1, 2, 234567, 0, "Drzwi wejściowe"},
        {2, 6, 345678, 6, "Syrena"},      {3, 0, 345678, 0, "Syrena opt."},
        {4, 11, 456789, 0x25, "Kuchnia"}, {5, 18, 567890, 0x15, "Dym korytarz"},
    };
    for (const Dev& d : devs) {
        const int e = 256 + 8 * d.slot;
        // The serial is stored low byte first: 123456 is 0x01E240 and becomes 40 E2 01. Byte 5 of
        // the record is what RdStat returns, and byte 6 is what RdCNT returns.
        put(m, e,
            {int(d.serial & 0xFF), int((d.serial >> 8) & 0xFF), int((d.serial >> 16) & 0xFF),
             d.slot, 24, d.slot == 1 ? 0x10 : 0x00, 0, 0});
        m[128 + d.slot] = static_cast<char>(d.type);
        m[64 + d.slot] = static_cast<char>(d.config);
        m[16 + d.slot] = 40;
        putName(m, d.slot, d.name);
    }
    put(m, 224, {1, 2, 3, 4, 5, 6, 7, 8});
    const double start = 46000.5;  // 9 December 2025, noon
    // The date is a count of days whose fraction .5 means noon. It is copied in the host's byte
    // order into record 30.
    std::memcpy(m.data() + 240, &start, 8);
    return m;
}

QByteArray Wlk100Unit::memory() const {
    std::lock_guard g(lock_);
    return memory_;
}

void Wlk100Unit::setMemory(const QByteArray& bytes) {
    std::lock_guard g(lock_);
    // Never changes the size of memory_; the record offsets used in handle depend on its full
    // length.
    memory_.replace(0, std::min<qsizetype>(bytes.size(), kMemorySize), bytes.left(kMemorySize));
}

QByteArray Wlk100Unit::record(int r) const {
    std::lock_guard g(lock_);
    return memory_.mid(8 * r, 8);
}

QByteArray Wlk100Unit::identifier() const {
    // Takes no lock here: record() does, and std::mutex must not be locked twice by one thread.
    return record(28);
}

void Wlk100Unit::setIdentifier(const QByteArray& eight) {
    std::lock_guard g(lock_);
    // Cut or zero-padded to exactly 8 bytes, since another length would shift the records behind
    // it.
    memory_.replace(224, 8, eight.left(8).leftJustified(8, '\0'));
}

void Wlk100Unit::setVersion(int major, int tens, int units) {
    std::lock_guard g(lock_);
    version_ = {std::uint8_t(major), std::uint8_t(tens), std::uint8_t(units)};
}

void Wlk100Unit::setBusMode(int mode) {
    std::lock_guard g(lock_);
    busMode_ = mode;
}

void Wlk100Unit::setSupplyByte(int value) {
    std::lock_guard g(lock_);
    supply_ = value;
}

// slot counts from 0 and must be below 48, the size of levels_; raw keeps only its low 8 bits.
void Wlk100Unit::setLevel(int slot, int raw) {
    std::lock_guard g(lock_);
    levels_[static_cast<std::size_t>(slot)] = static_cast<std::uint8_t>(raw);
}

// The delay runs from this call. If NewDevice comes after it has passed, the report goes out on
// the next tick. A second call replaces a report still pending.
void Wlk100Unit::scheduleReport(std::uint32_t serial, int type, int delayMs) {
    std::lock_guard g(lock_);
    reportSerial_ = serial;
    reportType_ = type;
    reportAt_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs);
    reportPending_ = true;
}

int Wlk100Unit::count(std::uint8_t code) const {
    std::lock_guard g(lock_);
    return counts_[code];
}

int Wlk100Unit::writesStored() const {
    std::lock_guard g(lock_);
    return writes_;
}

bool Wlk100Unit::streaming() const {
    std::lock_guard g(lock_);
    return streaming_;
}

void Wlk100Unit::onInput(QByteArray& input) {
    while (input.size() >= 3 && !stopping()) {
        if (static_cast<std::uint8_t>(input.at(0)) != 0xFF ||
            static_cast<std::uint8_t>(input.at(1)) != 0xFF) {
            // Drops one byte at a time until two 0xFF bytes lead the buffer.
            input.remove(0, 1);
            continue;
        }
        const wlk::Parsed p = wlk::parse({reinterpret_cast<const std::uint8_t*>(input.constData()),
                                          static_cast<std::size_t>(input.size())});
        if (p.result == wlk::Parsed::Incomplete) return;
        if (p.result != wlk::Parsed::Valid) {
            // Only one byte goes, because a good frame may begin inside the broken one.
            input.remove(0, 1);  // a broken request gets no answer
            continue;
        }
        recordRequest(input.left(p.length));
        input.remove(0, p.length);
        handle(p.payload);
    }
}

void Wlk100Unit::answer(const QByteArray& payload) {
    if (takeNgFault()) {
        // Cut after framing, so the end of the frame itself is missing.
        reply(wlk::frame(payload).chopped(3));  // a short reply
        return;
    }
    reply(wlk::frame(payload));
}

void Wlk100Unit::handle(const QByteArray& p) {
    // Bytes missing from a short payload read as 0, so an Rd without an index returns record 0.
    const auto u = [&p](int i) {
        return i < p.size() ? static_cast<std::uint8_t>(p.at(i)) : std::uint8_t(0);
    };
    const std::uint8_t code = u(0);
    QByteArray out(1, char(code));
    {
        std::lock_guard g(lock_);
        // Counted before any check, so count() includes requests that get no answer.
        ++counts_[code];
        streaming_ = false;  // any request ends the stream
        switch (code) {
            case wlk::Rd: {
                const int r = u(1);
                if (r >= kRecords) return;
                out.append(char(r)).append(memory_.mid(8 * r, 8));
                break;
            }
            case wlk::Wr: {
                const int r = u(1);
                // Ten bytes are the code, the record index and 8 data bytes. A shorter write is
                // ignored and not counted in writes_.
                if (r >= kRecords || p.size() < 10) return;
                memory_.replace(8 * r, 8, p.mid(2, 8));
                ++writes_;
                out.append(char(r));
                break;
            }
            case wlk::RdStat:
            case wlk::RdCNT: {
                // Six groups of eight cover the 48 slots. Group 2 with k = 3 is slot 19, whose
                // record starts at 408, so RdStat reads byte 413 and RdCNT byte 414.
                const int g6 = u(1);
                if (g6 >= 6) return;
                out.append(char(g6));
                for (int k = 0; k < 8; ++k)
                    out.append(memory_.at(256 + 8 * (8 * g6 + k) + (code == wlk::RdStat ? 5 : 6)));
                break;
            }
            case wlk::SetPomiar: {
                const int g6 = u(1);
                out.append(char(g6));
                if (g6 == 6) {
                    out.append(char(12)).append(char(7));
                } else if (g6 < 6) {
                    for (int k = 0; k < 8; ++k) {
                        const int slot = 8 * g6 + k;
                        // A slot is in use when any of its three serial bytes is nonzero; unused
                        // slots report level 0.
                        const bool used = memory_.at(256 + 8 * slot) ||
                                          memory_.at(257 + 8 * slot) || memory_.at(258 + 8 * slot);
                        out.append(char(used ? levels_[static_cast<std::size_t>(slot)] : 0));
                    }
                } else {
                    return;
                }
                break;
            }
            // This reply and those to RdIn, RdNar and Count are constants, unaffected by the
            // memory or the setters.
            case wlk::RdOut:
                out.append(QByteArray::fromHex("050000000000")).append(char(0));
                break;
            case wlk::RdIn:
                out.append(QByteArray::fromHex("090000"));
                break;
            case wlk::RdNar:
                out.append(QByteArray::fromHex("010000000000"));
                break;
            case wlk::RdVER:
                out.append(char(version_[0])).append(char(version_[1])).append(char(version_[2]));
                // The bus address comes from the live memory, so writing record 0 changes this
                // reply.
                out.append(char(supply_))
                    .append(char(busMode_))
                    .append(char(memory_.at(4)))
                    .append(char(0));
                break;
            case wlk::Count:
                out.append(QByteArray::fromHex("00000000000005"));
                break;
            // The code already placed in out is the whole answer.
            case wlk::TestMode:
            case wlk::Action:
            case wlk::Sync:
                break;
            case wlk::NewDevice:
                // Stays set through other requests until onTick sends a report.
                listening_ = true;
                return;  // the answer comes when a device reports
            case wlk::StartDI:
                streaming_ = true;
                // Restarting the phase makes each stream begin with the same bytes.
                streamPhase_ = 0;
                return;
            default:
                return;
        }
    }
    answer(out);
}

void Wlk100Unit::onTick() {
    QByteArray out;
    bool report = false;
    {
        std::lock_guard g(lock_);
        // Needs a scheduled device, an earlier NewDevice and the elapsed delay. A report goes
        // before stream data due in the same tick.
        if (reportPending_ && listening_ && std::chrono::steady_clock::now() >= reportAt_) {
            reportPending_ = false;
            listening_ = false;
            report = true;
            out.append(char(wlk::NewDevice));
            out.append(char(reportSerial_ & 0xFF)).append(char((reportSerial_ >> 8) & 0xFF));
            out.append(char((reportSerial_ >> 16) & 0xFF)).append(char(reportType_));
        } else if (streaming_) {
            // A slowly varying level with a marked byte now and then.
            QByteArray raw;
            // Sixteen bytes per tick. The level rises by one every 4 bytes from 25 to 64 and wraps
            // after 160; bytes 0, 97, 194 and so on are 0xBC instead.
            for (int i = 0; i < 16; ++i, ++streamPhase_) {
                int v = 25 + (streamPhase_ / 4) % 40;
                if (streamPhase_ % 97 == 0) v = 0xBC;
                raw.append(char(v));
            }
            out = raw;
        }
    }
    // Reports go through answer and are framed, while the stream goes out as bare bytes.
    if (out.isEmpty()) return;
    if (report)
        answer(out);
    else
        send(out);
}

std::unique_ptr<Wlk100Unit> startWlk100Substitute(int bitRate, const QByteArray& memory,
                                                  QString* error) {
    auto unit = std::make_unique<Wlk100Unit>(bitRate);
    if (!unit->ready()) {
        if (error) *error = unit->endpoint().error();
        return nullptr;
    }
    if (!memory.isEmpty()) unit->setMemory(memory);
    unit->start();
    return unit;
}

}  // namespace varnika::sim

/*
 * Plays the panel's end of a MemoryLine. Each written chunk goes to answer(), which has zp5() or
 * zp6() decode it, log the request and build a reply from the config and events arrays, then
 * delivers that reply on the same line. Tests fill the arrays, arm faults through the setters and
 * read back what was asked with requests(). The mutex covers the log and the fault settings but
 * not the two public arrays, so those are to be touched while no exchange is running.
 */
#pragma once
// A scripted panel on the device side of an in-memory line, speaking the
// service protocol: ZP5 "RD"/"WR" or ZP6/ZP10 "u", 0xA5, "Z", "R". It answers
// on the link thread as each frame is written and can be told to fail.

#include <QByteArray>
#include <QList>

#include <array>
#include <cstdint>
#include <map>
#include <mutex>

#include "link/memory_line.h"
#include "link/service_frames.h"

namespace varnika::test {

class ServiceResponder {
public:
    enum class Family { Zp5, Zp6 };
    // What the panel was asked: command, WB and NB (ZP5: the two letters and NB).
    struct Request {
        std::uint8_t command = 0;
        int wb = 0;
        int nb = 0;
        // Data bytes carried by the request: 32 for a ZP5 write of one block.
        int dataSize = 0;
    };

    // Hooks itself into the line, which must outlive it. The row matters for ZP5 frames only.
    ServiceResponder(MemoryLine& line, Family family, int row = 8) : line_(line), family_(family), row_(row) {
        line_.onWrite = [this](const QByteArray& chunk) { answer(chunk); };
    }
    // The hook captures this, so it has to be removed before the object goes.
    ~ServiceResponder() { line_.onWrite = {}; }

    // ZP5 sees both arrays as 32-byte blocks, config from 0 and events from 32. ZP6 sees 16-byte
    // blocks, with events starting at 64.
    std::array<std::uint8_t, 1024> config{};
    std::array<std::uint8_t, 1024> events{};

    // Returns a copy, so the caller can walk it while the link thread adds more.
    QList<Request> requests() const {
        std::lock_guard g(lock_);
        return requests_;
    }
    // Requests with `command` only.
    QList<Request> requests(std::uint8_t command) const {
        // Takes no lock here: requests() locks for itself, and the mutex cannot be locked twice by
        // one thread. ZP5 requests are logged as 'r' or 'w' in small letters.
        QList<Request> r;
        for (const Request& q : requests())
            if (q.command == command) r.append(q);
        return r;
    }
    void clearRequests() {
        std::lock_guard g(lock_);
        requests_.clear();
    }
    // Faults, each used up as it is applied.
    void setSilent(bool on) {
        std::lock_guard g(lock_);
        silent_ = on;
    }
    // Applies to ZP6 reads that start exactly at block NB.
    void unstable(int nb, int replies) {  // the next replies for NB carry a changing byte
        std::lock_guard g(lock_);
        unstable_[nb] = replies;
    }
    void corruptNext(int count) {  // a broken check byte (ZP5) or a wrong NB (ZP6)
        std::lock_guard g(lock_);
        corrupt_ = count;
    }
    void negativeNext(int count) {  // "ng" / NG frames
        std::lock_guard g(lock_);
        negative_ = count;
    }
    void busyNext(int count) {  // ZP5 write replies with code 0xFF, nothing stored
        std::lock_guard g(lock_);
        busy_ = count;
    }
    void noiseFirst(const QByteArray& bytes) {  // sent in front of the next reply
        std::lock_guard g(lock_);
        noise_ = bytes;
    }

private:
    void answer(const QByteArray& chunk) {
        // The open functions need an array they can modify, so they get a copy of the chunk.
        QByteArray frame = chunk;
        QByteArray reply;
        {
            std::lock_guard g(lock_);
            reply = family_ == Family::Zp5 ? zp5(frame) : zp6(frame);
            // Leaves before the noise is used, so it waits for the next reply that is really sent.
            if (silent_ || reply.isEmpty()) return;
            reply.prepend(noise_);
            noise_.clear();
        }
        // Delivered after the lock is released, so a receiver that writes again or calls
        // requests() from here does not block on it.
        line_.deliver(reply);
    }

    QByteArray zp5(QByteArray& f) {
        namespace sf = serviceframe;
        if (!sf::openZp5Request(f, row_)) return {};
        const std::uint8_t key = 17;
        const char a = f[3], b = f[4];
        const int nb = static_cast<std::uint8_t>(f[6]);
        // The frame has 7 bytes before the data and 4 after it, hence 11.
        requests_.append({static_cast<std::uint8_t>(a == 'R' ? 'r' : 'w'), 0, nb, static_cast<int>(f.size()) - 11});
        if (negative_ > 0) {
            --negative_;
            return sf::buildZp5Reply("ng", key, QByteArray(8, '\0'), row_);
        }
        QByteArray reply;
        if (a == 'R' && b == 'D') {
            QByteArray payload(1, static_cast<char>(nb));
            const auto& mem = nb >= 32 ? events : config;
            // Block 40 is event block 8, at byte 256.
            const int at = (nb >= 32 ? nb - 32 : nb) * 32;
            payload.append(reinterpret_cast<const char*>(mem.data()) + at, 32);
            reply = sf::buildZp5Reply("rd", key, payload, row_);
        } else if (a == 'W' && b == 'R') {
            std::uint8_t code = static_cast<std::uint8_t>(nb);
            if (busy_ > 0) {
                --busy_;
                // A stored write is answered with its own block number; 0xFF takes its place when
                // busy.
                code = 0xFF;
            } else {
                std::copy_n(f.constData() + 7, 32, reinterpret_cast<char*>(config.data()) + nb * 32);
            }
            reply = sf::buildZp5Reply("wr", key, QByteArray(1, static_cast<char>(code)), row_);
        } else {
            return {};
        }
        // Comes after the store, so a write with a broken reply has still changed config.
        if (corrupt_ > 0) {
            --corrupt_;
            reply[reply.size() - 1] = static_cast<char>(reply[reply.size() - 1] ^ 0x5A);
        }
        return reply;
    }

    QByteArray zp6(QByteArray& f) {
        namespace sf = serviceframe;
        if (!sf::openZp6Request(f)) return {};
        const std::uint8_t cmd = static_cast<std::uint8_t>(f[3]);
        const int wb = static_cast<std::uint8_t>(f[4]);
        const int nb = static_cast<std::uint8_t>(f[5]);
        // 18 bytes come before the data and 3 after it; a frame of 37 bytes carries 16.
        const QByteArray data = f.size() > 21 ? f.mid(18, f.size() - 21) : QByteArray();
        requests_.append({cmd, wb, nb, static_cast<int>(data.size())});
        if (negative_ > 0) {
            --negative_;
            return sf::buildZp6Negative(cmd, 3);
        }
        int replyNb = nb;
        if (corrupt_ > 0) {
            --corrupt_;
            replyNb = nb + 1;
        }
        const std::uint8_t key = 33;
        // The low two bits of WB choose 16, 32, 64 or 128 bytes.
        const int size = 16 << (wb & 3);
        auto place = [this](int block) -> std::uint8_t* {
            return block < 64 ? config.data() + block * 16 : events.data() + (block - 64) * 16;
        };
        switch (cmd) {
            case 'u': {
                if (nb + (1 << (wb & 3)) > 128) return {};
                QByteArray out(reinterpret_cast<const char*>(place(nb)), size);
                auto it = unstable_.find(nb);
                if (it != unstable_.end() && it->second > 0) {
                    --it->second;
                    // flip_ grows with each use, so two replies in a row differ from each other as
                    // well as from the stored byte. Only the copy is changed.
                    out[0] = static_cast<char>(out[0] ^ (++flip_));
                }
                return sf::buildZp6Answer("OK", cmd, static_cast<std::uint8_t>(wb), static_cast<std::uint8_t>(replyNb), key, out);
            }
            case 0xA5:
                // First half of a write: the data is only kept. It reaches config when a 'Z' frame
                // repeats the same bytes, at the block given in that second frame.
                pending_ = data;
                break;
            case 'Z':
                if (data == pending_ && nb < 64) std::copy_n(data.constData(), data.size(), reinterpret_cast<char*>(place(nb)));
                break;
            case 'R':
                break;
            default:
                // Unknown commands are logged but get no answer.
                return {};
        }
        return sf::buildZp6Answer("OK", cmd, static_cast<std::uint8_t>(wb), static_cast<std::uint8_t>(replyNb), key);
    }

    MemoryLine& line_;
    Family family_;
    int row_;
    // Mutable so that the const requests() can lock it.
    mutable std::mutex lock_;
    QList<Request> requests_;
    bool silent_ = false;
    std::map<int, int> unstable_;
    int corrupt_ = 0;
    int negative_ = 0;
    int busy_ = 0;
    int flip_ = 0;
    QByteArray noise_;
    QByteArray pending_;
};

}  // namespace varnika::test

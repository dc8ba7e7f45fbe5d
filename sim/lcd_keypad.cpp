/*
 * Plays an LCD keypad's memory page on a serial link, answering read, write and end requests.
 * onInput() cuts checked frames out of the byte stream and hands each body to handle(), which
 * works on the page and picks the reply, or a wrong one when a fault is planned. The page,
 * counters and planned faults are shared with the setters and getters, so they are used under
 * lock_, which is released before replying.
 */
#include "sim/lcd_keypad.h"

#include <array>

#include "devices/lcd/lcd_frames.h"

namespace varnika::sim {

LcdKeypad::LcdKeypad(int bitRate) : DeviceSubstitute(bitRate), page_(samplePage()) {}

QByteArray LcdKeypad::samplePage(const QByteArray& version) {
    QByteArray p(kPageSize, '\0');
    // Gives 3, 10, 17 and so on, wrapping from 255 at index 36 to 6 at index 37; the pattern
    // repeats after 256 bytes.
    for (int i = 0; i < kPageSize; ++i) p[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    for (int i = 0; i < 3 && i < version.size(); ++i) p[1 + i] = version[i];
    return p;
}

QByteArray LcdKeypad::page() const {
    std::lock_guard g(lock_);
    return page_;
}

void LcdKeypad::setPage(const QByteArray& bytes) {
    std::lock_guard g(lock_);
    // Overwrites a prefix only: the page keeps its size, longer input is cut and shorter input
    // leaves the tail.
    page_.replace(0, std::min<qsizetype>(bytes.size(), kPageSize), bytes.left(kPageSize));
}

void LcdKeypad::setVersion(const QByteArray& three) {
    std::lock_guard g(lock_);
    for (int i = 0; i < 3 && i < three.size(); ++i) page_[1 + i] = three[i];
}

void LcdKeypad::setWrongReplyAt(int address) {
    std::lock_guard g(lock_);
    // Works once, for a read or write that starts at exactly this address; handle() then sets it
    // back to -1, which no request can match.
    wrongAt_ = address;
}

int LcdKeypad::writesAccepted() const {
    std::lock_guard g(lock_);
    return writes_;
}

int LcdKeypad::endsAccepted() const {
    std::lock_guard g(lock_);
    return ends_;
}

void LcdKeypad::onInput(QByteArray& input) {
    while (!input.isEmpty() && !stopping()) {
        const int start = input.indexOf(char(lcd::kStart));
        if (start < 0) {
            input.clear();
            return;
        }
        input.remove(0, start);
        if (input.size() < 2) return;
        const auto code = static_cast<std::uint8_t>(input.at(1));
        if (code != lcd::kReadCode && code != lcd::kWriteCode && code != lcd::kEndCode) {
            // Drops only the start byte, since the next byte may itself start a frame.
            input.remove(0, 1);
            continue;
        }
        const int n = lcd::furtherBytes(code);
        // A frame is start, code, n further bytes and checksum. For n = 6 that is 9 bytes: the
        // body is bytes 1..7 and the sum byte 8. A partial frame stays in the buffer for the next
        // call.
        if (input.size() < n + 3) return;
        const QByteArray body = input.mid(1, n + 1);
        const auto sum = lcd::checksum(
            {reinterpret_cast<const std::uint8_t*>(body.constData()), static_cast<std::size_t>(body.size())});
        if (static_cast<std::uint8_t>(input.at(n + 2)) != sum) {
            input.remove(0, 1);  // a broken request gets no answer
            continue;
        }
        recordRequest(input.left(n + 3));
        input.remove(0, n + 3);
        handle(static_cast<char>(code), body);
    }
}

void LcdKeypad::setSilentEnds(int count) {
    std::lock_guard g(lock_);
    silentEnds_ = count;
}

void LcdKeypad::handle(char code, const QByteArray& body) {
    const auto c = static_cast<std::uint8_t>(code);
    bool ng = takeNgFault();
    if (c == lcd::kEndCode) {
        // A planned fault leaves both silentEnds_ and ends_ unchanged.
        if (ng) {
            reply(lcd::acceptedReply());
            return;
        }
        {
            std::lock_guard g(lock_);
            if (silentEnds_ > 0) {
                --silentEnds_;
                return;
            }
            ++ends_;
        }
        reply(lcd::endReply());
        return;
    }
    // Low byte first: 0x34, 0x02 gives 0x0234. The casts stop bytes from 0x80 up from turning
    // negative.
    const int address = (static_cast<std::uint8_t>(body.at(1)) | (static_cast<std::uint8_t>(body.at(2)) << 8));
    {
        std::lock_guard g(lock_);
        if (address == wrongAt_) {
            wrongAt_ = -1;
            ng = true;
        }
    }
    if (c == lcd::kReadCode) {
        if (ng) {
            reply(lcd::endReply());
            return;
        }
        // Zeroed because bytes past the page end are not filled in below.
        std::array<std::uint8_t, 4> d{};
        {
            std::lock_guard g(lock_);
            for (int i = 0; i < 4; ++i)
                if (address + i < kPageSize) d[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(page_[address + i]);
        }
        reply(lcd::dataReply(d));
        return;
    }
    // A refused write changes neither the page nor the count.
    if (ng) {
        reply(lcd::endReply());
        return;
    }
    {
        std::lock_guard g(lock_);
        // Bytes past the page end are dropped, yet the write is accepted and counted.
        for (int i = 0; i < 4; ++i)
            if (address + i < kPageSize) page_[address + i] = body.at(3 + i);
        ++writes_;
    }
    reply(lcd::acceptedReply());
}

std::unique_ptr<LcdKeypad> startLcdSubstitute(int bitRate, const QByteArray& page, QString* error) {
    auto keypad = std::make_unique<LcdKeypad>(bitRate);
    if (!keypad->ready()) {
        if (error) *error = keypad->endpoint().error();
        return nullptr;
    }
    // An empty page keeps the sample one.
    if (!page.isEmpty()) keypad->setPage(page);
    keypad->start();
    return keypad;
}

}  // namespace varnika::sim

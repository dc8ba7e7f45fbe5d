/*
 * Answers radio link requests from a table of six-byte records and simulates keyfob presses for
 * the learning dialog. onInput() cuts requests out of the byte stream and checks the line speed,
 * then handle() reads or writes a record or reports the listening state, with replies going out
 * through sendReply(). Test setters and request handling share the state under lock_. That mutex
 * is not recursive, so record(), lineMatches() and sendReply() must be called without it held.
 */
#include "sim/radio_controller.h"

#include <termios.h>

#include "devices/radio/radio_frames.h"

namespace varnika::sim {

using namespace radio;

// Any channel count other than 2 is taken as 4.
VtController::VtController(int channels, int bitRate) : DeviceSubstitute(bitRate), channels_(channels == 2 ? 2 : 4) {
    // Channel times 4..1 and the modes: channel 1 BI, channel 2 MONO, 3 and 4 PULS.
    records_[0] = {40, 30, 20, 10, 0x09, 0};
    endpoint().setBitsPerByte(10);
    endpoint().setPacedInput(bitRate > 0);
}

// Packs the low 28 bits of the serial number, two option bits and a 16-bit counter, high bytes
// first. Serial 0x101EEF with option 1 and counter 101 gives 10 10 1E EF 00 65 in hex; serial bits
// 28..31 are dropped.
VtController::Record VtController::keyfobRecord(std::uint32_t serial, int option, int counter) {
    return {static_cast<std::uint8_t>(((serial >> 24) & 0x0F) | ((option & 3) << 4)),
            static_cast<std::uint8_t>(serial >> 16),
            static_cast<std::uint8_t>(serial >> 8),
            static_cast<std::uint8_t>(serial),
            static_cast<std::uint8_t>(counter >> 8),
            static_cast<std::uint8_t>(counter)};
}

VtController::Record VtController::record(int n) const {
    std::lock_guard g(lock_);
    return n >= 0 && n <= kPositions ? records_[static_cast<std::size_t>(n)] : Record{};
}

void VtController::setRecord(int n, const Record& bytes) {
    std::lock_guard g(lock_);
    if (n >= 0 && n <= kPositions) records_[static_cast<std::size_t>(n)] = bytes;
}

int VtController::channelTime(int channel) const {
    std::lock_guard g(lock_);
    // Times are stored in reverse: channel 1 is byte 3, channel 4 is byte 0. The channel is not
    // checked here, so callers must pass 1..4.
    return records_[0][static_cast<std::size_t>(4 - channel)];
}

void VtController::fillKeyfobs(int count) {
    std::lock_guard g(lock_);
    // Starts at 1 so the channel times in record 0 survive; positions above `count` are emptied.
    for (int k = 1; k <= kPositions; ++k)
        records_[static_cast<std::size_t>(k)] = k <= count ? keyfobRecord(keyfobSerial(k), k % 4, 100 + k) : Record{};
}

int VtController::keyfobCount() const {
    std::lock_guard g(lock_);
    int count = 0;
    for (int k = 1; k <= kPositions; ++k) {
        const Record& r = records_[static_cast<std::size_t>(k)];
        count += (r[0] | r[1] | r[2] | r[3]) ? 1 : 0;
    }
    return count;
}

void VtController::press(std::uint32_t serial, int counter, bool lowBattery, int button) {
    std::lock_guard g(lock_);
    presses_.push_back({keyfobRecord(serial, button, counter), lowBattery});
}

void VtController::pressTwice(std::uint32_t serial, int counter, int gapMs) {
    std::lock_guard g(lock_);
    presses_.push_back({keyfobRecord(serial, 0, counter), false});
    secondPress_ = Press{keyfobRecord(serial, 0, counter + 1), false};
    secondGapMs_ = gapMs;
    // The latest possible time stands for "not yet due": the gap can only start once handle() has
    // reported a press.
    secondDue_ = std::chrono::steady_clock::time_point::max();
}

int VtController::pendingPresses() const {
    std::lock_guard g(lock_);
    return static_cast<int>(presses_.size());
}

void VtController::setListenTime(int ms) {
    std::lock_guard g(lock_);
    listenMs_ = ms;
}

void VtController::setShortReplies(int count, int bytes) {
    std::lock_guard g(lock_);
    shortCount_ = count;
    shortBytes_ = bytes;
}

void VtController::setWrongReplyAt(int record) {
    std::lock_guard g(lock_);
    wrongAt_ = record;
}

void VtController::setLineCheck(bool on) {
    std::lock_guard g(lock_);
    lineCheck_ = on;
}

int VtController::wrongLineRequests() const {
    std::lock_guard g(lock_);
    return wrongLine_;
}

int VtController::writesStored() const {
    std::lock_guard g(lock_);
    return writes_;
}

bool VtController::lineMatches() {
    {
        std::lock_guard g(lock_);
        if (!lineCheck_) return true;
    }
    termios t{};
    // When the settings cannot be read, the request is let through rather than counted as wrong.
    if (!endpoint().terminalSettings(t)) return true;
    return cfgetospeed(&t) == B1200;
}

void VtController::onInput(QByteArray& input) {
    while (!input.isEmpty() && !stopping()) {
        const int start = input.indexOf(char(kRequestStart));
        // Without a start byte nothing in the buffer can begin a request, so all of it is dropped.
        if (start < 0) {
            input.clear();
            return;
        }
        input.remove(0, start);
        Request request;
        const int size = parseRequest(
            {reinterpret_cast<const std::uint8_t*>(input.constData()), static_cast<std::size_t>(input.size())}, request);
        // Zero leaves the bytes in the buffer, so parsing resumes when more input has arrived.
        if (size == 0) return;
        if (size < 0) {
            // Only the start byte goes, so a valid request that begins inside the broken one is
            // still found.
            input.remove(0, 1);  // a broken request gets no answer
            continue;
        }
        // Done before the speed check, so requests at the wrong speed are recorded too, even
        // though they get no answer.
        recordRequest(input.left(size));
        input.remove(0, size);
        if (!lineMatches()) {
            std::lock_guard g(lock_);
            ++wrongLine_;
            continue;
        }
        handle(static_cast<int>(request.kind), request.address, request.bytes);
    }
}

void VtController::sendReply(const QByteArray& bytes) {
    QByteArray out = bytes;
    {
        std::lock_guard g(lock_);
        // Counts single replies: a captured press sends two, the answer and the code, and so uses
        // up two of the count.
        if (shortCount_ > 0) {
            --shortCount_;
            out = out.left(shortBytes_);
        }
    }
    reply(out);
}

void VtController::handle(int kind, int address, const Record& bytes) {
    using K = Request::Kind;
    const auto k = static_cast<K>(kind);
    if (k == K::ReadNew) {
        QByteArray answer;
        QByteArray code;
        {
            std::lock_guard g(lock_);
            const auto now = std::chrono::steady_clock::now();
            // Only the first ReadNew opens the listening window; repeated polls do not extend it.
            if (!listening_) {
                listening_ = true;
                listenUntil_ = now + std::chrono::milliseconds(listenMs_);
            }
            // The second press joins the queue only when the first has been taken and its gap has
            // passed, and it is seen only when a ReadNew arrives.
            if (presses_.empty() && secondPress_ && now >= secondDue_) {
                presses_.push_back(*secondPress_);
                secondPress_.reset();
            }
            // Presses are tested before the time limit, so one that is waiting is reported even if
            // the window has just run out.
            if (!presses_.empty()) {
                const Press p = presses_.front();
                presses_.pop_front();
                // With the default gap, a first press reported at time t makes the second one due
                // at t + 700 ms.
                if (secondPress_ && secondDue_ == std::chrono::steady_clock::time_point::max())
                    secondDue_ = now + std::chrono::milliseconds(secondGapMs_);
                answer = newAnswerReply(channels_, kCaptured);
                code = capturedReply(channels_, p.lowBattery, p.code);
                listening_ = false;
            } else if (now >= listenUntil_) {
                answer = newAnswerReply(channels_, kNothing);
                listening_ = false;
            } else {
                answer = newAnswerReply(channels_, kListening);
            }
        }
        // Sent after the lock is released, because sendReply() takes it again. The answer must go
        // first, since it announces the code reply.
        sendReply(answer);
        if (!code.isEmpty()) sendReply(code);
        return;
    }
    const int n = recordOf(address);
    if (n < 0 || n > kPositions) return;  // no such record: no answer
    if (k == K::Write) {
        std::lock_guard g(lock_);
        Record& r = records_[static_cast<std::size_t>(n)];
        // Compared before the copy overwrites the old bytes. Writing back the same four bytes
        // keeps the keyfob's counter, and record 0 keeps its mode byte in either case.
        const bool changed = r[0] != bytes[0] || r[1] != bytes[1] || r[2] != bytes[2] || r[3] != bytes[3];
        for (int i = 0; i < 4; ++i) r[static_cast<std::size_t>(i)] = bytes[static_cast<std::size_t>(i)];
        // Bytes 4..5 are never written: a keyfob that moves in starts with counter 0.
        if (n > 0 && changed) r[4] = r[5] = 0;
        ++writes_;
        return;
    }
    Record r;
    bool wrong = false;
    {
        std::lock_guard g(lock_);
        r = records_[static_cast<std::size_t>(n)];
        // Cleared on use, so reading the same record again gets the right reply.
        if (n == wrongAt_) {
            wrongAt_ = -1;
            wrong = true;
        }
    }
    if (takeNgFault() || wrong) {
        // A reply for another record.
        const int other = n == kPositions ? 1 : n + 1;
        sendReply(recordReply(channels_, addressOf(other), record(other)));
        return;
    }
    sendReply(recordReply(channels_, address, r));
}

std::unique_ptr<VtController> startRadioSubstitute(int channels, int bitRate, int keyfobs, QString* error) {
    auto controller = std::make_unique<VtController>(channels, bitRate);
    if (!controller->ready()) {
        if (error) *error = controller->endpoint().error();
        return nullptr;
    }
    // The table is filled before start(), so the first request already finds the keyfobs in place.
    controller->fillKeyfobs(keyfobs);
    controller->start();
    return controller;
}

}  // namespace varnika::sim

/*
 * Runs a simulated device on its side of a pseudo-terminal, in one worker thread that reads input,
 * hands it to onInput and then calls onTick. Answers sent with reply pass through the fault plan,
 * while send and inject write their bytes unchanged. Other threads may change the faults, queue
 * injections and wait for recorded requests; lock_ guards these three and is released before any
 * write to the line. A pipe wakes the worker early for an injection or a stop.
 */
#include "sim/device_substitute.h"

#include <algorithm>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace varnika::sim {

DeviceSubstitute::DeviceSubstitute(int bitRate) {
    pty_.setBitRate(bitRate);
    // Non-blocking ends let the worker drain the pipe until it is empty and keep a writer from
    // hanging on a full one. If no pipe can be made, both ends stay -1 and the wake-ups are
    // skipped.
    if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) wake_[0] = wake_[1] = -1;
}

DeviceSubstitute::~DeviceSubstitute() {
    // The worker uses the pipe, so it has to be joined before the ends are closed.
    stop();
    for (int fd : wake_)
        if (fd >= 0) ::close(fd);
}

void DeviceSubstitute::start() {
    // A worker that ended by itself, for instance after a hang-up, is still joinable; stop() must
    // come before a new start.
    if (thread_.joinable()) return;
    stop_ = false;
    thread_ = std::thread(&DeviceSubstitute::run, this);
}

void DeviceSubstitute::stop() {
    // The flag is set before the wake-up so that the woken worker sees it. Do not call this from
    // the worker, which cannot join itself.
    stop_ = true;
    if (wake_[1] >= 0) [[maybe_unused]] auto n = ::write(wake_[1], "x", 1);
    if (thread_.joinable()) thread_.join();
}

void DeviceSubstitute::setFaults(const FaultPlan& plan) {
    std::lock_guard g(lock_);
    faults_ = plan;
}

FaultPlan DeviceSubstitute::faults() const {
    std::lock_guard g(lock_);
    return faults_;
}

void DeviceSubstitute::inject(const QByteArray& bytes) {
    {
        std::lock_guard g(lock_);
        injections_.push_back(bytes);
    }
    if (wake_[1] >= 0) [[maybe_unused]] auto n = ::write(wake_[1], "x", 1);
}

void DeviceSubstitute::hangUp() { pty_.closeDeviceSide(); }

QList<QByteArray> DeviceSubstitute::requests() const {
    std::lock_guard g(lock_);
    return requests_;
}

bool DeviceSubstitute::waitForRequests(int count, int timeoutMs) const {
    std::unique_lock g(lock_);
    // The count covers all requests recorded so far, so ones that arrived before the call satisfy
    // it too. A timeout returns false.
    return requestCv_.wait_for(g, std::chrono::milliseconds(timeoutMs), [&] { return requests_.size() >= count; });
}

void DeviceSubstitute::recordRequest(const QByteArray& request) {
    {
        std::lock_guard g(lock_);
        requests_.append(request);
    }
    requestCv_.notify_all();
}

bool DeviceSubstitute::takeNgFault() {
    std::lock_guard g(lock_);
    // Pending clean replies hold the NG fault back, but are not used up here; reply() counts them
    // down.
    if (faults_.ngReplies <= 0 || faults_.cleanReplies > 0) return false;
    --faults_.ngReplies;
    return true;
}

void DeviceSubstitute::reply(const QByteArray& bytes) {
    QByteArray out = bytes;
    int closeAfter = -1;
    {
        std::lock_guard g(lock_);
        // Clean replies go first and untouched. With one clean and one silent reply planned, the
        // first answer goes out whole and the second is dropped, leaving the other faults for the
        // third.
        if (faults_.cleanReplies > 0) {
            --faults_.cleanReplies;
        } else {
            if (faults_.silentReplies > 0) {
                --faults_.silentReplies;
                return;
            }
            if (faults_.shortReplies > 0 && out.size() > 1) {
                --faults_.shortReplies;
                out.truncate(out.size() / 2);
            }
            if (faults_.corruptReplies > 0 && !out.isEmpty()) {
                --faults_.corruptReplies;
                // The flipped byte moves back through the second half: for 10 bytes, corrupted_ 0
                // to 5 hits offsets 9, 8, 7, 6, 5 and 9 again. The max keeps the modulus above
                // zero for a single byte.
                const int back = faults_.corruptMoves ? corrupted_ % std::max(1, static_cast<int>(out.size() / 2)) : 0;
                ++corrupted_;
                const qsizetype at = out.size() - 1 - back;
                out[at] = static_cast<char>(~out[at]);
            }
            // Noise is added last, so it is neither cut nor corrupted, but it does count towards
            // closeAfterBytes.
            out.prepend(faults_.noise);
            closeAfter = faults_.closeAfterBytes;
            faults_.closeAfterBytes = -1;
        }
    }
    // Closing happens once, as the plan was reset to -1 above; 0 closes before any byte is sent.
    if (closeAfter >= 0) {
        pty_.write(out.left(closeAfter), &stop_);
        pty_.closeDeviceSide();
        return;
    }
    if (pty_.write(out, &stop_)) ++repliesSent_;
}

bool DeviceSubstitute::speedHeard() const {
    int speed = 0;
    {
        std::lock_guard g(lock_);
        speed = faults_.lineSpeed;
    }
    // With no speed planned, or settings that cannot be read, everything is heard. A speed outside
    // the list never matches.
    if (speed <= 0) return true;
    termios t{};
    if (!pty_.terminalSettings(t)) return true;
    switch (cfgetospeed(&t)) {
        case B1200: return speed == 1200;
        case B2400: return speed == 2400;
        case B4800: return speed == 4800;
        case B9600: return speed == 9600;
        case B19200: return speed == 19200;
        case B38400: return speed == 38400;
        case B57600: return speed == 57600;
        case B115200: return speed == 115200;
        default: return false;
    }
}

bool DeviceSubstitute::send(const QByteArray& bytes) { return pty_.write(bytes, &stop_); }

void DeviceSubstitute::run() {
    QByteArray input;
    while (!stop_ && pty_.isOpen()) {
        if (!pty_.read(input, 100, wake_[0])) break;
        char drain[16];
        // Several wake-ups may have piled up; all are drained, and the loop below then empties the
        // whole queue.
        while (wake_[0] >= 0 && ::read(wake_[0], drain, sizeof drain) > 0) {
        }
        for (;;) {
            QByteArray injection;
            {
                std::lock_guard g(lock_);
                if (injections_.empty()) break;
                injection = injections_.front();
                injections_.pop_front();
            }
            pty_.write(injection, &stop_);
        }
        if (!input.isEmpty() && !speedHeard()) input.clear();  // framing garbage to a receiver at another speed
        if (!input.isEmpty()) onInput(input);
        // Ticks also come on passes without input or with input dropped for its speed.
        if (!stop_) onTick();
    }
}

}  // namespace varnika::sim

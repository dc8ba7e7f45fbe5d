/*
 * Opens a pseudo-terminal pair and makes it behave like a serial line, holding bytes back until
 * they would have crossed a wire at the set bit rate. If the pair cannot be opened, master_ stays
 * -1, which isOpen() and read() report as false. The slave descriptor is held for the life of the
 * object, so terminal settings and the unread count can be queried even while the program has the
 * terminal closed.
 */
#include "sim/pty_endpoint.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <string.h>
#include <termios.h>
#include <unistd.h>

namespace varnika::sim {

PtyEndpoint::PtyEndpoint() {
    int master = -1;
    int slave = -1;
    char name[256] = {};
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        error_ = QString::fromLocal8Bit(strerror(errno));
        return;
    }
    termios t{};
    // Raw mode stops the terminal layer from echoing the binary frames or translating bytes such
    // as carriage returns.
    for (int fd : {master, slave}) {
        if (::tcgetattr(fd, &t) == 0) {
            ::cfmakeraw(&t);
            ::tcsetattr(fd, TCSANOW, &t);
        }
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave, F_SETFD, FD_CLOEXEC);
    master_ = master;
    slaveHold_ = slave;
    path_ = QString::fromLocal8Bit(name);
}

PtyEndpoint::~PtyEndpoint() {
    closeDeviceSide();
    if (slaveHold_ >= 0) ::close(slaveHold_);
}

long long PtyEndpoint::wireTimeUs(int bytes) const {
    if (bitRate_ <= 0) return 0;
    // At 1200 bit/s and 10 bits per byte, 3 bytes take 25,000 us. The product is formed in 64 bits
    // because a 2,048-byte page already exceeds the 32-bit range.
    return static_cast<long long>(bytes) * bitsPerByte_ * 1000000LL / bitRate_;
}

bool PtyEndpoint::write(const QByteArray& bytes, const std::atomic<bool>* abort) {
    using clock = std::chrono::steady_clock;
    // Every deadline is counted from this one start, so a late wake-up for one byte does not push
    // back all that follow.
    const auto start = clock::now();
    for (int i = 0; i < bytes.size();) {
        const int fd = master_.load();
        // Checked again for each chunk, so a close or an abort ends a long paced write with only
        // part of the bytes sent.
        if (fd < 0 || (abort && abort->load())) return false;
        int chunk = static_cast<int>(bytes.size()) - i;
        if (bitRate_ > 0) {
            // A byte is in when its stop bit has passed: byte i at the end of its own wire time.
            std::this_thread::sleep_until(start + std::chrono::microseconds(wireTimeUs(i + 1)));
            chunk = 1;
        }
        const ssize_t n = ::write(fd, bytes.constData() + i, static_cast<std::size_t>(chunk));
        if (n > 0) {
            i += static_cast<int>(n);
            continue;
        }
        // A full buffer or an interrupted call is retried; the 50 ms limit on the wait lets the
        // abort flag be seen meanwhile.
        if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
        pollfd p{fd, POLLOUT, 0};
        ::poll(&p, 1, 50);
    }
    if (bitRate_ > 0) std::this_thread::sleep_until(start + std::chrono::microseconds(wireTimeUs(static_cast<int>(bytes.size()))));
    return true;
}

bool PtyEndpoint::read(QByteArray& into, int timeoutMs, int wakeFd) {
    const int fd = master_.load();
    if (fd < 0) return false;
    pollfd p[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
    // A timeout is not a failure: true with nothing appended means the side is still open. A
    // wakeFd of -1 is ignored by poll().
    if (::poll(p, 2, timeoutMs) <= 0) return true;
    if (!(p[0].revents & POLLIN)) return true;
    char buf[512];
    int got = 0;
    // Drains all that is waiting; this ends because the master is non-blocking.
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            into.append(buf, n);
            got += static_cast<int>(n);
            continue;
        }
        // EIO: no process has the terminal open right now; not an error of ours.
        break;
    }
    if (pacedInput_ && got > 0 && bitRate_ > 0) {
        // The bytes follow whatever is still on its way, one wire time each.
        const auto now = std::chrono::steady_clock::now();
        inputArrives_ = std::max(now, inputArrives_) + std::chrono::microseconds(wireTimeUs(got));
        // The bytes are already in `into`; delaying the return is what paces them, by 25 ms for 3
        // bytes at 1200 bit/s.
        std::this_thread::sleep_until(inputArrives_);
    }
    return true;
}

bool PtyEndpoint::terminalSettings(termios& out) const { return slaveHold_ >= 0 && ::tcgetattr(slaveHold_, &out) == 0; }

int PtyEndpoint::unreadByProgram() const {
    int n = 0;
    if (slaveHold_ < 0 || ::ioctl(slaveHold_, FIONREAD, &n) != 0) return 0;
    return n;
}

void PtyEndpoint::closeDeviceSide() {
    // The exchange hands the descriptor to one caller only, so an explicit close followed by the
    // destructor closes it once.
    const int fd = master_.exchange(-1);
    if (fd >= 0) ::close(fd);
}

}  // namespace varnika::sim

/*
 * Drives a serial port through termios and reports its events as Qt signals. open() sets up the
 * descriptor and starts a reader thread that polls for events but takes no data; it queues them to
 * dispatch() in the object's thread, where signal handlers can fetch the bytes with read(). One
 * pipe stops the thread, another re-arms receive reporting after a dispatch. generation_ changes
 * with each session, so events queued by an earlier one are dropped. fdLock_ is shared by the
 * transfer calls and held exclusively while close() releases the descriptor.
 */
#include "link/async64.h"

#include <QMetaObject>
#include <QRegularExpression>

#include <array>
#include <chrono>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace varnika {

namespace {

// For read(), kIoTimeoutMs bounds the whole call and kReadIntervalMs the silence after the first
// bytes.
constexpr int kIoTimeoutMs = 2000;
constexpr int kReadIntervalMs = 250;
constexpr int kIdleWaitMs = 10000;   // reader's wait when nothing else is watched
constexpr int kModemPollMs = 100;    // modem-line sampling while those events are watched
constexpr int kHangupRetryMs = 250;  // pause after the device reported a hang-up

constexpr std::array<int, 13> kBaudValues = {110,   300,    1200,   2400,   4800,   9600,  19200,
                                             38400, 57600, 115200, 230400, 460800, 921600};

// B0 stands for "not supported", be it an unknown index or a rate the platform lacks.
// setBaudRateIndex() refuses it, since on a real port B0 means hang up.
speed_t speedConstant(int index) {
    switch (index) {
        case cbr110: return B110;
        case cbr300: return B300;
        case cbr1200: return B1200;
        case cbr2400: return B2400;
        case cbr4800: return B4800;
        case cbr9600: return B9600;
        case cbr19200: return B19200;
        case cbr38400: return B38400;
        case cbr57600: return B57600;
        case cbr115200: return B115200;
#ifdef B230400
        case cbr230400: return B230400;
#endif
#ifdef B460800
        case cbr460800: return B460800;
#endif
#ifdef B921600
        case cbr921600: return B921600;
#endif
        default: return B0;
    }
}

// Stops at 0 because the result goes to poll(), where a negative time would wait for ever.
int remainingMs(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Closed slots become -1 and are skipped next time, so a half-open or already closed pair can be
// passed in.
void closePipe(int (&p)[2]) {
    for (int& fd : p) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

// Ends because the pipe is non-blocking: the read fails once it is empty. Several pokes thus merge
// into one wake-up.
void drain(int fd) {
    char buf[64];
    while (::read(fd, buf, sizeof buf) > 0) {
    }
}

// The write result can be ignored: when the pipe is full, the bytes already in it wake the reader.
void poke(int fd) {
    if (fd < 0) return;
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(fd, &c, 1);
}

}  // namespace

// Index 5 gives 9600; an index outside the table gives 0.
int baudRateValue(int index) {
    return index >= 0 && index < static_cast<int>(kBaudValues.size()) ? kBaudValues[static_cast<std::size_t>(index)]
                                                                       : 0;
}

// COM numbers start at 1 and ttyS numbers at 0, so "com3" becomes "/dev/ttyS2". Names that do not
// match, "COM0" among them, come back unchanged and untrimmed.
QString resolvePortName(const QString& name) {
    static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]{0,2})$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const auto m = com.match(name.trimmed());
    if (m.hasMatch()) return QStringLiteral("/dev/ttyS%1").arg(m.captured(1).toInt() - 1);
    return name;
}

TComm64::TComm64(QObject* parent) : SerialLine(parent) {}

TComm64::~TComm64() { close(); }

bool TComm64::setBaudRate(TBaudRate v) { return setBaudRateIndex(v); }
bool TComm64::setParity(TParity v) { return setParityIndex(v); }
bool TComm64::setStopbits(TStopbits v) { return setStopbitsIndex(v); }
bool TComm64::setDatabits(TDatabits v) { return setDatabitsIndex(v); }

// The member is set first because applyField() reads the value from it; if the port refuses, the
// old value returns. With the port closed the value waits for open(). The parity, stop-bit and
// data-bit setters follow the same pattern.
bool TComm64::setBaudRateIndex(int index) {
    if (speedConstant(index) == B0) {
        lastError_ = QStringLiteral("Nieobsługiwana prędkość (indeks %1).").arg(index);
        return false;
    }
    const TBaudRate old = baud_;
    baud_ = static_cast<TBaudRate>(index);
    if (isOpen() && !applyField(fd_, Field::Baud)) {
        baud_ = old;
        return false;
    }
    return true;
}

bool TComm64::setParityIndex(int index) {
    bool supported = index >= paNone && index <= paSpace;
#ifndef CMSPAR
    // Mark and space parity can only be expressed where the platform defines CMSPAR.
    if (index == paMark || index == paSpace) supported = false;
#endif
    if (!supported) {
        lastError_ = QStringLiteral("Nieobsługiwana parzystość (indeks %1).").arg(index);
        return false;
    }
    const TParity old = parity_;
    parity_ = static_cast<TParity>(index);
    if (isOpen() && !applyField(fd_, Field::Parity)) {
        parity_ = old;
        return false;
    }
    return true;
}

bool TComm64::setStopbitsIndex(int index) {
    // In termios the CSTOPB flag chooses between one and two stop bits, so any other index is
    // refused.
    if (index != sb1_0 && index != sb2_0) {
        lastError_ = QStringLiteral("Nieobsługiwana liczba bitów stopu (indeks %1).").arg(index);
        return false;
    }
    const TStopbits old = stopbits_;
    stopbits_ = static_cast<TStopbits>(index);
    if (isOpen() && !applyField(fd_, Field::Stop)) {
        stopbits_ = old;
        return false;
    }
    return true;
}

bool TComm64::setDatabitsIndex(int index) {
    if (index < da5 || index > da8) {
        lastError_ = QStringLiteral("Nieobsługiwana liczba bitów danych (indeks %1).").arg(index);
        return false;
    }
    const TDatabits old = databits_;
    databits_ = static_cast<TDatabits>(index);
    if (isOpen() && !applyField(fd_, Field::Data)) {
        databits_ = old;
        return false;
    }
    return true;
}

// Reads the terminal settings, changes one field and writes them back; every
// other field (flow control included) stays as the driver has it.
bool TComm64::applyField(int fd, Field field) {
    termios t{};
    if (::tcgetattr(fd, &t) != 0) {
        lastError_ = QStringLiteral("Nie można odczytać ustawień portu.");
        return false;
    }
    switch (field) {
        case Field::Baud:
            ::cfsetispeed(&t, speedConstant(baud_));
            ::cfsetospeed(&t, speedConstant(baud_));
            break;
        case Field::Parity:
            // Clearing every parity flag first means paNone needs no case of its own and nothing
            // of the former parity remains.
            t.c_cflag &= ~static_cast<tcflag_t>(PARENB | PARODD);
#ifdef CMSPAR
            t.c_cflag &= ~static_cast<tcflag_t>(CMSPAR);
#endif
            if (parity_ == paOdd) t.c_cflag |= PARENB | PARODD;
            if (parity_ == paEven) t.c_cflag |= PARENB;
#ifdef CMSPAR
            // With CMSPAR the parity bit is constant: PARODD makes it 1 (mark), without PARODD it
            // is 0 (space).
            if (parity_ == paMark) t.c_cflag |= PARENB | PARODD | CMSPAR;
            if (parity_ == paSpace) t.c_cflag |= PARENB | CMSPAR;
#endif
            break;
        case Field::Stop:
            if (stopbits_ == sb2_0)
                t.c_cflag |= CSTOPB;
            else
                t.c_cflag &= ~static_cast<tcflag_t>(CSTOPB);
            break;
        case Field::Data: {
            // Indexed directly by databits_, so the slots must follow the enum values and da5..da8
            // must lie within these five.
            static constexpr tcflag_t sizes[] = {CS5, CS5, CS6, CS7, CS8};
            t.c_cflag &= ~static_cast<tcflag_t>(CSIZE);
            t.c_cflag |= sizes[databits_];
            break;
        }
    }
    if (::tcsetattr(fd, TCSANOW, &t) != 0) {
        lastError_ = QStringLiteral("Port nie przyjął ustawienia.");
        return false;
    }
    return true;
}

bool TComm64::applyAll(int fd) {
    bool ok = applyField(fd, Field::Baud);
    // The call stands before "&& ok" so that each field is still tried after an earlier one
    // failed.
    ok = applyField(fd, Field::Parity) && ok;
    ok = applyField(fd, Field::Stop) && ok;
    ok = applyField(fd, Field::Data) && ok;
    return ok;
}

// Calling it on an open port starts a new session, as close() ends the old one first. On failure
// the port stays closed and lastError_ holds the reason.
bool TComm64::open() {
    close();
    lastError_.clear();
    const QString path = resolvePortName(deviceName_);
    // O_NONBLOCK keeps the call from waiting for carrier, and O_NOCTTY keeps the port from
    // becoming the controlling terminal.
    int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // A bare name such as "ttyUSB0" is tried as given first, then under /dev.
    if (fd < 0 && !path.startsWith(QLatin1Char('/')) && !path.isEmpty())
        fd = ::open(("/dev/" + path).toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        lastError_ = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    termios t{};
    // An advisory lock keeps out other users of this program even when they run
    // with rights that ignore TIOCEXCL; TIOCEXCL keeps out everybody else.
    if (::tcgetattr(fd, &t) != 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        lastError_ = QStringLiteral("Port zajęty lub nie jest portem szeregowym.");
        ::close(fd);
        return false;
    }
    ::ioctl(fd, TIOCEXCL);
    ::cfmakeraw(&t);
    // CLOCAL ignores the modem control lines and CREAD enables the receiver.
    t.c_cflag |= CLOCAL | CREAD;
    // With both values 0 a read returns at once with whatever is there; the waiting is done by
    // poll() in read().
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    if (::tcsetattr(fd, TCSANOW, &t) != 0 || ::pipe2(stopPipe_, O_CLOEXEC | O_NONBLOCK) != 0 ||
        ::pipe2(rearmPipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        lastError_ = QStringLiteral("Nie można ustawić portu.");
        closePipe(stopPipe_);
        closePipe(rearmPipe_);
        ::ioctl(fd, TIOCNXCL);
        ::flock(fd, LOCK_UN);
        ::close(fd);
        return false;
    }
    applyAll(fd);  // an unsupported value leaves the driver's one; lastError() tells
    ::tcflush(fd, TCIOFLUSH);
    const unsigned gen = ++generation_;
    fd_ = fd;
    // The thread gets copies of the descriptors and the event mask, so a later change of
    // monitorEvents_ reaches it only through the next open().
    reader_ = std::thread(&TComm64::readerLoop, this, fd, stopPipe_[0], rearmPipe_[0], monitorEvents_, gen);
    return true;
}

void TComm64::close() {
    if (fd_.load() < 0) return;
    // Raised before anything else, so that dispatches already queued find a foreign number and
    // return.
    ++generation_;
    poke(stopPipe_[1]);
    // The reader must have ended before the descriptor is closed: it polls that number, which the
    // system could hand out again for another file.
    if (reader_.joinable()) reader_.join();
    // Waits for a read() or write() running in another thread, which can take up to about
    // kIoTimeoutMs.
    std::unique_lock lock(fdLock_);
    const int fd = fd_.exchange(-1);
    ::ioctl(fd, TIOCNXCL);  // on a pseudo-terminal the flag outlives the descriptor
    ::flock(fd, LOCK_UN);
    ::close(fd);
    closePipe(stopPipe_);
    closePipe(rearmPipe_);
}

// False when the port is closed or the device does not support the query; bits is then not to be
// used.
bool TComm64::modemBits(int& bits) const {
    const int fd = fd_.load();
    return fd >= 0 && ::ioctl(fd, TIOCMGET, &bits) == 0;
}

// Runs until the stop pipe becomes readable or poll() fails. It sends only the mask of events;
// dispatch() queries byte counts and line states itself.
void TComm64::readerLoop(int fd, int stopFd, int rearmFd, TC32EventType events, unsigned generation) {
    const bool watchRx = events & (eventBit(evRxChar) | eventBit(evRxFlag));
    const TC32EventType modemEvents = eventBit(evCTS) | eventBit(evDSR) | eventBit(evRing) | eventBit(evRlsd);
    int lastBits = 0;
    bool watchModem = (events & modemEvents) && ::ioctl(fd, TIOCMGET, &lastBits) == 0;
    bool pending = false;  // a receive dispatch not yet handled: don't report the same bytes again
    bool hangup = false;
    bool hangupReported = false;
    for (;;) {
        pollfd p[3] = {{stopFd, POLLIN, 0}, {rearmFd, POLLIN, 0}, {-1, POLLIN, 0}};
        // poll() skips an entry with descriptor -1. The port is left out while a receive dispatch
        // is pending or a hang-up pause runs, since its lasting ready state would make the loop
        // spin.
        if (watchRx && !pending && !hangup) p[2].fd = fd;
        const int timeout = hangup ? kHangupRetryMs : watchModem ? kModemPollMs : kIdleWaitMs;
        const int r = ::poll(p, 3, timeout);
        if (r < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (p[0].revents) break;
        if (p[1].revents & POLLIN) {
            drain(rearmFd);
            // The handlers have returned. Bytes they left unread make the next poll() ready at
            // once and are reported again.
            pending = false;
        }
        if (r == 0 && hangup) hangup = false;  // look again
        TC32EventType mask = 0;
        int waiting = 0;
        const bool hup = p[2].revents & (POLLHUP | POLLERR | POLLNVAL);
        // Bytes that arrived before a hang-up are still announced: when both flags are set,
        // FIONREAD decides whether data is left.
        if ((p[2].revents & POLLIN) && (!hup || (::ioctl(fd, FIONREAD, &waiting) == 0 && waiting > 0))) {
            mask |= events & (eventBit(evRxChar) | eventBit(evRxFlag));
            hangupReported = false;
        } else if (hup) {
            hangup = true;
            // evError goes out once per hang-up and not at each 250 ms retry; received data arms
            // it again.
            if (!hangupReported && (events & eventBit(evError))) mask |= eventBit(evError);
            hangupReported = true;
        }
        if (watchModem) {
            int bits = 0;
            if (::ioctl(fd, TIOCMGET, &bits) == 0) {
                const int changed = bits ^ lastBits;
                if (changed & TIOCM_CTS) mask |= events & eventBit(evCTS);
                if (changed & TIOCM_DSR) mask |= events & eventBit(evDSR);
                // Ring is reported when the signal drops, whereas CTS, DSR and carrier report both
                // edges.
                if ((changed & TIOCM_RNG) && !(bits & TIOCM_RNG)) mask |= events & eventBit(evRing);
                if (changed & TIOCM_CD) mask |= events & eventBit(evRlsd);
                lastBits = bits;
            } else {
                // A device that stops answering is no longer sampled, and the loop falls back to
                // the longer wait.
                watchModem = false;
            }
        }
        if (mask == 0) continue;
        if (mask & (eventBit(evRxChar) | eventBit(evRxFlag))) pending = true;
        QMetaObject::invokeMethod(this, [this, mask, generation] { dispatch(mask, generation); },
                                  Qt::QueuedConnection);
    }
    ::tcflush(fd, TCIFLUSH);
}

void TComm64::dispatch(TC32EventType mask, unsigned generation) {
    if (generation != generation_.load() || !isOpen()) return;
    const int fd = fd_.load();
    int waiting = 0;
    ::ioctl(fd, FIONREAD, &waiting);
    const int rearm = rearmPipe_[1];
    if (mask & eventBit(evRxChar)) emit rxCharSignal(waiting);
    if (generation != generation_.load()) return;  // a handler closed or reopened the port
    if (mask & eventBit(evRxFlag)) emit rxFlagSignal();
    if (mask & eventBit(evCTS)) {
        // The state is read afresh, so handlers get the line's present level, which may differ
        // from the one that raised the event.
        int bits = 0;
        if (modemBits(bits)) emit ctsSignal((bits & TIOCM_CTS) != 0);
    }
    if (mask & eventBit(evBreak)) emit breakSignal();
    if (mask & eventBit(evDSR)) {
        int bits = 0;
        if (modemBits(bits)) emit dsrSignal((bits & TIOCM_DSR) != 0);
    }
    if (mask & eventBit(evError)) emit errorSignal(1);
    if (mask & eventBit(evRing)) emit ringSignal();
    if (mask & eventBit(evRlsd)) emit rlsdSignal();
    if (mask & eventBit(evTxEmpty)) emit txEmptySignal();
    // After a close or reopen the saved pipe number may belong to something else, so the reader is
    // re-armed only within the same session.
    if (generation != generation_.load()) return;
    lastEvents_ = mask;
    if (mask & (eventBit(evRxChar) | eventBit(evRxFlag))) poke(rearm);
}

// Returns count when complete, fewer bytes when the line falls silent or time runs out, and -1
// when nothing came. Asked for 10 with 4 received, it returns 4 about 250 ms after the last byte;
// with none it gives -1 after 2000 ms.
int TComm64::read(std::uint8_t* buffer, int count) {
    if (count <= 0) return 0;
    std::shared_lock lock(fdLock_);
    const int fd = fd_.load();
    if (fd < 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kIoTimeoutMs);
    int got = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer + got, static_cast<std::size_t>(count - got));
        if (n > 0) {
            got += static_cast<int>(n);
            if (got == count) return got;
            continue;
        }
        // With VMIN 0 a result of 0 means no data yet, so it goes on to the wait just as EAGAIN
        // does.
        if (n < 0 && errno != EAGAIN && errno != EINTR) return got > 0 ? got : -1;
        const int left = remainingMs(deadline);
        if (left == 0) return got > 0 ? got : -1;
        pollfd p{fd, POLLIN, 0};
        const int r = ::poll(&p, 1, got > 0 ? std::min(kReadIntervalMs, left) : left);
        if (r == 0 && got > 0) return got;  // interval time-out
        if (r < 0 && errno != EINTR) return got > 0 ? got : -1;
        // The port woke the poll with error or hang-up flags alone, so waiting longer would bring
        // nothing.
        if (r > 0 && !(p.revents & POLLIN)) return got > 0 ? got : -1;
    }
}

// Repeats partial writes until the driver has taken everything or 2000 ms have passed, then
// returns what was accepted, or -1 for nothing. A full count means queued in the driver, not yet
// sent on the wire.
int TComm64::write(const std::uint8_t* bytes, int count) {
    if (count <= 0) return 0;
    std::shared_lock lock(fdLock_);
    const int fd = fd_.load();
    if (fd < 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kIoTimeoutMs);
    int done = 0;
    while (done < count) {
        const ssize_t n = ::write(fd, bytes + done, static_cast<std::size_t>(count - done));
        if (n > 0) {
            done += static_cast<int>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) return done > 0 ? done : -1;
        const int left = remainingMs(deadline);
        if (left == 0) return done > 0 ? done : -1;
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, left) < 0 && errno != EINTR) return done > 0 ? done : -1;
    }
    return done;
}

// Discards received bytes that nobody has read; the shared lock keeps close() from releasing the
// descriptor meanwhile.
void TComm64::purgeInput() {
    std::shared_lock lock(fdLock_);
    if (fd_.load() >= 0) ::tcflush(fd_.load(), TCIFLUSH);
}

// Level 1 raises the line and any other value drops it. The request changes just the given bit, so
// RTS keeps its state; setRTS() does the same for its own line.
bool TComm64::setDTR(int level) {
    std::shared_lock lock(fdLock_);
    int bit = TIOCM_DTR;
    return fd_.load() >= 0 && ::ioctl(fd_.load(), level == 1 ? TIOCMBIS : TIOCMBIC, &bit) == 0;
}

bool TComm64::setRTS(int level) {
    std::shared_lock lock(fdLock_);
    int bit = TIOCM_RTS;
    return fd_.load() >= 0 && ::ioctl(fd_.load(), level == 1 ? TIOCMBIS : TIOCMBIC, &bit) == 0;
}

// False covers an inactive line as well as a failed query; ctsStatus() tells the two apart.
bool TComm64::ctsState() {
    int bits = 0;
    return modemBits(bits) && (bits & TIOCM_CTS);
}

}  // namespace varnika

namespace varnika {

// Gives 1 or 0 for the line and -1 when it cannot be queried, for example on a closed port.
int TComm64::ctsStatus() {
    int bits = 0;
    if (!modemBits(bits)) return -1;
    return (bits & TIOCM_CTS) ? 1 : 0;
}

}  // namespace varnika

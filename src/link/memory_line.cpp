/*
 * Simulates a serial port with two byte buffers and a log of events. Bytes from deliver() collect
 * in one buffer until read() takes them, and write() collects its bytes in the other for the
 * device side to inspect or wait for. One mutex guards both buffers and the log, since the two
 * sides may run on different threads. Closing keeps the buffers, so undelivered input survives a
 * reopen.
 */
#include "link/memory_line.h"

#include <QMetaObject>

#include <chrono>

namespace varnika {

bool MemoryLine::open() {
    // Opening an open line closes it first, so the log shows "close" before the new "open".
    if (open_) close();
    if (!available_) return false;
    open_ = true;
    note(QStringLiteral("open"));
    return true;
}

void MemoryLine::close() {
    if (!open_) return;
    open_ = false;
    note(QStringLiteral("close"));
}

bool MemoryLine::setBaudRateIndex(int index) {
    // An index out of range is refused and the former setting stays; the other setters work alike.
    if (index < 0 || index > 12) return false;
    baud_ = index;
    return true;
}

bool MemoryLine::setParityIndex(int index) {
    if (index < 0 || index > 4) return false;
    parity_ = index;
    return true;
}

bool MemoryLine::setStopbitsIndex(int index) {
    if (index < 0 || index > 2) return false;
    stopbits_ = index;
    return true;
}

bool MemoryLine::setDatabitsIndex(int index) {
    if (index < 0 || index > 4) return false;
    databits_ = index;
    return true;
}

int MemoryLine::read(std::uint8_t* buffer, int count) {
    std::lock_guard g(lock_);
    if (!open_ || count <= 0) return -1;
    const int n = std::min<int>(count, static_cast<int>(inbound_.size()));
    // An empty buffer gives -1 at once, the same as a closed line; read never waits for bytes.
    if (n == 0) return -1;
    std::copy_n(inbound_.constData(), n, reinterpret_cast<char*>(buffer));
    inbound_.remove(0, n);
    return n;
}

int MemoryLine::write(const std::uint8_t* bytes, int count) {
    if (!open_) return -1;
    const QByteArray chunk(reinterpret_cast<const char*>(bytes), count);
    {
        // The lock ends before the callback runs, because onWrite may answer through deliver(),
        // which takes the same non-recursive mutex.
        std::lock_guard g(lock_);
        written_ += chunk;
        events_.append(QStringLiteral("write:") + QString::fromLatin1(chunk.toHex()));
    }
    writtenCv_.notify_all();
    if (onWrite) onWrite(chunk);
    return count;
}

void MemoryLine::purgeInput() {
    std::lock_guard g(lock_);
    inbound_.clear();
    events_.append(QStringLiteral("purge"));
}

bool MemoryLine::setDTR(int level) {
    // The change is logged even on a closed line; only the result tells whether it was open.
    note(level == 1 ? QStringLiteral("DTR1") : QStringLiteral("DTR0"));
    return open_;
}

bool MemoryLine::setRTS(int level) {
    note(level == 1 ? QStringLiteral("RTS1") : QStringLiteral("RTS0"));
    return open_;
}

bool MemoryLine::ctsState() { return open_ && cts_; }

void MemoryLine::deliver(const QByteArray& bytes) {
    {
        std::lock_guard g(lock_);
        inbound_ += bytes;
    }
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Counts when the event runs, not when it was queued. After two deliveries of 4 bytes
            // the first event may report 8, and if those are read the second emits nothing.
            int waiting = 0;
            {
                std::lock_guard g(lock_);
                waiting = static_cast<int>(inbound_.size());
            }
            if (open_ && waiting > 0) emit rxCharSignal(waiting);
        },
        Qt::QueuedConnection);
}

QByteArray MemoryLine::written() const {
    std::lock_guard g(lock_);
    return written_;
}

QByteArray MemoryLine::takeWritten() {
    std::lock_guard g(lock_);
    QByteArray w = written_;
    written_.clear();
    return w;
}

bool MemoryLine::waitForWritten(int bytes, int timeoutMs) const {
    std::unique_lock g(lock_);
    // Counts the bytes gathered since the last takeWritten(), not those written after this call;
    // false means the time ran out first.
    return writtenCv_.wait_for(g, std::chrono::milliseconds(timeoutMs),
                               [&] { return written_.size() >= bytes; });
}

void MemoryLine::setCts(bool on, bool signal) {
    cts_ = on;
    if (signal && open_) emit ctsSignal(on);
}

QStringList MemoryLine::events() const {
    std::lock_guard g(lock_);
    return events_;
}

void MemoryLine::note(const QString& event) {
    std::lock_guard g(lock_);
    events_.append(event);
}

}  // namespace varnika

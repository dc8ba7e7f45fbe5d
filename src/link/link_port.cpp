/*
 * Carries frames to the line through a locked queue and one worker thread, and brings received
 * bytes into the ring. SendFrame() queues a frame and wakes the worker, which waits, writes and
 * posts the result back to the owner's thread as signals. lock_ covers the queue, the in-flight
 * count, the stop flag and the sleeper, while sleeps and line calls run outside it so that callers
 * are not held up.
 */
#include "link/link_port.h"

#include "link/async64.h"

#include <QMetaObject>
#include <QThread>

#include <chrono>

namespace varnika {

LinkPort::LinkPort(SerialLine* line, QObject* parent)
    : QObject(parent), line_(line) {
    setSleeper({});
    if (auto* comm = qobject_cast<TComm64*>(line_)) {
        comm->setMonitorEvents(eventBit(evCTS) | eventBit(evRxChar) | eventBit(evRxFlag));
        comm->setReadBufferSize(1024);
        comm->setWriteBufferSize(1024);
    }
    connect(line_, &SerialLine::rxCharSignal, this, &LinkPort::bytesWaiting);
    connect(line_, &SerialLine::ctsSignal, this, [this](bool on) {
        cts_ = on;
        emit ctsChanged(on);
    });
    // Started last, because the thread uses the sleeper and the line as soon as a frame arrives.
    thread_ = std::thread(&LinkPort::threadBody, this);
}

LinkPort::~LinkPort() {
    {
        std::lock_guard g(lock_);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void LinkPort::setSleeper(std::function<void(int)> sleeper) {
    if (!sleeper) sleeper = [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };
    std::lock_guard g(lock_);
    sleeper_ = std::move(sleeper);
}

void LinkPort::SendFrame(const std::uint8_t* bytes, int count) {
    if (count <= 0) return;
    // Bytes past 32767 are cut off, not sent as a second frame.
    SendFrame(QByteArray(reinterpret_cast<const char*>(bytes), std::min(count, kMaxFrame)));
}

void LinkPort::SendFrame(const QByteArray& frame) {
    if (frame.isEmpty()) return;
    {
        std::lock_guard g(lock_);
        queue_.push_back(frame.left(kMaxFrame));
    }
    wake_.notify_one();
}

int LinkPort::pendingFrames() const {
    std::lock_guard g(lock_);
    // The frame being written has left the queue, so it is added here until its pass is over.
    return static_cast<int>(queue_.size()) + inFlight_;
}

bool LinkPort::waitUntilSent(int timeoutMs) const {
    std::unique_lock g(lock_);
    return sent_.wait_for(g, std::chrono::milliseconds(timeoutMs), [&] { return queue_.empty() && inFlight_ == 0; });
}

void LinkPort::threadBody() {
    for (;;) {
        QByteArray frame;
        std::function<void(int)> sleep;
        {
            std::unique_lock g(lock_);
            wake_.wait(g, [&] { return stop_ || !queue_.empty(); });
            // Stop is tested before the queue, so frames still waiting at destruction are
            // discarded.
            if (stop_) return;
            frame = std::move(queue_.front());
            queue_.pop_front();
            // Set under the same lock as the pop; otherwise waitUntilSent() could see an empty
            // queue and return while this frame is still unwritten.
            inFlight_ = 1;
            sleep = sleeper_;
        }
        bool written = false;
        const bool open = line_->isOpen();
        if (open) {
            // A frame waits 50 ms, or 350 ms with the modem delay on. On a closed line it is
            // dropped without waiting, and only sendPassDone() follows.
            if (modemDelay_) sleep(kModemExtraDelayMs);
            sleep(kFrameDelayMs);
            written = line_->write(reinterpret_cast<const std::uint8_t*>(frame.constData()),
                                   static_cast<int>(frame.size())) == frame.size();
        }
        // Posted before the in-flight count is cleared, so when waitUntilSent() returns, these
        // signals may still be queued in the owner's event loop.
        QMetaObject::invokeMethod(
            this,
            [this, frame, written, open] {
                if (open) emit frameSent(frame, written);
                emit sendPassDone();
            },
            Qt::QueuedConnection);
        {
            std::lock_guard g(lock_);
            inFlight_ = 0;
        }
        sent_.notify_all();
    }
}

QByteArray LinkPort::readIntoRing(int count) {
    if (count <= 0 || !line_->isOpen()) return {};
    QByteArray buf(count, '\0');
    const int n = line_->read(reinterpret_cast<std::uint8_t*>(buf.data()), count);
    if (n <= 0) return {};
    // A short read is cut to what arrived, which keeps the zero padding out of the ring.
    buf.truncate(n);
    const int dropped = ring_.append(buf);
    if (dropped > 0) emit ringOverrun(dropped);
    return buf;
}

bool LinkPort::SetLinkParity(int index) { return line_->isOpen() && line_->setParityIndex(index); }

bool LinkPort::SetLinkBaud(int index) { return line_->isOpen() && line_->setBaudRateIndex(index); }

// Blocks the caller for about 600 ms with the real sleeper, and writes past the queue, so frames
// still waiting there are not sent first.
void LinkPort::HangUp() {
    if (!line_->isOpen()) return;
    std::function<void(int)> sleep;
    {
        std::lock_guard g(lock_);
        sleep = sleeper_;
    }
    static const std::uint8_t ath[] = {'A', 'T', 'H', '\r'};
    line_->write(ath, 4);
    sleep(100);
    line_->setDTR(0);
    sleep(500);
    line_->setDTR(1);
    // Purging last discards what the line received during the hang-up; bytes already in the ring
    // stay.
    line_->purgeInput();
}

}  // namespace varnika

#pragma once
// LinkPort: the one link that carries every byte to and from a device. A link
// thread writes the frames handed to SendFrame, in order, each after a 50 ms
// delay (300 ms more while waiting on a modem connection); received bytes go
// into the receive ring on the owner's (user-interface) thread.

#include <QByteArray>
#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "link/receive_ring.h"
#include "link/serial_line.h"

namespace varnika {

class LinkPort : public QObject {
    Q_OBJECT
public:
    static constexpr int kFrameDelayMs = 50;
    static constexpr int kModemExtraDelayMs = 300;
    static constexpr int kMaxFrame = 32767;

    // The line is not owned; it must outlive the LinkPort. Its receive and CTS
    // events are handled here.
    explicit LinkPort(SerialLine* line, QObject* parent = nullptr);
    ~LinkPort() override;

    SerialLine& line() { return *line_; }
    const SerialLine& line() const { return *line_; }

    // Sleeps of the link thread and of HangUp (ms); tests replace it, empty restores real sleeping.
    void setSleeper(std::function<void(int)> sleeper);
    // Whether the next frames wait the extra modem delay (read on the link thread).
    void setModemDelay(bool on) { modemDelay_ = on; }

    void SendFrame(const std::uint8_t* bytes, int count);
    void SendFrame(const QByteArray& frame);
    // Frames handed over but not yet written.
    int pendingFrames() const;
    // Waits (without running the event loop) until every handed frame has been written.
    bool waitUntilSent(int timeoutMs) const;

    ReceiveRing& ring() { return ring_; }
    const ReceiveRing& ring() const { return ring_; }
    int RxCount() const { return ring_.RxCount(); }
    std::uint8_t RxByteAt(int k) const { return ring_.RxByteAt(k); }
    bool RxTake(std::uint8_t* d, int n) { return ring_.RxTake(d, n); }
    bool RxCopy(std::uint8_t* d, int n) const { return ring_.RxCopy(d, n); }
    int RxFind(QByteArrayView p) const { return ring_.RxFind(p); }
    int RxFindOffset(QByteArrayView p) const { return ring_.RxFindOffset(p); }
    void RxSkip(int n) { ring_.RxSkip(n); }
    void RxFlush() { ring_.RxFlush(); }

    bool SetLinkParity(int index);
    bool SetLinkBaud(int index);
    // "ATH\r" written directly, 100 ms, DTR low, 500 ms, DTR high, input purged.
    void HangUp();

    // Last known CTS state; set to 1 whenever a port is opened.
    bool ctsFlag() const { return cts_; }
    void setCtsFlag(bool on) { cts_ = on; }

    // Reads `count` waiting bytes from the line into the ring; returns what was read.
    QByteArray readIntoRing(int count);

signals:
    // On the owner's thread: a frame has been written (or failed to be).
    void frameSent(const QByteArray& frame, bool written);
    // On the owner's thread: after every link-thread pass (frame written or dropped).
    void sendPassDone();
    // On the owner's thread: bytes waiting on the line (the receive event).
    void bytesWaiting(int count);
    void ctsChanged(bool on);
    // Bytes dropped because the ring was full.
    void ringOverrun(int dropped);

private:
    void threadBody();

    SerialLine* line_;
    ReceiveRing ring_;
    bool cts_ = true;
    std::atomic<bool> modemDelay_{false};
    std::function<void(int)> sleeper_;
    mutable std::mutex lock_;
    mutable std::condition_variable wake_;
    mutable std::condition_variable sent_;
    std::deque<QByteArray> queue_;
    int inFlight_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace varnika

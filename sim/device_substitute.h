#pragma once
// Base of the in-process device substitutes: a pseudo-terminal endpoint, a
// thread that reads requests and sends replies, and fault injection.

#include <QByteArray>
#include <QList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "sim/pty_endpoint.h"

namespace varnika::sim {

// Faults applied to the next replies; counters count down as they are used.
struct FaultPlan {
    QByteArray noise;          // bytes sent in front of every reply
    int silentReplies = 0;     // replies not sent at all
    int corruptReplies = 0;    // replies sent with their last (check) byte inverted
    int ngReplies = 0;         // requests answered negatively (the device says how)
    int closeAfterBytes = -1;  // during the next reply: close the device side after this many bytes
    int shortReplies = 0;      // replies cut to their first half (the rest never comes)
    int cleanReplies = 0;      // replies sent clean before the faults above begin (not the line speed)
    int lineSpeed = 0;         // the device's own bit rate (0: whatever the terminal is set to); while the
                               // terminal is set otherwise, requests are heard as garbage and go unanswered
    bool corruptMoves = false;  // the damaged byte moves one place back with every damaged reply (within the
                                // reply's second half): no two replies are damaged alike
};

class DeviceSubstitute {
public:
    explicit DeviceSubstitute(int bitRate);
    virtual ~DeviceSubstitute();
    DeviceSubstitute(const DeviceSubstitute&) = delete;
    DeviceSubstitute& operator=(const DeviceSubstitute&) = delete;

    QString path() const { return pty_.path(); }
    bool ready() const { return pty_.isOpen(); }
    PtyEndpoint& endpoint() { return pty_; }

    void start();
    void stop();

    void setFaults(const FaultPlan& plan);
    FaultPlan faults() const;
    // Sends raw bytes from the device side (paced), between requests.
    void inject(const QByteArray& bytes);
    // Closes the device side now.
    void hangUp();

    // Every request the device recognised, in order (as received, before any unscrambling).
    QList<QByteArray> requests() const;
    bool waitForRequests(int count, int timeoutMs) const;
    // Replies fully sent so far.
    int repliesSent() const { return repliesSent_; }

protected:
    // Called on the device thread with all unconsumed input; consume what you use.
    virtual void onInput(QByteArray& input) = 0;
    // Called on the device thread after every wait for input (at least every
    // 100 ms), for devices that speak unasked.
    virtual void onTick() {}
    // Sends bytes paced, without the faults of the plan (not counted as a reply).
    bool send(const QByteArray& bytes);
    void recordRequest(const QByteArray& request);
    // Sends a reply with the faults of the plan applied.
    void reply(const QByteArray& bytes);
    // Takes one NG fault if there is one.
    bool takeNgFault();
    bool stopping() const { return stop_; }
    // False while the plan's lineSpeed differs from the terminal's speed.
    bool speedHeard() const;

private:
    void run();

    PtyEndpoint pty_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    int wake_[2] = {-1, -1};
    mutable std::mutex lock_;
    mutable std::condition_variable requestCv_;
    FaultPlan faults_;
    std::deque<QByteArray> injections_;
    QList<QByteArray> requests_;
    std::atomic<int> repliesSent_{0};
    int corrupted_ = 0;  // replies damaged so far (under lock_)
};

}  // namespace varnika::sim

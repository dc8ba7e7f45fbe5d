#pragma once
// The hostile-line matrix's rig: one exchange on the program's own link
// against its device substitute, with the faults of the matrix.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "link/async64.h"
#include "link/exchange.h"
#include "link/modem_log.h"
#include "paneldata/panel_data_set.h"
#include "sim/device_substitute.h"

namespace varnika::test::hostile {

enum class Fault { Silence, Noise, Corrupt, Ng, Short, Closing, WrongSpeed };
constexpr Fault kFaults[] = {Fault::Silence, Fault::Noise,   Fault::Corrupt,   Fault::Ng,
                             Fault::Short,   Fault::Closing, Fault::WrongSpeed};

inline std::string name(Fault f) {
    switch (f) {
        case Fault::Silence: return "silence";
        case Fault::Noise: return "noise";
        case Fault::Corrupt: return "corrupted_check";
        case Fault::Ng: return "ng";
        case Fault::Short: return "short_reply";
        case Fault::Closing: return "closing_mid_reply";
        case Fault::WrongSpeed: return "wrong_speed";
    }
    return "";
}

// A fault that goes on for the rest of the run, after `clean` good replies.
inline sim::FaultPlan planFor(Fault f, int clean, int deviceSpeed, const QByteArray& noise) {
    constexpr int kAlways = 1000000;
    sim::FaultPlan p;
    p.cleanReplies = clean;
    switch (f) {
        case Fault::Silence: p.silentReplies = kAlways; break;
        case Fault::Noise: p.noise = noise; break;
        case Fault::Corrupt: p.corruptReplies = kAlways; break;
        case Fault::Ng: p.ngReplies = kAlways; break;
        case Fault::Short: p.shortReplies = kAlways; break;
        case Fault::Closing: p.closeAfterBytes = 3; break;
        case Fault::WrongSpeed: p.cleanReplies = 0; p.lineSpeed = deviceSpeed; break;
    }
    return p;
}

inline QByteArray bytesOf(std::span<const std::uint8_t> s) {
    return QByteArray(reinterpret_cast<const char*>(s.data()), static_cast<qsizetype>(s.size()));
}

// Every `block`-byte block of `now` is as it was or as `other` has it.
inline void expectBlocksFrom(const QByteArray& now, const QByteArray& before, const QByteArray& other, int block,
                             const char* what) {
    ASSERT_EQ(now.size(), before.size()) << what;
    for (int at = 0; at < now.size(); at += block) {
        const QByteArray b = now.mid(at, block);
        EXPECT_TRUE(b == before.mid(at, block) || b == other.mid(at, block)) << what << " at " << at;
    }
}

class Rig {
public:
    // A run that repeats without limit is stopped by the user once the device has
    // seen this many requests since the start (well past any error limit), or after
    // ticksBeforeStop() quiet intervals, or stopAfterMs().
    static constexpr int kRequestsSeen = 24;

    virtual ~Rig() = default;

    // A healthy device and the program's link open on it.
    virtual void open() = 0;
    // Data the run starts from (a write's edits) and what the checks compare with.
    virtual void prepare() {}
    virtual sim::DeviceSubstitute& device() = 0;
    virtual void setFaults(const sim::FaultPlan& plan) {
        plan_ = plan;
        device().setFaults(plan);
    }
    // Good replies before a fault begins, and the device's speed for "wrong speed".
    virtual int cleanReplies() const { return 1; }
    virtual int wrongSpeed() const { return 9600; }
    // Bytes in front of every reply: frame starts, terminators, a lone check byte.
    virtual QByteArray noise() const { return QByteArray::fromHex("00ff55a5fe0d0a2440"); }

    virtual bool start() = 0;
    // A fresh read of the device (the port test).
    virtual bool startCheckRead() = 0;
    virtual QString doneText() const = 0;
    virtual QString shownText() const {
        return results.isEmpty() || results.last() == Outcome::Done ? pending.information() : pending.error();
    }
    virtual bool busy() const = 0;
    virtual void checkData(bool done) = 0;
    // The faults gone; a new device on the same link when the old one closed.
    virtual void heal(bool newDevice) = 0;
    virtual void checkReadBack() = 0;

    // Runs until the exchange ends. A line quiet for a while is one interval of
    // the device's time-out (tick()). A run that goes on by design (`runsOn`) is
    // stopped by the user (stop()) after kRequestsSeen requests; any other after
    // 60 quiet intervals.
    std::optional<Outcome> runToEnd(bool runsOn) {
        results.clear();
        pending.clear();
        const int first = requestCount();
        const auto ended = [this] { return !results.isEmpty(); };
        const bool end = runsOn ? runUntil([&] { return ended() || requestCount() - first >= kRequestsSeen; }, ticksBeforeStop(),
                                           stopAfterMs()) &&
                                      ended()
                                : runUntil(ended, 60, 30000);
        if (!end) {
            stop();
            if (!runUntil(ended, 0)) return std::nullopt;
        }
        settle();
        return results.first();
    }
    // Runs until `done`, with a tick whenever the line has been quiet; false after `maxTicks` ticks.
    bool runUntil(const std::function<bool()>& done, int maxTicks, int maxMs = 30000) {
        int ticks = 0;
        QElapsedTimer total, quiet;
        total.start();
        quiet.start();
        long long seen = -1;
        while (!done()) {
            if (total.elapsed() > maxMs) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            onLoop();
            const long long now = traffic();
            if (now != seen) {
                seen = now;
                quiet.restart();
            } else if (quiet.elapsed() > quietMs()) {
                if (++ticks > maxTicks) return false;
                tick();
                quiet.restart();
            }
        }
        return true;
    }
    std::string trail() const {
        const QStringList lines = log.lines();
        return lines.mid(std::max<qsizetype>(0, lines.size() - 25)).join(QLatin1Char('\n')).toStdString();
    }

protected:
    virtual void tick() = 0;
    virtual void stop() = 0;
    // Every pass of the run loop: what a user or a window timer does meanwhile.
    virtual void onLoop() {}
    virtual int quietMs() const { return 60; }
    // Quiet intervals a run that goes on by design is given before the user stops it.
    virtual int ticksBeforeStop() const { return 8; }
    virtual int stopAfterMs() const { return 3000; }
    // Requests the device has recognised so far.
    virtual int requestCount() { return static_cast<int>(device().requests().size()); }
    virtual long long traffic() { return requestCount() * 1000LL + device().repliesSent(); }
    // Lets what is still on its way arrive (late replies must not change anything).
    void settle(int ms = 30) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    TComm64 port;
    DeveloperLog log;
    mutable PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    PanelDataSet data;
    QList<Outcome> results;
    sim::FaultPlan plan_;
};

}  // namespace varnika::test::hostile

/*
 * Drives the response timer of a link by hand and checks what a tick does in the different link
 * states. A tick goes first to the suppression check, the routes or the connection-end callback,
 * and otherwise repeats the request of the current state, counting towards a limit of six or not.
 * The fixture counts calls of the repeat handler, and the logs, the pending messages and the
 * status show the rest. The last test lets the link thread send a frame and checks when the timer
 * starts.
 */
#include <QElapsedTimer>

#include "link/link_state.h"
#include "link_fixture.h"

using namespace varnika;
using namespace varnika::test;

namespace {

class ResponseTimeouts : public MemoryLinkFixture {
protected:
    // Enters the state, counts its repeats and starts the timer with a cleared retry counter;
    // `repeats` itself is not reset, so tests that compare it do that themselves.
    void startExchange(int state) {
        link->setLinkState(state);
        link->setRepeatHandler(state, [this] { ++repeats; });
        link->RestartTimeout();
    }
    void expire(int times) {
        for (int i = 0; i < times; ++i) link->timer().expire();
    }
    QStringList timeoutLines() const { return log.lines().filter(QStringLiteral("Rs Timeout")); }
    int repeats = 0;
};

}  // namespace

TEST_F(ResponseTimeouts, SixCountedTimeoutsGiveUpWithTheMessage) {
    const struct {
        int state;
        int after;
    } cases[] = {{linkstate::Read, linkstate::Stop},
                 {linkstate::Write, linkstate::Stop},
                 {linkstate::Modem, linkstate::Modem},
                 {linkstate::ModemRead, linkstate::Modem},
                 {linkstate::ModemWrite, linkstate::Modem}};
    for (const auto& c : cases) {
        repeats = 0;
        log.clear();
        modemLog.clear();
        pending.clear();
        startExchange(c.state);
        expire(5);
        EXPECT_EQ(repeats, 5) << c.state;
        EXPECT_TRUE(pending.error().isEmpty());
        // The sixth timeout gives up instead of repeating, so `repeats` stays at 5 while the log
        // gets a sixth line, cnt=5.
        expire(1);
        EXPECT_EQ(repeats, 5);
        EXPECT_EQ(link->linkState(), c.after) << c.state;
        EXPECT_FALSE(link->timer().enabled());
        EXPECT_EQ(link->retryCounter(), 0);
        EXPECT_EQ(pending.error(), QStringLiteral("Centrala alarmowa nie odpowiada."));
        const QStringList lines = timeoutLines();
        ASSERT_EQ(lines.size(), 6);
        EXPECT_EQ(lines.first(), QStringLiteral("Rs Timeout, cnt=0 ") + linkStateName(c.state));
        EXPECT_EQ(lines.last(), QStringLiteral("Rs Timeout, cnt=5 ") + linkStateName(c.state));
        // Connection states note the missing answer for the five repeats but not for the tick that
        // gives up.
        const int noAnswer = modemLog.lines().count(QStringLiteral("Brak odpowiedzi."));
        EXPECT_EQ(noAnswer, linkstate::isConnectionState(c.state) ? 5 : 0) << c.state;
    }
}

TEST_F(ResponseTimeouts, CtsOffDoesNotCountOutsideKinds4To73) {
    // Kind 3 lies just below the range and 6 inside it: with CTS off, 6 still counts its timeouts
    // and 3 does not.
    const struct {
        int kind;
        bool cts;
        bool counts;
    } cases[] = {{80, false, false}, {80, true, true}, {100, false, false}, {6, false, true}, {3, false, false}};
    for (const auto& c : cases) {
        link->setPanelKind(c.kind);
        line.setCts(c.cts);
        startExchange(linkstate::Read);
        // Three ticks stay below the limit of six, so the counter can be read before giving up
        // would reset it.
        expire(3);
        EXPECT_EQ(link->retryCounter(), c.counts ? 3 : 0) << c.kind << " cts " << c.cts;
        EXPECT_EQ(link->linkState(), linkstate::Read);
    }
    // A line without readable modem status keeps the CTS flag of the opening (set).
    link->setPanelKind(80);
    line.setCts(false);
    link->port().setCtsFlag(true);
    // With the line closed its CTS state cannot be read, so the flag set above decides and the
    // timeout counts.
    line.close();
    startExchange(linkstate::Read);
    expire(1);
    EXPECT_EQ(link->retryCounter(), 1);
}

TEST_F(ResponseTimeouts, PollingNeverGivesUpAndIdleStatesStopTheTimer) {
    for (int state : {linkstate::Online, linkstate::ModemOnline}) {
        repeats = 0;
        startExchange(state);
        // Twenty ticks are well past the six that end a counted exchange.
        expire(20);
        EXPECT_EQ(repeats, 20);
        EXPECT_EQ(link->linkState(), state);
        EXPECT_TRUE(pending.error().isEmpty());
    }
    for (int state : {linkstate::Stop, linkstate::ModemReady, linkstate::LocalServiceStart}) {
        startExchange(state);
        expire(1);
        EXPECT_FALSE(link->timer().enabled()) << state;
        // Still the 20 of the last polling state: none of the idle states called its repeat
        // handler.
        EXPECT_EQ(repeats, 20);
    }
}

TEST_F(ResponseTimeouts, WindowsAndConnectionEndTakeTheTickFirst) {
    QStringList ticks;
    startExchange(linkstate::Radio);
    ScriptedRoute looker("looker", RouteStage::Dispatcher, 10, &ticks);
    ScriptedRoute window("window", RouteStage::Dispatcher, 20, &ticks);
    window.takesTicks = true;
    {
        const RouteRegistration a = link->addRoute(looker);
        const RouteRegistration b = link->addRoute(window);
        expire(3);
        window.setActive(false);
        expire(1);
    }
    // The looker stands first by rank but does not take ticks, so they pass on to the window.
    EXPECT_EQ(ticks, QStringList(3, QStringLiteral("window tick")));
    EXPECT_EQ(repeats, 1);  // an inactive route leaves the tick to the Link state
    repeats = 0;
    log.clear();

    bool suppressed = true;
    link->setTimerSuppressed([&] { return suppressed; });
    startExchange(linkstate::Read);
    // Eight ticks would have given up a counted exchange; suppressed ones neither repeat nor write
    // a log line.
    expire(8);
    EXPECT_EQ(repeats, 0);
    EXPECT_TRUE(timeoutLines().isEmpty());
    suppressed = false;

    int ends = 0;
    // Returning true marks the tick as handled, which is why the repeat handler set by
    // startExchange is not called.
    link->setConnectionEndRepeat([&] { ++ends; return true; });
    startExchange(linkstate::ModemReady + 2);
    expire(2);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(repeats, 0);
}

TEST_F(ResponseTimeouts, ErrorReplyTickKeepsTheReplyErrorCode) {
    startExchange(linkstate::ModemRead);
    link->setLastReplyError(4);
    // Called with false, as for an error reply, the tick leaves the code 4 in place; the ordinary
    // expiry below clears it.
    link->TmrRsToutTimer(false);
    EXPECT_EQ(link->lastReplyError(), 4);
    link->timer().expire();
    EXPECT_EQ(link->lastReplyError(), 0);
}

TEST_F(ResponseTimeouts, RepeatsShowInTheStatusUntilAReplyOrTheEnd) {
    const LinkStatus& status = link->status();
    int changes = 0;
    QObject::connect(&status, &LinkStatus::changed, [&] { ++changes; });
    startExchange(linkstate::Read);
    EXPECT_TRUE(status.repeatText().isEmpty());
    expire(1);
    // The first sending is attempt 1, so the first timeout announces attempt 2 and the fifth
    // announces 6/6.
    EXPECT_EQ(status.repeatText(), QStringLiteral("Brak odpowiedzi – ponawiam 2/6"));
    EXPECT_GT(changes, 0);
    expire(4);
    EXPECT_EQ(status.repeatText(), QStringLiteral("Brak odpowiedzi – ponawiam 6/6"));
    expire(1);  // gives up
    EXPECT_EQ(status.repeatAttempt(), 0);
    EXPECT_FALSE(pending.error().isEmpty());

    // What ends the notice: a reply (not mere noise), the next request, the end of the exchange.
    const std::function<void()> enders[] = {
        [this] { feed(QByteArray("\x01" "OK.", 4)); },
        [this] { link->RestartTimeout(); },
        [this] { link->StopTimeout(); },
        [this] { link->setLinkState(linkstate::Stop); },
    };
    for (std::size_t i = 0; i < std::size(enders); ++i) {
        startExchange(linkstate::Read);
        expire(2);
        // Two bytes without a start byte are noise and must leave the notice of attempt 3
        // standing.
        feed(QByteArray("\x00\x55", 2));
        EXPECT_EQ(status.repeatAttempt(), 3) << i;
        enders[i]();
        EXPECT_TRUE(status.repeatText().isEmpty()) << i;
        // No state handler consumes the reply fed by the first ender, so it would otherwise stay
        // in front of the next round's noise.
        link->port().RxFlush();
    }

    // Polling repeats for ever and says nothing.
    startExchange(linkstate::Online);
    expire(3);
    EXPECT_EQ(status.repeatAttempt(), 0);
}

// The link thread reports a frame as sent on its own schedule: a reply that
// comes first and ends the exchange must not be followed by a started timer.
TEST_F(ResponseTimeouts, TimerStartsWhenTheFrameLeavesUnlessStoppedMeanwhile) {
    for (bool stoppedFirst : {false, true}) {
        SCOPED_TRACE(stoppedFirst ? "stopped before the frame left" : "running");
        // Stops the timer and discards the bytes of the round before, so that both checks below
        // speak for this round.
        link->StopTimeout();
        line.takeWritten();
        link->setLinkState(linkstate::Modem);
        link->SendFrame("AT\r");
        // The stop comes after the frame is queued but may come before the report that it was
        // sent; that late report must not start the timer again.
        if (stoppedFirst) link->StopTimeout();
        ASSERT_TRUE(line.waitForWritten(3, 1000));
        // The link thread posts its report after the write.
        QElapsedTimer t;
        // Events have to be processed here, since the posted report takes effect only in this
        // thread's event loop. The full 100 ms also give an unwanted late start time to show.
        t.start();
        while (t.elapsed() < 100) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        EXPECT_EQ(link->timer().enabled(), !stoppedFirst);
    }
}

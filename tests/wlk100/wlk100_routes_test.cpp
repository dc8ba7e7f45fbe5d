// The WLK-100 framing on the link: 0xFF 0xFF frames and the signal-level mode
// on hostile lines, and the line settings of kinds 225..239.

#include "devices/wlk100/wlk100_routes.h"
#include "base/panel_kind.h"
#include "link/link_fixture.h"
#include "link/link_state.h"
#include "link/link_test_util.h"
#include "support/wait.h"

using varnika::test::waitFor;

using namespace varnika;
using namespace varnika::test;

namespace {

// Puts both WLK-100 routes on one link and counts what reaches each of them and what falls through
// to the link state handler. Tests switch the routes on with setActive and feed bytes into the
// line.
class Wlk100Link : public MemoryLinkFixture {
protected:
    void SetUp() override {
        // The base class has to run first, because everything below works on its link.
        MemoryLinkFixture::SetUp();
        // Added ahead of the frame route. With both active on kind 225 the signal-level route gets
        // the bytes and the frame handler is not called.
        signalRegistration = link->addRoute(signal);
        frameRegistration = link->addRoute(route);
        link->setPanelKind(225);
        link->setLinkState(linkstate::Read);
        link->setStateHandler(linkstate::Read, [this] {
            // Reached when no route takes the bytes. The flush keeps them from waiting in the ring
            // for the next burst.
            ++stateCalls;
            link->port().RxFlush();
        });
        // Stands in for the window's handler: records what waits and takes one
        // frame (0xFF 0xFF, a length, that many bytes), if complete.
        route.setFrameHandler([this] {
            ReceiveRing& ring = link->port().ring();
            // Stores all unread bytes, not just the frame, so an expected entry can also hold the
            // noise and the start of the next frame behind it.
            frames << ring.unread();
            // Positions in RxByteAt count from 1, so 3 is the length byte. For FF FF 02 41 42 the
            // frame is 3 + 2 = 5 bytes long.
            const int length = 3 + ring.RxByteAt(3);
            if (ring.RxCount() >= length) ring.RxSkip(length);
        });
        signal.setChartHandler([this] { chart += link->port().ring().unread(); });
    }
    QString lastLogLine() const { return log.lines().isEmpty() ? QString() : log.lines().last(); }

    Wlk100SignalRoute signal;
    Wlk100Route route;
    // Members are destroyed in reverse order, so both registrations go before the routes declared
    // above them.
    RouteRegistration signalRegistration;
    RouteRegistration frameRegistration;
    QList<QByteArray> frames;
    QByteArray chart;
    int stateCalls = 0;
};

}  // namespace

TEST_F(Wlk100Link, FramesStartAtAnFfPairWhateverTheLineCarries) {
    route.setActive(true);
    // In the last case the first burst holds a whole frame of 4 bytes, two bytes of noise and FF
    // FF 02. The handler takes the frame, the noise is dropped, and the rest waits until 05 06
    // completes it for a second call.
    const struct {
        const char* what;
        QList<QByteArray> bursts;
        QList<QByteArray> frames;
        QByteArray left;
        const char* log;  // the last "Rx:" line
    } cases[] = {
        {"garbage keeps its last two bytes",
         {bytes({0x10, 0x20, 0x30, 0x40})},
         {},
         bytes({0x30, 0x40}),
         "Rx: 30 40 "},
        {"noise before a frame",
         {bytes({0x10, 0x20, 0xFF, 0xFF, 0x02, 0x41, 0x42})},
         {bytes({0xFF, 0xFF, 0x02, 0x41, 0x42})},
         {},
         "Rx: FF FF 02 41 42 "},
        {"a short frame waits",
         {bytes({0xFF, 0xFF, 0x02, 0x41}), bytes({0x42})},
         {bytes({0xFF, 0xFF, 0x02, 0x41, 0x42})},
         {},
         "Rx: FF FF 02 41 42 "},
        {"a lone 0xFF is noise",
         {bytes({0xFF, 0x10, 0xFF, 0xFF, 0x02, 0x01, 0x0D})},
         {bytes({0xFF, 0xFF, 0x02, 0x01, 0x0D})},
         {},
         "Rx: FF FF 02 01 0D "},
        {"noise between frames",
         {bytes({0xFF, 0xFF, 0x01, 0x41, 0x55, 0x66, 0xFF, 0xFF, 0x02}), bytes({0x05, 0x06})},
         {bytes({0xFF, 0xFF, 0x01, 0x41, 0x55, 0x66, 0xFF, 0xFF, 0x02}),
          bytes({0xFF, 0xFF, 0x02, 0x05, 0x06})},
         {},
         "Rx: FF FF 02 05 06 "},
    };
    for (const auto& c : cases) {
        // The garbage case leaves two bytes in the ring, which would otherwise lead the next
        // case's input.
        link->port().RxFlush();
        frames.clear();
        for (const QByteArray& b : c.bursts) feed(b);
        EXPECT_EQ(frames, c.frames) << c.what;
        EXPECT_EQ(link->port().ring().unread(), c.left) << c.what;
        EXPECT_EQ(lastLogLine(), QString::fromLatin1(c.log)) << c.what;
    }
    EXPECT_EQ(stateCalls, 0);
    EXPECT_TRUE(chart.isEmpty());  // the signal-level mode is off
}

TEST_F(Wlk100Link, SignalLevelModeChartsEveryByteOfKind225) {
    // The same seven bytes go in for each row: 85 10 is noise, FF FF 01 02 a frame and 03 the
    // start of something else. Only the kind and the frame route's state differ.
    const struct {
        int kind;
        bool frames;  // the frame route active as well
        QByteArray chart;
        int frameCalls;
        int stateCalls;
    } cases[] = {
        {225, true, bytes({0x85, 0x10, 0xFF, 0xFF, 0x01, 0x02, 0x03}), 0, 0},
        {225, false, bytes({0x85, 0x10, 0xFF, 0xFF, 0x01, 0x02, 0x03}), 0, 0},
        {230, true, {}, 1, 0},   // another WLK-100 kind: framed, not charted
        {230, false, {}, 0, 1},  // nothing active takes it: the frame path
    };
    signal.setActive(true);
    for (const auto& c : cases) {
        chart.clear();
        frames.clear();
        stateCalls = 0;
        link->setPanelKind(c.kind);
        route.setActive(c.frames);
        feed(bytes({0x85, 0x10, 0xFF, 0xFF, 0x01, 0x02, 0x03}));
        EXPECT_EQ(chart, c.chart) << c.kind;
        EXPECT_EQ(frames.size(), c.frameCalls) << c.kind;
        EXPECT_EQ(stateCalls, c.stateCalls) << c.kind;
        if (!c.chart.isEmpty()) {
            // The chart handler of the fixture only looks at the unread bytes, so it is the route
            // that has to remove them.
            EXPECT_EQ(link->port().RxCount(), 0) << c.kind;
        }
        // On kind 230 the framed row leaves the trailing 03 behind, which must not reach the next
        // row.
        link->port().RxFlush();
    }
}

TEST_F(Wlk100Link, Kinds225To239OpenTheRecordBeingOpenedAt9600WithoutParity) {
    // The rows take both ends of the range and the kinds just outside it, 224 and 240, where speed
    // 4 and parity 1 are expected instead.
    const struct {
        int kind;
        bool modemRecord;
        int speed;  // of the record opened
        int parity;
    } cases[] = {
        {225, false, 5, 0},
        {239, true, 5, 0},  // the modem record when that one is opened
        {224, false, 4, 1},
        {240, false, 4, 1},
    };
    for (const auto& c : cases) {
        link->CloseLink(link->rs232);
        link->setPanelKind(c.kind);
        // A reference, because opening changes the record itself and the checks below read it
        // back.
        PortSettings& record = c.modemRecord ? link->modem : link->rs232;
        // Neither expected speed is 9, so the check proves that opening has set the value.
        record.speed = 9;
        record.parity = 1;
        ASSERT_TRUE(link->OpenLink(record, true));
        EXPECT_EQ(record.speed, c.speed) << c.kind;
        EXPECT_EQ(record.parity, c.parity) << c.kind;
        // The record and the line are compared separately: the settings must be both stored and
        // passed to the port.
        EXPECT_EQ(line.baudRateIndex(), c.speed) << c.kind;
        EXPECT_EQ(line.parityIndex(), c.parity) << c.kind;
        link->modem.open = false;
    }
}

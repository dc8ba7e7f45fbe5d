/*
 * Feeds bytes into a link's receive path and checks what comes out at the far end. A test sets the
 * link state, installs a handler for it, calls feed() and compares what the handler saw with what
 * is left in the ring. Between the two, routes may take the bytes before or after the front of the
 * ring is cleaned, ahead of the state's handler. The tests also cover registrations that end while
 * routes run, and random streams in sixteen link states.
 */
#include <QRandomGenerator>

#include "link/link_state.h"
#include "link_fixture.h"
#include "link_test_util.h"
#include "support/wait.h"

using varnika::test::waitFor;

using namespace varnika;
using namespace varnika::test;

namespace {

class ReceivePath : public MemoryLinkFixture {
protected:
    // Records what the handler of `state` sees and consumes it.
    void recordState(int state) {
        link->setLinkState(state);
        link->setStateHandler(state, [this] {
            // One call adds one entry, so the size of the list counts the dispatches. The flush
            // keeps a frame from being recorded twice.
            seen.append(link->port().ring().unread());
            link->port().RxFlush();
        });
    }
    QList<QByteArray> seen;
};

}  // namespace

TEST_F(ReceivePath, NoiseBeforeATextReplyIsDropped) {
    recordState(linkstate::Read);
    feed(QByteArray("\x00\x55", 2) + "\x01OK.PCF0\r");
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen.first(), QByteArray("\x01OK.PCF0\r"));
}

TEST_F(ReceivePath, ServiceReplyKeepsOneStartByteInCleanedStates) {
    for (int state : {9, 10, 11, 12, 13, 15}) {
        // The list is shared by the rounds of the loop and must be empty before the next state is
        // tried.
        seen.clear();
        recordState(state);
        // Eight bytes go in and five come out: 0x55 is dropped and the three start bytes shrink to
        // one.
        feed(QByteArray("\x55\x01\x01\x01OKY\x12", 8));
        ASSERT_EQ(seen.size(), 1) << state;
        EXPECT_EQ(seen.first(), QByteArray("\x01OKY\x12")) << state;
    }
}

TEST_F(ReceivePath, ModemTextIsNotCutInModemCommandState) {
    recordState(linkstate::Modem);
    feed("\r\nOK\r\n");
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen.first(), QByteArray("\r\nOK\r\n"));
    // The same text in another state loses everything before a start byte.
    seen.clear();
    recordState(linkstate::Read);
    feed("OK\rxyz");
    ASSERT_EQ(seen.size(), 1);
    // The carriage return counts as a start byte here, so just the two letters before it are cut.
    EXPECT_EQ(seen.first(), QByteArray("\rxyz"));
}

TEST_F(ReceivePath, DispatchWaitsForMoreThanTwoBytesAndDropsOneWithoutHandler) {
    recordState(linkstate::Read);
    // Two bytes are not enough for a dispatch; the third one triggers it with all three in the
    // ring.
    feed("\x01O");
    EXPECT_TRUE(seen.isEmpty());
    feed("K");
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen.first(), QByteArray("\x01OK"));

    link->setLinkState(linkstate::EventErase);  // no handler
    feed("\x01\x01\x01\x01");
    // Four bytes less the one dropped leave three: a frame nobody takes loses one byte in the
    // dispatch.
    EXPECT_EQ(link->port().RxCount(), 3);
}

TEST_F(ReceivePath, RoutesRunByStageAndRankBeforeTheLinkState) {
    QStringList calls;
    link->setLinkState(linkstate::Read);
    link->setStateHandler(linkstate::Read, [&] { calls << "state"; link->port().RxFlush(); });
    // Routes that take the frame must also empty the ring, or the next feed would append to the
    // old frame.
    const auto flush = [](SerialLink& l) { l.port().RxFlush(); };
    // Registered out of order; equal ranks keep their registration order.
    ScriptedRoute radio("radio", RouteStage::Dispatcher, 20, &calls);
    ScriptedRoute wizard("wizard", RouteStage::Dispatcher, 10, &calls);
    ScriptedRoute peek("peek", RouteStage::BeforeCleaning, 40, &calls);
    ScriptedRoute second("second", RouteStage::Dispatcher, 10, &calls);
    ScriptedRoute idle("idle", RouteStage::BeforeCleaning, 5, &calls);
    radio.onTake = wizard.onTake = second.onTake = flush;
    peek.takes = false;  // looks, and lets the frame go on
    idle.setActive(false);
    const RouteRegistration r1 = link->addRoute(radio);
    const RouteRegistration r2 = link->addRoute(wizard);
    const RouteRegistration r3 = link->addRoute(peek);
    RouteRegistration r4 = link->addRoute(second);
    const RouteRegistration r5 = link->addRoute(idle);

    const QByteArray frame("\x01OK.PCF?\r");
    feed(frame);
    wizard.setActive(false);
    EXPECT_FALSE(link->routeActive("wizard"));
    feed(frame);
    r4.reset();
    feed(frame);
    radio.setActive(false);
    feed(frame);
    // Frame by frame: peek looks and passes on, wizard takes; with wizard inactive, second takes;
    // with second's registration gone, radio takes; with radio inactive too, the state handler
    // gets it. The inactive idle route does not appear, in spite of its lower rank.
    EXPECT_EQ(calls, (QStringList{"peek", "wizard", "peek", "second", "peek", "radio", "peek", "state"}));
    EXPECT_TRUE(link->routeActive("peek"));
    EXPECT_FALSE(link->routeActive("second"));  // dropped while active
}

TEST_F(ReceivePath, ARouteTakingRawBytesStopsTheFramePath) {
    QStringList calls;
    recordState(linkstate::Read);
    ScriptedRoute raw("raw", RouteStage::BeforeCleaning, 10, &calls);
    {
        const RouteRegistration reg = link->addRoute(raw);
        feed("\x55\x55\x01OK.PCF0\r");
        EXPECT_TRUE(seen.isEmpty());
        // The route has no onTake, so it claims the bytes and leaves them in the ring, where both
        // noise bytes can still be seen.
        EXPECT_EQ(link->port().ring().unread(), QByteArray("\x55\x55\x01OK.PCF0\r"));  // not cleaned
    }
    // The registration is gone with its handle: the bytes reach the state handler cleaned.
    link->port().RxFlush();
    feed("\x55\x01OK.PCF0\r");
    EXPECT_EQ(calls, QStringList{"raw"});
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen.first(), QByteArray("\x01OK.PCF0\r"));
}

TEST_F(ReceivePath, RoutesMayDropRegistrationsWhileTheyRun) {
    QStringList calls;
    recordState(linkstate::Read);
    ScriptedRoute first("first", RouteStage::Dispatcher, 10, &calls);
    ScriptedRoute next("next", RouteStage::Dispatcher, 20, &calls);
    auto own = std::make_unique<RouteRegistration>(link->addRoute(first));
    RouteRegistration other = link->addRoute(next);
    first.takes = false;
    // The running route ends the registration of the route after it and then its own. The link
    // must neither call the dropped route in this pass nor lose the frame, which goes on to the
    // state handler.
    first.onTake = [&](SerialLink&) {
        other.reset();
        own.reset();
    };
    feed("\x01OK.PCF0\r");
    feed("\x01OK.PCF1\r");
    EXPECT_EQ(calls, QStringList{"first"});
    EXPECT_EQ(seen, (QList<QByteArray>{"\x01OK.PCF0\r", "\x01OK.PCF1\r"}));
}

TEST_F(ReceivePath, ARegistrationMayOutliveItsLink) {
    ScriptedRoute route("late", RouteStage::Dispatcher, 10);
    RouteRegistration reg = link->addRoute(route);
    RouteRegistration moved = std::move(reg);
    EXPECT_FALSE(reg.registered());
    EXPECT_TRUE(moved.registered());
    // Destroying the link must also mark the moved handle as unregistered, because the handle is
    // still used afterwards.
    link.reset();
    EXPECT_FALSE(moved.registered());
    moved.reset();  // no link to tell
}

// Arbitrary byte streams in every Link state, with routes on and off and
// handlers that consume in different ways: the path neither crashes nor loops,
// the ring stays consistent and handlers only see cleaned frames.
TEST_F(ReceivePath, ArbitraryStreamsKeepTheRingConsistentInEveryState) {
    // The fixed seed gives the same streams in each run, so a failure can be repeated.
    QRandomGenerator rng(20240611);
    // About a third of the bytes come from this list of start bytes and reply text, so that frame
    // openings turn up often enough.
    const QByteArray interesting("\x01\x01\x01\x0D\xA2\xA4\xB2\xB4\xC2\xC4\xFF$OK.PCF");
    for (int state = 0; state < 16; ++state) {
        link->setLinkState(state);
        int calls = 0;
        link->setStateHandler(state, [&, state] {
            ++calls;
            const ReceiveRing& r = link->port().ring();
            // An ASSERT in the handler leaves the handler, not the test.
            ASSERT_GT(r.RxCount(), 2);
            if (state != linkstate::Modem) {
                const std::uint8_t b = r.RxByteAt(1);
                ASSERT_TRUE(QByteArray("\x01\x0D\xA2\xA4\xB2\xB4\xC2\xC4\xFF", 9).contains(static_cast<char>(b)));
            }
            if (linkstate::isCleanedState(state)) {
                ASSERT_EQ(r.RxByteAt(1), 0x01);
                ASSERT_NE(r.RxByteAt(2), 0x01);
            }
            std::uint8_t buf[300];
            switch (rng.bounded(4)) {
                // Up to 599 bytes may be asked for, more than the ring may hold at that moment.
                case 0: link->port().RxSkip(rng.bounded(600)); break;
                // The length is at most 299 and so fits the buffer of 300.
                case 1: link->port().RxTake(buf, rng.bounded(300)); break;
                case 2: {
                    const int off = link->port().RxFindOffset("\x01OK");
                    // Skipping past the start byte leaves "OK" in front, which gives the next
                    // cleaning something to cut.
                    if (off >= 0) link->port().RxSkip(off + 1);
                    break;
                }
                default: break;  // waits for more
            }
        });
        ScriptedRoute raw("raw", RouteStage::BeforeCleaning, 10);
        raw.onTake = [&](SerialLink& l) { l.port().RxSkip(rng.bounded(5)); };
        for (int burst = 0; burst < 150; ++burst) {
            RouteRegistration reg;
            // In about one burst out of eight a route sees the raw bytes first and skips 0 to 4 of
            // them.
            if (rng.bounded(8) == 0) reg = link->addRoute(raw);
            QByteArray chunk;
            const int n = 1 + rng.bounded(320);
            for (int i = 0; i < n; ++i)
                chunk.append(rng.bounded(3) == 0 ? interesting.at(rng.bounded(interesting.size()))
                                                 : static_cast<char>(rng.bounded(256)));
            feed(chunk);
            reg.reset();
            const ReceiveRing& r = link->port().ring();
            ASSERT_LE(r.RxCount(), ReceiveRing::kCapacity);
            ASSERT_GE(r.readPosition(), 0);
            ASSERT_LT(r.readPosition(), ReceiveRing::kSize);
            ASSERT_LT(r.writePosition(), ReceiveRing::kSize);
        }
        // Without a single handler call the checks inside it would have proved nothing.
        EXPECT_GT(calls, 0) << "state " << state;
        // The handler refers to the counter of this round and must be removed before that goes out
        // of scope.
        link->setStateHandler(state, {});
        link->port().RxFlush();
    }
}

#include <QRandomGenerator>

#include "link/link_state.h"
#include "link_fixture.h"
#include "link_test_util.h"

using namespace varnika;
using namespace varnika::test;

namespace {

class ReceivePath : public MemoryLinkFixture {
protected:
    // Records what the handler of `state` sees and consumes it.
    void recordState(int state) {
        link->setLinkState(state);
        link->setStateHandler(state, [this] {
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
        seen.clear();
        recordState(state);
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
    EXPECT_EQ(seen.first(), QByteArray("\rxyz"));
}

TEST_F(ReceivePath, DispatchWaitsForMoreThanTwoBytesAndDropsOneWithoutHandler) {
    recordState(linkstate::Read);
    feed("\x01O");
    EXPECT_TRUE(seen.isEmpty());
    feed("K");
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen.first(), QByteArray("\x01OK"));

    link->setLinkState(linkstate::EventErase);  // no handler
    feed("\x01\x01\x01\x01");
    EXPECT_EQ(link->port().RxCount(), 3);
}

TEST_F(ReceivePath, WindowRoutesComeBeforeTheLinkState) {
    QStringList calls;
    link->setLinkState(linkstate::Read);
    link->setStateHandler(linkstate::Read, [&] { calls << "state"; link->port().RxFlush(); });
    link->setRoute(LinkRoute::Radio, [&] { calls << "radio"; link->port().RxFlush(); });
    link->setRoute(LinkRoute::LocalWizard, [&] { calls << "wizard"; link->port().RxFlush(); });
    feed("\x01OK.PCF?\r");
    link->clearRoute(LinkRoute::LocalWizard);
    feed("\x01OK.PCF?\r");
    link->clearRoute(LinkRoute::Radio);
    feed("\x01OK.PCF?\r");
    EXPECT_EQ(calls, (QStringList{"wizard", "radio", "state"}));
}

TEST_F(ReceivePath, DeviceWindowsFrameTheirOwnBytes) {
    QByteArray tlm;
    link->setRoute(LinkRoute::Tlm4, [&] { tlm = link->port().ring().unread(); });
    feed("\x01\x02noise$0A1B");
    EXPECT_EQ(tlm, QByteArray("$0A1B"));
    link->clearRoute(LinkRoute::Tlm4);
    link->port().RxFlush();

    QByteArray wlk;
    link->setRoute(LinkRoute::Wlk100, [&] { wlk = link->port().ring().unread(); });
    feed(bytes({0x10, 0x20, 0xFF, 0xFF, 0x03, 0x41, 0x42}));
    EXPECT_EQ(wlk, bytes({0xFF, 0xFF, 0x03, 0x41, 0x42}));
    EXPECT_EQ(log.lines().last(), QStringLiteral("Rx: FF FF 03 41 42 "));
    link->clearRoute(LinkRoute::Wlk100);
    link->port().RxFlush();

    QByteArray chart;
    link->setPanelKind(225);
    link->setRoute(LinkRoute::SignalLevel, [&] { chart = link->port().ring().unread(); });
    feed(bytes({0x85, 0x10}));
    EXPECT_EQ(chart, bytes({0x85, 0x10}));
    EXPECT_EQ(link->port().RxCount(), 0);
}

TEST_F(ReceivePath, LocalServicePromptHuntsTheSpeedUntilAStartByteArrives) {
    recordState(linkstate::LocalServiceStart);
    link->setRoute(LinkRoute::LocalServicePrompt, {});
    link->setLocalServiceSpeedIndex(3);
    feed("\x55\x55\x55\x55\x55");
    EXPECT_EQ(link->localServiceSpeedIndex(), 4);
    EXPECT_EQ(line.baudRateIndex(), 4);
    EXPECT_EQ(link->rs232.speed, 4);
    EXPECT_EQ(link->port().RxCount(), 0);
    feed("\x55\x55\x55\x55\x55");
    EXPECT_EQ(line.baudRateIndex(), 3);
    EXPECT_TRUE(seen.isEmpty());

    line.takeWritten();
    feed("\x55\x01hi\x01\x02\x03");
    ASSERT_TRUE(link->port().waitUntilSent(1000));
    EXPECT_EQ(line.written(), QByteArray("!"));
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen.first(), QByteArray("\x01hi\x01\x02\x03"));
}

// Arbitrary byte streams in every Link state, with routes on and off and
// handlers that consume in different ways: the path neither crashes nor loops,
// the ring stays consistent and handlers only see cleaned frames.
TEST_F(ReceivePath, ArbitraryStreamsKeepTheRingConsistentInEveryState) {
    QRandomGenerator rng(20240611);
    const QByteArray interesting("\x01\x01\x01\x0D\xA2\xA4\xB2\xB4\xC2\xC4\xFF$OK.PCF");
    for (int state = 0; state < 16; ++state) {
        link->setLinkState(state);
        int calls = 0;
        link->setStateHandler(state, [&, state] {
            ++calls;
            const ReceiveRing& r = link->port().ring();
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
                case 0: link->port().RxSkip(rng.bounded(600)); break;
                case 1: link->port().RxTake(buf, rng.bounded(300)); break;
                case 2: {
                    const int off = link->port().RxFindOffset("\x01OK");
                    if (off >= 0) link->port().RxSkip(off + 1);
                    break;
                }
                default: break;  // waits for more
            }
        });
        for (int burst = 0; burst < 150; ++burst) {
            const bool routes = rng.bounded(8) == 0;
            if (routes) link->setRoute(LinkRoute::Tlm4, [&] { link->port().RxSkip(rng.bounded(5)); });
            QByteArray chunk;
            const int n = 1 + rng.bounded(320);
            for (int i = 0; i < n; ++i)
                chunk.append(rng.bounded(3) == 0 ? interesting.at(rng.bounded(interesting.size()))
                                                 : static_cast<char>(rng.bounded(256)));
            feed(chunk);
            link->clearRoute(LinkRoute::Tlm4);
            const ReceiveRing& r = link->port().ring();
            ASSERT_LE(r.RxCount(), ReceiveRing::kCapacity);
            ASSERT_GE(r.readPosition(), 0);
            ASSERT_LT(r.readPosition(), ReceiveRing::kSize);
            ASSERT_LT(r.writePosition(), ReceiveRing::kSize);
        }
        EXPECT_GT(calls, 0) << "state " << state;
        link->setStateHandler(state, {});
        link->port().RxFlush();
    }
}

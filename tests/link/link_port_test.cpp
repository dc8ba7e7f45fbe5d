/*
 * Tests the link's port handling on an in-memory line: sending, opening and closing, line
 * settings, and the status gauges. SendFrame hands frames to the link thread, which writes them
 * after a delay that the fixture records instead of sleeping. Tests therefore call waitUntilSent
 * before reading the line, and sendPostedEvents before expecting effects on their own thread, such
 * as the Response timer. The fixture has already opened the RS-232 record with panel kind 6.
 */
#include "link/link_state.h"
#include "link/text_frames.h"
#include "base/text_format.h"
#include "link_fixture.h"
#include "link_test_util.h"
#include "support/wait.h"

using varnika::test::waitFor;

using namespace varnika;
using namespace varnika::test;

namespace tf = varnika::textframe;

using LinkPortMemory = MemoryLinkFixture;

TEST_F(LinkPortMemory, FramesLeaveInOrderEachAfterItsDelay) {
    link->setLinkState(linkstate::Stop);
    QByteArray expected;
    for (int i = 0; i < 20; ++i) {
        // Odd turns send a short read request, even ones a data frame filled with the turn's
        // number, so a swapped or lost frame changes the joined bytes.
        const QByteArray f = i % 2 ? tf::readBlock(i % 8) : tf::dataFrame(bytesOf(QByteArray(256, static_cast<char>(i))));
        expected += f;
        link->SendFrame(f);
    }
    ASSERT_TRUE(link->port().waitUntilSent(3000));
    EXPECT_EQ(line.written(), expected);
    // One delay per frame, with none merged even when frames queue up.
    EXPECT_EQ(takeSleeps(), QList<int>(20, LinkPort::kFrameDelayMs));

    // Sending starts the Response timer (on the owner's thread).
    EXPECT_FALSE(link->timer().enabled());
    // The start is posted by the link thread, so the timer stays off until this thread handles its
    // events, although the bytes are already out.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(link->timer().enabled());
}

TEST_F(LinkPortMemory, ModemWaitStatesAddTheModemDelayUnlessLocal) {
    // The 300 ms modem delay comes before the usual 50 ms. A local connection drops it even in
    // ModemRead, and states such as Read never get it here.
    const struct {
        int state;
        bool local;
        QList<int> sleeps;
    } cases[] = {{linkstate::Modem, false, {300, 50}},
                 {linkstate::ModemRead, false, {300, 50}},
                 {linkstate::ModemRead, true, {50}},
                 {linkstate::Read, false, {50}},
                 {linkstate::LocalServiceStart, false, {50}}};
    for (const auto& c : cases) {
        link->setLinkState(c.state);
        link->setLocalConnection(c.local);
        link->SendFrame("AT\r");
        ASSERT_TRUE(link->port().waitUntilSent(1000));
        EXPECT_EQ(takeSleeps(), c.sleeps) << c.state;
    }
}

TEST_F(LinkPortMemory, FramesHandedToAClosedPortAreDropped) {
    // Closes the line itself, not through CloseLink. Dropped frames must still count as done, or
    // waitUntilSent would time out, and they must not start a wait for a reply.
    line.close();
    link->SendFrame(tf::readBlock(0));
    ASSERT_TRUE(link->port().waitUntilSent(1000));
    EXPECT_TRUE(line.written().isEmpty());
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(link->timer().enabled());
}

TEST_F(LinkPortMemory, CloseLinkHangsUpAndPulsesDtr) {
    // Discards what the fixture's opening recorded; before does the same for line events.
    takeSleeps();
    const int before = static_cast<int>(line.events().size());
    link->CloseLink(link->rs232);
    const QStringList events = line.events().mid(before);
    // The bytes 41 54 48 0d are "ATH" and a carriage return, the modem's hang-up command. It has
    // to leave before DTR drops and the port closes.
    EXPECT_EQ(events, (QStringList{"write:4154480d", "DTR0", "DTR1", "purge", "close"}));
    EXPECT_EQ(takeSleeps(), (QList<int>{100, 500}));
    EXPECT_FALSE(link->rs232.open);
    EXPECT_FALSE(link->isOpen());
    // Closing again: no hang-up on a closed port, no harm.
    link->CloseLink(link->rs232);
    EXPECT_EQ(line.events().size(), before + 5);
}

TEST_F(LinkPortMemory, OpenLinkAppliesTheLineSettingsOfThePanelKind) {
    // Kinds served by registered routes, active or not; the first in route order wins.
    ScriptedRoute opened("opened", RouteStage::BeforeCleaning, 10);
    opened.servedKind = 50;
    opened.settings = {5, 0, true};
    ScriptedRoute shadowed("shadowed", RouteStage::Dispatcher, 10);
    shadowed.servedKind = 50;
    shadowed.settings = {7, 1, true};
    ScriptedRoute rs232("rs232", RouteStage::Dispatcher, 20);
    rs232.servedKind = 60;
    rs232.settings = {3, 2, false};
    // ScriptedRoute activates itself on construction; kind 60 still gets speed 3 and parity 2 from
    // this inactive route.
    rs232.setActive(false);
    ScriptedRoute keepsParity("keeps parity", RouteStage::Dispatcher, 30);
    keepsParity.servedKind = 70;
    keepsParity.settings = {6, std::nullopt, false};
    // The shadowed route is added first but loses kind 50, because the stage decides before the
    // order of registration. Being declared after the routes, the registrations are destroyed
    // before them.
    const RouteRegistration r1 = link->addRoute(shadowed);
    const RouteRegistration r2 = link->addRoute(opened);
    const RouteRegistration r3 = link->addRoute(rs232);
    const RouteRegistration r4 = link->addRoute(keepsParity);
    const struct {
        int kind;
        int parityBefore;
        bool modemRecord;
        int speed;
        int parity;
    } cases[] = {
        {50, 1, true, 5, 0},   // into the record being opened
        {60, 1, false, 3, 2},  // into the RS-232 record
        {70, 1, false, 6, 1},
        {6, 1, false, 4, 1},   // ZP10 and every kind no route serves: 4800, parity as stored
        {80, 3, false, 4, 3},
        {244, 1, false, 4, 1},
    };
    for (const auto& c : cases) {
        link->CloseLink(link->rs232);
        link->setPanelKind(c.kind);
        PortSettings& record = c.modemRecord ? link->modem : link->rs232;
        record.parity = c.parityBefore;
        // No case expects 9, so a speed that OpenLink failed to set would show.
        record.speed = 9;
        ASSERT_TRUE(link->OpenLink(record, true));
        EXPECT_EQ(record.speed, c.speed) << c.kind;
        EXPECT_EQ(record.parity, c.parity) << c.kind;
        EXPECT_EQ(line.baudRateIndex(), c.speed);
        EXPECT_EQ(line.parityIndex(), c.parity);
        EXPECT_TRUE(record.open);
        EXPECT_EQ(link->linkState(), linkstate::Stop);
        EXPECT_TRUE(link->port().ctsFlag());
        // The CloseLink at the top of the loop is given the RS-232 record, so the modem flag is
        // cleared by hand for the next case.
        link->modem.open = false;
    }
}

TEST_F(LinkPortMemory, UnavailablePortReportsAndLeavesTheLinkUsable) {
    link->CloseLink(link->rs232);
    link->setLinkState(linkstate::Read);
    line.setAvailable(false);
    link->rs232.name = QStringLiteral("/dev/ttyUSB7");
    EXPECT_FALSE(link->OpenLink(link->rs232, true));
    EXPECT_EQ(prompts.errors, QStringList{QString::fromUtf8("Port:/dev/ttyUSB7 niedostępny lub już w użyciu!")});
    EXPECT_EQ(link->linkState(), linkstate::Stop);
    EXPECT_FALSE(link->rs232.open);
    // With false the failure is silent: the error count stays at the one from the first attempt.
    EXPECT_FALSE(link->OpenLink(link->rs232, false));
    EXPECT_EQ(prompts.errors.size(), 1);

    line.setAvailable(true);
    ASSERT_TRUE(link->OpenLink(link->rs232, true));
    link->SendFrame(tf::readBlock(1));
    ASSERT_TRUE(line.waitForWritten(9, 1000));
}

TEST_F(LinkPortMemory, ParityOffRestoreAndPresets) {
    link->rs232.parity = 2;
    link->port().SetLinkParity(2);
    // The record is zeroed along with the line, so ParityRestore has to bring the 2 back from a
    // value kept elsewhere.
    link->ParityOff();
    EXPECT_EQ(line.parityIndex(), 0);
    EXPECT_EQ(link->rs232.parity, 0);
    link->ParityRestore();
    EXPECT_EQ(line.parityIndex(), 2);
    EXPECT_EQ(link->rs232.parity, 2);

    link->Preset1200None();
    EXPECT_EQ(line.baudRateIndex(), 2);
    EXPECT_EQ(line.parityIndex(), 0);
    // An interval unlike the preset's, to show that Preset4800Even also sets the timer back to
    // 2000 ms.
    link->timer().setInterval(300);
    link->Preset4800Even();
    EXPECT_EQ(line.baudRateIndex(), 4);
    EXPECT_EQ(line.parityIndex(), 2);
    EXPECT_EQ(link->timer().interval(), 2000);
}

TEST_F(LinkPortMemory, StatusFollowsPortStateAndTraffic) {
    LinkStatus& s = link->status();
    link->setPanelKind(6);
    link->rs232.speed = 4;
    link->setLinkState(linkstate::Read);
    link->RefreshLinkStatus();
    EXPECT_EQ(s.statusPanel0(), QStringLiteral("mem"));
    EXPECT_EQ(s.G2().back, GaugeColour::Green);
    EXPECT_EQ(s.G2().fore, GaugeColour::Yellow);
    EXPECT_EQ(s.G1().text, QStringLiteral("Odczyt: "));
    EXPECT_TRUE(s.G1().showText);

    // The CTS flag and the speed index change before a single refresh, and both colours of G2
    // follow.
    link->port().setCtsFlag(false);
    link->rs232.speed = 3;
    link->RefreshLinkStatus();
    EXPECT_EQ(s.G2().fore, GaugeColour::Orange);
    EXPECT_EQ(s.G2().back, GaugeColour::Navy);

    // Progress advances with received bytes up to the cap.
    s.setProgressFull(1064);
    s.setProgressCap(266);
    link->setExpectedReplyLength(266);
    link->setStateHandler(linkstate::Read, [] {});  // waits for more
    // The 200 bytes stay below the cap of 266, so progress shows them in full. The empty handler
    // takes nothing out of the buffer, which is why G3 can be compared with RxCount.
    feed(QByteArray(200, '\x01'));
    EXPECT_EQ(s.G1().progress, 200);
    EXPECT_EQ(s.G3().progress, link->port().RxCount());

    // Setting the flag is enough for the status to name the modem, even though the RS-232 record
    // is still open.
    link->modem.open = true;
    link->setLinkState(linkstate::Stop);
    link->RefreshLinkStatus();
    EXPECT_EQ(s.statusPanel0(), QStringLiteral("Modem na COM4"));
    EXPECT_EQ(s.G2().full, 64);
    EXPECT_EQ(s.G1().cap, -1);
    EXPECT_FALSE(s.G1().showText);

    link->modem.open = false;
    // Closing updates the gauge by itself; no RefreshLinkStatus is needed before the check.
    link->CloseLink(link->rs232);
    EXPECT_EQ(s.G2().back, GaugeColour::Grey);
}

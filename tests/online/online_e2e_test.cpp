// On-line polling end to end: the program's port, link and pollers against
// the ZP10 cable substitute and the service-protocol substitute on
// pseudo-terminals.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "link/async64.h"
#include "link/link_state.h"
#include "link/modem_log.h"
#include "link/scramblers.h"
#include "link/serial_link.h"
#include "link/service_frames.h"
#include "online/led_patterns.h"
#include "online/online_state.h"
#include "online/pollers.h"
#include "paneldata/field_entries.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/passwords.h"
#include "sim/service_panel.h"
#include "sim/zp10_launch.h"
#include "support/test_env.h"
#include "support/wait.h"

using varnika::test::waitFor;

namespace varnika::test {
namespace {

using namespace linkstate;

// What every on-line test holds: the program's side and the counted refreshes.
class OnlineFixture : public ::testing::Test {
protected:
    // Opens the program's side on the panel's terminal. The kind source reads the data set
    // whenever the link asks, so the fixtures call selectKind() first.
    void makeLink(const QString& path) {
        link = std::make_unique<SerialLink>(&port, &log, &pending, &prompts, &modemLog);
        // With the manual driver no response time-out fires by itself; a test that wants one calls
        // TmrRsToutTimer().
        link->timer().setDriver(ResponseTimer::Driver::Manual);
        // The port's pauses are replaced by nothing, so they cost the tests no time.
        link->port().setSleeper([](int) {});
        link->setPanelKindSource([this] { return int(data.kind()); });
        link->rs232.name = path;
        ASSERT_TRUE(link->OpenLink(link->rs232, true));
        // Both counters run on for the whole test, so later checks are made relative to a count
        // taken earlier or wait for a total.
        QObject::connect(&state, &OnlineState::refreshed, [this](OnlineRefresh) { ++refreshes; });
        QObject::connect(&state, &OnlineState::troublesArrived, [this] { ++troubleReplies; });
    }
    // Dereferences the link, so makeLink() has to come before the first make().
    OnlineContext context() { return {*link, data, pending, log, state}; }
    void selectKind(int kind) {
        data.setProgramFolder(programDir());
        ASSERT_TRUE(data.selectPanelKind(kind));
        // Redirects the data folder to a temporary directory that is removed with the fixture.
        data.dataFolder = dir.path();
    }
    // Waits for `count` more status replies.
    bool waitRefreshes(int count) {
        // The target is counted from now: with 4 refreshes behind it, waitRefreshes(8) returns
        // once the counter reaches 12. Replies that came before the call do not shorten the wait.
        const int target = refreshes + count;
        return waitFor([&] { return refreshes >= target; });
    }
    // The pollers work on the link, so they go first; the port is closed before the link that
    // points to it is destroyed.
    void TearDown() override {
        pollers.clear();
        port.close();
        link.reset();
    }
    // Creates a poller that the fixture owns. The returned reference stays valid until TearDown()
    // clears the list, because moving the unique_ptr into the vector does not move the poller
    // itself.
    template <class P>
    P& make() {
        auto p = std::make_unique<P>(context());
        // A poller's delay becomes a zero-length single shot. The continuation still runs from the
        // event loop and not inside the caller, so the order of steps stays as with a real delay.
        p->setDelay([](int, std::function<void()> then) { QTimer::singleShot(0, then); });
        P& ref = *p;
        pollers.push_back(std::move(p));
        return ref;
    }

    QTemporaryDir dir;
    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    PanelDataSet data;
    OnlineState state;
    std::unique_ptr<SerialLink> link;
    std::vector<std::unique_ptr<OnlinePoller>> pollers;
    int refreshes = 0;
    int troubleReplies = 0;
};

// --- ZP10 on the cable ------------------------------------------------------

class CableOnline : public OnlineFixture {
protected:
    // The panel comes first because the link needs its terminal path, and the kind is selected
    // before the link is opened.
    void SetUp() override {
        QString error;
        panel = sim::startZp10Substitute(kKind, 0, {}, &error);
        ASSERT_TRUE(panel) << error.toStdString();
        selectKind(kKind);
        makeLink(panel->path());
        poller = &make<CablePoller>();
    }
    // The program's side closes before the substitute and its terminal disappear.
    void TearDown() override {
        OnlineFixture::TearDown();
        panel.reset();
    }
    // The ON.LN polls the panel saw: partition digit and key.
    QList<QPair<char, std::uint8_t>> polls() const {
        QList<QPair<char, std::uint8_t>> out;
        // A poll is 9 bytes long with "ON.LN" in bytes 1 to 5, the partition digit in byte 6 and
        // the key in byte 7. Requests of another shape, such as the troubles request, are left
        // out.
        for (const QByteArray& r : panel->requests())
            if (r.size() == 9 && r.mid(1, 5) == "ON.LN") out.append({r.at(6), static_cast<std::uint8_t>(r.at(7))});
        return out;
    }

    static constexpr int kKind = 5;
    std::unique_ptr<sim::Zp10Panel> panel;
    CablePoller* poller = nullptr;
};

TEST_F(CableOnline, PollsVisitThePartitionsAndAViolatedZoneShowsWithinTwoCycles) {
    sim::Zp10Panel::OnlineState quiet;
    panel->setOnline(quiet);
    ASSERT_TRUE(poller->start());
    EXPECT_EQ(link->linkState(), Online);
    ASSERT_TRUE(waitRefreshes(4));
    QList<char> digits;
    // Four replies mean at least four polls were sent. A fifth may already be on its way, so the
    // list is cut to the first four.
    for (const auto& p : polls().mid(0, 4)) digits.append(p.first);
    EXPECT_EQ(digits, (QList<char>{'0', '1', '2', '3'}));
    EXPECT_TRUE(state.fresh());

    sim::Zp10Panel::OnlineState violated = quiet;
    // Indexes count from 0: zones[13] is zone 14 and partitions[2] is the third partition.
    violated.zones[13] = 0x80;
    violated.partitions[2] = 0x40;
    panel->setOnline(violated);
    // Eight replies are two rounds of four partitions, so a poll already answered with the quiet
    // state does not matter.
    ASSERT_TRUE(waitRefreshes(8));
    EXPECT_EQ(state.status.zones[13], 0x80);
    EXPECT_EQ(state.status.partitions[2], 0x40);
    // Zone LEDs 1..12 show the keypad flags of the selected partition; 13..16 the zones.
    EXPECT_EQ(leds::zp10CableLeds(state.status, 0).zones[13], leds::Steady);

    poller->stop();
    EXPECT_EQ(link->linkState(), Stop);
    EXPECT_FALSE(poller->running());
}

TEST_F(CableOnline, TypedKeysReachThePanelInOrderAndArmThePartition) {
    sim::Zp10Panel::OnlineState quiet;
    panel->setOnline(quiet);
    state.selectedPartition = 1;
    // The keys are queued before polling starts, so the polls have to carry them out one after
    // another in the order typed.
    for (std::uint8_t k : {1, 2, 3, 4, 10}) ASSERT_TRUE(state.pressKey(k));
    ASSERT_TRUE(poller->start());
    ASSERT_TRUE(waitFor([&] { return panel->keysReceived().size() == 5; }));
    EXPECT_EQ(panel->keysReceived(), (QList<std::uint8_t>{1, 2, 3, 4, 10}));
    // Each key went with the digit of partition B.
    for (const auto& p : polls()) {
        // 0xFF in the key byte marks a poll without a key. Those may ask for any partition, so the
        // digit is checked on the polls that carry a key.
        if (p.second != 0xFF) {
            EXPECT_EQ(p.first, '1');
        }
    }
    EXPECT_TRUE(panel->partitionArmed(1));
    // The panel arms as soon as it has the last key, but the program learns of it from a later
    // poll of that partition; hence the wait for bit 0x40.
    ASSERT_TRUE(waitFor([&] { return state.status.partitions[1] & 0x40; }));
    ASSERT_TRUE(waitRefreshes(1));
    EXPECT_EQ(leds::zp10CableLeds(state.status, 1).partitions[1], leds::Steady);
}

TEST_F(CableOnline, ClockSettingChangesThePanelClockAndClearsWhenThePollShowsIt) {
    ASSERT_TRUE(poller->start());
    ASSERT_TRUE(waitRefreshes(1));
    state.setClock(2026, 12, 15, 9, 7);
    // The setting stays pending until a status reply shows the new time, so this wait covers both
    // the sending and the confirmation.
    ASSERT_TRUE(waitFor([&] { return !state.clock.pending; }));
    const QByteArray sent = panel->lastClockSetting();
    // Two decimal digits to a byte: 9:07 on 15.12.2026 becomes 09 07 15 12 20 26, that is hour,
    // minute, day, month and the year in two halves. The six bytes are sent twice in a row.
    EXPECT_EQ(sent, QByteArray::fromHex("090715122026090715122026"));
    EXPECT_EQ(panel->panelClock().hour(), 9);
    EXPECT_EQ(state.status.clockHours, 0x09);
    EXPECT_EQ(state.status.clockMinutes, 0x07);
    // Polling goes on after the setting.
    EXPECT_TRUE(waitRefreshes(2));
}

TEST_F(CableOnline, TroublesRequestReplacesOnePollAndItsReplyClearsIt) {
    sim::Zp10Panel::OnlineState s;
    s.troubles = 0x1001;
    panel->setOnline(s);
    ASSERT_TRUE(poller->start());
    ASSERT_TRUE(waitRefreshes(1));
    state.openTroubles();
    ASSERT_TRUE(waitFor([&] { return troubleReplies == 1; }));
    EXPECT_EQ(state.troubles, 0x1001);
    EXPECT_FALSE(state.troublesRequest.pending);
    // The reply loads the refresh counter, so the request is not repeated at once; the two further
    // replies below confirm that a single one was sent.
    EXPECT_EQ(state.troublesRequest.refreshCounter, online::kTroublesRefreshCable);
    ASSERT_TRUE(waitRefreshes(2));
    int troubleRequests = 0;
    // contains() yields a bool, which adds 1 for a troubles request and 0 for another one.
    for (const QByteArray& r : panel->requests()) troubleRequests += r.contains("RD.TRBL");
    EXPECT_EQ(troubleRequests, 1);
}

TEST_F(CableOnline, RefusedPollsEndUntilTheIdlePassAndTheEleventhShowsTransmitErrors) {
    ASSERT_TRUE(poller->start());
    ASSERT_TRUE(waitRefreshes(1));
    QList<Outcome> outcomes;
    QObject::connect(poller, &Exchange::finished, [&](Outcome o) { outcomes.append(o); });
    QString error;
    // The text is copied at the moment the display is requested, so the check does not depend on
    // what the pending messages hold later.
    QObject::connect(&pending, &PendingMessages::displayRequested, [&] { error = pending.error(); });
    sim::FaultPlan ng;
    // Ten refusals that end quietly and the eleventh that is reported. After them the plan is used
    // up and the panel answers again.
    ng.ngReplies = 11;
    panel->setFaults(ng);
    // One refusal ends the exchange with Done and puts the link back to Stop; the poller does not
    // repeat by itself. restartOnIdle() plays the part of the program's idle pass and starts the
    // next attempt, so replyErrors grows by one a round.
    for (int i = 1; i <= 10; ++i) {
        ASSERT_TRUE(waitFor([&] { return outcomes.size() == i; }));
        EXPECT_EQ(outcomes.last(), Outcome::Done);
        EXPECT_EQ(link->linkState(), Stop);
        EXPECT_EQ(state.replyErrors, i);
        ASSERT_TRUE(poller->restartOnIdle());
    }
    ASSERT_TRUE(waitFor([&] { return outcomes.size() == 11; }));
    EXPECT_EQ(outcomes.last(), Outcome::TransmitErrors);
    EXPECT_EQ(error, QStringLiteral("Błędy transmisji"));
    // A status reply sets the counter back.
    ASSERT_TRUE(poller->restartOnIdle());
    // The twelfth attempt is answered, which has to reset replyErrors from 11 to 0.
    ASSERT_TRUE(waitRefreshes(1));
    EXPECT_EQ(state.replyErrors, 0);
}

TEST_F(CableOnline, TimeOutsRepeatThePollWithoutGivingUp) {
    ASSERT_TRUE(poller->start());
    ASSERT_TRUE(waitRefreshes(1));
    // Polling is stopped while the fault is set, so the silence begins with the first poll after
    // the restart.
    poller->stop();
    sim::FaultPlan silent;
    silent.silentReplies = 8;
    panel->setFaults(silent);
    const int before = refreshes;
    ASSERT_TRUE(poller->start());
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(waitFor([&] { return panel->requests().size() > 0; }));
        // Fires the time-out by hand. The link has to stay Online after it, unlike after a
        // refusal, which ends the exchange.
        link->TmrRsToutTimer();
        EXPECT_EQ(link->linkState(), Online);
    }
    // The count can move past its old value once the eight silent replies are used up, so this
    // proves that polling survived them.
    ASSERT_TRUE(waitFor([&] { return refreshes > before; }));
    EXPECT_TRUE(poller->running());
}

TEST_F(CableOnline, LeavingOnLineSendsTheExitFrames) {
    ASSERT_TRUE(poller->start());
    ASSERT_TRUE(waitRefreshes(1));
    poller->stop();
    bool shownAgain = false;
    QObject::connect(poller, &CablePoller::keypadRequested, [&] { shownAgain = true; });
    // stop() has ended the polling but not download mode. stayOnline() leads back to the keypad
    // with the panel still in that mode, and leaveDownloadMode() then takes the panel out of it.
    poller->stayOnline();
    ASSERT_TRUE(waitFor([&] { return shownAgain; }));
    EXPECT_TRUE(panel->inDownloadMode());
    poller->leaveDownloadMode();
    ASSERT_TRUE(waitFor([&] { return !panel->inDownloadMode(); }));
    EXPECT_EQ(link->linkState(), Stop);
}

TEST_F(CableOnline, ScriptedCycleChangesTheStateWhilePolling) {
    sim::Zp10Panel::OnlineState quiet;
    panel->setOnline(quiet);
    ASSERT_TRUE(poller->start());
    ASSERT_TRUE(waitRefreshes(1));
    // Advances the panel's scripted states one step by hand; setOnlineCycle() further down lets
    // the script move with the polls.
    EXPECT_EQ(panel->advanceOnline(), 1);  // zone 1 violated
    // A reply already under way may still carry the old state, so the change is awaited and not
    // checked at once.
    ASSERT_TRUE(waitFor([&] { return state.status.zones[0] & 0x80; }));
    panel->advanceOnline();  // restored
    ASSERT_TRUE(waitFor([&] { return !(state.status.zones[0] & 0x80); }));
    panel->setOnlineCycle(true);  // alarm in partition 2 after a few polls
    ASSERT_TRUE(waitFor([&] { return state.status.partitions[1] & 0x08; }));
}

// --- Service connection -----------------------------------------------------

class ServiceOnline : public OnlineFixture {
protected:
    // A panel of `kind` connected through its start frame; the link in Link state 9.
    void connect(int kind) {
        // The kind comes first because the computer password and the ZP5 release are read from the
        // data set it opens.
        selectKind(kind);
        const bool zp5 = isZp5(kind);
        const sim::ServiceFamily family =
            zp5 ? sim::ServiceFamily::Zp5 : isZp6(kind) ? sim::ServiceFamily::Zp6 : sim::ServiceFamily::Zp10;
        panel = std::make_unique<sim::ServicePanel>(family, kind, 4800);
        ASSERT_TRUE(panel->ready());
        panel->endpoint().setBitRate(0);
        // The panel is given the password the data set holds, so both sides agree whatever value
        // that set starts with.
        const QByteArray password =
            QByteArray::fromHex(passwords::ReadPassword(data, data.image, passwords::Which::Computer).toLatin1());
        panel->setComputerPassword(password);
        panel->setSubVersion(data.zp5SubVersion);
        makeLink(panel->path());
        panel->start();
        link->setLocalConnection(true);
        // The state is set by hand, since no ServiceConnection takes part here; a single start
        // frame is enough to bring the panel into the connection.
        link->setLinkState(ModemReady);
        if (zp5) {
            std::array<std::uint8_t, 8> pw{};
            // Copies at most eight bytes for ZP5, and three in the branch below. A longer password
            // is cut and a shorter one is filled up with zeros from the array's initialiser.
            std::copy_n(password.constData(), std::min<qsizetype>(8, password.size()), reinterpret_cast<char*>(pw.data()));
            link->SendFrame(serviceframe::buildZp5StartFrame(FrameKeySource::next(), pw, data.zp5SubVersion));
        } else {
            std::array<std::uint8_t, 3> pw{};
            std::copy_n(password.constData(), std::min<qsizetype>(3, password.size()), reinterpret_cast<char*>(pw.data()));
            link->SendFrame(serviceframe::buildZp6StartFrame(FrameKeySource::next(), pw));
        }
        ASSERT_TRUE(waitFor([this] { return panel->connected(); }));
        // The start frame's time-out and its reply have no poller to handle them. Both are dropped
        // here, so that the first poll does not meet leftover bytes.
        link->StopTimeout();
        link->port().RxFlush();
    }
    void TearDown() override {
        OnlineFixture::TearDown();
        panel.reset();
    }
    // Partition bytes of the "Y" polls the panel saw, from the `from`-th on.
    QList<int> pollPartitions(int from = 0) const {
        // In a logged "Y" command wb is the partition byte; nb, used further down, is the key.
        QList<int> out;
        for (const auto& c : panel->commands())
            if (c.name == "Y") out.append(c.wb);
        return out.mid(from);
    }
    int count(const QByteArray& name) const {
        int n = 0;
        for (const auto& c : panel->commands()) n += c.name == name;
        return n;
    }

    std::unique_ptr<sim::ServicePanel> panel;
};

TEST_F(ServiceOnline, Zp10ZoneKeysStickinessClockAndTroubles) {
    connect(5);
    ServicePoller& poller = make<ServicePoller>();
    ASSERT_TRUE(poller.start());
    EXPECT_EQ(link->linkState(), ModemOnline);
    ASSERT_TRUE(waitRefreshes(4));
    EXPECT_EQ(pollPartitions().mid(0, 4), (QList<int>{0, 1, 2, 3}));

    sim::Zp10Panel::OnlineState s;
    s.zones[3] = 0x80;
    s.troubles = 0x1001;
    panel->setOnline(s);
    ASSERT_TRUE(waitRefreshes(8));
    EXPECT_EQ(state.status.zones[3], 0x80);

    // A key for partition B: sent with B, and the next two polls stay on B.
    state.selectedPartition = 1;
    // The keys are queued while polling runs, so they may go out at any point of the partition
    // round; the test therefore searches for them in the log.
    for (std::uint8_t k : {5, 6, 10}) state.pressKey(k);
    ASSERT_TRUE(waitFor([&] { return panel->keysReceived().size() == 3; }));
    // Four more replies after the last key guarantee the three later polls that are examined
    // below.
    ASSERT_TRUE(waitRefreshes(4));
    EXPECT_EQ(panel->keysReceived(), (QList<std::uint8_t>{5, 6, 10}));
    QList<QPair<int, int>> polls;  // partition, key
    for (const auto& c : panel->commands())
        if (c.name == "Y") polls.append({c.wb, c.nb});
    // Finds the last poll that carried a key and checks on the way that each such poll asked for
    // partition 1. If it is poll 14, polls 15 and 16 stay on partition 1 without a key and poll 17
    // moves on to partition 2.
    int lastKey = -1;
    for (int i = 0; i < polls.size(); ++i)
        if (polls[i].second != 0xFF) {
            EXPECT_EQ(polls[i].first, 1);
            lastKey = i;
        }
    ASSERT_GE(lastKey, 0);
    ASSERT_GT(polls.size(), lastKey + 3);
    EXPECT_EQ(polls[lastKey + 1], qMakePair(1, 0xFF));
    EXPECT_EQ(polls[lastKey + 2], qMakePair(1, 0xFF));
    EXPECT_EQ(polls[lastKey + 3].first, 2);
    ASSERT_TRUE(waitFor([&] { return state.status.partitions[1] & 0x40; }));

    state.setClock(2026, 12, 15, 9, 7);
    ASSERT_TRUE(waitFor([&] { return !state.clock.pending; }));
    // The clock command's name is the single byte 150. It may go out twice, because the next
    // command leaves before the reply that confirms the setting is decoded.
    EXPECT_LE(count(QByteArray(1, char(150))), 2);
    EXPECT_EQ(panel->lastClockSetting(), QByteArray::fromHex("090715122026090715122026"));
    EXPECT_EQ(panel->panelClock().hour(), 9);
    EXPECT_EQ(state.status.clockHours, 0x09);
    EXPECT_EQ(state.status.clockMinutes, 0x07);

    state.openTroubles();
    ASSERT_TRUE(waitFor([&] { return troubleReplies >= 1; }));
    EXPECT_EQ(state.troubles, 0x1001);
    EXPECT_EQ(state.troublesRequest.refreshCounter, online::kTroublesRefreshService);
    ASSERT_TRUE(waitRefreshes(2));
    // The next poll leaves before the reply is decoded: one more request at most.
    EXPECT_GE(count("i"), 1);
    EXPECT_LE(count("i"), 2);
    EXPECT_FALSE(state.troublesRequest.pending);

    poller.stop();
    // Stopping returns to ModemReady and not to Stop as on the cable: the service connection
    // outlives the polling.
    EXPECT_EQ(link->linkState(), ModemReady);
}

TEST_F(ServiceOnline, Zp6PollsAlternateBetweenItsPartitionsAndTakesItsQueue) {
    connect(98);
    ServicePoller& poller = make<ServicePoller>();
    sim::Zp10Panel::OnlineState s;
    s.zones[0] = 0x80;
    // The two partition bytes get different flag bits, so the checks at the end can tell where the
    // replies were stored.
    s.flags[1][0] = 0x01;  // F2 of the reply for partition byte 0
    s.flags[1][1] = 0x02;  // and for partition byte 1
    panel->setOnline(s);
    // ZP6 keys wait in a queue of their own and do not go through pressKey(). One key is queued
    // before the start and has to arrive once.
    state.zp6Keys.push(7);
    ASSERT_TRUE(poller.start());
    ASSERT_TRUE(waitRefreshes(4));
    // A (even p) asks partition byte 1, then B asks 0, once the first reply has come.
    const QList<int> parts = pollPartitions();
    // The first poll is fixed at partition byte 1. The switch to 0 waits for the first reply, so
    // its place in the list is left open.
    EXPECT_EQ(parts.mid(0, 1), QList<int>{1});
    EXPECT_TRUE(parts.contains(0));
    EXPECT_EQ(panel->keysReceived(), QList<std::uint8_t>{7});
    EXPECT_EQ(state.status.zones[0], 0x80);
    EXPECT_EQ(state.stickiness, 0);
    // Every reply's flags land in partition A.
    EXPECT_NE(state.status.flag(2, 0), 0);
    EXPECT_EQ(state.status.flag(2, 1), 0);
    // Replies with flag 0x01 and with 0x02 take turns in partition A, so which of the two LEDs is
    // lit depends on the latest reply; the check joins both.
    EXPECT_EQ(leds::zp6Leds(state.status).leds[0] | leds::zp6Leds(state.status).leds[1], leds::Steady);
}

TEST_F(ServiceOnline, ServiceReplyForAnUnknownPartitionOrWithABrokenKeyEchoIsDropped) {
    connect(5);
    ServicePoller& poller = make<ServicePoller>();
    sim::FaultPlan silent;
    // More silence than the test can use up: the panel logs the polls but does not answer, and the
    // replies come from inject() alone.
    silent.silentReplies = 1000;
    panel->setFaults(silent);
    ASSERT_TRUE(poller.start());
    ASSERT_TRUE(waitFor([&] { return count("Y") == 1; }));
    // Builds a status reply in which header byte 3 is the command, byte 4 the partition and byte 6
    // the echoed key. With the default echo 0x21 it matches the key the frame is built with; 0x22
    // does not. The 28 data bytes are all 0x80, so a decoded reply would show at once in the
    // state.
    auto reply = [](int partition, std::uint8_t echo = 0x21) {
        std::array<std::uint8_t, 11> header{};
        header[3] = 'Y';
        header[4] = static_cast<std::uint8_t>(partition);
        header[6] = echo;
        return serviceframe::buildZp6Reply("OK", 'Y', 0x21, header, QByteArray(28, '\x80'));
    };
    // Each reply is taken and the next poll sent before it is decoded.
    panel->inject(reply(5));
    ASSERT_TRUE(waitFor([&] { return count("Y") == 2; }));
    panel->inject(reply(1, 0x22));  // the key echo does not match
    // The third poll shows that the second reply was taken from the line. The state must still be
    // untouched, as a dropped reply lets polling go on without a refresh.
    ASSERT_TRUE(waitFor([&] { return count("Y") == 3; }));
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(state.status.zones[0], 0);
    panel->inject(reply(1));
    ASSERT_TRUE(waitFor([&] { return count("Y") == 4; }));
    // The fourth poll leaves before the reply is decoded, so the refresh needs a wait of its own.
    ASSERT_TRUE(waitFor([&] { return refreshes == 1; }));
    EXPECT_EQ(state.status.zones[0], 0x80);
    // The reply named partition 1, so its partition byte lands at index 1.
    EXPECT_EQ(state.status.partitions[1], 0x80);
}

TEST_F(ServiceOnline, Zp5StatusCycleKeysClockAndTroubles) {
    connect(80);
    Zp5Poller& poller = make<Zp5Poller>();
    QList<char> letters;
    QObject::connect(&state, &OnlineState::zp5Reply, [&](char c) { letters.append(c); });
    sim::Zp10Panel::OnlineState s;
    s.zones[2] = 0x80;
    s.troubles = 0x0002;
    panel->setOnline(s);
    ASSERT_TRUE(poller.start());
    ASSERT_TRUE(waitFor([&] { return letters.size() >= 6; }));
    // The clock query "G" opens the cycle twice, then comes "A", and the fourth letter depends on
    // the release: "C" from 8 on, "E" below it.
    EXPECT_EQ(letters.mid(0, 4), (QList<char>{'G', 'G', 'A', data.zp5SubVersion >= 8 ? 'C' : 'E'}));
    // The substitute's zone bit 0x80 arrives as 0x20 in the ZP5 state, so the masks of the two
    // panel families must not be mixed.
    EXPECT_EQ(state.zp5.zones[2], 0x20);
    EXPECT_EQ(state.zp5.troubles, 0x0002);
    EXPECT_TRUE(state.zp5.clockValid());
    EXPECT_EQ(leds::zp5Zasilanie(state.zp5, state.fresh()), leds::Blink51);

    // Four digits and "#": one F7 command, the panel arms and says so.
    QList<std::uint32_t> beeps;
    QObject::connect(&poller, &Zp5Poller::beepRequested, [&](std::uint32_t b) { beeps.append(b); });
    for (std::uint8_t k : {1, 2, 3, 4}) poller.pressKey(k);
    // The digits are gathered in the poller and leave together on "#". "F7", the four digits and
    // twelve "A" as filler make 18 characters.
    poller.pressKey(online::KeyHash);
    ASSERT_TRUE(waitFor([&] { return panel->zp5Commands().size() == 1; }));
    EXPECT_EQ(panel->zp5Commands().first(), QByteArray("F71234AAAAAAAAAAAA"));
    ASSERT_TRUE(waitFor([&] { return state.zp5.systemFlags & 0x08; }));
    EXPECT_EQ(leds::zp5Leds(state.zp5, data.zp5SubVersion, 0).dozor, leds::Steady);
    // The first four beeps are the clicks of the digits. The other value is looked for at any
    // position, since its place depends on when the reply arrives.
    EXPECT_EQ(beeps.mid(0, 4), (QList<std::uint32_t>(4, beep::kKeyClick)));
    EXPECT_TRUE(beeps.contains(0xC00000));

    state.setClock(2026, 12, 15, 9, 7);
    ASSERT_TRUE(waitFor([&] { return !state.clock.pending; }));
    // The minute stands before the hour here: 07 09 15 12 26 is 9:07 on 15.12 of year 26. Six "A"
    // fill the command up to 18 characters.
    EXPECT_EQ(panel->zp5Commands().last(), QByteArray("FF0709151226AAAAAA"));
    EXPECT_EQ(panel->panelClock().hour(), 9);
    EXPECT_EQ(panel->panelClock().minute(), 7);
    // The clock query comes first again after the confirmation.
    ASSERT_TRUE(waitFor([&] { return state.zp5.hours == 0x09; }));
    int at = -1;
    // Keeps the index of the last "OL" in the log, which is the clock setting, as the digits went
    // out earlier.
    for (int i = 0; i < panel->commands().size(); ++i)
        if (panel->commands()[i].name == "OL") at = i;
    ASSERT_GE(at, 0);
    ASSERT_TRUE(waitFor([&] { return panel->commands().size() > at + 2; }));
    // Works on a copy taken after the wait, so entries at + 1 and at + 2 exist and stay put while
    // polling adds more.
    const QList<sim::ServicePanel::Command> all = panel->commands();
    EXPECT_EQ(all[at + 1].nb, 'G');
    EXPECT_EQ(all[at + 2].nb, 'G');

    state.openTroubles();
    ASSERT_TRUE(waitFor([&] { return troubleReplies >= 1; }));
    EXPECT_FALSE(state.troublesRequest.pending);

    poller.stop();
    EXPECT_EQ(link->linkState(), ModemReady);
}

}  // namespace
}  // namespace varnika::test

// The service connection's state machine on the in-memory line: announcements,
// the start and its retries, identification, keep-alive, end and suspension.

#include "modem/service_connection_fixture.h"

#include "link/scramblers.h"

using namespace varnika;
using namespace varnika::test;

namespace {

using ServiceConnectionTest = ServiceConnectionFixture;

// Follows the plain local path once in full: waiting, announcement, start frame, answer,
// connected. Link states go from LocalServiceStart to Modem when the announcement is accepted, and
// to ModemReady when the start is answered.
TEST_F(ServiceConnectionTest, LocalZp6AnnouncementStartsWithTheImagePasswordAndConnects) {
    passwords::WritePassword(data, passwords::Which::Computer, QStringLiteral("A1B2C3"));
    // Set beforehand so that the check below shows an accepted announcement clearing it.
    data.panelRead = true;
    ASSERT_TRUE(connection->awaitLocalAnnouncement());
    EXPECT_EQ(link->linkState(), linkstate::LocalServiceStart);
    int accepted = 0;
    QObject::connect(connection.get(), &ServiceConnection::announcementAccepted, [&] { ++accepted; });

    // Noise before the announcement, the announcement in two bursts.
    const QByteArray hi = zp6Announcement(100);
    // Two stray bytes and the first six of the announcement are not enough to accept anything. The
    // rest completes it, which proves that noise is skipped and that a frame may arrive in pieces.
    feed(QByteArray("\x01\x01", 2) + hi.left(6));
    EXPECT_EQ(accepted, 0);
    feed(hi.mid(6));
    const QByteArray start = openedZp6(sent());
    // In the opened ZP6 request the command sits at offset 3 and the three password bytes start at
    // offset 7. The other ZP6 tests read the same offsets.
    EXPECT_EQ(start.size(), 21);
    EXPECT_EQ(start.mid(3, 3), "1**");
    EXPECT_EQ(start.mid(7, 3), QByteArray::fromHex("A1B2C3"));
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(link->linkState(), linkstate::Modem);
    EXPECT_EQ(connection->step(), ServiceConnection::StartSent);
    EXPECT_TRUE(link->localConnection());
    EXPECT_FALSE(data.panelRead);
    // A local panel gets one second to reply; the modem test at the end expects five.
    EXPECT_EQ(link->timer().interval(), 1000);
    EXPECT_EQ(pending.information(), QStringLiteral("Odebrano zgłoszenie centrali"));
    EXPECT_EQ(connection->announcedKind(), 100);

    feed(zp6Answer("ST", '1'));
    EXPECT_EQ(link->linkState(), linkstate::ModemReady);
    EXPECT_EQ(established, 1);
    EXPECT_TRUE(connection->connected());
    EXPECT_TRUE(data.modemConnection);
    EXPECT_EQ(lastMemo(), QStringLiteral("Jest połączenie."));
    EXPECT_EQ(connection->caption(), QStringLiteral("Połączenie"));
    EXPECT_EQ(connection->endButtonText(), QStringLiteral("&Zakończ"));
    EXPECT_TRUE(connection->suspendVisible());
    EXPECT_TRUE(outcomes.isEmpty());

    // The caption changes on the tick, not when the clock moves: 65,000 ms after the answer it
    // reads 00:01:05.
    now += 65'000;
    connection->secondTick();
    EXPECT_EQ(connection->caption(), QStringLiteral("Połączenie: 00:01:05"));
}

TEST_F(ServiceConnectionTest, LocalZp5UsesTheAnnouncedReleaseRowAndItsPassword) {
    useZp5();
    passwords::WritePassword(data, passwords::Which::Computer, QStringLiteral("0102030405060708"));
    ASSERT_TRUE(connection->awaitLocalAnnouncement());
    feed(zp5Announcement());
    // The data set held row 8 until the announcement brought 3. The row has to be taken over
    // before the start is built, since the frame is opened below with kRow.
    EXPECT_EQ(data.zp5SubVersion, kRow);
    const QByteArray start = openedZp5(sent());
    // A ZP5 request has 18 bytes, with its two command letters at offset 3 and the eight password
    // bytes from offset 6.
    EXPECT_EQ(start.size(), 18);
    EXPECT_EQ(start.mid(3, 2), "ST");
    EXPECT_EQ(start.mid(6, 8), QByteArray::fromHex("0102030405060708"));
    feed(zp5Reply("st"));
    EXPECT_EQ(link->linkState(), linkstate::ModemReady);
    EXPECT_EQ(lastMemo(), QStringLiteral("Jest połączenie."));
    EXPECT_EQ(established, 1);
}

// Each case answers every start with a refusal and checks what is reported once the retries run
// out. ZP6 tells code 4 apart as a wrong password and puts other codes into the text, here 7. ZP5
// has no code, and its run finishes as NoReply although an error text is set.
TEST_F(ServiceConnectionTest, StartRetriesThreeTimesThenReportsByTheLastNegativeCode) {
    const struct {
        const char* what;
        bool zp5;
        int code;  // the NG code the panel answers every start with (ZP5: "ng")
        QString error;
        Outcome outcome;
    } cases[] = {
        {"ZP6 wrong password", false, 4, QStringLiteral("Błędne hasło komputera."), Outcome::Refused},
        {"ZP6 other code", false, 7, QStringLiteral("Błąd komunikacji  (7)."), Outcome::Refused},
        {"ZP5 refuses", true, 0, QStringLiteral("Sprawdź hasło komputera i spróbuj jeszcze raz!"), Outcome::NoReply},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // gtest ran SetUp once before the loop, so each case drops that connection and builds a
        // fresh one on the same line.
        TearDown();
        SetUp();
        if (c.zp5) useZp5();
        ASSERT_TRUE(connection->awaitLocalAnnouncement());
        feed(c.zp5 ? zp5Announcement() : zp6Announcement(100));
        int starts = 0;
        // The first pass takes the start itself and each refusal brings the next frame. After the
        // fourth refusal nothing is sent, so the loop ends with starts at 4. The limit of ten
        // stops a machine that would retry for ever.
        while (!sent().isEmpty() && starts < 10) {
            ++starts;
            feed(c.zp5 ? zp5Reply("ng") : serviceframe::buildZp6Negative('1', c.code));
        }
        EXPECT_EQ(starts, 4);  // the start and three retries
        EXPECT_EQ(outcomes, QList<Outcome>{c.outcome});
        EXPECT_EQ(pending.error(), c.error);
        EXPECT_EQ(link->linkState(), linkstate::Stop);
        EXPECT_FALSE(link->localConnection());
    }
}

// Here the reply timer runs out instead of a refusal arriving. The number of frames is the same,
// four, but no error text is left, because the panel never said what was wrong.
TEST_F(ServiceConnectionTest, SilentPanelAfterTheAnnouncementEndsIdleWithoutABox) {
    ASSERT_TRUE(connection->awaitLocalAnnouncement());
    feed(zp6Announcement(100));
    int frames = 0;
    while (!sent().isEmpty() && frames < 10) {
        ++frames;
        link->timer().expire();
    }
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(outcomes, QList<Outcome>{Outcome::NoReply});
    EXPECT_TRUE(pending.error().isEmpty());
    EXPECT_EQ(link->linkState(), linkstate::Stop);
}

// For each of these announcements the program must send nothing, set the error text, finish as
// Refused and go idle. The list covers panels that decline, damaged headers and versions that are
// not served.
TEST_F(ServiceConnectionTest, RefusingAndUnknownPanelsAreReportedAndDropped) {
    QByteArray badHeader = zp6Announcement(100);
    badHeader[8] = static_cast<char>(badHeader[8] ^ 0x40);  // the copies no longer agree
    QByteArray badZp5 = zp5Announcement();
    // One flipped bit is enough. The row is not known before the header is read, so the check is
    // tried against the rows and must fit none of them.
    badZp5[12] = static_cast<char>(badZp5[12] ^ 0x01);
    // The version in the text is the announced kind in hex: 0x70 is shown as ZP6v70 and 9 as
    // ZP10v9.
    const struct {
        const char* what;
        QByteArray frame;
        QString error;
    } cases[] = {
        {"armed ZP5", announcement::buildBare(announcement::Kind::Zp5Armed),
         QStringLiteral("Centrala ZP5 czuwa i nie może nawiązać łączności.")},
        {"ZP5 after three wrong passwords", announcement::buildBare(announcement::Kind::Zp5Refuses),
         QStringLiteral("Centrala ZP5 nie nawiąże łączności: trzykrotnie przesłano niepoprawne hasło komputera.")},
        {"ZP64 line", announcement::buildBare(announcement::Kind::Zp64),
         QStringLiteral("Odebrano zgłoszenie centrali alarmowej ZP64\rUżyj programu PESTRUN do łączności z tą centralą!")},
        {"ZP6 header copies differ", badHeader, QStringLiteral("ZP6/10 - odebrano błędny nagłówek.")},
        {"ZP5 check fails for every row", badZp5, QStringLiteral("ZP5 - odebrano błędny nagłówek.")},
        {"unknown ZP6 version", zp6Announcement(0x70),
         QStringLiteral("Odebrano zgłoszenie centrali alarmowej ZP6v70\rPROGRAM NIE OBSŁUGUJE TEJ WERSJI "
                        "CENTRALI.\rDalsza komunikacja jest niemożliwa.")},
        {"unknown ZP10 version", zp6Announcement(9),
         QStringLiteral("Odebrano zgłoszenie centrali alarmowej ZP10v9\rPROGRAM NIE OBSŁUGUJE TEJ WERSJI "
                        "CENTRALI.\rDalsza komunikacja jest niemożliwa.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        ASSERT_TRUE(connection->awaitLocalAnnouncement());
        feed(c.frame);
        EXPECT_TRUE(sent().isEmpty());
        EXPECT_EQ(pending.error(), c.error);
        EXPECT_EQ(outcomes, QList<Outcome>{Outcome::Refused});
        EXPECT_EQ(link->linkState(), linkstate::Stop);
        // The log receives the same text cut at its carriage returns, so a message of three parts
        // gives three log lines.
        EXPECT_EQ(modemLog.lines(), c.error.split(QLatin1Char('\r')));
    }
}

TEST_F(ServiceConnectionTest, NewerZp5ReleaseIsNotServed) {
    ASSERT_TRUE(connection->awaitLocalAnnouncement());
    feed(zp5Announcement(10));  // release 2.10
    EXPECT_EQ(outcomes, QList<Outcome>{Outcome::Refused});
    // Just the beginning is compared, since the message goes on after this part.
    EXPECT_TRUE(pending.error().startsWith(
        QStringLiteral("Odebrano zgłoszenie centrali alarmowej ZP5v2.10 w wersji nowszej niż ZP5V1.\r"
                       "PROGRAM NIE OBSŁUGUJE TEJ WERSJI CENTRALI.\rDalsza komunikacja jest niemożliwa.\r")));
}

// The miss count rises with each poll sent and returns to zero on an answer. A tick during a
// transfer neither sends nor counts, and the tick that reaches the limit ends the connection
// instead of polling again.
TEST_F(ServiceConnectionTest, KeepAliveCountsMissesOnlyWhenIdleAndEndsAtSixteen) {
    connectZp6();
    bool busy = false;
    // The hooks are copied, changed and set again, so those installed by the fixture stay in
    // place.
    ConnectionHooks hooks = connection->hooks();
    hooks.transferBusy = [&] { return busy; };
    connection->setHooks(hooks);

    connection->keepAliveTick();
    // The cast is needed because char may be signed, and 0xAA would then compare as a negative
    // number.
    EXPECT_EQ(static_cast<std::uint8_t>(openedZp6(sent())[3]), 0xAA);
    // Bytes that hold no reply are logged and dropped; the answer behind them counts.
    feed(QByteArray("\x01xyzxyzxyzxyz"));
    EXPECT_TRUE(log.lines().contains(QStringLiteral("Rx ???")));
    EXPECT_EQ(connection->keepAliveCount(), 1);
    feed(zp6Answer("OK", 0xAA));  // an answer resets the count
    EXPECT_EQ(connection->keepAliveCount(), 0);

    // If this tick were counted, the loop below would reach the limit one poll early and fail.
    busy = true;
    connection->keepAliveTick();
    EXPECT_TRUE(sent().isEmpty());
    busy = false;

    // The count starts at 0, so these are polls 1 to 15, each of them sent. The tick after the
    // loop is the sixteenth: it sends nothing and reports that the panel does not answer.
    for (int i = 1; i < ServiceConnection::kKeepAliveMisses; ++i) {
        connection->keepAliveTick();
        ASSERT_EQ(static_cast<std::uint8_t>(openedZp6(sent())[3]), 0xAA) << i;
    }
    EXPECT_TRUE(outcomes.isEmpty());
    connection->keepAliveTick();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(outcomes, QList<Outcome>{Outcome::NoReply});
    EXPECT_EQ(lastMemo(), QStringLiteral("Centrala nie odpowiada!"));
    EXPECT_EQ(pending.error(), QStringLiteral("Centrala nie odpowiada!"));
    EXPECT_EQ(link->linkState(), linkstate::Stop);
    EXPECT_FALSE(link->localConnection());
}

// The end command goes out again after each silent wait, and the connection counts as ended when
// the panel confirms it. Until then the link stays in the Modem state and the caption says that
// the end is under way.
TEST_F(ServiceConnectionTest, EndIsRepeatedUntilThePanelConfirms) {
    const struct {
        const char* what;
        bool zp5;
    } cases[] = {{"ZP6", false}, {"ZP5", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        if (c.zp5)
            connectZp5();
        else
            connectZp6();
        // Picks out the command in the family's own form: two letters for ZP5, a single byte for
        // ZP6.
        auto command = [&](const QByteArray& f) { return c.zp5 ? openedZp5(f).mid(3, 2) : openedZp6(f).mid(3, 1); };
        connection->end();
        EXPECT_EQ(command(sent()), c.zp5 ? "SP" : "A");
        EXPECT_EQ(link->linkState(), linkstate::Modem);
        EXPECT_TRUE(connection->endRequested());
        EXPECT_EQ(connection->caption(), QStringLiteral("Zakończenie łączności"));
        EXPECT_EQ(lastMemo(), QStringLiteral("Wysłano polecenie rozłączenia"));
        // The end command waits three seconds for its reply, longer than the one second a local
        // start gets.
        EXPECT_EQ(link->timer().interval(), 3000);
        link->timer().expire();
        EXPECT_EQ(command(sent()), c.zp5 ? "SP" : "A");
        // The confirmation repeats the command, in small letters for ZP5 and behind OK for ZP6.
        feed(c.zp5 ? zp5Reply("sp") : zp6Answer("OK", 'A'));
        EXPECT_EQ(outcomes, QList<Outcome>{Outcome::Done});
        EXPECT_EQ(lastMemo(), QStringLiteral("Zakończono połączenie."));
        EXPECT_EQ(connection->caption(), QStringLiteral("Modem gotowy"));
        EXPECT_EQ(connection->endButtonText(), QStringLiteral("&Zamknij"));
        EXPECT_EQ(link->linkState(), linkstate::Stop);
        EXPECT_FALSE(link->localConnection());
    }
}

TEST_F(ServiceConnectionTest, EndWithoutConfirmationGivesUpAfterTheLinksTries) {
    connectZp6();
    connection->end();
    int frames = 0;
    // Each pass takes one frame and lets its wait run out. Six frames go out in all, two more than
    // a start gets, and then sent() is empty.
    while (!sent().isEmpty() && frames < 20) {
        ++frames;
        link->timer().expire();
    }
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(outcomes, QList<Outcome>{Outcome::NoReply});
    EXPECT_EQ(link->linkState(), linkstate::Stop);
    EXPECT_FALSE(link->localConnection());
}

// The panel's confirmation finishes the run as Done, yet the connection object goes on counting
// the suspension on its own ticks.
TEST_F(ServiceConnectionTest, SuspensionCountsDownFourHours) {
    connectZp6();
    connection->suspend();
    EXPECT_EQ(openedZp6(sent())[3], '&');
    EXPECT_EQ(lastMemo(), QStringLiteral("Wysłano polecenie zawieszenia łączności."));
    feed(zp6Answer("OK", '&'));
    EXPECT_EQ(outcomes, QList<Outcome>{Outcome::Done});
    EXPECT_EQ(lastMemo(), QStringLiteral("Zawieszono połączenie."));
    EXPECT_EQ(connection->suspensionStart(), now);

    // One second after the start, four hours less one second remain, shown as 03:59:59.
    now += 1000;
    connection->secondTick();
    EXPECT_EQ(lastMemo(), QStringLiteral("Zawieszono połączenie.  Czas: 03:59:59"));
    // The elapsed time is now the full span plus that second, so the tick finds the suspension
    // over and sets its start back to 0.
    now += ServiceConnection::kSuspensionMs;
    connection->secondTick();
    EXPECT_EQ(connection->suspensionStart(), 0);
}

// With exactly one match the start goes out before the file is opened, using the computer password
// held in the index line.
TEST_F(ServiceConnectionTest, OneMatchingFileStartsAtOnceWithItsComputerPassword) {
    passwords::WritePassword(data, passwords::Which::Computer, QStringLiteral("A1B2C3"));
    // kind, panel password, computer password, file name
    indexLines = {QStringLiteral("64123456FFFFFFFFFF") + QStringLiteral("C0FFEE0000000000") + QStringLiteral("Bank.c64"),
                  QStringLiteral("64654321FFFFFFFFFF") + QStringLiteral("1111110000000000") + QStringLiteral("Other.c64")};
    ASSERT_TRUE(connection->awaitLocalAnnouncement());
    feed(zp6Announcement(100));
    // The password is C0FFEE from the index line, not A1B2C3 from the image. Waiting for the
    // choice would leave the panel without an answer in the meantime.
    EXPECT_EQ(openedZp6(sentBeforeChoice).mid(7, 3), QByteArray::fromHex("C0FFEE"));
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered[0].name, QStringLiteral("Bank"));
    EXPECT_EQ(opened, QStringList{QStringLiteral("Bank.c64")});
    // After the open, the frames carry the opened file's password.
    sent();
    feed(zp6Answer("ST", '1'));
    connection->keepAliveTick();
    EXPECT_EQ(openedZp6(sent()).mid(7, 3), QByteArray::fromHex("0D0E0F"));
}

// With two candidates there is no way to know which password to send, so the start has to wait for
// the choice. The received bytes are sent back in the meantime.
TEST_F(ServiceConnectionTest, SeveralMatchesEchoTheAnnouncementAndStartAfterTheChoice) {
    indexLines = {QStringLiteral("64123456FFFFFFFFFF") + QStringLiteral("C0FFEE0000000000") + QStringLiteral("Zeta.c64"),
                  QStringLiteral("64123456FFFFFFFFFF") + QStringLiteral("BEEF000000000000") + QStringLiteral("Alfa.c64")};
    // The index counts in the sorted list, Alfa then Zeta, so 1 means Zeta although it stands
    // first in the index lines.
    choice = 1;
    ASSERT_TRUE(connection->awaitLocalAnnouncement());
    const QByteArray hi = zp6Announcement(100);
    // Ten further bytes make the input longer than the echo. The echo takes 21 bytes, the 13 of
    // the announcement and the first 8 of these.
    const QByteArray tail("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A", 10);
    feed(hi + tail);
    // The first 21 bytes received, the announcement unscrambled.
    QByteArray plain = hi;
    shortTableScramble({reinterpret_cast<std::uint8_t*>(plain.data()), 13}, 4, 12);
    EXPECT_EQ(sentBeforeChoice, plain + tail.left(8));
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered[0].name, QStringLiteral("Alfa"));  // sorted by name
    EXPECT_EQ(opened, QStringList{QStringLiteral("Zeta.c64")});
    // Drops the echo, so what is read after the timeout can only be the start frame.
    sent();
    // The start comes with the start retry, with the opened file's password.
    link->timer().expire();
    const QByteArray start = openedZp6(sent());
    EXPECT_EQ(start.mid(3, 3), "1**");
    EXPECT_EQ(start.mid(7, 3), QByteArray::fromHex("0D0E0F"));
    feed(zp6Answer("ST", '1'));
    EXPECT_EQ(link->linkState(), linkstate::ModemReady);
}

// The index is empty here. The user is told so in the log, no choice is offered, and the start
// falls back on the computer password in the image.
TEST_F(ServiceConnectionTest, NoMatchingFileIsExplainedAndTheStartUsesTheImage) {
    passwords::WritePassword(data, passwords::Which::Computer, QStringLiteral("A1B2C3"));
    ASSERT_TRUE(connection->awaitLocalAnnouncement());
    feed(zp6Announcement(100));
    EXPECT_EQ(openedZp6(sent()).mid(7, 3), QByteArray::fromHex("A1B2C3"));
    EXPECT_TRUE(modemLog.lines().contains(QStringLiteral("W KATALOGU DANYCH NIE MA CENTRALI W TEJ WERSJI")));
    EXPECT_TRUE(modemLog.lines().contains(QStringLiteral("I Z TAKIM SAMYM IDENTYFIKATOREM CENTRALI.")));
    EXPECT_TRUE(offered.isEmpty());
}

// During a transfer incoming frames belong to whoever claimed the link state, except those that
// end or suspend the connection.
TEST_F(ServiceConnectionTest, InATransferOnlyTheConnectionFramesAreTaken) {
    connectZp6();
    QList<QByteArray> transferSaw;
    int cancelled = 0;
    ConnectionHooks hooks = connection->hooks();
    hooks.cancelTransfers = [&] { ++cancelled; };
    connection->setHooks(hooks);
    // The claim is held in a local variable so that it lasts to the end of the test. The handler
    // copies the unread bytes and empties the ring, otherwise the same frame would be seen again
    // with the next one.
    LinkClaim transfer = link->claimState(linkstate::ModemRead, {[&] {
                                                                      transferSaw.append(link->port().ring().unread());
                                                                      link->port().RxFlush();
                                                                  },
                                                                  {}, {}});
    link->setLinkState(linkstate::ModemRead);
    // An OK for a command that is not one of the connection's own goes to the transfer untouched.
    const QByteArray block = zp6Answer("OK", 'u');
    feed(block);
    EXPECT_EQ(transferSaw, QList<QByteArray>{block});
    EXPECT_TRUE(outcomes.isEmpty());
    // The panel ends the connection in the middle of the read.
    feed(zp6Answer("OK", 'A'));
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(outcomes, QList<Outcome>{Outcome::Done});
    EXPECT_EQ(transferSaw.size(), 1);
}

// A ZP5 ng refuses a start while one is under way, but in a transfer state it concerns the block
// being written and must reach the transfer. The letters sz suspend the connection in this state
// too.
TEST_F(ServiceConnectionTest, Zp5FramesInATransferStateGoToTheTransfer) {
    connectZp5();
    QList<QByteArray> transferSaw;
    LinkClaim transfer = link->claimState(linkstate::ModemWrite, {[&] {
                                                                       transferSaw.append(link->port().ring().unread());
                                                                       link->port().RxFlush();
                                                                   },
                                                                   {}, {}});
    link->setLinkState(linkstate::ModemWrite);
    const QByteArray ng = zp5Reply("ng");
    feed(ng);
    EXPECT_EQ(transferSaw, QList<QByteArray>{ng});
    feed(zp5Reply("sz"));
    EXPECT_EQ(lastMemo(), QStringLiteral("Zawieszono połączenie."));
    EXPECT_EQ(outcomes, QList<Outcome>{Outcome::Done});
}

// Ending between the start and its answer stops the run at once: there is no connection yet to
// take down, so the outcome is Cancelled.
TEST_F(ServiceConnectionTest, EndBeforeTheConnectionIsUpDropsTheRun) {
    ASSERT_TRUE(connection->awaitLocalAnnouncement());
    feed(zp6Announcement(100));
    // Takes the start frame away, so the empty check at the end proves that no end command was
    // sent.
    sent();
    connection->end();
    EXPECT_EQ(outcomes, QList<Outcome>{Outcome::Cancelled});
    EXPECT_EQ(link->linkState(), linkstate::Stop);
    EXPECT_FALSE(link->localConnection());
    EXPECT_TRUE(sent().isEmpty());
}

}  // namespace

namespace {

// The modem side of the same machine: no local flag, 5 s replies, the window
// asked for, a hang-up instead of the idle state.
TEST_F(ServiceConnectionTest, ModemAnnouncementConnectsRemotelyAndHangsUpWhenThePanelStaysSilent) {
    // The same connection object makes two runs: in the first the panel falls silent after its
    // announcement, in the second it answers. The counters are kept over both.
    int hangUps = 0, windowRequests = 0;
    ConnectionHooks hooks = connection->hooks();
    hooks.hangUp = [&] { ++hangUps; };
    connection->setHooks(hooks);
    QObject::connect(connection.get(), &ServiceConnection::showWindowRequested, [&] { ++windowRequests; });
    ASSERT_TRUE(connection->awaitModemAnnouncement());
    EXPECT_EQ(link->linkState(), linkstate::Modem);
    // The mode is 2 while waiting, 3 once an announcement has been accepted, and 2 again after the
    // hang-up.
    EXPECT_EQ(connection->connectionMode(), 2);
    // Link state 8 is not cleaned: the modem's own text comes first.
    feed(QByteArray("\r\nCONNECT 2400\r\n") + zp6Announcement(100));
    EXPECT_EQ(openedZp6(sent())[3], '1');
    EXPECT_EQ(connection->connectionMode(), 3);
    EXPECT_FALSE(link->localConnection());
    EXPECT_EQ(link->timer().interval(), 5000);
    // Unlike the local case, no message about the received announcement is left for the user.
    EXPECT_TRUE(pending.information().isEmpty());
    // The first three timeouts each repeat the start; the fourth finds no retry left and hangs up.
    for (int i = 0; i < 4; ++i) link->timer().expire();
    EXPECT_EQ(outcomes, QList<Outcome>{Outcome::NoReply});
    EXPECT_EQ(hangUps, 1);
    EXPECT_TRUE(modemLog.lines().contains(QStringLiteral("BRAK ODPOWIEDZI CENTRALI")));
    EXPECT_EQ(lastMemo(), QStringLiteral("Rozłączono."));
    // A local run would end in Stop. Here the link stays in the Modem state, ready for the next
    // announcement.
    EXPECT_EQ(link->linkState(), linkstate::Modem);
    EXPECT_EQ(connection->connectionMode(), 2);

    // Waiting again needs no new object: the first run's retries and mode must not leak into this
    // one.
    ASSERT_TRUE(connection->awaitModemAnnouncement());
    feed(zp6Announcement(100));
    sent();
    feed(zp6Answer("ST", '1'));
    EXPECT_EQ(link->linkState(), linkstate::ModemReady);
    // The total over both runs is one, so a run that never connected does not ask for the window a
    // second time.
    EXPECT_EQ(windowRequests, 1);
    EXPECT_EQ(link->timer().interval(), 5000);
}

}  // namespace

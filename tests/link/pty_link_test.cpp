// The program's own serial code (TComm64 + SerialLink) against the ZP10
// substitute on a pseudo-terminal.

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <termios.h>

#include "link/async64.h"
#include "link/link_state.h"
#include "link/service_frames.h"
#include "link/text_frames.h"
#include "link/wire_trace.h"
#include "link_test_util.h"
#include "base/text_format.h"
#include "sim/trace_replay.h"
#include "sim/zp10_panel.h"
#include "support/test_env.h"

#include "base/developer_log.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "support/wait.h"

#include <gtest/gtest.h>

using varnika::test::waitFor;

using namespace varnika;
using namespace varnika::test;
namespace tf = varnika::textframe;

namespace {

// Fixture with a kind-6 panel substitute at one end of a pseudo-terminal and the program's port
// and link at the other. Tests install a handler for a link state, send a frame and wait for what
// the handler collects, or look at what the panel recorded.
class PtyLink : public ::testing::Test {
protected:
    void SetUp() override {
        // The panel comes first because the link is opened on the path of its pseudo-terminal.
        panel = std::make_unique<sim::Zp10Panel>(6, 4800);
        ASSERT_TRUE(panel->ready()) << panel->endpoint().error().toStdString();
        panel->start();
        link = std::make_unique<SerialLink>(&port, &log, &pending, &prompts, &modemLog);
        // With the manual driver a response timeout comes from a test's own expire() call, so a
        // slow machine cannot slip an extra repeat into the counted attempts.
        link->timer().setDriver(ResponseTimer::Driver::Manual);
        link->setPanelKind(6);
        link->rs232.name = panel->path();
        ASSERT_TRUE(link->OpenLink(link->rs232, true));
    }
    void TearDown() override {
        // The port is closed while the panel still holds its end of the terminal; the link goes
        // before the panel.
        port.close();
        link.reset();
        panel.reset();
    }

    // A ZP10 block-read handler: waits for the whole Block reply and takes it.
    void readBlocksInto(QList<QByteArray>& replies) {
        link->setLinkState(linkstate::Read);
        // The handler keeps a reference to the caller's list, so the list must live as long as
        // events can reach the link. It runs again as more bytes arrive and returns early until
        // the reply is complete.
        link->setStateHandler(linkstate::Read, [this, &replies] {
            const int off = link->port().RxFindOffset(tf::positive());
            if (off < 0) return;
            // After this skip the reply starts at offset 0, so a later call with more data finds
            // it there and skips nothing.
            link->port().RxSkip(off);
            QByteArray r(tf::kBlockReplySize, '\0');
            // A false result means the reply is still incomplete; the next arrival tries again.
            // The full size is 266: a 9-byte head, 256 data bytes and one check byte.
            if (!link->port().RxTake(reinterpret_cast<std::uint8_t*>(r.data()), tf::kBlockReplySize)) return;
            replies.append(r);
            // The timer stays enabled after SendFrame until something ends the wait, so it is
            // stopped here, once the whole reply has been taken.
            link->StopTimeout();
        });
    }

    // Members are destroyed in reverse order, so the link, which holds pointers to the port, log,
    // pending messages, prompts and modem log, must stay declared after them.
    std::unique_ptr<sim::Zp10Panel> panel;
    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    std::unique_ptr<SerialLink> link;
};

}  // namespace

TEST_F(PtyLink, BlockReadArrivesIntactAtPacedSpeed) {
    QList<QByteArray> replies;
    readBlocksInto(replies);
    // The clock starts before the request goes out. Sending can only lengthen the measured time,
    // so the lower bound of 500 ms holds against the 554 ms of the reply alone.
    QElapsedTimer t;
    t.start();
    link->SendFrame(tf::readBlock(0));
    ASSERT_TRUE(waitFor([&] { return !replies.isEmpty(); }, 4000));
    // 266 bytes of 10 bits at 4800 bit/s take 554 ms on the wire.
    EXPECT_GE(t.elapsed(), 500);
    const QByteArray r = replies.first();
    EXPECT_TRUE(tf::blockReplyValid(bytesOf(r)));
    // The head is 0x01, "OK.PCF", the block digit and a carriage return, which puts the digit at
    // index 7 and the first data byte at index 9.
    EXPECT_EQ(r.at(7), '0');
    // The kind shows as two digits in the first six configuration bytes: kind 6 gives "VER.06".
    EXPECT_EQ(r.mid(9, 6), QByteArray("VER.06"));
    EXPECT_EQ(r.mid(9, 256), panel->config().left(256));
    // Nothing may stay behind the check byte, or it would stand in front of the next reply.
    EXPECT_EQ(link->port().RxCount(), 0);
    // The wire trace shows both directions.
    EXPECT_FALSE(log.lines().filter(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3} TX 01 52 44 2E 50 43 46 30 0D$")).isEmpty());
    EXPECT_FALSE(log.lines().filter(QStringLiteral(" RX ")).isEmpty());
}

TEST_F(PtyLink, EventBlocksAndKindDependentBlockRange) {
    panel->pushEvent(QByteArray("\x11\x22\x33\x44", 4));
    QList<QByteArray> replies;
    readBlocksInto(replies);
    link->SendFrame(tf::readBlock(4));
    ASSERT_TRUE(waitFor([&] { return replies.size() == 1; }, 4000));
    // One event of four bytes fills the start of block 4; the unused event bytes behind it read as
    // 0xFF.
    EXPECT_EQ(replies[0].mid(9, 8), QByteArray("\x11\x22\x33\x44\xFF\xFF\xFF\xFF", 8));

    // Block 3 exists from kind 6 on only.
    sim::Zp10Panel old(4, 0);
    old.start();
    TComm64 p2;
    // This part uses the bare port without a SerialLink, so nothing cleans the input and the nine
    // bytes are compared as they came.
    p2.setDeviceName(old.path());
    ASSERT_TRUE(p2.open());
    const QByteArray req = tf::readBlock(3);
    ASSERT_EQ(p2.write(reinterpret_cast<const std::uint8_t*>(req.constData()), 9), 9);
    std::uint8_t buf[9] = {};
    ASSERT_EQ(p2.read(buf, 9), 9);
    // A refusal has the shape of the positive head, with NG in place of OK and the block digit
    // repeated, and carries no data.
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(buf), 9), QByteArray("\x01NG.PCF3\r"));
}

// A write takes two exchanges: the command is acknowledged, then the data frame is sent and
// acknowledged in turn.
TEST_F(PtyLink, WriteCommandThenDataFrameIsStoredAndAcknowledged) {
    QByteArray block(256, '\0');
    // The values fall from 255 to 0, so a shifted or reordered block would not compare equal.
    for (int i = 0; i < 256; ++i) block[i] = static_cast<char>(255 - i);
    int acks = 0;
    link->setLinkState(linkstate::Write);
    link->setStateHandler(linkstate::Write, [&] {
        const int off = link->port().RxFindOffset(tf::positive());
        if (off < 0) return;
        link->port().RxSkip(off);
        std::uint8_t ack[9];
        if (!link->port().RxTake(ack, 9)) return;
        EXPECT_EQ(ack[7], '1');
        // The first acknowledgement answers the command and releases the data frame. The second
        // answers the data; the increment has then made the count 2, so nothing more is sent.
        if (++acks == 1) link->SendFrame(tf::dataFrame(bytesOf(block)));
    });
    link->SendFrame(tf::writeBlock(1));
    ASSERT_TRUE(waitFor([&] { return acks == 2; }, 4000));
    // Block 1 occupies bytes 256 to 511 of the configuration. The version text at the start shows
    // that block 0 was not overwritten.
    EXPECT_EQ(panel->config().mid(256, 256), block);
    EXPECT_EQ(panel->config().left(6), QByteArray("VER.06"));

    // A data frame with a bad check byte is refused and not stored.
    QByteArray bad = tf::dataFrame(bytesOf(QByteArray(256, 'x')));
    // The data fills indexes 0 to 255, so index 256 holds the check byte. Flipping one bit is
    // certain to give a different value.
    bad[256] = static_cast<char>(bad[256] ^ 1);
    bool ng = false;
    // This replaces the handler of the first write, which would otherwise count the
    // acknowledgement and send the good block again.
    link->setStateHandler(linkstate::Write, [&] {
        if (link->port().RxFind(tf::positive()) >= 0) {
            // The acknowledgement has to leave the ring before the bad frame is sent. If it
            // stayed, the next arrival would find it again and send a second frame.
            link->port().RxFlush();
            link->SendFrame(bad);
        }
        if (link->port().RxFind(tf::negative()) >= 0) ng = true;
    });
    link->SendFrame(tf::writeBlock(1));
    ASSERT_TRUE(waitFor([&] { return ng; }, 4000));
    EXPECT_EQ(panel->config().mid(256, 256), block);
}

TEST_F(PtyLink, NoiseBeforeTheReplyIsDropped) {
    sim::FaultPlan f;
    f.noise = QByteArray("\x00\x55", 2);
    panel->setFaults(f);
    QList<QByteArray> seenFirst;
    QList<QByteArray> replies;
    readBlocksInto(replies);
    auto inner = [&, this] {
        // Keeps the first byte of the first call only; later calls find the list filled.
        if (seenFirst.isEmpty() && link->port().RxCount() > 0) seenFirst.append(link->port().ring().unread().left(1));
    };
    // Replaces the handler that readBlocksInto installed, while the link state set there stays in
    // force. This one takes 266 bytes from the read position without searching, so leftover noise
    // would shift the reply and fail the validity check.
    link->setStateHandler(linkstate::Read, [&, inner] {
        inner();
        QByteArray r(tf::kBlockReplySize, '\0');
        if (link->port().RxCount() >= tf::kBlockReplySize && link->port().RxTake(reinterpret_cast<std::uint8_t*>(r.data()), tf::kBlockReplySize))
            replies.append(r);
    });
    link->SendFrame(tf::readBlock(2));
    ASSERT_TRUE(waitFor([&] { return !replies.isEmpty(); }, 4000));
    EXPECT_EQ(seenFirst.first(), QByteArray("\x01"));
    EXPECT_TRUE(tf::blockReplyValid(bytesOf(replies.first())));
}

TEST_F(PtyLink, ServiceReplyAfterPreambleLeavesOneStartByte) {
    link->setLinkState(linkstate::ModemRead);
    const std::array<std::uint8_t, 11> header{};
    // With the eleven header bytes and no data the reply is 16 bytes long, the count the handler
    // waits for.
    const QByteArray reply = serviceframe::buildZp6Reply("OK", 'u', 0x10, header);
    QByteArray got;
    link->setStateHandler(linkstate::ModemRead, [&] {
        // RxByteAt counts from 1. The second byte can be read here without a count check because a
        // handler is called with more than two bytes in the ring.
        EXPECT_EQ(link->port().RxByteAt(1), 0x01);
        EXPECT_NE(link->port().RxByteAt(2), 0x01);
        if (link->port().RxCount() >= 16) {
            got = link->port().ring().unread();
            link->port().RxFlush();
        }
    });
    // The panel sends this without a request. Two extra start bytes stand before the reply's own,
    // and both must be gone by the time the handler looks.
    panel->inject(QByteArray("\x01\x01", 2) + reply);
    ASSERT_TRUE(waitFor([&] { return !got.isEmpty(); }, 3000));
    EXPECT_EQ(got, reply);
}

TEST_F(PtyLink, ModemTextIsNotCutInModemState) {
    link->setLinkState(linkstate::Modem);
    QByteArray got;
    link->setStateHandler(linkstate::Modem, [&] {
        const int off = link->port().RxFindOffset("OK\r\n");
        if (off < 0) return;
        // The whole unread content is taken, not just the part from the match on, so a lost
        // leading line break would show.
        got = link->port().ring().unread();
        link->port().RxFlush();
    });
    panel->inject("\r\nOK\r\n");
    ASSERT_TRUE(waitFor([&] { return !got.isEmpty(); }, 3000));
    EXPECT_EQ(got, QByteArray("\r\nOK\r\n"));
}

TEST_F(PtyLink, TwoFramesBackToBackLeaveInOrder) {
    // Neither call waits for an answer; the second frame must queue behind the first without
    // replacing or mixing with it.
    link->SendFrame(tf::readTroubles());
    link->SendFrame(tf::readBlock(1));
    ASSERT_TRUE(panel->waitForRequests(2, 3000));
    EXPECT_EQ(panel->requests().mid(0, 2), (QList<QByteArray>{tf::readTroubles(), tf::readBlock(1)}));
}

// The first send and five repeats make six requests. Expiries 1 to 5 call the repeat handler; the
// sixth gives up, stores the message and sets the link state to Stop.
TEST_F(PtyLink, SilentPanelGivesSixAttemptsThenTheMessage) {
    sim::FaultPlan f;
    // Any number from six up would do; the panel must stay silent through the last attempt.
    f.silentReplies = 100;
    panel->setFaults(f);
    link->setLinkState(linkstate::Read);
    link->setRepeatHandler(linkstate::Read, [this] { link->SendFrame(tf::readBlock(0)); });
    link->SendFrame(tf::readBlock(0));
    for (int attempt = 1; attempt <= 6; ++attempt) {
        ASSERT_TRUE(panel->waitForRequests(attempt, 3000)) << attempt;
        // The request must have reached the panel and the timer must be running before the test
        // expires it, so that one expiry belongs to one attempt.
        ASSERT_TRUE(waitFor([&] { return link->timer().enabled(); }));
        link->timer().expire();
    }
    EXPECT_EQ(panel->requests().size(), 6);
    EXPECT_EQ(pending.error(), QStringLiteral("Centrala alarmowa nie odpowiada."));
    EXPECT_EQ(link->linkState(), linkstate::Stop);
}

TEST_F(PtyLink, PanelVanishingMidReplyEndsInTheTimeoutPath) {
    sim::FaultPlan f;
    // The line breaks after 100 of the reply's 266 bytes, so the handler never gets a complete
    // block.
    f.closeAfterBytes = 100;
    panel->setFaults(f);
    QList<QByteArray> replies;
    readBlocksInto(replies);
    link->setRepeatHandler(linkstate::Read, [this] { link->SendFrame(tf::readBlock(0)); });
    int events = 0;
    QObject::connect(&port, &TComm64::rxCharSignal, [&events](int) { ++events; });
    link->SendFrame(tf::readBlock(0));
    ASSERT_TRUE(waitFor([&] { return !panel->endpoint().isOpen(); }, 4000));
    // Lets the bytes already on the way and the hang-up itself be delivered before the event count
    // is taken as the baseline.
    pump(300);
    const int afterHangUp = events;
    pump(400);  // the hung-up line stays quiet: no storm of events
    EXPECT_EQ(events, afterHangUp);
    for (int i = 0; i < 6; ++i) {
        link->timer().expire();
        // The far end is gone, so there is no request to wait for. Letting the output finish and
        // the posted events run completes each repeat before the next expiry.
        link->port().waitUntilSent(1000);
        QCoreApplication::sendPostedEvents();
    }
    EXPECT_TRUE(replies.isEmpty());
    EXPECT_EQ(pending.error(), QStringLiteral("Centrala alarmowa nie odpowiada."));
    EXPECT_EQ(link->linkState(), linkstate::Stop);
    // A sleeper that returns at once keeps pauses during closing from lengthening the test.
    link->port().setSleeper([](int) {});
    link->CloseLink(link->rs232);
    EXPECT_FALSE(port.isOpen());
}

TEST_F(PtyLink, MissingDeviceReportsAndTheLinkStaysUsable) {
    link->port().setSleeper([](int) {});
    link->CloseLink(link->rs232);
    for (const char* name : {"/dev/varnika-no-such-port", "COM250"}) {
        // Cleared for each name, so that the comparison sees the message of one failed open. The
        // message must carry the name as entered, "COM250", and not a device path.
        prompts.errors.clear();
        link->rs232.name = QString::fromLatin1(name);
        EXPECT_FALSE(link->OpenLink(link->rs232, true));
        EXPECT_EQ(prompts.errors, QStringList{QStringLiteral("Port:") + name + QString::fromUtf8(" niedostępny lub już w użyciu!")});
    }
    // Takes the test's sleeper out again before the link goes back to real work.
    link->port().setSleeper({});
    link->rs232.name = panel->path();
    ASSERT_TRUE(link->OpenLink(link->rs232, true));
    link->SendFrame(tf::readTroubles());
    ASSERT_TRUE(panel->waitForRequests(1, 3000));
}

TEST_F(PtyLink, OpenIsExclusiveUntilClosed) {
    TComm64 other;
    other.setDeviceName(panel->path());
    // The fixture's port still holds the device, so a second open must fail until that port is
    // closed.
    EXPECT_FALSE(other.open());
    port.close();
    EXPECT_TRUE(other.open());
    // Opening an open port closes it first and opens it again.
    EXPECT_TRUE(other.open());
    EXPECT_TRUE(other.isOpen());
}

TEST_F(PtyLink, LineSettingsChangeOneFieldAndRefuseWhatTheLineCannotDo) {
    termios t{};
    // Stop bits are changed before the speed, so that a speed change that rebuilt the settings
    // from defaults would be noticed. The panel's end reads back what the terminal really uses.
    ASSERT_TRUE(port.setStopbits(sb2_0));
    ASSERT_TRUE(port.setBaudRate(cbr9600));
    ASSERT_TRUE(panel->endpoint().terminalSettings(t));
    EXPECT_TRUE(t.c_cflag & CSTOPB);  // untouched by the speed change
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B9600));

    // POSIX terminal settings offer one or two stop bits and five to eight data bits, so 1.5 stop
    // bits and 4 data bits cannot be set. The getters must go on reporting the old values.
    EXPECT_FALSE(port.setStopbits(sb1_5));
    EXPECT_FALSE(port.lastError().isEmpty());
    EXPECT_EQ(port.Stopbits(), sb2_0);
    EXPECT_FALSE(port.setDatabits(da4));
    EXPECT_EQ(port.Databits(), da8);

    // Some pseudo-terminals refuse parity: then the old setting stays and is reported.
    if (port.setParity(paEven)) {
        // Another speed change must leave both the parity and the earlier stop bits in place.
        ASSERT_TRUE(port.setBaudRate(cbr4800));
        ASSERT_TRUE(panel->endpoint().terminalSettings(t));
        EXPECT_TRUE(t.c_cflag & PARENB);
        EXPECT_TRUE(t.c_cflag & CSTOPB);
    } else {
        EXPECT_EQ(port.Parity(), paNone);
        EXPECT_FALSE(port.lastError().isEmpty());
    }
    // Either way the port still works.
    link->SendFrame(tf::readTroubles());
    ASSERT_TRUE(panel->waitForRequests(1, 3000));
    // A pseudo-terminal has no modem lines.
    EXPECT_FALSE(port.CtsState());
    // The two calls differ here: CtsState can say no more than false, while -1 sets an unreadable
    // line apart from an inactive one.
    EXPECT_EQ(port.ctsStatus(), -1);
    EXPECT_FALSE(port.SetDTR(1));
}

// COMn stands for ttyS(n-1) in upper or lower case, so COM12 gives ttyS11. COM0 has no device
// number below it, and COM2x is not a plain number; both pass through unchanged.
TEST(PortNames, ComNamesAreAliasesOfSerialDevices) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"COM1", "/dev/ttyS0"}, {"com12", "/dev/ttyS11"}, {"COM0", "COM0"},
                 {"/dev/ttyUSB0", "/dev/ttyUSB0"}, {"COM2x", "COM2x"}};
    for (const auto& c : cases) EXPECT_EQ(resolvePortName(QString::fromLatin1(c.in)), QString::fromLatin1(c.out));
}

TEST(SimProcess, Zp10SubstituteRunsAsAProcessAndPrintsItsTerminal) {
    QTemporaryDir dir;
    const QString memory = dir.filePath("zp10.bin");
    {
        // The inner block closes the file, which puts its content on disk before the process opens
        // it.
        QFile f(memory);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1024, '\x42'));
    }
    QProcess sim;
    const QString dir0 = programDir().isEmpty() ? QCoreApplication::applicationDirPath() + "/../bin" : programDir();
    sim.start(dir0 + "/varnika-sim", {"zp10", "--kind", "3", "--memory", memory, "--baud", "0"});
    ASSERT_TRUE(sim.waitForStarted(3000));
    ASSERT_TRUE(sim.waitForReadyRead(3000));
    // The process prints the path of its terminal as its first line; the line break must go before
    // the path is used.
    const QString path = QString::fromLocal8Bit(sim.readLine()).trimmed();
    ASSERT_TRUE(path.startsWith("/dev/"));

    TComm64 port;
    port.setDeviceName(path);
    ASSERT_TRUE(port.open());
    const QByteArray req = tf::readBlock(0);
    ASSERT_EQ(port.write(reinterpret_cast<const std::uint8_t*>(req.constData()), 9), 9);
    QByteArray reply(266, '\0');
    int got = 0;
    while (got < 266) {
        // A read may return part of the reply, so the loop asks for the rest. A result of 0 or
        // less ends the test instead of looping on.
        const int n = port.read(reinterpret_cast<std::uint8_t*>(reply.data()) + got, 266 - got);
        ASSERT_GT(n, 0);
        got += n;
    }
    EXPECT_TRUE(tf::blockReplyValid(bytesOf(reply)));
    // The first six bytes carry the version for kind 3, while the seventh still has the 0x42 from
    // the file.
    EXPECT_EQ(reply.mid(9, 7), QByteArray("VER.03\x42"));
    port.close();
    sim.terminate();
    EXPECT_TRUE(sim.waitForFinished(3000));
    // On Unix terminate() sends SIGTERM, which the process must turn into an ordinary exit with
    // code 0.
    EXPECT_EQ(sim.exitCode(), 0);
}

TEST(WireTraceFile, LinesParseBackIntoTheirBytes) {
    QTemporaryDir dir;
    DeveloperLog log;
    WireTrace trace(&log);
    // A fixed clock makes the time stamp part of the expected line.
    trace.setClock([] { return QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 6)); });
    ASSERT_TRUE(trace.setTraceFile(dir.filePath("trace.txt")));
    trace.sent(tf::readBlock(1));
    trace.received(QByteArray("\x01NG.", 4));
    // An empty name ends the trace file, so both lines are in it before it is read back.
    trace.setTraceFile({});
    EXPECT_EQ(log.lines().first(), QStringLiteral("03:04:05.006 TX 01 52 44 2E 50 43 46 31 0D"));
    QFile f(dir.filePath("trace.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    const auto rx = WireTrace::parse(lines[1]);
    ASSERT_TRUE(rx.has_value());
    EXPECT_EQ(rx->direction, WireTrace::Direction::Received);
    EXPECT_EQ(rx->bytes, QByteArray("\x01NG.", 4));
    EXPECT_FALSE(WireTrace::parse("garbage").has_value());
}

TEST(TraceReplaySubstitute, AnswersTracedRequestsWithTracedReplies) {
    const QByteArray block(256, '\x33');
    const QByteArray reply = tf::blockReply(1, bytesOf(block));
    const QDateTime t(QDate(2024, 5, 6), QTime(7, 8, 9));
    QList<WireTrace::Entry> entries;
    // The entries go through the text form and back, as they would from a trace file. The reply is
    // split into 100 and 166 bytes, which the replay has to join again.
    for (const QString& line : {WireTrace::format(t, WireTrace::Direction::Sent, tf::readBlock(1)),
                                WireTrace::format(t, WireTrace::Direction::Received, reply.left(100)),
                                WireTrace::format(t, WireTrace::Direction::Received, reply.mid(100)),
                                WireTrace::format(t, WireTrace::Direction::Sent, tf::readTroubles())})
        entries.append(*WireTrace::parse(line));
    sim::TraceReplay replay(entries, 0);
    replay.start();
    TComm64 port;
    port.setDeviceName(replay.path());
    ASSERT_TRUE(port.open());
    const QByteArray req = QByteArray("\x55", 1) + tf::readBlock(1);  // noise first: skipped
    // One noise byte and nine request bytes make ten.
    ASSERT_EQ(port.write(reinterpret_cast<const std::uint8_t*>(req.constData()), static_cast<int>(req.size())), 10);
    QByteArray got(266, '\0');
    int n = 0;
    while (n < 266) {
        const int r = port.read(reinterpret_cast<std::uint8_t*>(got.data()) + n, 266 - n);
        ASSERT_GT(r, 0);
        n += r;
    }
    EXPECT_EQ(got, reply);
    // The trace holds a second request, so the replay is not finished after the first reply.
    EXPECT_FALSE(replay.finished());
    port.write(reinterpret_cast<const std::uint8_t*>(tf::readTroubles().constData()), 9);
    ASSERT_TRUE(replay.waitForRequests(2, 2000));
    EXPECT_TRUE(waitFor([&] { return replay.finished(); }));
}

TEST_F(PtyLink, InjectedFaultsReachTheLine) {
    link->setLinkState(linkstate::Read);
    link->setStateHandler(linkstate::Read, [] {});  // the test reads the ring itself
    sim::FaultPlan f;
    f.ngReplies = 1;
    panel->setFaults(f);
    auto exchange = [&](const QByteArray& request, int replySize) {
        // Bytes left from the previous exchange would count towards the expected size and end the
        // wait too early.
        link->port().RxFlush();
        link->SendFrame(request);
        EXPECT_TRUE(waitFor([&] { return link->port().RxCount() >= replySize; }, 4000));
        return link->port().ring().unread();
    };
    EXPECT_EQ(exchange(tf::readBlock(0), 9), QByteArray("\x01NG.PCF0\r"));
    // The plan is reset first, so that the refusal is not asked for again together with the
    // corrupted reply.
    f = {};
    f.corruptReplies = 1;
    panel->setFaults(f);
    // One corrupted reply is planned: the first reading of block 1 fails its check and the same
    // request then succeeds.
    EXPECT_FALSE(tf::blockReplyValid(bytesOf(exchange(tf::readBlock(1), 266))));
    EXPECT_TRUE(tf::blockReplyValid(bytesOf(exchange(tf::readBlock(1), 266))));
}

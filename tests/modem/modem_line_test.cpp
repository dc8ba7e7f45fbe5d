// The Hayes modem substitute with a service panel on its line, driven through
// the program's own port (TComm64) on the modem's pseudo-terminal.

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include "link/announcement.h"
#include "link/async64.h"
#include "link/service_frames.h"
#include "sim/hayes_modem.h"
#include "sim/service_panel.h"

using namespace varnika;
namespace sf = varnika::serviceframe;
namespace an = varnika::announcement;
using sim::HayesModem;
using sim::ServiceFamily;
using sim::ServicePanel;

namespace {

// The length depends on the frame: three bytes for the ZP6 start and eight for the ZP5 start.
// start() gives the panel the same value that startCall() sends, and the two must stay equal.
const QByteArray kZp6Password = QByteArray::fromHex("C0FFEE");
const QByteArray kZp5Password = QByteArray::fromHex("0102030405060708");

template <std::size_t N>
std::array<std::uint8_t, N> arrayOf(const QByteArray& a) {
    // Starts with zeros and copies at most N bytes, so a short input is padded and a long one is
    // cut: 01 02 with N of 3 gives 01 02 00.
    std::array<std::uint8_t, N> r{};
    std::copy_n(a.constData(), std::min<std::size_t>(N, a.size()), reinterpret_cast<char*>(r.data()));
    return r;
}

// The panel sits behind the modem, and a test types commands through the port and reads answers
// from one shared buffer. until() and frame() consume it from the front, so answers have to be
// read in the order they come.
class ModemLine : public ::testing::Test {
protected:
    // The modem was given a reference to the panel, so it is destroyed before it. Tests that loop
    // over cases call this themselves and the framework calls it once more, so it has to work with
    // nothing left.
    void TearDown() override {
        port.close();
        modem.reset();
        panel.reset();
    }

    // A modem with a panel of `family` on its line; short timings.
    void start(ServiceFamily family = ServiceFamily::Zp6, int kind = 104,
               const std::function<void(HayesModem&, ServicePanel&)>& configure = {}) {
        // A loop may start a second modem in the same test, and bytes left from the first must not
        // match the next answers.
        buffer.clear();
        panel = std::make_unique<ServicePanel>(family, kind);
        ASSERT_TRUE(panel->ready());
        panel->setComputerPassword(family == ServiceFamily::Zp5 ? kZp5Password : kZp6Password);
        panel->setAnnounceInterval(200);
        modem = std::make_unique<HayesModem>();
        ASSERT_TRUE(modem->ready());
        QString error;
        ASSERT_TRUE(modem->attachPanel(*panel, &error)) << error.toStdString();
        modem->setDialDelay(100);
        modem->setAnswerDelay(100);
        modem->setRingInterval(150);
        modem->setFarHangUpDelay(100);
        modem->setCallBackDelay(200);
        // Runs after the short timings and before modem->start(), so a test's own values win and
        // are in force from the first byte.
        if (configure) configure(*modem, *panel);
        modem->start();
        port.setDeviceName(modem->path());
        port.setBaudRate(cbr115200);
        ASSERT_TRUE(port.open());
    }

    void send(const QByteArray& bytes) {
        ASSERT_EQ(port.write(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<int>(bytes.size())),
                  bytes.size());
    }
    void pull() {
        std::uint8_t chunk[64];
        const int n = port.read(chunk, 1);
        if (n > 0) buffer.append(reinterpret_cast<const char*>(chunk), n);
    }
    // Everything up to and including `needle` (removed from the buffer), or empty after the time.
    QByteArray until(const QByteArray& needle, int timeoutMs = 3000) {
        QElapsedTimer t;
        t.start();
        for (;;) {
            // The buffer is searched before the port is read, so bytes that came along with an
            // earlier answer are found at once. With OK CR LF RING in it, the needle OK CR LF
            // takes four bytes and leaves RING.
            const qsizetype at = buffer.indexOf(needle);
            if (at >= 0) {
                const QByteArray got = buffer.left(at + needle.size());
                buffer.remove(0, at + needle.size());
                return got;
            }
            // On a time-out the buffer stays as it is, so another needle can still be looked for
            // in the same bytes.
            if (t.elapsed() > timeoutMs) return {};
            pull();
        }
    }
    // `length` bytes from `opening` on, or empty after the time.
    QByteArray frame(const QByteArray& opening, int length, int timeoutMs = 3000) {
        if (until(opening, timeoutMs).isEmpty()) return {};
        // until() has removed the opening together with what stood before it, so it is put back to
        // make the frame start at index 0. The time is then counted anew, which allows about twice
        // timeoutMs in all.
        buffer.prepend(opening);
        QElapsedTimer t;
        t.start();
        while (buffer.size() < length && t.elapsed() < timeoutMs) pull();
        if (buffer.size() < length) return {};
        const QByteArray f = buffer.left(length);
        buffer.remove(0, length);
        return f;
    }
    // What arrives within `ms`.
    QByteArray quiet(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) pull();
        // Includes what was in the buffer before the wait, so a test that expects silence also
        // notices bytes left over by earlier readings.
        const QByteArray got = buffer;
        buffer.clear();
        return got;
    }
    // A command line and the modem's answer (echo off).
    QByteArray command(const QByteArray& line, const QByteArray& ends = "\r\n", int timeoutMs = 3000) {
        // The default end already matches the CR LF that opens a worded answer, and the word
        // itself would stay in the buffer. To get the result, a caller passes an end such as OK CR
        // LF.
        send(line + '\r');
        return until(ends, timeoutMs);
    }

    // The panel's announcement, the start and its reply's opening ("ST", "OK", "st", "sd").
    QByteArray startCall() {
        if (panel->family() == ServiceFamily::Zp5) {
            // The literal is split because the hex escape would take c and 5 as further digits.
            // The HI opening needs no split, since H is not a hex digit.
            if (frame("\x01" "c5", an::kSize).isEmpty()) return "no announcement";
            send("!");
            send(sf::buildZp5StartFrame(9, arrayOf<8>(kZp5Password), panel->subVersion()));
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 3000) {
                pull();
                for (const char* letters : {"st", "sd", "ng"}) {
                    const qsizetype at = buffer.indexOf(QByteArray("\x01") + letters);
                    // Waits until 13 bytes are there from the opening on. The removal also drops
                    // what stood before the reply, such as another announcement: with the reply at
                    // index 4, 17 bytes go.
                    if (at >= 0 && buffer.size() - at >= 13) {
                        buffer.remove(0, at + 13);
                        return letters;
                    }
                }
            }
            return "no reply";
        }
        if (frame("\x01HI", an::kSize).isEmpty()) return "no announcement";
        send("!");
        send(sf::buildZp6StartFrame(17, arrayOf<3>(kZp6Password)));
        // An announcement already on its way may come before the reply, so frames with HI are
        // skipped. Just the header is taken; the rest of the reply stays in the buffer.
        QByteArray reply = frame("\x01", sf::kZp6ReplyHeaderSize);
        while (!reply.isEmpty() && reply.mid(1, 2) == "HI") reply = frame("\x01", sf::kZp6ReplyHeaderSize);
        return reply.isEmpty() ? QByteArray("no reply") : reply.mid(1, 2);
    }

    std::unique_ptr<ServicePanel> panel;
    std::unique_ptr<HayesModem> modem;
    TComm64 port;
    QByteArray buffer;
};

TEST_F(ModemLine, DialledPanelAnnouncesThroughTheModemAndTheHangUpEndsTheCallQuietly) {
    start(ServiceFamily::Zp6, 104, [](HayesModem& m, ServicePanel&) { m.setNumber("123456"); });
    // The echo, ATZ CR, comes first and then the answer, CR LF OK CR LF. E0 works from the next
    // line on, so the ATE0 line is still echoed and ATX4M1L2 is not.
    EXPECT_EQ(command("ATZ", "OK\r\n"), "ATZ\r\r\nOK\r\n");  // echo after reset
    EXPECT_EQ(command("ATE0V1Q0&D2\\N0\\V2", "OK\r\n"), "ATE0V1Q0&D2\\N0\\V2\r\r\nOK\r\n");
    EXPECT_EQ(command("ATX4M1L2", "OK\r\n"), "\r\nOK\r\n");
    send("ATM1DT123456\r");
    // A worded result starts with CR LF, so the first reading takes this pair and the second takes
    // the text.
    EXPECT_EQ(until("\r\n", 3000), "\r\n");
    EXPECT_EQ(until("\r\n", 3000), "CONNECT 2400\r\n");
    EXPECT_EQ(modem->state(), HayesModem::State::Data);
    EXPECT_EQ(startCall(), "ST");
    EXPECT_TRUE(panel->connected());
    ASSERT_EQ(modem->dials().size(), 1);
    EXPECT_EQ(modem->dials().first().number, "123456");
    EXPECT_FALSE(modem->dials().first().pulse);
    EXPECT_FALSE(modem->dials().first().commandMode);
    EXPECT_GT(modem->counters().toPanel, 21);
    EXPECT_GE(modem->counters().toProgram, 13 + 16);

    // The program's hang-up: "ATH\r" (DTR is not seen on a pseudo-terminal).
    send("ATH\r");
    ASSERT_TRUE(modem->waitForState(HayesModem::State::Command, 2000));
    EXPECT_EQ(panel->phase(), ServicePanel::Phase::Silent);
    // 600 ms are three announcement intervals of 200 ms, so a panel still announcing would be
    // noticed.
    EXPECT_EQ(quiet(600), "");  // no "NO CARRIER" after the program's own hang-up, no announcements
    EXPECT_EQ(modem->counters().localHangUps, 1);
    EXPECT_EQ(command("AT", "OK\r\n"), "\r\nOK\r\n");  // command mode again
}

TEST_F(ModemLine, DialToCommandModeThenAnswerTakesTheCall) {
    for (bool refuseAnswer : {false, true}) {
        SCOPED_TRACE(refuseAnswer ? "ATA refused, ATDR" : "ATA");
        start(ServiceFamily::Zp10, 6, [&](HayesModem& m, ServicePanel&) {
            m.setEcho(false);
            if (refuseAnswer) m.setRefusedCommands({"ATA"});
        });
        // With the semicolon the modem answers OK and stays in command mode. The call is then
        // taken with ATA, or with ATDR where ATA is refused.
        EXPECT_EQ(command("ATM1DT555;", "OK\r\n"), "\r\nOK\r\n");
        EXPECT_EQ(modem->state(), HayesModem::State::Command);
        if (refuseAnswer) {
            EXPECT_EQ(command("ATA", "ERROR\r\n"), "\r\nERROR\r\n");
            send("ATDR\r");
        } else {
            send("ATA\r");
        }
        EXPECT_FALSE(until("\r\nCONNECT 2400\r\n").isEmpty());
        EXPECT_EQ(startCall(), "ST");
        ASSERT_FALSE(modem->dials().isEmpty());
        EXPECT_TRUE(modem->dials().first().commandMode);
        TearDown();
    }
}

TEST_F(ModemLine, RingsUntilAnsweredOrTheCallerGivesUp) {
    start(ServiceFamily::Zp6, 104, [](HayesModem& m, ServicePanel&) { m.setEcho(false); });
    modem->ring(2);
    EXPECT_EQ(until("RING\r\n"), "\r\nRING\r\n");
    EXPECT_EQ(until("RING\r\n"), "\r\nRING\r\n");
    ASSERT_TRUE(modem->waitForState(HayesModem::State::Command, 2000));  // the caller gave up
    // The caller gave two rings 150 ms apart, so 300 ms of silence cover the time of two more.
    EXPECT_EQ(quiet(300), "");
    EXPECT_EQ(modem->counters().rings, 2);

    modem->incomingCall();
    EXPECT_EQ(until("RING\r\n"), "\r\nRING\r\n");
    send("ATA\r");
    EXPECT_FALSE(until("\r\nCONNECT 2400\r\n").isEmpty());
    EXPECT_EQ(startCall(), "ST");
}

TEST_F(ModemLine, AutomaticAnswerAfterTheRingsOfRegisterZero) {
    start(ServiceFamily::Zp6, 104, [](HayesModem& m, ServicePanel&) { m.setEcho(false); });
    // S0 is the number of rings after which the modem answers by itself, so no ATA is sent here.
    // until() also returns what came before CONNECT, which is how the rings are counted.
    EXPECT_EQ(command("ATS0=3", "OK\r\n"), "\r\nOK\r\n");
    modem->incomingCall();
    const QByteArray got = until("CONNECT 2400\r\n");
    EXPECT_EQ(got.count("RING"), 3);
    EXPECT_EQ(startCall(), "ST");
}

TEST_F(ModemLine, CallBackReplyHangsUpAndThePanelCallsBackToBeTakenNormally) {
    struct Case {
        ServiceFamily family;
        int kind;
        QByteArray callBack;
        QByteArray accepted;
    };
    // ZP5 answers in lower case, sd for a call back and st for an accepted start; the other two
    // families use OK and ST.
    const Case cases[] = {{ServiceFamily::Zp5, 80, "sd", "st"},
                          {ServiceFamily::Zp6, 104, "OK", "ST"},
                          {ServiceFamily::Zp10, 6, "OK", "ST"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        start(c.family, c.kind, [](HayesModem& m, ServicePanel& p) {
            m.setEcho(false);
            p.setCallBack(true);
        });
        send("ATM1DT42\r");
        ASSERT_FALSE(until("CONNECT 2400\r\n").isEmpty());
        EXPECT_EQ(startCall(), c.callBack);
        EXPECT_FALSE(panel->connected());
        // The program does not hang up here: the panel's modem does.
        EXPECT_FALSE(until("\r\nNO CARRIER\r\n").isEmpty());
        EXPECT_EQ(modem->state(), HayesModem::State::Command);
        EXPECT_EQ(until("\r\nRING\r\n"), "\r\nRING\r\n");
        send("ATA\r");
        EXPECT_FALSE(until("CONNECT 2400\r\n").isEmpty());
        // The call-back setting is still on, yet this start is accepted: the panel is now on the
        // call it made itself, and the count of requested call backs stays at 1.
        EXPECT_EQ(startCall(), c.accepted);
        EXPECT_TRUE(panel->connected());
        EXPECT_EQ(panel->callBacksRequested(), 1);
        const HayesModem::Counters n = modem->counters();
        // Two connections: the dialled one and the panel's own call. The first was ended from the
        // far side, which counts once as a hang-up there and once as a lost carrier here.
        EXPECT_EQ(n.connects, 2);
        EXPECT_EQ(n.farHangUps, 1);
        EXPECT_EQ(n.carrierLosses, 1);
        TearDown();
    }
}

TEST_F(ModemLine, PanelEndingTheCallDropsTheCarrier) {
    start(ServiceFamily::Zp6, 104, [](HayesModem& m, ServicePanel&) { m.setEcho(false); });
    send("ATDT1\r");
    ASSERT_FALSE(until("CONNECT 2400\r\n").isEmpty());
    ASSERT_EQ(startCall(), "ST");
    send(sf::buildZp6Request(sf::Zp6Request{'A', 0, 0, arrayOf<3>(kZp6Password), {}, false}, 5));
    const QByteArray got = until("\r\nNO CARRIER\r\n");
    ASSERT_FALSE(got.isEmpty());
    EXPECT_TRUE(got.startsWith("\x01OK"));  // the panel's answer comes through before the carrier goes
    EXPECT_EQ(panel->phase(), ServicePanel::Phase::Silent);
    EXPECT_EQ(quiet(400), "");  // the panel does not announce on a dead line
}

TEST_F(ModemLine, DialFailuresReportAndLeaveTheModemInCommandMode) {
    struct Case {
        const char* name;
        HayesModem::DialOutcome outcome;
        QString number;  // the panel's number; the dial is "ATDT123"
        QByteArray result;
    };
    // The last case fails through the number: its outcome is Panel, but the panel has 999 and the
    // dial is 123, so the modem reports NO CARRIER.
    const Case cases[] = {{"no dial tone", HayesModem::DialOutcome::NoDialTone, {}, "NO DIALTONE"},
                          {"busy", HayesModem::DialOutcome::Busy, {}, "BUSY"},
                          {"no answer", HayesModem::DialOutcome::NoAnswer, {}, "NO ANSWER"},
                          {"no carrier", HayesModem::DialOutcome::NoCarrier, {}, "NO CARRIER"},
                          {"another number", HayesModem::DialOutcome::Panel, "999", "NO CARRIER"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(ServiceFamily::Zp6, 104, [&](HayesModem& m, ServicePanel&) {
            m.setEcho(false);
            m.setDialOutcome(c.outcome);
            m.setNumber(c.number);
        });
        send("ATDT123\r");
        EXPECT_EQ(until("\r\n", 3000), "\r\n");
        EXPECT_EQ(until("\r\n", 3000), c.result + "\r\n");
        EXPECT_EQ(modem->state(), HayesModem::State::Command);
        EXPECT_EQ(panel->announcementsSent(), 0);
        EXPECT_EQ(command("AT", "OK\r\n"), "\r\nOK\r\n");
        TearDown();
    }
}

TEST_F(ModemLine, SilentModemAnswersNothing) {
    start(ServiceFamily::Zp6, 104, [](HayesModem& m, ServicePanel&) { m.setSilent(true); });
    send("ATZ\r");
    send("ATDT1\r");
    EXPECT_EQ(quiet(500), "");
    // The modem still takes the lines in, as its request list shows, but it answers nothing and
    // the dial does not take it out of command mode.
    EXPECT_EQ(modem->requests(), (QList<QByteArray>{"ATZ", "ATDT1"}));
    EXPECT_EQ(modem->state(), HayesModem::State::Command);
}

TEST_F(ModemLine, DroppedLineEndsTheCallWithNoCarrier) {
    // -1 is this test's own mark for dropping the line at once, after a full announcement; 5 lets
    // five more bytes through to the program first.
    for (int after : {-1, 5}) {
        SCOPED_TRACE(after);
        start(ServiceFamily::Zp6, 104, [](HayesModem& m, ServicePanel&) { m.setEcho(false); });
        send("ATDT1\r");
        ASSERT_FALSE(until("CONNECT 2400\r\n").isEmpty());
        if (after < 0) {
            ASSERT_FALSE(frame("\x01HI", an::kSize).isEmpty());
            modem->dropLine();
            EXPECT_FALSE(until("\r\nNO CARRIER\r\n").isEmpty());
        } else {
            modem->dropLineAfter(after);
            const QByteArray got = until("\r\nNO CARRIER\r\n");
            // The result is 14 bytes long, ten characters between two CR LF pairs, so with five
            // bytes of the announcement before it 19 are expected.
            EXPECT_EQ(got.size(), after + 14);  // the first bytes of the announcement, then the carrier is gone
        }
        EXPECT_EQ(modem->state(), HayesModem::State::Command);
        EXPECT_EQ(panel->phase(), ServicePanel::Phase::Silent);
        EXPECT_EQ(modem->counters().carrierLosses, 1);
        send("!");
        EXPECT_EQ(quiet(300), "");  // nothing reaches the panel now
        EXPECT_TRUE(panel->requests().isEmpty());
        TearDown();
    }
}

TEST_F(ModemLine, DoubleCallAnswersOnlyTheSecondCallWithinTheWindow) {
    start(ServiceFamily::Zp6, 104, [](HayesModem& m, ServicePanel&) {
        m.setEcho(false);
        m.setDoubleCall(true, 2000);
    });
    send("ATM2DT77\r");
    EXPECT_EQ(quiet(400), "");  // rings at the far end, nobody answers
    // The call neither connects nor fails, so the modem stays in this state until the program
    // sends ATH.
    EXPECT_EQ(modem->state(), HayesModem::State::Dialling);
    send("ATH\r");  // the program hangs up after the panel's rings
    EXPECT_FALSE(until("OK\r\n").isEmpty());
    EXPECT_EQ(modem->state(), HayesModem::State::Command);
    EXPECT_EQ(command("ATM1DT77;", "OK\r\n"), "\r\nOK\r\n");
    send("ATA\r");
    EXPECT_FALSE(until("CONNECT 2400\r\n").isEmpty());
    EXPECT_EQ(startCall(), "ST");
    EXPECT_EQ(modem->dialledNumbers(), (QStringList{"77", "77"}));
    EXPECT_TRUE(modem->dials().first().commandMode == false && modem->dials().last().commandMode);

    // A call long after an unanswered one is a first call again.
    send("ATH\r");
    ASSERT_TRUE(modem->waitForState(HayesModem::State::Command, 2000));
    send("ATDT77\r");
    EXPECT_EQ(quiet(400), "");
    EXPECT_EQ(modem->state(), HayesModem::State::Dialling);
}

TEST_F(ModemLine, CommandLinesAreParsedCommandByCommand) {
    start(ServiceFamily::Zp6, 104, [](HayesModem& m, ServicePanel&) { m.setEcho(false); });
    struct Case {
        QByteArray line;
        QByteArray answer;
    };
    // The order matters, as the lines run on one modem and its state carries over: after ATV0 the
    // answers are numeric until ATV1, and after ATE1 the lines are echoed until ATZ restores the
    // profile.
    const Case cases[] = {
        {"ATB1E0V1Q0N0S37=3w2s35=0", "\r\nOK\r\n"},
        {"ATE0V1Q0W2+MS=B103,0,300,300", "\r\nOK\r\n"},
        {"at&fe0", "\r\nOK\r\n"},
        {"ATS0=0S9=1S7=120S10=255", "\r\nOK\r\n"},
        {"ATS7?", "\r\n120\r\n\r\nOK\r\n"},
        {"ATS300=1", "\r\nERROR\r\n"},
        {"ATS7=999", "\r\nERROR\r\n"},
        {"AT$", "\r\nERROR\r\n"},
        {"ATO", "\r\nNO CARRIER\r\n"},  // no call to return to
        {"ATV0", "0\r"},
        {"AT", "0\r"},
        {"ATV1", "\r\nOK\r\n"},
        {"ATE1", "\r\nOK\r\n"},  // echo from the next line on
        {"AT", "AT\r\r\nOK\r\n"},
        {"ATZ", "ATZ\r\r\nOK\r\n"},  // back to the stored profile: no echo
        {"AT", "\r\nOK\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        send(c.line + '\r');
        // The answer's last line (numeric: the code and its carriage return).
        const QByteArray ends = c.answer.endsWith("\r\n") ? c.answer.mid(c.answer.lastIndexOf("\r\n", c.answer.size() - 3) + 2)
                                                          : c.answer.right(2);
        // The wait ends at the answer's last line, so the lines before it are compared too. The
        // answer to ATS7? has 13 characters; the search back from index 10 finds the CR LF at 7,
        // and ends becomes OK CR LF from index 9.
        EXPECT_EQ(until(ends), c.answer);
    }
}

TEST_F(ModemLine, EscapeToCommandModeAndBack) {
    start(ServiceFamily::Zp6, 104, [](HayesModem& m, ServicePanel&) { m.setEcho(false); });
    EXPECT_EQ(command("ATS12=10", "OK\r\n"), "\r\nOK\r\n");  // guard time 200 ms
    send("ATDT1\r");
    ASSERT_FALSE(until("CONNECT 2400\r\n").isEmpty());
    ASSERT_EQ(startCall(), "ST");
    // The escape has to follow a silence longer than the guard time, and 300 ms exceed 200. The
    // reading also clears the rest of the start reply out of the buffer.
    quiet(300);
    send("+++");
    EXPECT_FALSE(until("\r\nOK\r\n").isEmpty());
    EXPECT_EQ(modem->state(), HayesModem::State::OnlineCommand);
    EXPECT_TRUE(panel->connected());
    // ATO goes back to the call that the escape left standing; the panel has stayed connected in
    // between.
    EXPECT_EQ(command("ATO", "CONNECT 2400\r\n"), "\r\nCONNECT 2400\r\n");
    EXPECT_EQ(modem->state(), HayesModem::State::Data);
    quiet(300);
    send("+++");
    EXPECT_FALSE(until("\r\nOK\r\n").isEmpty());
    // In the online command state ATH is an ordinary command line and is answered with OK.
    EXPECT_EQ(command("ATH", "OK\r\n"), "\r\nOK\r\n");
    EXPECT_EQ(modem->state(), HayesModem::State::Command);
    EXPECT_EQ(panel->phase(), ServicePanel::Phase::Silent);
}

}  // namespace

// Modem initialisation through the program's own serial code (TComm64 +
// SerialLink) against the Hayes modem substitute on a pseudo-terminal.

#include <gtest/gtest.h>

#include "link/async64.h"
#include "base/developer_log.h"
#include "link/link_state.h"
#include "link/link_test_util.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "modem/modem_init.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "sim/hayes_modem.h"
#include "support/wait.h"

using varnika::test::waitFor;

namespace varnika {
namespace {

using test::pump;

// Runs the initialiser over real port traffic but with a manual response timer, so replies arrive
// in real time while time-outs happen only when a test calls expire(). Tests therefore wait for
// requests or for an outcome before they check anything.
class ModemInit : public ::testing::Test {
protected:
    // Returns with the hang-up pause just ended, so the reset is the next command. Echo, the
    // refused commands and the faults are fixed before the port is opened and apply to the whole
    // run.
    void start(bool echo = false, const QStringList& refused = {}, const sim::FaultPlan& faults = {}) {
        QString error;
        modem = sim::startHayesModem(0, echo, refused, &error);
        ASSERT_TRUE(modem) << error.toStdString();
        modem->setFaults(faults);
        link = std::make_unique<SerialLink>(&port, &log, &pending, &prompts, &modemLog);
        link->timer().setDriver(ResponseTimer::Driver::Manual);
        link->port().setSleeper([](int) {});
        link->setPanelKind(4);
        // The same record serves to open the link and to start the initialiser. It is a member, so
        // a test can see its open flag change afterwards.
        record.name = modem->path();
        ASSERT_TRUE(link->OpenLink(record, true));
        init = std::make_unique<ModemInitialiser>(*link);
        ASSERT_TRUE(init->start(record, settings));
        ASSERT_TRUE(modem->waitForRequests(1, 3000));  // the hang-up
        pump(50);                                      // its answer comes and goes before the reset
        // The modem's reply to the hang-up must not count as a reply to an initialisation command,
        // so the step is still 0 after it.
        ASSERT_EQ(init->step(), 0);
        ASSERT_EQ(link->timer().interval(), ModemInitialiser::kHangUpPauseMs);
        link->timer().expire();
    }
    // Releases the initialiser before the link it was built on, and the modem last. A test may
    // call this itself, after which it runs once more at the end, so it has to cope with members
    // that are already empty.
    void TearDown() override {
        init.reset();
        port.close();
        link.reset();
        modem.reset();
    }
    bool finished() {
        // Gives false when the initialiser is still running after five seconds.
        return waitFor([&] { return init->outcome() != ModemInitialiser::Outcome::Running; }, 5000);
    }
    QList<QByteArray> requests() const { return modem->requests(); }

    ModemInitSettings settings = [] {
        ModemInitSettings s;
        s.modemName = "US-Robotics";
        s.reset = "ATZ";
        s.ini1 = "B0E0V1Q0&N1";
        s.ini2 = "S0=0S9=1S7=120S10=250";
        return s;
    }();
    std::unique_ptr<sim::HayesModem> modem;
    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    std::unique_ptr<SerialLink> link;
    PortSettings record;
    std::unique_ptr<ModemInitialiser> init;
};

TEST_F(ModemInit, ModemAnsweringOkIsInitialisedCommandByCommand) {
    // Both rounds expect the same memo, so echoed commands must not show up in it a second time.
    for (bool echo : {false, true}) {
        SCOPED_TRACE(echo ? "echo" : "no echo");
        start(echo);
        ASSERT_TRUE(finished());
        EXPECT_EQ(init->outcome(), ModemInitialiser::Outcome::Ready);
        EXPECT_EQ(requests(), (QList<QByteArray>{"ATH", "ATZ", "ATX4M1L2", "ATB0E0V1Q0&N1", "ATS0=0S9=1S7=120S10=250"}));
        EXPECT_EQ(init->memo(), (QStringList{"ATZ", "OK", "ATX4M1L2", "OK", "ATB0E0V1Q0&N1", "OK",
                                             "ATS0=0S9=1S7=120S10=250", "OK", "*** MODEM ZAINICJOWANY ***"}));
        EXPECT_EQ(init->connectionMode(), 2);
        EXPECT_EQ(init->step(), 6);
        EXPECT_EQ(link->linkState(), linkstate::Modem);
        EXPECT_FALSE(link->timer().enabled());  // nothing outstanding: no false time-out later
        init->stop();
        EXPECT_EQ(link->linkState(), linkstate::Stop);
        // Clears the first round away so that start() can build a new modem and link.
        TearDown();
    }
}

// Each setting changes one part of the command: no dial tone check turns "X4" into "X0", speaker 0
// gives "M0" and volume 3 gives "L3".
TEST(ModemInitCommands, ModeCommandFollowsTheSettings) {
    ModemInitSettings s;
    EXPECT_EQ(ModemInitialiser::modeCommand(s), "ATX4M1L2");
    s.dialToneCheck = false;
    s.speaker = 0;
    s.volume = 3;
    EXPECT_EQ(ModemInitialiser::modeCommand(s), "ATX0M0L3");
}

TEST_F(ModemInit, RefusedCommandStopsWithTheModemsError) {
    start(false, {"ATX4M1L2"});
    ASSERT_TRUE(finished());
    EXPECT_EQ(init->outcome(), ModemInitialiser::Outcome::CommandError);
    EXPECT_EQ(requests().size(), 3);  // ATH, ATZ, ATX4M1L2: the strings are not sent after the error
    EXPECT_EQ(init->memo().mid(init->memo().size() - 2), (QStringList{"ERROR", "*** BŁĘDNE POLECENIE ***"}));
    EXPECT_EQ(link->linkState(), linkstate::Stop);
}

TEST_F(ModemInit, SilenceEndsAfterTheReplyTimeWithWhatCameInstead) {
    sim::FaultPlan silent;
    // The number is far above the few commands sent, so no reply comes during this run.
    silent.silentReplies = 100;
    start(false, {}, silent);
    // The second request is the reset. Waiting for it ensures that the injected text arrives
    // during the reply time and not during the hang-up pause.
    ASSERT_TRUE(modem->waitForRequests(2, 3000));  // the reset, unanswered; something else arrives instead
    modem->inject("\r\nRING\r\n");
    pump(100);
    ASSERT_EQ(link->timer().interval(), ModemInitialiser::kReplyWaitMs);
    link->timer().expire();
    ASSERT_TRUE(finished());
    EXPECT_EQ(init->outcome(), ModemInitialiser::Outcome::NoAnswer);
    // The memo makes line ends visible, a CR as "¤" and an LF as "·", so "\r\nRING\r\n" is shown
    // as "¤·RING¤·". Unexpected text is reported but does not count as an answer.
    EXPECT_EQ(init->memo().mid(init->memo().size() - 2),
              (QStringList{"¤·RING¤·", "*** MODEM NIE ODPOWIADA ***"}));
    EXPECT_FALSE(link->isOpen());
    EXPECT_FALSE(record.open);
    EXPECT_EQ(link->linkState(), linkstate::Stop);
}

// Port name, speed and the command strings come from the choice; the data bits, parity, stop bits,
// DTR and RTS are the same for any modem.
TEST(ModemInitCommands, TestRecordAndSettingsAreTheChosenModemsWithFixedLine) {
    ModemChoice c;
    c.name = "Mine";
    c.reset = "AT&F";
    c.ini1 = "E0";
    c.ini2 = "S0=0";
    c.speedIndex = 9;
    c.portName = "Com3";
    const PortSettings r = modemTestRecord(c);
    EXPECT_EQ(r.name, "Com3");
    EXPECT_EQ(r.speed, 9);
    EXPECT_EQ(r.databits, 4);
    EXPECT_EQ(r.parity, 0);
    EXPECT_EQ(r.stopbits, 0);
    EXPECT_TRUE(r.dtr);
    EXPECT_FALSE(r.rts);
    const ModemInitSettings s = modemTestSettings(c);
    EXPECT_EQ(ModemInitialiser::modeCommand(s), "ATX4M1L2");
    EXPECT_EQ(s.reset, "AT&F");
    EXPECT_EQ(s.ini1, "E0");
}

}  // namespace
}  // namespace varnika

// Modem calls end to end: the program's own port, link, modem call and
// service connection against the Hayes modem substitute with a service panel
// on its line (pseudo-terminals).

#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "events/event_log.h"
#include "link/async64.h"
#include "link/link_state.h"
#include "link/link_test_util.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "modem/modem_call.h"
#include "modem/service_connection.h"
#include "paneldata/field_entries.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/passwords.h"
#include "sim/hayes_modem.h"
#include "sim/service_panel.h"
#include "support/test_env.h"
#include "transfer/connection_transfers.h"
#include "support/wait.h"
#include "support/immediate_transfers.h"

using varnika::test::waitFor;

namespace varnika {
namespace {

using sim::HayesModem;
using sim::ServicePanel;
using test::pump;

// Plays whole modem calls between the program's real classes and a modem substitute whose line
// leads to a service panel substitute. SetUp() builds the far side; a test may then change it
// before startProgram() opens the link and brings the call to Ready. From there a call is dialled
// or answered, the service connection takes over, transfers may run, and the end leads back to
// Ready on an open port. The far side runs in real time, while the program's response, connection
// and call timers are moved by hand.
constexpr int kKind = 100;  // ZP6
const QString kNumber = QStringLiteral("5551234");

class ModemCallE2E : public ::testing::Test {
protected:
    void SetUp() override {
        data.setProgramFolder(test::programDir());
        ASSERT_TRUE(data.selectPanelKind(kKind));
        data.dataFolder = dir.path();
        panel = std::make_unique<ServicePanel>(sim::ServiceFamily::Zp6, kKind);
        ASSERT_TRUE(panel->ready());
        panel->setComputerPassword(
            QByteArray::fromHex(passwords::ReadPassword(data, data.image, passwords::Which::Computer).toLatin1()));
        panel->setIdentity(
            QByteArray::fromHex(passwords::ReadPassword(data, data.image, passwords::Which::Panel).toLatin1()));
        panel->setPasswordOffsets(fields::has_cent.a, fields::has_komp.a);
        panel->setAnnounceInterval(200);
        modem = std::make_unique<HayesModem>();
        ASSERT_TRUE(modem->ready());
        QString error;
        ASSERT_TRUE(modem->attachPanel(*panel, &error)) << error.toStdString();
        modem->setNumber(kNumber);
        modem->setDialDelay(100);
        modem->setAnswerDelay(100);
        modem->setRingInterval(150);
        modem->setFarHangUpDelay(100);
        modem->setCallBackDelay(200);
    }
    // The program's side on the modem's terminal, initialised and waiting.
    void startProgram() {
        modem->start();
        link = std::make_unique<SerialLink>(&port, &log, &pending, &prompts, &modemLog);
        link->timer().setDriver(ResponseTimer::Driver::Manual);
        link->port().setSleeper([](int) {});
        link->setPanelKindSource([this] { return int(data.kind()); });
        link->modem.name = modem->path();
        ASSERT_TRUE(link->OpenLink(link->modem, true));
        connection = std::make_unique<ServiceConnection>(*link, data, pending, &prompts);
        connection->setManualTimers(true);
        call = std::make_unique<ModemCall>(*link, *connection, data, &prompts);
        call->setManualTimers(true);
        call->setSettings(settings);
        transfers = test::connectionTransfers(ConnectionParts{*link, data, pending, prompts, log, request, &events},
                                              [this](Outcome outcome) { results.append(outcome); });

        ASSERT_TRUE(call->start(link->modem));
        pump(100);  // the hang-up's answer comes and goes
        link->timer().expire();
        ASSERT_TRUE(waitFor([this] { return call->step() == ModemCall::Ready; }, 5000)) << memo();
        ASSERT_EQ(call->connectionMode(), 2);
    }
    void TearDown() override {
        transfers.reset();
        call.reset();
        connection.reset();
        port.close();
        link.reset();
        modem.reset();
        panel.reset();
    }
    std::string memo() const { return modemLog.text().toStdString(); }
    bool connected() { return waitFor([this] { return connection->connected(); }, 8000); }
    bool readyAgain() {
        return waitFor([this] { return !connection->running() && call->step() == ModemCall::Ready; }, 8000);
    }

    // S0=0 turns off the modem's own automatic answer, so the program has to count the rings and
    // pick up after the two set in rings. V1 and Q0 make the modem reply in words, such as the OK
    // in the log.
    ModemCallSettings settings = [] {
        ModemCallSettings s;
        s.init.modemName = QStringLiteral("Norba TRV56");
        s.init.reset = QStringLiteral("ATZ");
        s.init.ini1 = QStringLiteral("E0V1Q0&D2");
        s.init.ini2 = QStringLiteral("S0=0S9=1S7=120S10=255");
        s.rings = 2;
        return s;
    }();
    QTemporaryDir dir;
    std::unique_ptr<ServicePanel> panel;
    std::unique_ptr<HayesModem> modem;
    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    PanelDataSet data;
    EventLog events;
    NewPasswordsRequest request;
    std::unique_ptr<SerialLink> link;
    std::unique_ptr<ServiceConnection> connection;
    std::unique_ptr<ModemCall> call;
    std::unique_ptr<ConnectionTransfers> transfers;
    QList<Outcome> results;
};

TEST_F(ModemCallE2E, DialsAZp6ReadsItAndEnds) {
    startProgram();
    EXPECT_EQ(modemLog.lines().mid(0, 2), (QStringList{"ATZ", "OK"}));
    EXPECT_TRUE(modemLog.lines().contains("*** MODEM ZAINICJOWANY ***"));

    call->dial(kNumber);
    ASSERT_TRUE(connected()) << memo();
    EXPECT_EQ(modem->dialledNumbers(), QStringList{kNumber});
    EXPECT_TRUE(modem->dials().first().commandMode);
    EXPECT_TRUE(modemLog.lines().contains("Wybrano numer"));
    EXPECT_TRUE(modemLog.lines().contains("Odebrano sygnał z centrali."));
    EXPECT_EQ(link->linkState(), linkstate::ModemReady);
    EXPECT_EQ(call->endButtonText(), "&Zakończ");

    const QByteArray config = panel->config();
    ASSERT_TRUE(transfers->read());
    ASSERT_TRUE(waitFor([this] { return !results.isEmpty(); }, 30000)) << memo();
    EXPECT_EQ(results.first(), Outcome::Done);
    EXPECT_TRUE(std::equal(config.begin(), config.begin() + 256, reinterpret_cast<const char*>(data.image.data())));

    call->endButton();
    ASSERT_TRUE(readyAgain()) << memo();
    EXPECT_TRUE(modemLog.lines().contains("Zakończono połączenie."));
    EXPECT_EQ(link->linkState(), linkstate::Modem);
    EXPECT_TRUE(call->callVisible());
    ASSERT_TRUE(modem->waitForState(HayesModem::State::Command, 3000));

    call->close();
    EXPECT_FALSE(link->isOpen());
    EXPECT_EQ(link->linkState(), linkstate::Stop);
}

TEST_F(ModemCallE2E, DoubleCallConnectsOnTheSecondCall) {
    // The setting is needed on both sides: the substitute expects two calls, and bit 0 of the data
    // set's byte makes the program offer the second one.
    modem->setDoubleCall(true);
    data.image[fields::ee_swtch2.a] |= 1;
    startProgram();
    call->dial(kNumber);
    ASSERT_TRUE(modem->waitForState(HayesModem::State::Dialling, 3000));
    pump(300);  // it rings at the panel's end
    // Pressed while the first call is still ringing, the button starts the pause between the two
    // calls and does not give up.
    call->endButton();
    EXPECT_EQ(call->step(), ModemCall::Pause);
    ASSERT_TRUE(modem->waitForState(HayesModem::State::Command, 3000));
    pump(200);  // the modem's answers to the hang-up arrive within the pause
    // With manual timers the pause passes tick by tick without waiting, and the last tick dials
    // again.
    for (int i = 0; i < ModemCall::kPauseSeconds; ++i) call->secondTick();
    EXPECT_EQ(call->step(), ModemCall::Dialled);
    ASSERT_TRUE(connected()) << memo();
    ASSERT_EQ(modem->dials().size(), 2);
    EXPECT_FALSE(modem->dials().at(0).commandMode);
    EXPECT_TRUE(modem->dials().at(1).commandMode);
}

TEST_F(ModemCallE2E, AnswersAnIncomingCallAfterTheSetRings) {
    // Rings far enough apart that a loaded machine answers before a third one.
    modem->setRingInterval(800);
    startProgram();
    modem->incomingCall();
    ASSERT_TRUE(connected()) << memo();
    // Matches settings.rings exactly. At the fixture's 150 ms interval a third ring could slip in
    // before the answer.
    EXPECT_EQ(modem->counters().rings, 2);
    EXPECT_TRUE(modem->dials().isEmpty());
    EXPECT_TRUE(modemLog.lines().contains("Odebranie telefonu..."));
    call->endButton();
    ASSERT_TRUE(readyAgain()) << memo();
}

TEST_F(ModemCallE2E, CallBackIsAnsweredAndConnects) {
    panel->setCallBack(true);
    startProgram();
    call->dial(kNumber);
    ASSERT_TRUE(waitFor([this] { return modemLog.lines().contains("Centrala będzie oddzwaniać."); }, 8000))
        << memo();
    EXPECT_EQ(call->step(), ModemCall::Ready);
    // The panel calls back: rings, the automatic answer, its announcement, the start.
    ASSERT_TRUE(connected()) << memo();
    EXPECT_EQ(modem->dialledNumbers(), QStringList{kNumber});
    EXPECT_GE(modem->counters().rings, 2);
    EXPECT_EQ(panel->callBacksRequested(), 1);
}

TEST_F(ModemCallE2E, DroppedLineEndsInTheReadyState) {
    startProgram();
    call->dial(kNumber);
    ASSERT_TRUE(connected()) << memo();
    modem->dropLine();
    ASSERT_TRUE(modem->waitForState(HayesModem::State::Command, 3000));
    // Lets the program take in what the modem sends when the line is lost, before the keep-alive
    // ticks begin.
    pump(100);
    // Nothing answers the keep-alive any more.
    for (int i = 0; i < ServiceConnection::kKeepAliveMisses && connection->running(); ++i) {
        connection->keepAliveTick();
        link->port().waitUntilSent(1000);  // spaced as the timer spaces them
    }
    ASSERT_TRUE(readyAgain()) << memo();
    EXPECT_TRUE(modemLog.lines().contains("Centrala nie odpowiada!"));
    EXPECT_EQ(link->linkState(), linkstate::Modem);
    EXPECT_EQ(call->connectionMode(), 2);
    // Ready for the next call.
    call->dial(kNumber);
    ASSERT_TRUE(connected()) << memo();
}

// The line drops in the middle of a write: the link gives up, the call is
// dropped (as the session does on a transfer's NoReply), the modem is ready on
// an open port and the data set is as it was.
TEST_F(ModemCallE2E, ALineDroppedMidWriteEndsReadyWithTheDataKept) {
    startProgram();
    QObject::connect(transfers.get(), &ConnectionTransfers::finished, [this](Outcome outcome) {
        if (outcome == Outcome::NoReply) connection->transferGaveUp();
    });
    call->dial(kNumber);
    ASSERT_TRUE(connected()) << memo();
    data.panelRead = true;
    data.reference = data.image;
    for (int b = 0; b < 32; b += 2) data.image[b * 16 + 3] ^= 0x11;  // many small changes: many frames
    const auto image = data.image;
    modem->dropLineAfter(400);
    ASSERT_TRUE(transfers->write());
    for (int i = 0; i < 40 && results.isEmpty(); ++i) {
        waitFor([this] { return link->timer().enabled(); }, 2000);
        link->timer().expire();
        pump(20);
    }
    ASSERT_EQ(results, QList<Outcome>{Outcome::NoReply}) << memo();
    ASSERT_TRUE(readyAgain()) << memo();
    EXPECT_EQ(link->linkState(), linkstate::Modem);
    EXPECT_TRUE(link->isOpen());
    EXPECT_EQ(data.image, image);
    EXPECT_EQ(pending.error(), QStringLiteral("Centrala alarmowa nie odpowiada."));
}

}  // namespace
}  // namespace varnika

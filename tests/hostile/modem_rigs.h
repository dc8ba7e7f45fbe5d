#pragma once
// A ZP6 read through the modem: the program's modem call (initialisation,
// dialling, the carrier) and service connection against the Hayes modem
// substitute with the panel on its line. The faults are on the modem's own
// replies (echo and result codes); the relayed panel bytes stay clean (the
// service rows cover those). They begin at the initialisation's reset, at the
// dial or at the carrier (the answer to "ATA" after the dial's "OK").

#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include "events/event_log.h"
#include "hostile_rig.h"
#include "link/link_state.h"
#include "link/serial_link.h"
#include "modem/modem_call.h"
#include "modem/service_connection.h"
#include "paneldata/field_entries.h"
#include "paneldata/passwords.h"
#include "sim/hayes_modem.h"
#include "sim/service_panel.h"
#include "support/test_env.h"
#include "transfer/connection_transfers.h"
#include "support/immediate_transfers.h"

namespace varnika::test::hostile {

class ModemRig : public Rig {
public:
    // Init: from the answer to the reset command on (the hang-up before it is
    // answered). Dial: from the answer to the dial command on (initialised cleanly).
    // Carrier: from the answer to "ATA" on (the dial answered).
    enum class Phase { Init, Dial, Carrier };
    explicit ModemRig(Phase phase) : phase_(phase) {}
    ~ModemRig() override {
        transfers.reset();
        call.reset();
        connection.reset();
        port.close();
        link.reset();
        modem.reset();
    }

    void open() override {
        data.setProgramFolder(programDir());
        ASSERT_TRUE(data.selectPanelKind(kKind));
        data.dataFolder = dir.path();
        data.currentFileName = QStringLiteral("panel.c64");
        ASSERT_NO_FATAL_FAILURE(newModem({}));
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
        call->setDelay([](int, std::function<void()> then) { QTimer::singleShot(0, then); });
        ModemCallSettings s;
        s.init.modemName = QStringLiteral("Norba TRV56");
        s.init.reset = QStringLiteral("ATZ");
        s.init.ini1 = QStringLiteral("E0V1Q0&D2");
        s.init.ini2 = QStringLiteral("S0=0S9=1S7=120S10=255");
        call->setSettings(s);
        transfers = connectionTransfers(ConnectionParts{*link, data, pending, prompts, log, request, &events},
                                        [this](Outcome o) {
                                            results.append(o);
                                            // The session drops a call its transfer gave up on.
                                            if (o == Outcome::NoReply) connection->transferGaveUp();
                                        });
        // The initialisation's ends as the matrix's outcomes: a silent modem, a refused command.
        QObject::connect(&call->initialiser(), &ModemInitialiser::finished, [this](ModemInitialiser::Outcome o) {
            if (o == ModemInitialiser::Outcome::NoAnswer) results.append(Outcome::NoReply);
            if (o == ModemInitialiser::Outcome::CommandError) results.append(Outcome::TransmitErrors);
        });
    }
    void prepare() override {
        deviceBefore = panel->config();
        imageBefore = bytesOf(data.image);
        referenceBefore = bytesOf(data.reference);
    }
    sim::DeviceSubstitute& device() override { return *modem; }
    // The dial and carrier rows keep the plan until the modem is ready and the dial goes out.
    void setFaults(const sim::FaultPlan& plan) override {
        plan_ = plan;
        armed_ = phase_ == Phase::Init;
        modem->setFaults(armed_ ? plan : sim::FaultPlan{});
    }
    int cleanReplies() const override { return phase_ == Phase::Dial ? 0 : 1; }

    bool start() override {
        dialled_ = reading_ = false;
        return call->start(link->modem);
    }
    bool startCheckRead() override {
        dialled_ = reading_ = false;
        if (connection->connected()) {
            reading_ = true;
            return transfers->read();
        }
        if (link->isOpen() && call->step() == ModemCall::Ready) return true;
        // The modem window closed and opened again.
        call->close();
        return link->OpenLink(link->modem, true) && call->start(link->modem);
    }
    QString doneText() const override { return QStringLiteral("Odczytano dane centrali."); }
    // A failed call tells in the memo: its last line, the hang-up's own aside.
    QString shownText() const override {
        if (results.isEmpty() || results.last() == Outcome::Done) return pending.information();
        QStringList lines = modemLog.lines();
        while (!lines.isEmpty() && lines.last() == QStringLiteral("Rozłączono.")) lines.removeLast();
        return lines.isEmpty() ? QString() : lines.last();
    }
    bool busy() const override {
        const int s = call->step();
        return transfers->running() || call->initialiser().running() || s == ModemCall::Dialled ||
               s == ModemCall::WaitingForCarrier || s == ModemCall::FirstCall || s == ModemCall::Pause ||
               s == ModemCall::SecondCall || s == ModemCall::Ringing;
    }
    void checkData(bool done) override {
        EXPECT_EQ(panel->config(), deviceBefore);
        if (done) {
            const QByteArray config = panel->config();
            EXPECT_EQ(bytesOf(data.image).left(256), config.left(256));
        } else {
            EXPECT_EQ(bytesOf(data.image), imageBefore);
            EXPECT_EQ(bytesOf(data.reference), referenceBefore);
        }
    }
    // A modem that closed its side is replaced (same panel memory) and the port opened on it.
    void heal(bool newDevice) override {
        armed_ = true;
        if (!newDevice) {
            modem->setFaults({});
            settle(50);
            return;
        }
        const QByteArray memory = panel->config();
        if (call->active()) call->close();
        if (link->isOpen()) link->CloseLink(link->modem);
        ASSERT_NO_FATAL_FAILURE(newModem(memory));
        link->modem.name = modem->path();
    }
    void checkReadBack() override { EXPECT_EQ(bytesOf(data.image).left(256), panel->config().left(256)); }

protected:
    void tick() override {
        if (link->timer().enabled()) link->timer().expire();
    }
    void stop() override {
        if (transfers->running()) transfers->cancel();
        if (call->active()) call->close();
    }
    // The caller's part: dial once the modem is ready, read once connected; a call
    // that comes back to "ready" without connecting has ended.
    void onLoop() override {
        if (!results.isEmpty() || !call->active()) return;
        if (!dialled_ && call->step() == ModemCall::Ready && !connection->running()) {
            if (!armed_) {
                armed_ = true;
                modem->setFaults(plan_);
            }
            dialled_ = true;
            call->dial(kNumber);
            return;
        }
        if (dialled_ && !reading_ && connection->connected()) {
            reading_ = true;
            if (!transfers->read()) results.append(Outcome::Refused);
            return;
        }
        if (dialled_ && !reading_ && call->step() == ModemCall::Ready && !connection->running())
            results.append(Outcome::NoReply);
    }
    // The modem's line events (the far end answering, the carrier) come on its
    // 100 ms input poll: a quiet line is a longer one than the default.
    int quietMs() const override { return 250; }
    int requestCount() override { return static_cast<int>(modem->requests().size()); }
    // The bytes relayed count too: a read in progress is not a quiet line. The
    // panel's announcements do not until the program has the connection: they go
    // on until it answers.
    long long traffic() override {
        const sim::HayesModem::Counters c = modem->counters();
        return Rig::traffic() + c.toPanel + (connection->connected() ? c.toProgram : 0);
    }

private:
    static constexpr int kKind = 100;  // ZP6
    inline static const QString kNumber = QStringLiteral("5551234");

    void newModem(const QByteArray& memory) {
        modem.reset();
        modem = std::make_unique<sim::HayesModem>();
        ASSERT_TRUE(modem->ready());
        QString error;
        panel = modem->createPanel(sim::ServiceFamily::Zp6, kKind, 0, &error);
        ASSERT_TRUE(panel) << error.toStdString();
        panel->setComputerPassword(
            QByteArray::fromHex(passwords::ReadPassword(data, data.image, passwords::Which::Computer).toLatin1()));
        panel->setIdentity(
            QByteArray::fromHex(passwords::ReadPassword(data, data.image, passwords::Which::Panel).toLatin1()));
        panel->setPasswordOffsets(fields::has_cent.a, fields::has_komp.a);
        panel->setAnnounceInterval(50);
        if (!memory.isEmpty()) panel->setConfig(memory);
        modem->setNumber(kNumber);
        modem->setConnectSpeed(0);
        modem->setDialDelay(20);
        modem->setAnswerDelay(20);
        modem->setFarHangUpDelay(20);
        modem->start();
    }

    Phase phase_;
    bool armed_ = true;
    bool dialled_ = false;
    bool reading_ = false;
    QTemporaryDir dir;
    EventLog events;
    NewPasswordsRequest request;
    std::unique_ptr<sim::HayesModem> modem;
    sim::ServicePanel* panel = nullptr;  // the modem's
    std::unique_ptr<SerialLink> link;
    std::unique_ptr<ServiceConnection> connection;
    std::unique_ptr<ModemCall> call;
    std::unique_ptr<ConnectionTransfers> transfers;
    QByteArray deviceBefore, imageBefore, referenceBefore;
};

}  // namespace varnika::test::hostile

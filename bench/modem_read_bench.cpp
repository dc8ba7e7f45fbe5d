// Full ZP6 configuration reads through a modem call (the program's link,
// modem call, connection and readers on TComm64) against the Hayes modem
// substitute with a ZP6 panel on its line, as a ratio to the wire-time floor.
// The modems connect at 2400 bit/s (10 bits per byte between them) and the
// panel's own line runs at 2400 bit/s with 11 bits per byte (8E1), so the
// panel's line is the narrow part of the path; the program's side of the modem
// is unpaced (a fast local port).
//
// The floor of one read: every request and every reply at 11 bits per byte
// and 2400 bit/s (the reply starting when the request has arrived), the link
// thread's 50 ms and 300 ms before every request (Link state 10 is a
// modem-wait state and a modem call sets no Local connection flag), and the
// reader's 500 ms end. ZP6 kind 100: blocks 0..31 in 128-byte transfers (WB 3
// at NB 0, 8, 16 and 24), each read twice: 8 requests of 21 bytes, 8 replies
// of 16 + 128.
// The call is made once, outside the timed loop (no dial or answer delays are
// timed); the keep-alive timer is not running, so only the reads are timed.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

#include <algorithm>
#include <optional>

#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "events/event_log.h"
#include "link/async64.h"
#include "link/link_port.h"
#include "link/link_state.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "link/service_frames.h"
#include "modem/modem_call.h"
#include "modem/service_connection.h"
#include "paneldata/field_entries.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/passwords.h"
#include "sim/hayes_modem.h"
#include "sim/service_panel.h"
#include "transfer/connection_exchange.h"
#include "transfer/connection_transfers.h"
#include "transfer/new_passwords.h"

namespace {

using namespace varnika;
namespace sf = varnika::serviceframe;

constexpr int kBitRate = 2400;         // the modems' connect speed and the panel's line
constexpr double kBitsPerByte = 11.0;  // the panel's line: start, 8 data, even parity, stop
constexpr int kKind = 100;

QString programFolder() {
    return qEnvironmentVariable("VARNIKA_PROGRAM_DIR", QStringLiteral(VARNIKA_BENCH_PROGRAM_DIR));
}

bool waitFor(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

void BM_Zp6FullReadModem(benchmark::State& state) {
    PanelDataSet data;
    data.setProgramFolder(programFolder());
    if (!data.selectPanelKind(kKind)) {
        state.SkipWithError("no definition file for the kind (VARNIKA_PROGRAM_DIR)");
        return;
    }
    sim::HayesModem modem;
    QString error;
    sim::ServicePanel* panel = modem.ready() ? modem.createPanel(sim::ServiceFamily::Zp6, kKind, kBitRate, &error)
                                             : nullptr;
    if (!panel) {
        state.SkipWithError("no substitute");
        return;
    }
    // The panel holds the passwords of the image, at the image's offsets, so
    // that the passwords a read brings in are the ones the next read sends.
    panel->setComputerPassword(
        QByteArray::fromHex(passwords::ReadPassword(data, data.image, passwords::Which::Computer).toLatin1()));
    panel->setIdentity(
        QByteArray::fromHex(passwords::ReadPassword(data, data.image, passwords::Which::Panel).toLatin1()));
    panel->setPasswordOffsets(fields::has_cent.a, fields::has_komp.a);
    panel->setAnnounceInterval(100);
    modem.setConnectSpeed(kBitRate);
    modem.setDialDelay(50);
    modem.setAnswerDelay(50);
    modem.start();

    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    EventLog events;
    NewPasswordsRequest request;
    SerialLink link(&port, &log, &pending, &prompts, &modemLog);
    link.setPanelKindSource([&data] { return static_cast<int>(data.kind()); });
    link.modem.name = modem.path();
    if (!link.OpenLink(link.modem, false)) {
        state.SkipWithError("cannot open the modem's terminal");
        return;
    }
    {
        ServiceConnection connection(link, data, pending, &prompts);
        connection.setManualTimers(true);
        ModemCall call(link, connection, data, &prompts);
        call.setManualTimers(true);
        ModemCallSettings settings;
        settings.init.reset = QStringLiteral("ATZ");
        settings.init.ini1 = QStringLiteral("E0V1Q0");
        settings.init.ini2 = QStringLiteral("S0=0");
        call.setSettings(settings);
        if (!call.start(link.modem) ||
            !waitFor([&] { return call.step() == ModemCall::Ready && call.connectionMode() == 2; }, 15000)) {
            state.SkipWithError("the modem did not initialise");
            return;
        }
        call.dial(QStringLiteral("5551234"));
        if (!waitFor([&] { return connection.connected(); }, 15000)) {
            state.SkipWithError("no modem connection");
            return;
        }
        if (link.localConnection()) {
            state.SkipWithError("a modem call must not be a local connection");
            return;
        }
        ConnectionTransfers transfers(ConnectionParts{link, data, pending, prompts, log, request, &events});
        transfers.setPasswordSource(
            [&connection] { return QString::fromLatin1(connection.computerPassword().toHex().toUpper()); });
        std::optional<Outcome> outcome;
        QObject::connect(&transfers, &ConnectionTransfers::finished, [&](Outcome o) { outcome = o; });

        const int requests = 4 * 2;
        const int requestBytes = static_cast<int>(sf::buildZp6Request(sf::Zp6Request{'u', 3, 0, {}, {}, false}, 0).size());
        const int replyBytes = static_cast<int>(sf::buildZp6Answer("OK", 'u', 3, 0, 0, QByteArray(128, '\0')).size());
        const double wireS = requests * double(requestBytes + replyBytes) * kBitsPerByte / kBitRate;
        const double delayS = requests * (LinkPort::kFrameDelayMs + LinkPort::kModemExtraDelayMs) / 1000.0;
        const double floorS = wireS + delayS + ConnectionExchange::kEndDelayMs / 1000.0;
        auto readsSent = [&] {
            const auto commands = panel->commands();
            return static_cast<int>(std::count_if(commands.begin(), commands.end(),
                                                  [](const sim::ServicePanel::Command& c) { return c.name == "u"; }));
        };
        double totalS = 0;
        for (auto _ : state) {
            outcome.reset();
            const int before = readsSent();
            QElapsedTimer t;
            t.start();
            if (!transfers.read()) {
                state.SkipWithError("the read did not start");
                break;
            }
            while (!outcome) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            totalS += t.nsecsElapsed() / 1e9;
            if (*outcome != Outcome::Done || pending.takeInformation() != QStringLiteral("Odczytano dane centrali.")) {
                state.SkipWithError("the read did not complete");
                break;
            }
            if (readsSent() - before != requests) {
                state.SkipWithError("the read sent another number of requests than the floor counts");
                break;
            }
        }
        if (state.iterations() > 0) {
            const double measured = totalS / double(state.iterations());
            state.counters["floor_s"] = floorS;
            state.counters["wire_s"] = wireS;
            state.counters["measured_s"] = measured;
            state.counters["ratio_to_floor"] = measured / floorS;
        }
        call.endButton();
        waitFor([&] { return !connection.running(); }, 5000);
        call.close();
    }
    if (link.isOpen()) link.CloseLink(link.modem);
}
BENCHMARK(BM_Zp6FullReadModem)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

// Full configuration reads over a local service connection (the program's
// link, connection and readers on TComm64) against the service-protocol panel
// substitute paced at 2400 bit/s with 11 bits per byte, as a ratio to the
// wire-time floor. 2400 bit/s is the local service speed the connection
// starts at (speed index 3), and the substitute stays there, so no speed
// change happens.
//
// The floor of one read: every request and every reply on the half-duplex
// line (bytes × 11 / 2400 s, the reply starting when the request has
// arrived), the link thread's 50 ms before every request (no modem wait:
// the Local connection flag is set), and the reader's 500 ms end.
//   ZP6 kind 100: blocks 0..31 in 128-byte transfers (WB 3 at NB 0, 8, 16
//   and 24), each read twice: 8 requests of 21 bytes, 8 replies of 16 + 128.
//   ZP5 kind 80: NB 0..13 and 15, each read once: 15 requests of 11 bytes,
//   15 replies of 38.
// The connection is made once, outside the timed loop; its keep-alive timer
// is stopped so that only the reads are timed.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <algorithm>
#include <array>
#include <optional>

#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "events/event_log.h"
#include "link/async64.h"
#include "link/link_port.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "link/service_frames.h"
#include "modem/local_service_link.h"
#include "paneldata/field_entries.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/passwords.h"
#include "sim/service_panel.h"
#include "transfer/connection_exchange.h"
#include "transfer/connection_transfers.h"
#include "transfer/new_passwords.h"

namespace {

using namespace varnika;
namespace sf = varnika::serviceframe;

constexpr int kBitRate = 2400;
constexpr double kBitsPerByte = 11.0;  // start, 8 data, even parity, stop

// The definition files the ZP5 and ZP6 data sets load lie in the program folder.
QString programFolder() {
    return qEnvironmentVariable("VARNIKA_PROGRAM_DIR", QStringLiteral(VARNIKA_BENCH_PROGRAM_DIR));
}

struct ReadPlan {
    int requests = 0;      // request/reply pairs of one full read
    int requestBytes = 0;  // one request
    int replyBytes = 0;    // one reply
    QByteArray command;    // what the substitute records for one request
};

double floorSeconds(const ReadPlan& plan) {
    const double wire = plan.requests * double(plan.requestBytes + plan.replyBytes) * kBitsPerByte / kBitRate;
    return wire + plan.requests * LinkPort::kFrameDelayMs / 1000.0 + ConnectionExchange::kEndDelayMs / 1000.0;
}

ReadPlan zp6Plan() {
    ReadPlan plan;
    plan.requests = 4 * 2;
    plan.requestBytes = static_cast<int>(sf::buildZp6Request(sf::Zp6Request{'u', 3, 0, {}, {}, false}, 0).size());
    plan.replyBytes = static_cast<int>(sf::buildZp6Answer("OK", 'u', 3, 0, 0, QByteArray(128, '\0')).size());
    plan.command = QByteArray("u");
    return plan;
}

ReadPlan zp5Plan(int row) {
    ReadPlan plan;
    plan.requests = 15;
    plan.requestBytes = static_cast<int>(sf::buildZp5ReadRequest(0, 0, row).size());
    plan.replyBytes = static_cast<int>(sf::buildZp5Reply("rd", 0, QByteArray(33, '\0'), row).size());
    plan.command = QByteArray("RD");
    return plan;
}

void runFullRead(benchmark::State& state, sim::ServiceFamily family, int kind) {
    const bool zp5 = family == sim::ServiceFamily::Zp5;
    PanelDataSet data;
    data.setProgramFolder(programFolder());
    if (!data.selectPanelKind(kind)) {
        state.SkipWithError("no definition file for the kind (VARNIKA_PROGRAM_DIR)");
        return;
    }
    sim::ServicePanel panel(family, kind, kBitRate);
    if (!panel.ready()) {
        state.SkipWithError("no substitute");
        return;
    }
    // The panel holds the passwords of the image, at the image's offsets, so
    // that the passwords a read brings in are the ones the next read sends.
    const QByteArray computer =
        QByteArray::fromHex(passwords::ReadPassword(data, data.image, passwords::Which::Computer).toLatin1());
    panel.setComputerPassword(computer);
    panel.setIdentity(QByteArray::fromHex(passwords::ReadPassword(data, data.image, passwords::Which::Panel).toLatin1()));
    panel.setPasswordOffsets((zp5 ? fields::HasCent : fields::has_cent).a, (zp5 ? fields::HasKomp : fields::has_komp).a);
    panel.setSubVersion(data.zp5SubVersion);
    panel.setAnnounceInterval(100);
    panel.start();

    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    EventLog events;
    NewPasswordsRequest request;
    SerialLink link(&port, &log, &pending, &prompts, &modemLog);
    link.setPanelKindSource([&data] { return static_cast<int>(data.kind()); });
    link.rs232.name = panel.path();
    if (!link.OpenLink(link.rs232, false)) {
        state.SkipWithError("cannot open the substitute's terminal");
        return;
    }
    std::optional<ConnectionTransfers> transfers;
    {
        LocalServiceLink service(link, data, pending, &prompts);
        const auto which = zp5 ? LocalServiceStart::Panel::Zp5 : LocalServiceStart::Panel::Zp6;
        if (!service.connect(which, 10000)) {
            state.SkipWithError("no local connection");
            return;
        }
        service.connection().setManualTimers(true);
        if (!link.localConnection()) {
            state.SkipWithError("the connection is not a local one");
            return;
        }
        transfers.emplace(ConnectionParts{link, data, pending, prompts, log, request, &events});
        std::optional<Outcome> outcome;
        QObject::connect(&*transfers, &ConnectionTransfers::finished, [&](Outcome o) { outcome = o; });

        const ReadPlan plan = zp5 ? zp5Plan(data.zp5SubVersion) : zp6Plan();
        const double floorS = floorSeconds(plan);
        auto requestsSent = [&] {
            const auto commands = panel.commands();
            return static_cast<int>(std::count_if(commands.begin(), commands.end(),
                                                  [&](const sim::ServicePanel::Command& c) { return c.name == plan.command; }));
        };
        double totalS = 0;
        for (auto _ : state) {
            outcome.reset();
            const int before = requestsSent();
            QElapsedTimer t;
            t.start();
            if (!transfers->read()) {
                state.SkipWithError("the read did not start");
                break;
            }
            while (!outcome) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            totalS += t.nsecsElapsed() / 1e9;
            if (*outcome != Outcome::Done || pending.takeInformation() != QStringLiteral("Odczytano dane centrali.")) {
                state.SkipWithError("the read did not complete");
                break;
            }
            if (requestsSent() - before != plan.requests) {
                state.SkipWithError("the read sent another number of requests than the floor counts");
                break;
            }
        }
        if (state.iterations() > 0) {
            const double measured = totalS / double(state.iterations());
            state.counters["floor_s"] = floorS;
            state.counters["measured_s"] = measured;
            state.counters["ratio_to_floor"] = measured / floorS;
        }
        transfers.reset();
        service.end(3000);
    }
    link.CloseLink(link.rs232);
}

void BM_Zp6FullReadLocal(benchmark::State& state) { runFullRead(state, sim::ServiceFamily::Zp6, 100); }
BENCHMARK(BM_Zp6FullReadLocal)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_Zp5FullReadLocal(benchmark::State& state) { runFullRead(state, sim::ServiceFamily::Zp5, 80); }
BENCHMARK(BM_Zp5FullReadLocal)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

// A full kind-6 configuration read (the cable exchange on TComm64) against the
// substitute paced at 4800 bit/s, as a ratio to the wire-time floor: the
// paced reply bytes × 10 / 4800 s, plus the link thread's 50 ms before every
// request and the reader's 500 ms end.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include "events/event_log.h"
#include "link/async64.h"
#include "base/developer_log.h"
#include "link/link_port.h"
#include "link/modem_log.h"
#include "link/text_frames.h"
#include "paneldata/panel_data_set.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "sim/zp10_launch.h"
#include "transfer/cable_exchange.h"
#include "wire_floor.h"

namespace {

using namespace varnika;

void BM_Zp10FullReadKind6(benchmark::State& state) {
    constexpr int kBitRate = 4800;
    constexpr int kBlocks = 4;
    auto panel = sim::startZp10Substitute(6, kBitRate);
    if (!panel) {
        state.SkipWithError("no substitute");
        return;
    }
    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    PanelDataSet data;
    EventLog events;
    NewPasswordsRequest request;
    CableExchange cable(CableParts{port, data, pending, prompts, log, modemLog, request, &events});
    data.selectPanelKind(6);
    SerialLink& link = cable.link();
    link.rs232.name = panel->path();
    if (!link.OpenLink(link.rs232, false)) {
        state.SkipWithError("cannot open the substitute's terminal");
        return;
    }
    bool done = false;
    QObject::connect(&cable, &CableExchange::finished, [&](Outcome) { done = true; });

    const double replyWireS = kBlocks * double(textframe::kBlockReplySize) * 10.0 / kBitRate;
    const double floorS =
        replyWireS + kBlocks * LinkPort::kFrameDelayMs / 1000.0 + Zp10Reader::kEndDelayMs / 1000.0;
    bench::measureAgainstFloor(
        state, floorS,
        [&] {
            done = false;
            return cable.read();
        },
        done, [&] { return pending.takeInformation() == QStringLiteral("Odczytano dane centrali."); });
    port.close();
}
BENCHMARK(BM_Zp10FullReadKind6)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

// A full read of a TLM-4 4.12 module (91 blocks; Tlm4Module on TComm64)
// against the module substitute paced at 19200 bit/s both ways, as a ratio to
// its wire floor: per block the request and reply characters × 10 / 19200 s
// plus the link thread's 50 ms before every request, and the 500 ms the read
// waits after its last block.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "devices/tlm4/tlm4_frames.h"
#include "devices/tlm4/tlm4_module.h"
#include "devices/tlm4/tlm4_route.h"
#include "devices/tlm4/tlm4_version.h"
#include "link/async64.h"
#include "link/link_port.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "paneldata/panel_data_set.h"
#include "sim/tlm4_substitute.h"

namespace {

using namespace varnika;

void BM_Tlm4FullRead(benchmark::State& state) {
    constexpr int kBitRate = 19200;
    sim::Tlm4Options o;
    o.version = "4.12";
    o.speed = kBitRate;
    sim::Tlm4Substitute module(o, kBitRate);
    if (!module.ready()) {
        state.SkipWithError("no substitute");
        return;
    }
    // Requests must take wire time as well, because the floor counts both directions.
    module.endpoint().setPacedInput(true);
    module.start();
    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    PanelDataSet data;
    SerialLink link(&port, &log, &pending, &prompts, &modemLog);
    link.setPanelKind(244);
    Tlm4Route route;
    RouteRegistration reg = link.addRoute(route);
    route.setSpeedIndex(6);
    Tlm4Module tlm(link, route, data, pending, &log);
    // The loop below starts the read it times, so login must not begin one of its own.
    tlm.setReadOnLogin(false);
    // Copies exactly four characters, with no terminating zero, into bytes 756 to 759 of the
    // image, before the module is opened.
    std::copy_n("1234", 4, data.moduleImage.begin() + 756);
    link.rs232.name = module.path();
    if (!link.OpenLink(link.rs232, false)) {
        state.SkipWithError("cannot open the substitute's terminal");
        return;
    }
    tlm.open();
    // Connecting advances through the event loop, so events are processed here for up to 20 s. The
    // loop also ends on timeout, which is why connected() is tested again after it.
    QElapsedTimer wait;
    wait.start();
    while (!tlm.connected() && wait.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!tlm.connected()) {
        state.SkipWithError("the module did not connect");
        return;
    }
    bool done = false;
    Outcome outcome = Outcome::Refused;
    QObject::connect(&tlm, &Tlm4Module::transferEnded, [&](Outcome r) {
        outcome = r;
        done = true;
    });

    // Block indices start at 0, so the count is the last index plus one: 91 blocks end at index
    // 90.
    const int blocks = tlm4::lastBlockIndex(o.version) + 1;
    // Sizes come from really encoded frames, so framing overhead is included. Block 0 stands for
    // every request, and the 17 filler characters of the reply matter only for their length.
    const int requestChars = static_cast<int>(tlm4::encodeFrame(tlm4::readBlockCommand(0)).size());
    const int replyChars = static_cast<int>(tlm4::encodeFrame(QByteArray(17, 'x')).size());
    const double floorS =
        blocks * ((requestChars + replyChars) * 10.0 / kBitRate + LinkPort::kFrameDelayMs / 1000.0) + 0.5;
    // The reads are summed on a separate stopwatch, since the counters need seconds to compare
    // with the floor.
    double totalS = 0;
    for (auto _ : state) {
        // Reset before the start, so that a transferEnded raised at any point after it is kept.
        // The wait below has no timeout and ends only on that signal.
        done = false;
        QElapsedTimer t;
        t.start();
        if (!tlm.startRead()) {
            state.SkipWithError("the read did not start");
            return;
        }
        while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        totalS += t.nsecsElapsed() / 1e9;
        if (outcome != Outcome::Done) {
            state.SkipWithError("the read did not complete");
            return;
        }
    }
    // Each failure in the loop returns early, so the counters describe completed reads only.
    const double measured = totalS / double(state.iterations());
    state.counters["floor_s"] = floorS;
    state.counters["measured_s"] = measured;
    state.counters["ratio_to_floor"] = measured / floorS;
    tlm.close();
    port.close();
}
BENCHMARK(BM_Tlm4FullRead)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

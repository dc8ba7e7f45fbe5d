// A full WLK-100 read (records 0..176 through Wlk100Controller on TComm64)
// against the controller substitute paced at 9600 bit/s, as a ratio to its
// wire floor: each reply's 14 bytes at 10 bits per byte, the link thread's
// 50 ms before every request, and the 500 ms the read waits at its end. The
// requests are written to the pseudo-terminal at once (it paces only the
// substitute's side), so their 6 bytes are not counted.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "devices/wlk100/wlk100_controller.h"
#include "devices/wlk100/wlk100_frames.h"
#include "devices/wlk100/wlk100_routes.h"
#include "link/async64.h"
#include "link/link_port.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "paneldata/panel_data_set.h"
#include "sim/wlk100_unit.h"

namespace {

using namespace varnika;

void BM_Wlk100FullRead(benchmark::State& state) {
    constexpr int kBitRate = 9600;
    constexpr int kRecords = wlk::kLastRecord + 1;
    constexpr int kReplyBytes = 14;
    auto unit = sim::startWlk100Substitute(kBitRate);
    if (!unit) {
        state.SkipWithError("no substitute");
        return;
    }
    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    PanelDataSet data;
    data.selectPanelKind(225);
    SerialLink link(&port, &log, &pending, &prompts, &modemLog);
    link.setPanelKind(225);
    Wlk100Route frames;
    Wlk100SignalRoute stream;
    RouteRegistration r1 = link.addRoute(frames);
    RouteRegistration r2 = link.addRoute(stream);
    Wlk100Controller controller(link, data, pending, prompts, &log);
    controller.attach(frames, stream);
    controller.memory().setIdentifier(QStringLiteral("0102030405060708"));
    link.rs232.name = unit->path();
    if (!link.OpenLink(link.rs232, false)) {
        state.SkipWithError("cannot open the substitute's terminal");
        return;
    }
    bool done = false;
    Outcome outcome = Outcome::Refused;
    QObject::connect(&controller, &Wlk100Controller::transferEnded, [&](Outcome o) {
        outcome = o;
        done = true;
    });
    controller.setShown(true);
    // The connection's own read first.
    QElapsedTimer wait;
    wait.start();
    while (!done && wait.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (outcome != Outcome::Done) {
        state.SkipWithError("no connection");
        return;
    }

    const double floorS =
        kRecords * (kReplyBytes * 10.0 / kBitRate + LinkPort::kFrameDelayMs / 1000.0) + 0.5;
    double totalS = 0;
    for (auto _ : state) {
        done = false;
        QElapsedTimer t;
        t.start();
        if (!controller.read()) {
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
    const double measured = totalS / double(state.iterations());
    state.counters["floor_s"] = floorS;
    state.counters["measured_s"] = measured;
    state.counters["ratio_to_floor"] = measured / floorS;
    controller.setShown(false);
    port.close();
}
BENCHMARK(BM_Wlk100FullRead)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

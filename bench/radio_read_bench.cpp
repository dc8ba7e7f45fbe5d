// A full keyfob-list read of a radio controller (RadioTransfer on TComm64)
// against the substitute paced at 1200 bit/s in both directions, as a ratio to
// the wire floor: for every record read (0..K+1 with K keyfobs) the 5-byte
// request and the 10-byte reply at 10 bits per byte / 1200, plus the link
// thread's 50 ms before every request, plus the 100 ms before the end message.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "devices/radio/radio_frames.h"
#include "devices/radio/radio_route.h"
#include "devices/radio/radio_transfer.h"
#include "link/async64.h"
#include "link/link_port.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "sim/radio_controller.h"
#include "wire_floor.h"

namespace {

using namespace varnika;

void BM_RadioListRead(benchmark::State& state) {
    constexpr int kBitRate = 1200;
    const int keyfobs = static_cast<int>(state.range(0));
    auto controller = sim::startRadioSubstitute(4, kBitRate, keyfobs);
    if (!controller) {
        state.SkipWithError("no substitute");
        return;
    }
    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    SerialLink link(&port, &log, &pending, &prompts, &modemLog);
    RadioRoute route;
    const RouteRegistration registration = link.addRoute(route);
    RadioTransfer radio(link, route, pending, &log, &prompts, {});
    radio.setManualPoll(true);
    link.rs232.name = controller->path();
    if (!link.OpenLink(link.rs232, false)) {
        state.SkipWithError("cannot open the substitute's terminal");
        return;
    }
    radio.attach();
    bool done = false;
    Outcome outcome = Outcome::Refused;
    QObject::connect(&radio, &Exchange::finished, [&](Outcome o) {
        outcome = o;
        done = true;
    });

    const int records = keyfobs + 2;
    const double bytes = radio::kReadRequestSize + radio::kReplySize;
    const double floorS =
        records * (bytes * 10.0 / kBitRate + LinkPort::kFrameDelayMs / 1000.0) + RadioTransfer::kEndDelayMs / 1000.0;
    bench::measureAgainstFloor(
        state, floorS,
        [&] {
            done = false;
            return radio.readList();
        },
        done, [&] { return outcome == Outcome::Done && radio.table()[keyfobs].serial() != 0; });
    radio.detach();
    port.close();
}
BENCHMARK(BM_RadioListRead)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

// A full LCD keypad page read (LcdTransfer on TComm64) against the keypad
// substitute paced at 4800 bit/s, as a ratio to the wire-time floor: the
// paced reply bytes × 10 / 4800 s plus the link thread's 50 ms before every request.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "devices/lcd/lcd_frames.h"
#include "devices/lcd/lcd_transfer.h"
#include "link/async64.h"
#include "link/link_port.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "paneldata/panel_data_set.h"
#include "sim/lcd_keypad.h"
#include "wire_floor.h"

namespace {

using namespace varnika;

void BM_LcdPageRead(benchmark::State& state) {
    constexpr int kBitRate = 4800;
    // One step is one request and one reply, so this count multiplies the per-step floor below.
    constexpr int kSteps = lcd::kTransferBytes / lcd::kStepBytes;
    constexpr int kReplyBytes = 7;
    auto keypad = sim::startLcdSubstitute(kBitRate);
    if (!keypad) {
        state.SkipWithError("no substitute");
        return;
    }
    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    PanelDataSet data;
    // The link is given the addresses of objects declared above it; locals are destroyed in
    // reverse order, so these outlive it.
    SerialLink link(&port, &log, &pending, &prompts, &modemLog);
    LcdTransfer lcd(link, data, pending, &log);
    link.rs232.name = keypad->path();
    if (!link.OpenLink(link.rs232, false)) {
        state.SkipWithError("cannot open the substitute's terminal");
        return;
    }
    bool done = false;
    // Starting from Refused means that only a finished signal can turn the result into Done.
    Outcome outcome = Outcome::Refused;
    QObject::connect(&lcd, &Exchange::finished, [&](Outcome o) {
        outcome = o;
        done = true;
    });

    // A reply takes 7 × 10 / 4800 s, about 14.6 ms, and with the 50 ms delay a step costs about
    // 64.6 ms.
    const double floorS = kSteps * (kReplyBytes * 10.0 / kBitRate + LinkPort::kFrameDelayMs / 1000.0);
    bench::measureAgainstFloor(
        state, floorS,
        [&] {
            // Clear the flag before starting, otherwise a finish left from an earlier read would
            // end the wait at once.
            done = false;
            return lcd.startRead(1);
        },
        done, [&] { return outcome == Outcome::Done; });
    port.close();
}
// Most of a read is spent waiting for the line, which CPU time would miss, hence real time.
BENCHMARK(BM_LcdPageRead)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

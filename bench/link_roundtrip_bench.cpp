// A ZP10 block read round trip through TComm64 against the paced substitute,
// next to the wire-time floor of the reply.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "link/async64.h"
#include "link/text_frames.h"
#include "sim/zp10_panel.h"

namespace {

void BM_Zp10BlockReadRoundTrip(benchmark::State& state) {
    const int bitRate = static_cast<int>(state.range(0));
    varnika::sim::Zp10Panel panel(6, bitRate);
    panel.start();
    varnika::TComm64 port;
    port.setDeviceName(panel.path());
    if (!port.open()) {
        state.SkipWithError("cannot open the substitute's terminal");
        return;
    }
    const QByteArray request = varnika::textframe::readBlock(0);
    QByteArray reply(varnika::textframe::kBlockReplySize, '\0');
    for (auto _ : state) {
        port.write(reinterpret_cast<const std::uint8_t*>(request.constData()), static_cast<int>(request.size()));
        int got = 0;
        while (got < reply.size()) {
            const int n = port.read(reinterpret_cast<std::uint8_t*>(reply.data()) + got,
                                    static_cast<int>(reply.size()) - got);
            if (n <= 0) {
                state.SkipWithError("no reply");
                return;
            }
            got += n;
        }
    }
    // The substitute paces its reply; the program's request leaves unpaced on a
    // pseudo-terminal, so the floor here is the reply's wire time.
    state.counters["reply_wire_ms"] =
        static_cast<double>(panel.endpoint().wireTimeUs(varnika::textframe::kBlockReplySize)) / 1000.0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * varnika::textframe::kBlockReplySize);
}
BENCHMARK(BM_Zp10BlockReadRoundTrip)->Arg(4800)->Arg(9600)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

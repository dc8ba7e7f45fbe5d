// Signal history ".log" files: every channel holds at most 7,199 samples, and
// what was read writes out and reads back to the same samples and headers.

#include <cstring>

#include "devices/wlk100/signal_history.h"
#include "devices/wlk100/wlk100_memory.h"
#include "fuzz_files.h"
#include "fuzz_target.h"

namespace wlk = varnika::wlk;

VARNIKA_FUZZ_TARGET(signal_log) {
    wlk::SignalHistory history;
    history.fromFile(varnika::fuzz::bytesOf(data, size));
    wlk::SignalHistory again;
    again.fromFile(history.toFile());
    for (int c = 0; c < wlk::SignalHistory::kChannels; ++c) {
        const QByteArray& s = history.samples(c);
        if (s.size() > wlk::SignalHistory::kMaxSamples) __builtin_trap();
        if (again.samples(c) != s) __builtin_trap();
        if (s.isEmpty() || !history.hasHeader(c)) continue;
        const wlk::ChannelHeader& h = history.header(c);
        const wlk::ChannelHeader& g = again.header(c);
        if (std::memcmp(&h.time, &g.time, sizeof h.time) != 0 || h.interval != g.interval) __builtin_trap();
        (void)wlk::fromDays(h.time);  // the chart's time axis
        for (char level : s) (void)wlk::levelClass(static_cast<std::uint8_t>(level) & 0x7F);
    }
    return 0;
}

// Event log: loading and decoding a long event file, and one filter run over it.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "events/event_decoder.h"
#include "events/event_file.h"
#include "events/event_filter.h"

namespace {

constexpr int kEntries = 100000;

// A varied ZP10 history: every group, with a gap marker now and then.
varnika::EventList history() {
    varnika::EventList list;
    list.reserve(kEntries);
    for (int i = 0; i < kEntries; ++i) {
        // Index 0 and each multiple of 997 become a default-constructed entry, 101 of the 100000.
        if (i % 997 == 0) {
            list.push_back(varnika::EventEntry{});
            continue;
        }
        const int month = 1 + (i / 3000) % 12;
        const int minute = (i * 7) % 1440;
        const int day = 1 + (i / 100) % 28;
        const int group = i % 6;
        // The minute goes up to 1439 and needs 11 bits: its top three share the first byte with
        // the month, the rest fill the second. The third byte holds the group above a five-bit
        // day. For i = 1000 the month is 1, minute 1240 (0x4D8), day 11, group 4 and last value
        // 40, giving bytes 14 D8 8B 28 and the second field 928.
        list.push_back(varnika::EventEntry{
            varnika::EventRecord{{std::uint8_t(month << 4 | minute >> 8), std::uint8_t(minute & 0xFF),
                                  std::uint8_t(group << 5 | day), std::uint8_t((i * 37) % 224)}},
            std::uint16_t((i * 4) % 1024)});
    }
    return list;
}

// The member order matters: path is built from dir, so dir must be declared first. The QFile
// closes at the end of the constructor, so the bytes are written out before a benchmark reads
// them, and the folder lives as long as the fixture.
struct EventFileFixture {
    QTemporaryDir dir;
    QString path;
    EventFileFixture() : path(dir.filePath("bench.E05")) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(varnika::eventFileBytes(history()));
    }
};

void BM_EventFileLoadAndDecodeAll(benchmark::State& state) {
    EventFileFixture file;
    const varnika::NoEventNames names;
    for (auto _ : state) {
        const varnika::EventList list = varnika::readEventFile(file.path, 5);
        // Summing the text lengths uses every decoded result, so the decoding cannot be optimised
        // away.
        qsizetype characters = 0;
        for (const varnika::EventEntry& e : list) characters += varnika::decodeEvent(5, e.record, names).size();
        benchmark::DoNotOptimize(characters);
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_EventFileLoadAndDecodeAll)->Unit(benchmark::kMillisecond);

void BM_EventFilterRun(benchmark::State& state) {
    const varnika::EventList list = history();
    varnika::EventFilterOptions options;
    options.classes[std::size_t(varnika::EventClass::Arming)] = false;
    options.useDates = true;
    options.from = "01-02";
    options.to = "30-06";
    options.useText = true;
    options.mode = varnika::TextMode::Also;
    options.text = "sabotaż";
    // The context is built once and reused, so its allocation is not timed.
    const varnika::EventDecodeContext context{5, std::make_shared<varnika::NoEventNames>()};
    for (auto _ : state) benchmark::DoNotOptimize(varnika::runEventFilter(list, context, options));
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_EventFilterRun)->Unit(benchmark::kMillisecond);

}  // namespace

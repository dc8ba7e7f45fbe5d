/*
 * Times the routines that turn panel bytes into text: hex, character and bit-list dumps, and a
 * conversion from panel text and back. The benchmarks share one generator, which fills the input
 * before the timed loop, so only the formatting is measured. Throughput counts input bytes, not
 * the length of the text produced.
 */
#include <benchmark/benchmark.h>

#include "base/codepage.h"
#include "base/text_format.h"

#include <cstdint>
#include <vector>

namespace {

// A panel-image-like block: text, zeros and bit fields.
std::vector<std::uint8_t> sampleBytes(std::size_t n) {
    std::vector<std::uint8_t> v(n);
    // The fixed seed gives the same bytes on every run, which keeps results comparable.
    std::uint32_t x = 12345;
    for (auto& b : v) {
        x = x * 1103515245u + 12345u;
        // The low bits of this kind of generator repeat after short periods, so the byte is taken
        // from bits 16 to 23.
        b = static_cast<std::uint8_t>(x >> 16);
    }
    return v;
}

void BM_HexDump(benchmark::State& state) {
    const auto bytes = sampleBytes(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(varnika::HexDump(bytes));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HexDump)->Arg(256)->Arg(1024);

void BM_CharDump(benchmark::State& state) {
    const auto bytes = sampleBytes(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(varnika::CharDump(bytes));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CharDump)->Arg(1024);

void BM_BitList(benchmark::State& state) {
    const auto bytes = sampleBytes(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(varnika::BitList(bytes, 1));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BitList)->Arg(8)->Arg(1024);

void BM_PanelTextRoundTrip(benchmark::State& state) {
    const auto bytes = sampleBytes(1024);
    const QByteArray raw(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    for (auto _ : state) benchmark::DoNotOptimize(varnika::toPanelText(varnika::fromPanelText(raw)));
    state.SetBytesProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_PanelTextRoundTrip);

}  // namespace

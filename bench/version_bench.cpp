/*
 * Times building the version text from four fixed numbers with Google Benchmark.
 */
#include <benchmark/benchmark.h>

#include "base/version_text.h"

static void BM_VersionText(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(varnika::versionText(1, 2, 3, 4));
}
BENCHMARK(BM_VersionText);

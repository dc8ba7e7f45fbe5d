// CRCpack throughput on data-file records.

#include <benchmark/benchmark.h>

#include <QByteArray>

#include "paneldata/crc_pack.h"

namespace {

void BM_CrcPackRecord(benchmark::State& state) {
    // The record size comes from the registered arguments, so the 720-byte and 11754-byte cases
    // run the same code.
    QByteArray record(static_cast<qsizetype>(state.range(0)), '\x5A');
    for (auto _ : state) {
        // Nothing resets the buffer between passes, so each pass packs what the previous one left.
        varnika::crcPack(varnika::mutableBytes(record), "4071");
        benchmark::DoNotOptimize(record.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_CrcPackRecord)->Arg(720)->Arg(11754);

void BM_CrcUnpackRecord(benchmark::State& state) {
    QByteArray packed(11754, '\x5A');
    varnika::crcPack(varnika::mutableBytes(packed), "lode:Brevit");
    for (auto _ : state) {
        // Unpacking works on the buffer it is given, so every pass starts from a fresh packed
        // record; the cost of copying is part of the measured time.
        QByteArray copy = packed;
        benchmark::DoNotOptimize(varnika::crcUnpack(varnika::mutableBytes(copy), "lode:Brevit"));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * packed.size());
}
BENCHMARK(BM_CrcUnpackRecord);

}  // namespace

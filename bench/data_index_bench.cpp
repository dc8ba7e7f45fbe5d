// Build data file index over a folder of 2,000 data files.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "paneldata/crc_pack.h"
#include "paneldata/data_file.h"
#include "paneldata/data_file_index.h"
#include "paneldata/data_record.h"

namespace {

// 2,000 current records under the record key, a few under a fallback key.
const QTemporaryDir& dataFolder() {
    // Function-local statics let the folder be filled once per process, however often the
    // benchmark function is entered. QTemporaryDir removes it at exit.
    static QTemporaryDir dir;
    static bool filled = false;
    if (!filled) {
        filled = true;
        for (int i = 0; i < 2000; ++i) {
            QByteArray r = varnika::record::emptyRecord();
            // Six bytes replace six, so the record keeps its length. The remainder by 3 also picks
            // the file extension below: record 3 gets VER.64 and .C64, record 4 gets VER.06 and
            // .C06.
            r.replace(varnika::record::kImage, 6, i % 3 ? "VER.06" : "VER.64");
            r[varnika::record::kImage + 216] = static_cast<char>(i & 0xFF);
            // Packing comes after the last field is written. Every 50th record takes the second
            // key, 40 of the 2000.
            varnika::crcPack(varnika::mutableBytes(r), i % 50 ? "4071" : "6925");
            QFile f(dir.filePath(QStringLiteral("OBIEKT%1.C%2").arg(i, 4, 10, QLatin1Char('0')).arg(i % 3 ? "06" : "64")));
            if (f.open(QIODevice::WriteOnly)) f.write(r);
        }
    }
    return dir;
}

void BM_BuildDataFileIndex(benchmark::State& state) {
    // The first call writes the files, so it stays outside the timed loop.
    const QString folder = dataFolder().path();
    varnika::DataFileContext ctx;
    for (auto _ : state) {
        const QStringList index = varnika::buildDataFileIndex(folder, "4071", ctx);
        benchmark::DoNotOptimize(index.size());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 2000);
}
BENCHMARK(BM_BuildDataFileIndex)->Unit(benchmark::kMillisecond);

}  // namespace

// Event files (".E" + kind, "tmp.ev"): the first byte picks the kind, the rest
// is the file. Reading keeps the entries up to the newest stored one, so they
// serialise back to the start of the file; merging a batch into the file
// leaves the batch as its tail.

#include <QByteArray>
#include <QFile>

#include <algorithm>

#include "events/event_file.h"
#include "fuzz_files.h"
#include "fuzz_target.h"

namespace {

constexpr int kKinds[] = {1, 4, 6, 15, 80, 97, 98, 100, 102, 111, 0, 225};

QByteArray entryBytes(const varnika::EventEntry& e) { return varnika::eventFileBytes({e}); }

}  // namespace

VARNIKA_FUZZ_TARGET(event_file) {
    if (size < 1) return 0;
    const int kind = kKinds[data[0] % std::size(kKinds)];
    const QByteArray bytes = varnika::fuzz::bytesOf(data + 1, size - 1);
    const QString path = varnika::fuzz::writeScratch(QStringLiteral("fuzz.E01"), bytes);
    if (path.isEmpty()) return 0;
    const varnika::EventList list = varnika::readEventFile(path, kind);
    const qsizetype kept = static_cast<qsizetype>(list.size()) * varnika::kEventEntrySize;
    if (kept > bytes.size() || varnika::eventFileBytes(list) != bytes.left(kept)) __builtin_trap();

    // The newest stored entries become the batch read from the panel.
    varnika::EventBatch batch;
    for (std::size_t i = 0; i < batch.records.size() && i < list.size(); ++i) batch.records[i] = list[i];
    const bool merged = varnika::saveEventBatch(path, batch);
    QFile saved(path);
    if (!saved.open(QIODevice::ReadOnly)) __builtin_trap();
    const QByteArray after = saved.readAll();
    if (!merged) {  // the disk refused: the history stays as it was
        if (after != bytes) __builtin_trap();
        return 0;
    }
    QByteArray tail;
    for (int i = varnika::lastValidBatchIndex(batch); i >= 0; --i)
        tail += entryBytes(batch.records[static_cast<std::size_t>(i)]);
    if (!after.endsWith(tail) || after.size() % varnika::kEventEntrySize != 0) __builtin_trap();
    return 0;
}

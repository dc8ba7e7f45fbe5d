// Read data file on arbitrary bytes: every record size, key fallbacks and the
// legacy conversions must refuse or convert, never crash. The DOS "*.sad"
// import reads its files through the same decoder.

#include <QByteArray>

#include "fuzz_target.h"
#include "paneldata/data_file.h"
#include "paneldata/data_record.h"

VARNIKA_FUZZ_TARGET(data_file) {
    // The first byte picks a record size so the interesting sizes are reached;
    // for the 1,536-byte record the bytes after it are its Labels ("etk") file.
    if (size < 1) return 0;
    static constexpr int kSizes[] = {1536, 3124, 9730, 11754};
    QByteArray raw(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    QByteArray labels;
    if (data[0] == 0 && raw.size() > kSizes[0])
        labels = raw.mid(kSizes[0]).leftJustified(varnika::record::kLabelsFileSize, '\0', true);
    if (data[0] < 4) raw = raw.leftJustified(kSizes[data[0]], '\0', true);
    QByteArray out;
    varnika::KeyUsed used;
    if (varnika::decodeDataFileBytes(raw, out, "4071", varnika::RecordKeys{}, labels, &used) &&
        out.size() != varnika::record::kSize)
        __builtin_trap();
    return 0;
}

// Stored window (16 bytes) and grid (80 bytes) layout values: decoded only at
// their sizes; a decoded value encodes and decodes to itself.

#include "base/layout_memory.h"
#include "fuzz_files.h"
#include "fuzz_target.h"

VARNIKA_FUZZ_TARGET(layout_records) {
    const QByteArray bytes = varnika::fuzz::bytesOf(data, size);
    const auto window = varnika::decodeWindowRecord(bytes);
    if (window.has_value() != (bytes.size() == varnika::kWindowRecordSize)) __builtin_trap();
    if (window && varnika::encodeWindowRecord(*window) != bytes) __builtin_trap();
    const auto grid = varnika::decodeGridRecord(bytes);
    if (grid.has_value() != (bytes.size() == varnika::kGridRecordSize)) __builtin_trap();
    if (grid) {
        const auto again = varnika::decodeGridRecord(varnika::encodeGridRecord(*grid));
        if (!again || varnika::encodeGridRecord(*again) != varnika::encodeGridRecord(*grid)) __builtin_trap();
    }
    return 0;
}

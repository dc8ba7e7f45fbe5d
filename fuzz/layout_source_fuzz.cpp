// Readable layout sources (data/layouts/*.layout): a parsed layout only holds
// fields inside the 1,024-byte image, each name once.

#include <QString>

#include "fuzz_files.h"
#include "fuzz_target.h"
#include "paneldata/layout_source.h"

VARNIKA_FUZZ_TARGET(layout_source) {
    const auto layout = varnika::parseLayoutSource(QString::fromUtf8(varnika::fuzz::bytesOf(data, size)));
    if (!layout) return 0;
    for (const varnika::LayoutField& f : layout->fields) {
        if (f.address < 0 || f.size < 1 || f.address + f.size > 1024) __builtin_trap();
        if (layout->find(f.name) != &f) __builtin_trap();  // every name declared once
    }
    return 0;
}

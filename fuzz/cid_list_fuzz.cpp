// Contact ID lists ("cid.pol" in Mazovia when the first byte is odd, "cid.eng"
// otherwise): every entry has a qualifier of 1 or 3, a three-digit event code
// and a 100-character line, and describing its code finds an entry.

#include <QString>

#include "events/unit_cid.h"
#include "fuzz_files.h"
#include "fuzz_target.h"

VARNIKA_FUZZ_TARGET(cid_list) {
    if (size < 1) return 0;
    const bool mazovia = data[0] & 1;
    const QString path = varnika::fuzz::writeScratch(mazovia ? QStringLiteral("cid.pol") : QStringLiteral("cid.eng"),
                                                     varnika::fuzz::bytesOf(data + 1, size - 1));
    if (path.isEmpty()) return 0;
    varnika::CidDefinitions cid;
    if (!cid.loadFile(path, mazovia)) __builtin_trap();
    for (const auto& e : cid.entries()) {
        if ((e.qualifier != 1 && e.qualifier != 3) || e.event < 0 || e.event > 999 || e.line.size() != 100)
            __builtin_trap();
        if (cid.describe(e.qualifier, e.event) == QStringLiteral("???")) __builtin_trap();
        (void)varnika::CidDefinitions::groupOf(e.event);
    }
    return 0;
}

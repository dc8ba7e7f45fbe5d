// Stored zip archives: an archive that reads writes out and reads back to the
// same entries.

#include <QDateTime>

#include "base/stored_zip.h"
#include "fuzz_files.h"
#include "fuzz_target.h"

namespace zip = varnika::zip;

VARNIKA_FUZZ_TARGET(stored_zip) {
    const QByteArray archive = varnika::fuzz::bytesOf(data, size);
    const auto entries = zip::readStoredZip(archive);
    if (!entries) return 0;
    std::size_t total = 0;
    for (const zip::Entry& e : *entries) total += static_cast<std::size_t>(e.data.size());
    if (total > size) __builtin_trap();
    // Names that are not UTF-8 do not survive the round trip; the data must.
    const auto again = zip::readStoredZip(zip::storedZip(*entries, QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5))));
    if (!again || again->size() != entries->size()) __builtin_trap();
    for (std::size_t i = 0; i < entries->size(); ++i)
        if ((*again)[i].data != (*entries)[i].data || (*again)[i].name != (*entries)[i].name) __builtin_trap();
    return 0;
}

// "Plt.lst" name book: whatever loads saves and loads again to the same book.

#include <QString>

#include "devices/radio/keyfob_table.h"
#include "fuzz_files.h"
#include "fuzz_target.h"

namespace radio = varnika::radio;

// Sends the input through load and save twice, comparing sizes and keys first, then whole entries.
VARNIKA_FUZZ_TARGET(name_book) {
    const QString path = varnika::fuzz::writeScratch(QStringLiteral("Plt.lst"), varnika::fuzz::bytesOf(data, size));
    if (path.isEmpty()) return 0;
    radio::NameBook book;
    const bool whole = book.load(path);
    // An incomplete last record must make load return false, yet the run goes on with the book;
    // empty input counts as whole.
    if (whole != (size % radio::kRecordSize == 0)) __builtin_trap();
    const QString copy = varnika::fuzz::scratchPath(QStringLiteral("copy.lst"));
    if (!book.save(copy)) return 0;  // the disk refused
    radio::NameBook again;
    if (!again.load(copy) || again.size() != book.size()) __builtin_trap();
    // With equal sizes, finding each key proves the key sets match; differing names do not trap
    // here.
    for (auto it = book.entries().begin(); it != book.entries().end(); ++it) {
        if (!again.entries().contains(it.key())) __builtin_trap();
        if (it.value().size() > radio::kNameLength) __builtin_trap();
    }
    // Saved names come back as saved.
    const QString second = varnika::fuzz::scratchPath(QStringLiteral("second.lst"));
    radio::NameBook third;
    // A refused save skips this comparison.
    if (again.save(second) && (!third.load(second) || third.entries() != again.entries())) __builtin_trap();
    return 0;
}

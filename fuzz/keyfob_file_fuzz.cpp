// ".VT2"/".VT4" keyfob files: 341 records of 52 bytes. A file that loads saves
// back as read but for the flags loading sets; the grid's views of the table
// (order, names, remarks, compaction) work on whatever was read.

#include <QFile>
#include <QString>

#include "devices/radio/keyfob_table.h"
#include "fuzz_files.h"
#include "fuzz_target.h"

namespace radio = varnika::radio;

VARNIKA_FUZZ_TARGET(keyfob_file) {
    const QByteArray bytes = varnika::fuzz::bytesOf(data, size);
    const QString path = varnika::fuzz::writeScratch(QStringLiteral("fuzz.VT4"), bytes);
    if (path.isEmpty()) return 0;
    radio::KeyfobTable table;
    radio::NameBook book;
    const bool loaded = table.loadFile(path, book);
    if (loaded != (bytes.size() >= radio::kFileRecords * radio::kRecordSize)) __builtin_trap();
    const QString copy = varnika::fuzz::scratchPath(QStringLiteral("copy.VT4"));
    if (loaded && table.saveFile(copy)) {
        QFile saved(copy);
        if (!saved.open(QIODevice::ReadOnly)) __builtin_trap();
        const QByteArray out = saved.readAll();
        if (out.size() != radio::kFileRecords * radio::kRecordSize) __builtin_trap();
        for (qsizetype i = 0; i < out.size(); ++i) {
            const int field = static_cast<int>(i % radio::kRecordSize);
            if (field >= radio::KeyfobRecord::kLowBattery && field <= radio::KeyfobRecord::kNew) continue;
            if (out[i] != bytes[i]) __builtin_trap();
        }
    }
    for (int n = 0; n < radio::kTableRecords; ++n) {
        if (table[n].name().size() > radio::kNameLength) __builtin_trap();
        if (table[n].known()) (void)radio::remarkText(table[n]);
        (void)table.displayName(n, book);
    }
    for (auto sort : {radio::SortColumn::Number, radio::SortColumn::Name, radio::SortColumn::Serial})
        for (int n : radio::displayOrder(table, sort))
            if (n < 0 || n >= radio::kTableRecords) __builtin_trap();
    const auto keyfobs = [&table] {
        int count = 0;
        for (int n = 1; n < radio::kFileRecords; ++n) count += table[n].empty() ? 0 : 1;
        return count;
    };
    const int before = keyfobs();
    table.compact();
    if (keyfobs() != before) __builtin_trap();  // compaction moves keyfobs, never loses one
    return 0;
}

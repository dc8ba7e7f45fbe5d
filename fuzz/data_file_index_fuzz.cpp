// The Data file index: the line of a record (a packed data file is decoded
// first, anything else taken as the decoded record) and the identification
// list built from it. A record's own line is found again by its kind and keys.
// Bytes after the record are further index lines as the settings would hold.

#include <QByteArray>
#include <QStringList>

#include "fuzz_files.h"
#include "fuzz_target.h"
#include "paneldata/data_file.h"
#include "paneldata/data_file_index.h"
#include "paneldata/data_record.h"
#include "paneldata/file_identification.h"

VARNIKA_FUZZ_TARGET(data_file_index) {
    const QByteArray raw = varnika::fuzz::bytesOf(data, size);
    const QByteArray head = raw.left(varnika::record::kSize);
    QByteArray record;
    if (!varnika::decodeDataFileBytes(head, record, "4071", varnika::RecordKeys{}) ||
        record.size() != varnika::record::kSize)
        record = head.leftJustified(varnika::record::kSize, '\0', true);
    const int kind = varnika::indexKindOfRecord(record);
    const QString line = varnika::dataFileIndexLine(record, QStringLiteral("PANEL.C01"));
    QStringList lines = QString::fromLatin1(raw.mid(varnika::record::kSize)).split(QLatin1Char('\n'));
    varnika::FileIdentificationList list;
    if (!line.isEmpty()) {
        if (line.size() < 34 + 9) __builtin_trap();
        lines.prepend(line);
        list.Fill(lines, kind, line.mid(2, 16), varnika::FileIdentificationList::secondKeyOf(line));
        bool found = false;
        for (const varnika::IdListItem& item : list.items())
            found = found || (item.line == 0 && item.name == QStringLiteral("PANEL"));
        if (!found || list.ChosenLine(0).isEmpty()) __builtin_trap();
    }
    list.Fill(lines, kind & 0xFF, QString());
    for (int i = 0; i < list.items().size(); ++i)
        if (list.ChosenLine(i).isEmpty() && !lines.value(list.items()[i].line).isEmpty()) __builtin_trap();
    return 0;
}

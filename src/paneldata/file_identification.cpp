/*
 * Picks from the data file index the lines that match a panel's kind and keys, and lets a caller
 * get the full line back from a chosen position. Each item stores its index into the kept copy of
 * the lines, so sorting does not break that link.
 */
#include "paneldata/file_identification.h"

#include <QFileInfo>

#include <algorithm>

namespace varnika {

void FileIdentificationList::Fill(const QStringList& indexLines, int kind, const QString& firstKey,
                                  const QString& secondKey) {
    lines_ = indexLines;
    items_.clear();
    // The kind is compared as two hex digits: 5 gives "05", 244 gives "f4".
    const QString kindText = QStringLiteral("%1").arg(kind & 0xFF, 2, 16, QLatin1Char('0'));
    for (int i = 0; i < indexLines.size(); ++i) {
        const QString& line = indexLines[i];
        if (line.size() < 34 || line.left(2).compare(kindText, Qt::CaseInsensitive) != 0) continue;
        if (!line.mid(2, 16).startsWith(firstKey, Qt::CaseInsensitive)) continue;
        if (!secondKey.isNull() && !secondKeyOf(line).startsWith(secondKey, Qt::CaseInsensitive))
            continue;
        items_.append({QFileInfo(fileNameOf(line)).completeBaseName(), i});
    }
    // Items whose names differ only in letter case keep their index order.
    std::stable_sort(items_.begin(), items_.end(), [](const IdListItem& a, const IdListItem& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
}

QString FileIdentificationList::ChosenLine(int selected) const {
    if (selected < 0 || selected >= items_.size()) return {};
    return lines_.value(items_[selected].line);
}

}  // namespace varnika

/*
 * Renders a list of changes as readable lines or as JSON, keeping the order of the list. Both
 * forms let raw() decide whether an entry is named by its offset or by tab and field.
 */
#include "base/write_changes.h"

#include <QJsonObject>

namespace varnika::preview {

QStringList lines(const std::vector<Change>& changes) {
    QStringList out;
    for (const Change& ch : changes) {
        const QString values = ch.before + QStringLiteral(" → ") + ch.after;
        // toUpper is meant for the digits but also raises the "x", which the replace puts back:
        // 499 gives "0x01F3: ". The values are appended afterwards and keep their case.
        if (ch.raw())
            out << QStringLiteral("0x%1: ").arg(ch.offset, 4, 16, QLatin1Char('0')).toUpper().replace(QLatin1String("0X"), QLatin1String("0x")) + values;
        else
            // A caption that ends in its own colon ("Centrum SMS:") gets no second one.
            out << ch.tab + QStringLiteral(" | ") + ch.field +
                       (ch.field.endsWith(QLatin1Char(':')) ? QStringLiteral(" ") : QStringLiteral(": ")) + values;
    }
    return out;
}

QJsonArray toJson(const std::vector<Change>& changes) {
    QJsonArray out;
    for (const Change& ch : changes) {
        QJsonObject o;
        if (ch.raw()) {
            // Stored as a number, not as hexadecimal text.
            o[QStringLiteral("offset")] = ch.offset;
        } else {
            o[QStringLiteral("tab")] = ch.tab;
            o[QStringLiteral("field")] = ch.field;
        }
        o[QStringLiteral("old")] = ch.before;
        o[QStringLiteral("new")] = ch.after;
        out.append(o);
    }
    return out;
}

}  // namespace varnika::preview

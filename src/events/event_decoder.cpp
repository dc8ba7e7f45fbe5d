/*
 * Turns a four-byte event record into a line of text for the event log. decodeEvent first sets
 * aside all-zero records, then joins the date from eventDateTime with a description chosen by
 * panel kind. For ZP10 and ZP6 the top three bits of byte 2 select a group (zone, partition or
 * system) and byte 3 holds the event with its zone or user; codes outside the known ranges become
 * question marks.
 */
#include "events/event_decoder.h"

#include <QCoreApplication>

#include "events/event_tables.h"

namespace varnika {
namespace {

// Gives the free functions below a tr() with the context "EventTexts".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(EventTexts)
};

// Names lose every character below 32.
QString cleanName(const QString& name) {
    QString out;
    out.reserve(name.size());
    for (QChar c : name)
        if (c.unicode() >= 32) out.append(c);
    return out;
}

QString num(int n) { return QString::number(n); }

QString zoneSuffix(int z, const EventNameSource& names) {
    return QStringLiteral("- W") + num(z) + QStringLiteral(": ") + cleanName(names.zoneName(z));
}
QString partitionSuffix(int p, const EventNameSource& names) {
    return QStringLiteral("- S") + num(p) + QStringLiteral(": ") + cleanName(names.partitionName(p));
}
// The number shown and the name index differ: users are shown from 0, names are counted from 1
// and, for ZP10, across partitions.
QString userSuffix(int shown, int nameIndex, const EventNameSource& names) {
    return QStringLiteral("- U") + num(shown) + QStringLiteral(": ") + cleanName(names.userName(nameIndex));
}

QString zp10Description(const EventRecord& r, const EventNameSource& names) {
    const int g = r.b[2] >> 5;
    const int c = r.b[3];
    if (g == 0) {
        // The high nibble is the event, 0..13, and the low nibble the zone less one: 0x25 is event
        // 2 in zone 6.
        if (c >= 224) return questionMarks30();
        return zoneEventText(c >> 4) + zoneSuffix((c & 0x0F) + 1, names);
    }
    if (g >= 1 && g <= 4) {
        const int p = g;
        int m = c >> 4;
        int u = c & 0x0F;
        QString text;
        // Event 15 with a non-zero low nibble is text 18 with the source stored inverted: 0xF3
        // means user 12 and 0xF1 the timer. Setting m to 0 lets it pass the test below that adds a
        // source.
        if (m == 15 && u != 0) {
            text = partitionEventText(18);
            m = 0;
            u = 15 - u;
        } else {
            text = partitionEventText(m);
        }
        QString d = text + partitionSuffix(p, names);
        if (m < 8) {
            if (u == 13)
                d += Texts::tr("- wejście");
            else if (u == 14)
                d += Texts::tr("- timer");
            else if (u == 15)
                d += (m == 0 || m == 2) ? Texts::tr("- szybkie") : Texts::tr("- downloading");
            else
                d += userSuffix(u, (p - 1) * 13 + u + 1, names);
        }
        return d;
    }
    if (g == 5) return c <= 44 ? systemEventText(c) : questionMarks30();
    return questionMarks30();
}

QString zp6Description(int kind, const EventRecord& r, const EventNameSource& names) {
    const int g = r.b[2] >> 5;
    const int c = r.b[3];
    if (g == 0) {
        // Eight zones need three bits, leaving events 0..6: 43 is event 5 in zone 4.
        if (c > 55) return questionMarks30();
        return zoneEventText(c >> 3) + zoneSuffix((c & 7) + 1, names);
    }
    if (g == 1 || g == 2) {
        if (c >= 176) return questionMarks30();
        // Translates the ZP6 event number to the shared partition texts. The check above keeps the
        // index within the 11 entries; entry 1 is replaced by kind on the next lines.
        static constexpr int map[11] = {0, 5, 7, 13, 1, 2, 16, 17, 18, 19, 3};
        int index = map[c >> 4];
        if ((c >> 4) == 1) index = kind <= 98 ? 5 : 4;
        QString d = partitionEventText(index) + partitionSuffix(g, names);
        switch (index) {
            // Only these texts carry a source in the low nibble. Both partitions use the same user
            // names.
            case 0: case 3: case 4: case 5: case 7: case 13: case 18: {
                const int u = c & 0x0F;
                if (u == 14)
                    d += Texts::tr("- wejście");
                else if (u == 15)
                    d += Texts::tr("- timer");
                else
                    d += userSuffix(u, u + 1, names);
                break;
            }
            default:
                break;
        }
        return d;
    }
    if (g == 5) {
        if (c <= 32) return systemEventText(c);
        // Codes 33..37 map to partition texts 8..12, and 38..50 to users 0..12.
        if (c <= 37) return partitionEventText(c - 25);
        if (c <= 50) return partitionEventText(6) + userSuffix(c - 38, c - 37, names);
        if (c == 51) return partitionEventText(6) + Texts::tr("- downloading");
        return questionMarks30();
    }
    return questionMarks30();
}

}  // namespace

QString discontinuityText() { return Texts::tr("NIECIĄGŁOŚĆ PAMIĘCI ZDARZEŃ "); }

QString discontinuityLine() { return QString(13, QLatin1Char(' ')) + discontinuityText(); }

QString eventDateTime(const EventRecord& r) {
    const int day = r.b[2] & 0x1F;
    // Twelve bits of minutes since midnight: 0x32, 0x58 is month 3 and minute 600, 10:00.
    const int minuteOfDay = (r.b[0] & 0x0F) * 256 + r.b[1];
    const QString dayText = day == 0 ? QStringLiteral("??") : num(day).rightJustified(2, QLatin1Char(' '));
    const QString monthText = (r.b[0] < 16 || r.b[0] >= 208)
                                  ? QStringLiteral("??")
                                  : num(r.b[0] >> 4).rightJustified(2, QLatin1Char('0'));
    const QString timeText = minuteOfDay >= 1440 ? QStringLiteral("??:??")
                                                  : num(minuteOfDay / 60).rightJustified(2, QLatin1Char(' ')) +
                                                        QLatin1Char(':') +
                                                        num(minuteOfDay % 60).rightJustified(2, QLatin1Char('0'));
    const QString text = dayText + QLatin1Char('/') + monthText + QLatin1Char(' ') + timeText;
    // One invalid part hides the whole date. The backslashes prevent trigraphs.
    if (text.contains(QLatin1Char('?'))) return QStringLiteral("?\?/?\? ?\?:?\?");
    return text;
}

QString decodeZp10Zp6Description(int kind, const EventRecord& r, const EventNameSource& names) {
    if (kind >= 1 && kind <= 15) return zp10Description(r, names);
    if (kind >= 97 && kind <= 111) return zp6Description(kind, r, names);
    // Other kinds give an empty description.
    return {};
}

QString decodeEvent(int kind, const EventRecord& r, const EventNameSource& names) {
    // Must come first, or a zero record would be decoded as a zone event.
    if (r.isZero()) return discontinuityLine();
    const QString description =
        kind == 80 ? decodeZp5Description(r, names) : decodeZp10Zp6Description(kind, r, names);
    return eventDateTime(r) + QLatin1Char(' ') + description;
}

}  // namespace varnika

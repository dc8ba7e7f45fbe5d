/*
 * Picks events by decoding each one to its text line and testing that line, so class, date and
 * text are judged on what the user sees. The class test comes first, the date range can then only
 * reject, and the text test may reject or bring an event back. Discontinuity lines pass regardless
 * of all three. Caption helpers describe the same options in words.
 */
#include "events/event_filter.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

#include "events/event_decoder.h"

namespace varnika {
namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(EventFilter)
};

// Text that is not a number becomes 0, which eventFilterDate treats as invalid for both day and
// month.
int numberOr0(const QString& digits) {
    bool ok = false;
    const int v = digits.toInt(&ok);
    return ok ? v : 0;
}

}  // namespace

QDate eventFilterDate(const QString& text) {
    if (text.size() < 2) return {};
    const QChar first = text[0];
    const int day = (first >= QLatin1Char('0') && first <= QLatin1Char('3')) ? numberOr0(text.left(2))
                                                                             : numberOr0(text.mid(1, 1));
    const int month = numberOr0(text.mid(3, 2));
    if (day == 0 || month == 0) return {};
    // All dates share one year so that they can be compared; 2000 is a leap year, so 29 February
    // is accepted.
    return QDate(2000, month, day);  // invalid for a day the month lacks
}

std::optional<EventClass> eventLineClass(const QString& line) {
    // A line with an empty description has only 12 characters and so no class.
    if (line.size() < 13) return std::nullopt;
    switch (line[12].unicode()) {
        case ' ': return EventClass::System;
        case 'A': return EventClass::Alarms;
        case 'C': return EventClass::Arming;
        case 'F': return EventClass::Functions;
        case 'O': return EventClass::Patrols;
        case 'T': return EventClass::Troubles;
        default: return std::nullopt;
    }
}

// Keeps the order of the list. A range cannot run across the new year, because the dates carry no
// year and a start after the end is refused.
std::optional<EventList> runEventFilter(const EventList& list, const EventDecodeContext& context,
                                        const EventFilterOptions& options) {
    QDate start;
    QDate end;
    if (options.useDates) {
        start = eventFilterDate(options.from);
        end = eventFilterDate(options.to);
        if (!start.isValid() || !end.isValid() || start > end) return std::nullopt;
    }
    const bool useText = options.useText && !options.text.isEmpty();
    const QString needle = options.text.toUpper();
    const QString marker = discontinuityText();
    static const NoEventNames noNames;
    const EventNameSource& names = context.names ? *context.names : noNames;

    EventList result;
    // Whether the walk is currently within the date range; it lets events without a readable date
    // follow their neighbours.
    bool inside = false;
    for (const EventEntry& entry : list) {
        const QString line = decodeEvent(context.kind, entry.record, names);
        const std::optional<EventClass> cls = eventLineClass(line);
        bool taken = cls && options.classes[static_cast<std::size_t>(*cls)];

        if (options.useDates) {
            const QDate d = eventFilterDate(line);
            const bool outside = !d.isValid() || d > end || d < start;
            if (!inside) {
                if (outside)
                    taken = false;
                else
                    inside = true;
            } else if (d.isValid() && outside) {
                taken = false;
                inside = false;
            }
        }
        if (useText) {
            const bool found = line.toUpper().contains(needle);
            switch (options.mode) {
                case TextMode::Only: if (!found) taken = false; break;
                // Also overrides the class and date tests, so a matching event is taken even from
                // outside the range.
                case TextMode::Also: if (found) taken = true; break;
                case TextMode::Except: if (found) taken = false; break;
            }
        }
        // Must come last, so that no earlier test can hide a gap in the history.
        if (line.contains(marker)) taken = true;
        if (taken) result.push_back(entry);
    }
    return result;
}

QString eventClassCaption(EventClass c) {
    switch (c) {
        case EventClass::Alarms: return QCoreApplication::translate("EventFilter", "Alarmy").toLower();
        case EventClass::Arming: return Texts::tr("załączenie i wył. czuwań");
        case EventClass::Troubles: return Texts::tr("diagnostyka (awarie/restarty)");
        case EventClass::Patrols: return Texts::tr("obchody wartowników");
        case EventClass::Functions: return Texts::tr("użyte funkcje");
        case EventClass::System: return Texts::tr("zdarzenia systemowe");
    }
    return {};
}

QString textModeCaption(TextMode m) {
    switch (m) {
        case TextMode::Only: return Texts::tr("Tylko");
        case TextMode::Also: return Texts::tr("Oraz");
        case TextMode::Except: return Texts::tr("Oprócz");
    }
    return {};
}

QString eventFilterDescription(const EventFilterOptions& o) {
    QString d;
    // With every class selected the list of classes is left out, as it would restrict nothing.
    const bool all = std::all_of(o.classes.begin(), o.classes.end(), [](bool b) { return b; });
    if (!all) {
        for (int i = 0; i < kEventClassCount; ++i) {
            if (!o.classes[static_cast<std::size_t>(i)]) continue;
            const auto c = static_cast<EventClass>(i);
            // System is the last class, so its semicolon closes the list: alarms and system give
            // "alarmy, zdarzenia systemowe; ".
            d += eventClassCaption(c) + (c == EventClass::System ? QStringLiteral("; ") : QStringLiteral(", "));
        }
    }
    if (o.useDates) d += Texts::tr("w okresie: ") + o.from + QStringLiteral(" ÷ ") + o.to + QStringLiteral("; ");
    if (o.useText && o.text.contains(QRegularExpression(QStringLiteral("[^ ]")))) {
        // "Oprócz" needs a different case ending in Polish, hence the two wordings.
        d += textModeCaption(o.mode).toLower() +
             (o.mode == TextMode::Except ? Texts::tr(" zawierających tekst: ") : Texts::tr(" zawierające tekst: ")) +
             QLatin1Char('"') + o.text + QLatin1Char('"');
    }
    return d;
}

}  // namespace varnika

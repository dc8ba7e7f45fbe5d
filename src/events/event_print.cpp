/*
 * Turns a print request into a range of list indexes, and that range into pages or the lines of a
 * text file. printSpan alone resolves scope, page quota and selection, so the page plan, the event
 * count and the text file cover the same events. The plan holds only indexes; lines are formatted
 * separately.
 */
#include "events/event_print.h"

#include "base/text_format.h"

#include <QCoreApplication>

#include <algorithm>

#include "events/event_decoder.h"

namespace varnika {
namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(EventPrint)
};

struct Span {
    int first;
    int last;
    bool reachesEnd;  // stopped by the end of the list or of the selection
};

// An empty list is answered first because the clamps below need an upper bound of at least 0. An
// empty span has last = first - 1.
Span printSpan(const PrintRequest& r) {
    if (r.eventCount <= 0) return {0, -1, true};
    switch (r.scope) {
        case PrintScope::Selection: {
            const int first = std::clamp(r.selectionFirst, 0, r.eventCount - 1);
            // Clamped from first up, so at least one row remains: with 10 events, 7..20 becomes
            // 7..9.
            const int last = std::clamp(r.selectionLast, first, r.eventCount - 1);
            return {first, last, true};
        }
        case PrintScope::Pages: {
            // Multiplied in 64 bits so that a large page number cannot overflow; a quota below
            // eventCount fits an int again. Zero pages give 0..-1 without the end mark.
            const long long quota = static_cast<long long>(std::max(r.pages, 0)) * std::max(r.linesPerPage, 1);
            if (quota >= r.eventCount) return {0, r.eventCount - 1, true};
            return {0, static_cast<int>(quota) - 1, false};
        }
        case PrintScope::All: break;
    }
    return {0, r.eventCount - 1, true};
}

}  // namespace

QString printedEventLine(int index, const QString& line) {
    QString text = line;
    if (text.size() > 12) text[12] = QLatin1Char(' ');
    return (QString::number(index + 1).rightJustified(4, QLatin1Char(' ')) + QLatin1Char(' ') + text)
        .leftJustified(kPrintLineWidth, QLatin1Char(' '));
}

QString printHeaderLine() {
    return (Texts::tr("  Nr Data   Godz.     Zdarzenie                      ") + Texts::tr("Szczegóły"))
        .leftJustified(kPrintHeaderWidth, QLatin1Char(' '));
}

QString printEndText() { return Texts::tr("- KONIEC WYDRUKU -"); }

int printPageCount(int eventCount, int linesPerPage) {
    const int lpp = std::max(linesPerPage, 1);
    // The extra line is for the end mark: 120 events at 60 lines give (120 + 1 + 59) / 60 = 3
    // pages.
    return (std::max(eventCount, 0) + 1 + lpp - 1) / lpp;
}

int printedEventCount(const PrintRequest& request) {
    const Span s = printSpan(request);
    return s.last - s.first + 1;
}

std::vector<PrintPage> planEventPrint(const PrintRequest& request) {
    const Span s = printSpan(request);
    const int lpp = std::max(request.linesPerPage, 1);
    std::vector<PrintPage> pages;
    for (int first = s.first; first <= s.last; first += lpp)
        pages.push_back({first, std::min(first + lpp - 1, s.last), false});
    if (s.reachesEnd) {
        // The mark needs a free line. Events 0..119 at 60 lines fill two pages, so {120, 119,
        // true} follows as a third.
        if (pages.empty() || pages.back().last - pages.back().first + 1 >= lpp)
            pages.push_back({s.last + 1, s.last, true});
        else
            pages.back().endMark = true;
    }
    return pages;
}

QString printDateTimeText(const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")); }

QStringList eventTextFileLines(const EventList& list, const EventDecodeContext& context,
                               const PrintRequest& request, const PrintTextHeader& header) {
    static const NoEventNames noNames;
    const EventNameSource& names = context.names ? *context.names : noNames;
    QStringList lines;
    lines << Texts::tr("Wydruk zdarzeń obiektu: ") + header.dataName + QStringLiteral("  (") + header.panelLabel +
                 QLatin1Char(')')
          << header.caption << Texts::tr("Data wydruku: ") + printDateTimeText(header.printedAt) << QString()
          << printHeaderLine() << QString(kPrintHeaderWidth, QLatin1Char('-'));
    PrintRequest r = request;
    // The list itself decides the count, whatever the request carries.
    r.eventCount = static_cast<int>(list.size());
    const Span s = printSpan(r);
    for (int i = s.first; i <= s.last; ++i)
        lines << printedEventLine(i, decodeEvent(context.kind, list[static_cast<std::size_t>(i)].record, names));
    // Written for every scope, also when a page quota stopped before the last event.
    lines << printEndText();
    return lines;
}

bool writeEventTextFile(const QString& path, const QStringList& lines) { return writeTextLines(path, lines); }

}  // namespace varnika

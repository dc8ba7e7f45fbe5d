#pragma once
// Page plan and text output of the event printout.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

#include "events/event_log.h"

namespace varnika {

inline constexpr int kPrintLineWidth = 118;
inline constexpr int kPrintHeaderWidth = 117;

// Index + 1 in four characters, a space, the line with its class letter blanked, padded to 118.
QString printedEventLine(int index, const QString& line);
QString printHeaderLine();
QString printEndText();  // "- KONIEC WYDRUKU -"

// Pages for a count of events: one line more than the events, rounded up.
int printPageCount(int eventCount, int linesPerPage);

enum class PrintScope { All, Pages, Selection };

struct PrintRequest {
    PrintScope scope = PrintScope::All;
    int eventCount = 0;
    int linesPerPage = 1;
    int pages = 0;  // the "Stron:" value
    int selectionFirst = 0;
    int selectionLast = -1;
};

struct PrintPage {
    int first = 0;  // list indexes, inclusive
    int last = -1;
    bool endMark = false;  // "- KONIEC WYDRUKU -" goes on the line after the last event
};

// The pages the printer prints (never empty pages, except one carrying only the end mark).
std::vector<PrintPage> planEventPrint(const PrintRequest& request);

// Number of events the dialog says it will print.
int printedEventCount(const PrintRequest& request);

struct PrintTextHeader {
    QString dataName;     // data file name without extension
    QString panelLabel;   // the main window's panel label
    QString caption;      // the event window's caption
    QDateTime printedAt;
};

// Lines of the text-file printout.
QStringList eventTextFileLines(const EventList& list, const EventDecodeContext& context,
                               const PrintRequest& request, const PrintTextHeader& header);

// Writes lines (UTF-8, one per line). Returns false when the file cannot be written.
bool writeEventTextFile(const QString& path, const QStringList& lines);

QString printDateTimeText(const QDateTime& t);

}  // namespace varnika

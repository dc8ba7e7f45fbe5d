/*
 * Checks how an event list is laid out for printing: numbered lines, page counts, the event range
 * of each page and the text file. The requests describe a list of 100 events at 50 lines a page,
 * which leaves no room for the end mark on the second page and so exercises the extra one.
 */
#include <gtest/gtest.h>

#include "qstring_print.h"

#include <QFile>
#include <QTemporaryDir>

#include "events/event_decoder.h"
#include "events/event_print.h"

using namespace varnika;

namespace {

EventList hundred() {
    EventList l;
    for (int i = 0; i < 100; ++i)
        l.push_back(EventEntry{EventRecord{{0x30, std::uint8_t(i), 0x25, 0x33}}, std::uint16_t(i)});
    // A zero record becomes the gap row, which still takes a number and a line.
    l[10] = EventEntry{};
    return l;
}

// The event count matches hundred(). The default selection, 0 to -1, is empty.
PrintRequest request(PrintScope scope, int pages = 0, int first = 0, int last = -1) {
    PrintRequest r;
    r.scope = scope;
    r.eventCount = 100;
    r.linesPerPage = 50;
    r.pages = pages;
    r.selectionFirst = first;
    r.selectionLast = last;
    return r;
}

}  // namespace

TEST(EventPrint, Lines) {
    const QString line = decodeEvent(5, EventRecord{{0x30, 5, 0x25, 0x33}}, NoEventNames());
    const QString printed = printedEventLine(0, line);
    EXPECT_EQ(printed.size(), 118);
    // The class letter C is printed as a blank, hence two blanks after the time.
    EXPECT_EQ(printed.left(60), QStringLiteral("   1  5/03  0:05  Skasowanie alarmu              - S1: - U3:"));
    // A five-digit number is not cut; it pushes the line one column to the right.
    EXPECT_EQ(printedEventLine(9999, discontinuityLine()).trimmed(), "10000              NIECIĄGŁOŚĆ PAMIĘCI ZDARZEŃ");
    EXPECT_EQ(printHeaderLine(),
              QStringLiteral("  Nr Data   Godz.     Zdarzenie                      Szczegóły").leftJustified(117));
}

// The end mark needs a line of its own, so the count is events + 1 divided by the page length,
// rounded up: 101 / 50 gives 3, 100 / 50 gives 2.
TEST(EventPrint, PagesAndPlans) {
    EXPECT_EQ(printPageCount(100, 50), 3);  // one line more than the events
    EXPECT_EQ(printPageCount(99, 50), 2);
    EXPECT_EQ(printPageCount(0, 50), 1);

    auto all = planEventPrint(request(PrintScope::All, 3));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].first, 50);
    EXPECT_EQ(all[1].last, 99);
    EXPECT_TRUE(all[2].endMark);  // the end mark needs the third page
    // A page holding only the end mark has last = first - 1, so code that uses the plan must
    // accept an empty range.
    EXPECT_EQ(all[2].last - all[2].first + 1, 0);

    auto one = planEventPrint(request(PrintScope::Pages, 1));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].first, 0);
    EXPECT_EQ(one[0].last, 49);
    EXPECT_FALSE(one[0].endMark);
    EXPECT_EQ(printedEventCount(request(PrintScope::Pages, 1)), 50);
    // Three pages could hold 150 lines; the count is capped at the events there are.
    EXPECT_EQ(printedEventCount(request(PrintScope::Pages, 3)), 100);

    // 55 events and the end mark make 56 lines: 20 to 69, then 70 to 74.
    auto sel = planEventPrint(request(PrintScope::Selection, 0, 20, 74));
    ASSERT_EQ(sel.size(), 2u);
    EXPECT_EQ(sel[0].first, 20);
    EXPECT_EQ(sel[0].last, 69);
    EXPECT_EQ(sel[1].last, 74);
    EXPECT_TRUE(sel[1].endMark);
}

TEST(EventPrint, TextFileLines) {
    const EventList list = hundred();
    PrintTextHeader h{"obiekt", "ZP10V5", "Lista zdarzeń : wszystkie zdarzenia", QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))};
    const EventDecodeContext c{5, std::make_shared<NoEventNames>()};
    const QStringList one = eventTextFileLines(list, c, request(PrintScope::Pages, 1), h);
    // Six heading lines, the events, then the closing line, which is written even when the chosen
    // pages stop before the last event.
    ASSERT_EQ(one.size(), 6 + 50 + 1);
    EXPECT_EQ(one[0], "Wydruk zdarzeń obiektu: obiekt  (ZP10V5)");
    EXPECT_EQ(one[1], "Lista zdarzeń : wszystkie zdarzenia");
    EXPECT_EQ(one[2], "Data wydruku: 2026-01-02 03:04:05");
    EXPECT_EQ(one[3], "");
    EXPECT_EQ(one[4], printHeaderLine());
    EXPECT_EQ(one[5], QString(117, '-'));
    EXPECT_EQ(one[6], printedEventLine(0, decodeEvent(5, list[0].record, NoEventNames())));
    EXPECT_EQ(one[16], QString("  11 ").append(QString(13, ' ')).append("NIECIĄGŁOŚĆ PAMIĘCI ZDARZEŃ ").leftJustified(118));
    EXPECT_TRUE(one[55].startsWith("  50 "));
    EXPECT_EQ(one.last(), "- KONIEC WYDRUKU -");

    EXPECT_EQ(eventTextFileLines(list, c, request(PrintScope::All), h).size(), 6 + 100 + 1);
    const QStringList sel = eventTextFileLines(list, c, request(PrintScope::Selection, 0, 3, 5), h);
    ASSERT_EQ(sel.size(), 6 + 3 + 1);
    // A selected event keeps its number from the full list: index 3 prints as 4.
    EXPECT_TRUE(sel[6].startsWith("   4 "));

    QTemporaryDir dir;
    const QString path = dir.filePath("w.txt");
    ASSERT_TRUE(writeEventTextFile(path, one));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), one.join('\n') + '\n');
    // A missing folder is not created; the write reports failure.
    EXPECT_FALSE(writeEventTextFile(dir.filePath("missing/w.txt"), one));
}

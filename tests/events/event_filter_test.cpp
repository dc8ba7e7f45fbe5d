#include <gtest/gtest.h>

#include "qstring_print.h"

#include "events/event_decoder.h"
#include "events/event_filter.h"

using namespace varnika;

namespace {

constexpr int kKind = 5;  // ZP10

// ZP10 records: month and day given; group/code in B2 bits 7..5 and B3.
EventEntry ev(int day, int month, int group, int code) {
    return EventEntry{EventRecord{{std::uint8_t(month << 4), 0, std::uint8_t(group << 5 | day), std::uint8_t(code)}}, 0};
}

const EventEntry kSabotage = ev(3, 3, 0, 0x12);   // A "!!! Alarm sabotażowy czujki !!!" input 3
const EventEntry kArming = ev(3, 3, 1, 0x01);     // C
const EventEntry kTrouble = ev(2, 3, 5, 0);       // T
const EventEntry kService = ev(2, 3, 5, 15);      // F
const EventEntry kPatrol = ev(1, 3, 5, 35);       // O
const EventEntry kTest = ev(1, 3, 5, 5);          // space
const EventEntry kUnknown = ev(1, 3, 6, 0);       // "?"
const EventEntry kGap{};

EventDecodeContext ctx() { return EventDecodeContext{kKind, std::make_shared<NoEventNames>()}; }

EventList run(const EventList& list, const EventFilterOptions& o) {
    auto r = runEventFilter(list, ctx(), o);
    EXPECT_TRUE(r.has_value());
    return r.value_or(EventList{});
}

}  // namespace

TEST(EventFilterDate, DayMonthTexts) {
    EXPECT_EQ(eventFilterDate("05-03"), QDate(2000, 3, 5));
    EXPECT_EQ(eventFilterDate(" 5/03  7:05 A..."), QDate(2000, 3, 5));
    EXPECT_EQ(eventFilterDate("5-03"), QDate());  // "5" is not 0..3: day is "-"
    EXPECT_EQ(eventFilterDate("29-02"), QDate(2000, 2, 29));
    EXPECT_EQ(eventFilterDate("31-04"), QDate());
    EXPECT_EQ(eventFilterDate("00-01"), QDate());
    EXPECT_EQ(eventFilterDate("?\?/?\?"), QDate());
    EXPECT_EQ(eventFilterDate("__-__"), QDate());
    EXPECT_EQ(eventFilterDate("             NIE"), QDate());
}

TEST(EventFilter, ClassesAndTheGapRow) {
    const EventList all = {kSabotage, kArming, kGap, kTrouble, kService, kPatrol, kTest, kUnknown};
    EXPECT_EQ(run(all, {}).size(), 7u);  // everything but the "?" line

    EventFilterOptions o;
    o.classes.fill(false);
    EXPECT_EQ(run(all, o), (EventList{kGap}));
    o.classes[std::size_t(EventClass::Troubles)] = true;
    o.classes[std::size_t(EventClass::System)] = true;
    EXPECT_EQ(run(all, o), (EventList{kGap, kTrouble, kTest}));
}

TEST(EventFilter, TextModes) {
    const EventList all = {kSabotage, kArming, kGap, kTrouble, kSabotage};
    EventFilterOptions o;
    o.useText = true;
    o.text = "sabotaż";  // matched in upper case
    o.mode = TextMode::Only;
    EXPECT_EQ(run(all, o), (EventList{kSabotage, kGap, kSabotage}));
    o.mode = TextMode::Except;
    EXPECT_EQ(run(all, o), (EventList{kArming, kGap, kTrouble}));

    // "Oraz" lists the sabotage lines though alarms are off.
    o.mode = TextMode::Also;
    o.classes[std::size_t(EventClass::Alarms)] = false;
    EXPECT_EQ(run(all, o), all);
    o.classes[std::size_t(EventClass::Troubles)] = false;
    EXPECT_EQ(run(all, o), (EventList{kSabotage, kArming, kGap, kSabotage}));

    o.text = "nieciągłość";  // the gap row survives even a text that excludes it
    o.mode = TextMode::Except;
    EXPECT_EQ(run(all, o), (EventList{kArming, kGap}));

    o.text.clear();  // an empty text filters nothing
    o.mode = TextMode::Only;
    EXPECT_EQ(run(all, o), (EventList{kArming, kGap}));
}

TEST(EventFilter, DateRangeWithItsInsideState) {
    // Newest first: 10/03, 05/03 (??/??), 04/03, 02/03, 01/03, 28/02.
    const EventEntry bad{EventRecord{{0x35, 0xA0, 0x05, 0x01}}, 0};  // minute 1440 → "?\?/?\? ?\?:?\?"
    const EventList all = {ev(10, 3, 1, 1), bad, ev(4, 3, 1, 1), kGap, ev(2, 3, 1, 1), ev(1, 3, 1, 1),
                           bad, ev(28, 2, 1, 1)};
    EventFilterOptions o;
    o.useDates = true;
    o.from = "02-03";
    o.to = "04-03";
    // Outside: 10/03 and the undated line are not taken; 04/03 enters; the gap is always
    // taken; 02/03 inside; 01/03 leaves; the undated and 28/02 lines stay out.
    EXPECT_EQ(run(all, o), (EventList{ev(4, 3, 1, 1), kGap, ev(2, 3, 1, 1)}));

    // Inside the range an undated entry keeps its decision.
    const EventList inside = {ev(4, 3, 1, 1), bad, ev(3, 3, 1, 1)};
    EXPECT_EQ(run(inside, o), inside);
}

TEST(EventFilter, DateErrors) {
    EventFilterOptions o;
    o.useDates = true;
    for (auto [from, to] : {std::pair{"31-12", "01-01"}, {"__-__", "01-01"}, {"01-01", "31-02"}}) {
        o.from = from;
        o.to = to;
        EXPECT_FALSE(runEventFilter({kArming}, ctx(), o).has_value()) << from << " " << to;
    }
    o.from = "01-01";
    o.to = "31-12";
    EXPECT_TRUE(runEventFilter({kArming}, ctx(), o).has_value());
}

TEST(EventFilter, Description) {
    EventFilterOptions o;
    EXPECT_EQ(eventFilterDescription(o), "");
    o.classes = {true, false, true, false, false, true};
    EXPECT_EQ(eventFilterDescription(o),
              "alarmy, diagnostyka (awarie/restarty), zdarzenia systemowe; ");
    o.classes = {false, true, false, true, true, false};
    o.useDates = true;
    o.from = "1-03";
    o.to = "31-03";
    o.useText = true;
    o.mode = TextMode::Except;
    o.text = "abc";
    EXPECT_EQ(eventFilterDescription(o), "załączenie i wył. czuwań, obchody wartowników, użyte funkcje, "
                                         "w okresie: 1-03 ÷ 31-03; oprócz zawierających tekst: \"abc\"");
    o.classes.fill(true);
    o.useDates = false;
    o.mode = TextMode::Also;
    EXPECT_EQ(eventFilterDescription(o), "oraz zawierające tekst: \"abc\"");
    o.text = "   ";
    EXPECT_EQ(eventFilterDescription(o), "");
}

/*
 * Checks that four-byte event records turn into fixed-column Polish text lines. In the rule tables
 * a row gives a panel kind, a record and the expected text; checkCases decodes the record and
 * compares what follows the date column. The names source answers with the number it was asked
 * for, so the rows also pin how input, partition and user numbers are worked out before the
 * look-up. The date, the gap row, control characters in names and the widths of the text tables
 * have tests of their own.
 */
#include <gtest/gtest.h>

#include "qstring_print.h"

#include <map>

#include "events/event_decoder.h"
#include "events/event_tables.h"

using namespace varnika;

namespace {

// Names that show their number, so every look-up is visible in the line.
class NumberedNames final : public EventNameSource {
public:
    QString zoneName(int n) const override { return QStringLiteral("we%1").arg(n); }
    QString partitionName(int n) const override { return QStringLiteral("str%1").arg(n); }
    // The number here is the one the decoder looks up, which can differ from the one it prints:
    // "U0: uz14" means user 0 on the line, name 14 in the list.
    QString userName(int n) const override { return QStringLiteral("uz%1").arg(n); }
};

EventRecord rec(int b0, int b1, int b2, int b3) {
    // The casts are needed because braces do not allow an int variable to narrow to a byte. They
    // keep the low eight bits, so a row must stay within 0..255 to mean what it says.
    return EventRecord{{std::uint8_t(b0), std::uint8_t(b1), std::uint8_t(b2), std::uint8_t(b3)}};
}

// Stands for an unknown text. It is 30 characters long, two fewer than the known zone and
// partition texts, so a source printed after it starts two columns earlier.
const QString Q30 = QString(30, QLatin1Char('?'));

struct Case {
    const char* name;
    int kind;
    EventRecord r;
    QString expected;  // description after "DD/MM HH:MM "
};

// Compares from character 12 on, so a wrong date would pass unseen here; EventDateTime covers that
// part. A mismatch does not stop the loop, and the row name in the message tells which case
// failed.
void checkCases(const std::vector<Case>& cases) {
    NumberedNames names;
    for (const Case& c : cases) {
        const QString line = decodeEvent(c.kind, c.r, names);
        EXPECT_EQ(line.mid(12), c.expected) << c.name << ": " << line.toStdString();
    }
}

}  // namespace

TEST(EventDateTime, FormatsAndQuestionMarks) {
    struct D {
        EventRecord r;
        const char* text;
    } cases[] = {
        {rec(0x31, 0xA9, 0x05, 0), " 5/03  7:05"},  // minute 425,
        {rec(0xC5, 0x9F, 0x1F, 0), "31/12 23:59"},  // 0x59F = 1439
        {rec(0x10, 0, 0x01, 0), " 1/01  0:00"},
        {rec(0x00, 10, 0x05, 0), "?\?/?\? ?\?:?\?"},    // month 0
        {rec(0xD0, 10, 0x05, 0), "?\?/?\? ?\?:?\?"},    // month 13
        {rec(0xF0, 10, 0x05, 0), "?\?/?\? ?\?:?\?"},    // month 15
        {rec(0x35, 0xA0, 0x05, 0), "?\?/?\? ?\?:?\?"},  // minute 1440
        {rec(0x30, 10, 0x00, 0), "?\?/?\? ?\?:?\?"},    // day 0
        {rec(0x30, 10, 0xE0, 0), "?\?/?\? ?\?:?\?"},    // day 0 with group bits set
    };
    for (const D& d : cases) EXPECT_EQ(eventDateTime(d.r), QString::fromUtf8(d.text)) << d.text;
}

// Kind 0 appears in both loops: an all-zero record gives the gap row whatever the kind, and only a
// non-zero record gets as far as the choice of family.
TEST(EventDecoder, DiscontinuityAndUnknownKinds) {
    NumberedNames names;
    // Twelve blanks stand in for the date column and one for the class letter, so the text starts
    // in the same column as on an ordinary line.
    const QString gap = QString(13, QLatin1Char(' ')) + QStringLiteral("NIECIĄGŁOŚĆ PAMIĘCI ZDARZEŃ ");
    for (int kind : {5, 80, 100, 0})
        EXPECT_EQ(decodeEvent(kind, rec(0, 0, 0, 0), names), gap);
    // Outside the three families (and ZP6 kind 96, ZP5 kinds other than 80): date, time, nothing else.
    for (int kind : {0, 16, 81, 96, 112, 225, 244})
        EXPECT_EQ(decodeEvent(kind, rec(0x30, 0, 0x25, 0x33), names), QStringLiteral(" 5/03  0:00 ")) << kind;
    // A date error keeps the description.
    EXPECT_EQ(decodeEvent(5, rec(0x05, 0xA0, 0x05, 0x00), names),
              QStringLiteral("?\?/?\? ?\?:?\? A!!!   Alarm z czujki        !!!- W1: we1"));
}

// Control characters are removed, not replaced by blanks, so the rest of the name moves left;
// ordinary trailing blanks stay.
TEST(EventDecoder, NamesLoseControlCharacters) {
    class Raw final : public EventNameSource {
    public:
        QString zoneName(int) const override { return QStringLiteral("Dr\x01zwi\tA  "); }
        QString partitionName(int) const override { return {}; }
        QString userName(int) const override { return {}; }
    } names;
    // Column 44 is where the source begins: 12 characters of date and time, then a 32-character
    // event text.
    EXPECT_EQ(decodeEvent(5, rec(0x30, 0, 0x05, 0x00), names).mid(44), QStringLiteral("- W1: DrzwiA  "));
    // An empty name leaves nothing after ": ".
    EXPECT_TRUE(decodeEvent(5, rec(0x30, 0, 0x25, 0x80), names).endsWith(QStringLiteral("- S1: ")));
}

// The widths are what keep the source column aligned, so a changed text must be padded again to
// the same length. The loops run to the last valid index of each table: 12, 19 and 44.
TEST(EventTables, TextsKeepTheirWidths) {
    for (int t = 0; t <= 12; ++t) EXPECT_EQ(zoneEventText(t).size(), 32) << t;
    for (int i = 0; i <= 19; ++i) EXPECT_EQ(partitionEventText(i).size(), 32) << i;
    // A system text carries its own source, so it is 32 characters plus the five of "- (S)", 37 in
    // all.
    for (int c = 0; c <= 44; ++c) {
        EXPECT_EQ(systemEventText(c).size(), 37) << c;
        EXPECT_TRUE(systemEventText(c).endsWith(QStringLiteral("- (S)"))) << c;
    }
    // An index outside the table, negative ones included, must give question marks and not read
    // past the end. The loop tries both sides for zones; the other two tables are tried just past
    // their last entry.
    for (int bad : {-1, 13}) EXPECT_EQ(zoneEventText(bad), Q30);
    EXPECT_EQ(partitionEventText(20), Q30);
    EXPECT_EQ(systemEventText(45), Q30);
    // The first character is the class letter; for this test event it is a blank, which is a class
    // of its own and must not be trimmed.
    EXPECT_EQ(systemEventText(5), QStringLiteral(" Test komunikacji tel           - (S)"));
    EXPECT_EQ(systemEventText(35), QStringLiteral("OBrak obchodu wartownika str.1  - (S)"));
}

// The top three bits of B2 choose the table: 0 zones, 1 to 4 partitions, 5 system, 6 and 7
// unknown. For zones B3 is type << 4 | input - 1, so 0xCF is type 12, input 16. For partitions the
// high nibble is the event and the low one the source: 0 and 3 are users here, 13 is an input, 14
// the timer, and 15 reads "szybkie" for event 2 but "downloading" for event 4.
TEST(EventDecoder, Zp10Rules) {
    // User names run on across partitions, 13 to each: 0x45, 0x40 is partition 2, user 0, so name
    // (2 - 1) * 13 + 0 + 1 = 14. Event 15 counts its source down from 15: 0xFE gives 15 - 14 = 1,
    // printed U1, and 0xF1 gives 14, the timer. With low nibble 0 it is a different event without
    // a source. 0x83 shows that event 8 ignores its low nibble.
    checkCases({
        {"zone alarm", 5, rec(0x30, 0, 0x05, 0x00), "A!!!   Alarm z czujki        !!!- W1: we1"},
        {"zone 16 unblock", 5, rec(0x30, 0, 0x05, 0xCF), "COdblokowanie linii             - W16: we16"},
        {"zone type 13", 5, rec(0x30, 0, 0x05, 0xD2), Q30 + "- W3: we3"},
        {"zone code 224", 5, rec(0x30, 0, 0x05, 0xE0), Q30},
        {"alarm clear, user", 5, rec(0x30, 0, 0x25, 0x33),
         "CSkasowanie alarmu              - S1: str1- U3: uz4"},
        {"user numbering by partition", 5, rec(0x30, 0, 0x45, 0x40),
         "CWyłączenie czuwania            - S2: str2- U0: uz14"},
        {"source input", 5, rec(0x30, 0, 0x25, 0x0D), "CZałączenie czuwania            - S1: str1- wejście"},
        {"source timer", 5, rec(0x30, 0, 0x25, 0x4E), "CWyłączenie czuwania            - S1: str1- timer"},
        {"fast arming", 5, rec(0x30, 0, 0x25, 0x2F),
         "CZał. czuwania z blokadą wejść  - S1: str1- szybkie"},
        {"downloading", 5, rec(0x30, 0, 0x25, 0x4F), "CWyłączenie czuwania            - S1: str1- downloading"},
        {"no source from 8", 5, rec(0x30, 0, 0x85, 0x83),
         "A!!!Alarm pożarowy (z manip.)!!!- S4: str4"},
        {"guard patrol", 5, rec(0x30, 0, 0x25, 0xFE),
         "OWejście/wyjście (obchód wart.) - S1: str1- U1: uz2"},
        {"patrol of user 1 reversed to 14: timer", 5, rec(0x30, 0, 0x65, 0xF1),
         "OWejście/wyjście (obchód wart.) - S3: str3- timer"},
        {"m=15 u=0", 5, rec(0x30, 0, 0x25, 0xF0), "CWył. czuwania str. wewnętrznej - S1: str1"},
        {"system 0", 5, rec(0x30, 0, 0xA5, 0), "TAwaria linii telefonicznej     - (S)"},
        {"system 44", 5, rec(0x30, 0, 0xA5, 44), "TPowrót obciążenia zas. manip.  - (S)"},
        {"system 45", 5, rec(0x30, 0, 0xA5, 45), Q30},
        {"group 6", 5, rec(0x30, 0, 0xC5, 0), Q30},
        {"group 7", 1, rec(0x30, 0, 0xE5, 0), Q30},
    });
}

// Zones pack eight inputs to a type: 55 = 6 * 8 + 7 is type 6, input 8, and 56 is already unknown.
// Only groups 1 and 2 are partitions. The high nibble of B3 picks one of the maps 0 to 10, so 176
// = 11 << 4 falls outside. Unlike ZP10, source 13 is still a user, 14 is the input and 15 the
// timer, and user names do not shift with the partition: user 0 of partition 2 is uz1.
TEST(EventDecoder, Zp6Rules) {
    // System codes fall into ranges: 32 still ends in "- (S)", 33 and 37 are keypad alarms without
    // a source, 38 to 50 are clock settings by user code - 38 (50 gives U12, name 13), 51 is
    // downloading and 52 is unknown. Map 1 also depends on the kind: 98 has a longer wording than
    // 100 and 102.
    checkCases({
        {"zone alarm", 100, rec(0x30, 0, 0x05, 0x00), "A!!!   Alarm z czujki        !!!- W1: we1"},
        {"zone 55", 100, rec(0x30, 0, 0x05, 55), "ANaruszenie czujki              - W8: we8"},
        {"zone 56", 100, rec(0x30, 0, 0x05, 56), Q30},
        {"map 0 user", 100, rec(0x30, 0, 0x25, 0x03), "CZałączenie czuwania            - S1: str1- U3: uz4"},
        {"map 1 old", 98, rec(0x30, 0, 0x25, 0x1E), "CWyłączenie czuwania/alarmu     - S1: str1- wejście"},
        {"map 1 new", 100, rec(0x30, 0, 0x25, 0x1F), "CWyłączenie czuwania            - S1: str1- timer"},
        {"map 1 kind 102", 102, rec(0x30, 0, 0x45, 0x10), "CWyłączenie czuwania            - S2: str2- U0: uz1"},
        {"map 2", 100, rec(0x30, 0, 0x25, 0x25), "FBlokowanie wejść               - S1: str1- U5: uz6"},
        {"map 3", 100, rec(0x30, 0, 0x25, 0x3D), "A!!!Alarm - wył.pod przymusem!!!- S1: str1- U13: uz14"},
        {"map 4", 100, rec(0x30, 0, 0x25, 0x41), "CZałączenie czuwania cichego    - S1: str1"},
        {"map 5", 100, rec(0x30, 0, 0x25, 0x51), "CZał. czuwania z blokadą wejść  - S1: str1"},
        {"map 6", 100, rec(0x30, 0, 0x25, 0x61), "CZał. czuwania jednej strefy    - S1: str1"},
        {"map 7", 100, rec(0x30, 0, 0x25, 0x71), "CSzybkie załączenie czuwania    - S1: str1"},
        {"map 8", 100, rec(0x30, 0, 0x25, 0x82), "OWejście/wyjście (obchód wart.) - S1: str1- U2: uz3"},
        {"map 9", 100, rec(0x30, 0, 0x25, 0x92), "OBrak obchodu wartownika        - S1: str1"},
        {"map 10", 100, rec(0x30, 0, 0x25, 0xA0), "CSkasowanie alarmu              - S1: str1- U0: uz1"},
        {"code 176", 100, rec(0x30, 0, 0x25, 0xB0), Q30},
        {"partition 3", 100, rec(0x30, 0, 0x65, 0x00), Q30},
        {"system 32", 100, rec(0x30, 0, 0xA5, 32), "TBłąd pamięci EEPROM            - (S)"},
        {"keypad alarm 33", 100, rec(0x30, 0, 0xA5, 33), "A!!!Alarm pożarowy (z manip.)!!!"},
        {"keypad alarm 37", 100, rec(0x30, 0, 0xA5, 37), "A!!! Alarm - 3 błędne hasła  !!!"},
        {"clock by user 0", 100, rec(0x30, 0, 0xA5, 38), "FProgramowanie czasu            - U0: uz1"},
        {"clock by user 12", 100, rec(0x30, 0, 0xA5, 50), "FProgramowanie czasu            - U12: uz13"},
        {"clock by downloading", 100, rec(0x30, 0, 0xA5, 51), "FProgramowanie czasu            - downloading"},
        {"system 52", 100, rec(0x30, 0, 0xA5, 52), Q30},
        {"group 3", 100, rec(0x30, 0, 0x65, 0x10), Q30},
        {"group 7", 111, rec(0x30, 0, 0xE5, 0), Q30},
    });
}

// User numbers are looked up as they stand, so n = 3 is U3 and uz3. For arming, n = 6 is the
// master, 7 the service and 8 prints no source, while clearing an alarm with n = 8 names the
// input. Group 2 mostly reads the low five bits of B3 as one code, so 0xF9 is reported as 19;
// clock setting instead takes the user from n, 0x16 being 2 << 3 | 6. In the KOD texts the group
// is written in binary and the code in hexadecimal.
TEST(EventDecoder, Zp5Rules) {
    // Pads an event text to 30 characters, the column where a ZP5 source begins. The conversion
    // comes first so that Polish letters count as one character each, not as two bytes.
    auto p = [](const char* s) { return QString::fromUtf8(s).leftJustified(30, QLatin1Char(' ')); };
    auto kod = [](const char* s) { return QString::fromUtf8(s); };
    // B2: bit 7 restore, bits 6..5 group, bits 4..0 day 5. B3: n << 3 | code.
    checkCases({
        {"g0 zone", 80, rec(0x30, 0, 0x05, 2 << 3 | 0), p("AAlarm z linii włamaniowej") + "- W2: we2"},
        {"g0 keypad", 80, rec(0x30, 0, 0x05, 6 << 3 | 4), p("AAlarm napadowy głośny") + "- z manipulatora"},
        {"g0 restore", 80, rec(0x30, 0, 0x85, 1 << 3 | 7), p("AKoniec sabotażu czujki") + "- W1: we1"},
        {"g0 restore panic", 80, rec(0x30, 0, 0x85, 3 << 3 | 3), p("AKoniec alarmu napadowego") + "- W3: we3"},
        {"g1 quick", 80, rec(0x30, 0, 0x25, 2 << 3 | 0), "CSzybkie załączenie czuwania"},
        {"g1 disarm user", 80, rec(0x30, 0, 0x25, 3 << 3 | 1), p("CWyłączenie czuwania") + "- U3: uz3"},
        {"g1 arm master", 80, rec(0x30, 0, 0xA5, 6 << 3 | 1), p("CZałączenie czuwania") + "- U : uz6"},
        {"g1 arm service", 80, rec(0x30, 0, 0xA5, 7 << 3 | 1), p("CZałączenie czuwania") + "- U : Serwis"},
        {"g1 arm n8", 80, rec(0x30, 0, 0xA5, 8 << 3 | 1), p("CZałączenie czuwania")},
        {"g1 clear n8", 80, rec(0x30, 0, 0x25, 8 << 3 | 3), p("CSkasowanie alarmu") + "- wejście"},
        {"g1 clear restore", 80, rec(0x30, 0, 0xA5, 4 << 3 | 3), p("O* KOD: 01/03 * RESTORE *") + "- U4: uz4"},
        {"g1 entry disarm", 80, rec(0x30, 0, 0x25, 6 << 3 | 2), p("CWyłączenie czuwania (wejście)") + "- z manipulatora"},
        {"g1 entry arm", 80, rec(0x30, 0, 0xA5, 5 << 3 | 2), p("CZałączenie czuwania (wejście)") + "- W5: we5"},
        {"g1 duress", 80, rec(0x30, 0, 0x25, 1 << 3 | 4), "AAlarm - przymus"},
        {"g1 duress restore", 80, rec(0x30, 0, 0xA5, 1 << 3 | 4), kod("O* KOD: 01/04 * RESTORE *")},
        {"g1 med", 80, rec(0x30, 0, 0x25, 6), "AAlarm MED  (z klaw.)"},
        {"g1 keypad sabotage end", 80, rec(0x30, 0, 0xA5, 7), "AKoniec sabotażu klawiatury"},
        {"g2 clock user 1", 80, rec(0x30, 0, 0x45, 0x0E), p("FProgram. zegara RTC") + "- U1: uz1"},
        {"g2 clock user 2", 80, rec(0x30, 0, 0x45, 0x16), p("FProgram. zegara RTC") + "- U2: uz2"},
        {"g2 clock restore", 80, rec(0x30, 0, 0xC5, 0x16), "TProblem z zegarem RTC"},
        {"g2 AC", 80, rec(0x30, 0, 0x45, 0x00), "TAwaria zasilania AC"},
        {"g2 monitoring", 80, rec(0x30, 0, 0x45, 0x05), "TProblemy z monitorowaniem "},
        {"g2 restart", 80, rec(0x30, 0, 0x45, 0x07), "TRestart centrali"},
        {"g2 restart restore", 80, rec(0x30, 0, 0xC5, 0x07), kod("O* KOD: 10/07 * RESTORE *")},
        {"g2 callback", 80, rec(0x30, 0, 0x45, 0x08), " Wykonanie oddzwonienia"},
        {"g2 service end", 80, rec(0x30, 0, 0x45, 0x0D), "FKoniec trybu serwisowego"},
        {"g2 line", 80, rec(0x30, 0, 0x45, 0x0F), "TProblem z linią tel."},
        {"g2 line restore", 80, rec(0x30, 0, 0xC5, 0x0F), "TLinia tel. sprawna"},
        {"g2 factory", 80, rec(0x30, 0, 0x45, 0x1F), "FStart fabryczny"},
        {"g2 other", 80, rec(0x30, 0, 0x45, 0x10), kod("O* KOD: 10/10 * ")},
        {"g2 other high n", 80, rec(0x30, 0, 0x45, 0xF9), kod("O* KOD: 10/19 * ")},
        {"g2 other restore", 80, rec(0x30, 0, 0xC5, 0x1B), kod("O* KOD: 10/1B * RESTORE *")},
        {"g3 block", 80, rec(0x30, 0, 0x65, 4 << 3), p("CZablokowanie linii") + "- W4: we4"},
        {"g3 unblock", 80, rec(0x30, 0, 0xE5, 12 << 3), p("COdblokowanie linii") + "- W12: we12"},
        {"g3 other", 80, rec(0x30, 0, 0x65, 4 << 3 | 5), kod("O* KOD: 11/05 * ")},
        {"g3 other restore", 80, rec(0x30, 0, 0xE5, 1), kod("O* KOD: 11/01 * RESTORE *")},
    });
}

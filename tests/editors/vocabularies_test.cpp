/*
 * Checks lookups that hold no state of their own: names for stored values, Telim message codes,
 * the translation of pager text to key presses, and the places of ZP10 fields. Most tests run a
 * table of inputs with the expected result beside each. Where a function has an inverse, the
 * result is passed back through it and must give the starting value, apart from blanks and
 * characters that the encoding drops.
 */
#include <gtest/gtest.h>

#include "editors/pager_text.h"
#include "editors/vocabularies.h"
#include "editors/zp10_layout.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/field_map.h"

namespace varnika {
namespace {

TEST(VocabularyTest, NamedListsWithNumbersAndUnknownValues) {
    using namespace vocab;
    struct Case {
        QString got;
        const char* want;
    } cases[] = {
        {inputLineType(4), "2EOL/NC"},
        {inputLineType(3, true), "3: EOL"},
        {inputLineType(6), "Błędna wartość"},
        {inputReaction(6, 4), "Licznikowa L2"},
        {inputReaction(20, 6, true), "20: Wejścia/Wyjścia finalna"},
        {inputReaction(20, 5), "???"},
        {inputReaction(21, 6), "???"},
        {zp5InputReaction(6), "24H SABOTAŻ "},
        {zp5InputReaction(11), "???"},
        {timerFunction(7, TimerFamily::Zp10), "Obchód str."},
        {timerFunction(10, TimerFamily::Zp10, true), "A: Dozór str. C"},
        {timerFunction(10, TimerFamily::Zp6), "???"},
        {timerFunction(6, TimerFamily::Zp6), "Niewykorz."},
        {timerFunction(6, TimerFamily::Zp10), "Wyjście 6"},
        {outputFunction(38, false), "Awaria wejścia"},
        {outputFunction(38, true), "Niewykorzystane"},
        {outputFunction(10, false), "Alarm \"PRZYMUS\""},
        {outputFunction(42, false), "???"},
        {zp5OutputFunction(1, 7), "Alarm do skasowania"},
        {zp5OutputFunction(1, 8), "Alarm włamaniowy"},
        {reportingFormat(13, 6), "Telim"},
        {reportingFormat(13, 5), "Nie programować"},
        {reportingFormat(141, 6), "Telim (bez tonu)"},
        {reportingFormat(16, 6), "???"},
        {systemEventLabel(&fields::_ovl_aux), "Awaria wyjścia 3"},
        {systemEventLabel(&fields::_alrm_3h), "Alarm 3 bł. hasła"},
        {systemEventLabel(&fields::typ_wy1), "???"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, QString::fromUtf8(c.want));
    // Format 13 counts as Telim only where the kind supports it, and the top bit of 141 does not
    // change that.
    EXPECT_TRUE(isTelimFormat(141, 6));
    EXPECT_FALSE(isTelimFormat(13, 5));
    EXPECT_EQ(reportingFormatList(true).size(), 17);
    EXPECT_EQ(reportingFormatList(false).size(), 16);
    EXPECT_EQ(zp10SystemEventFields().size(), 26);
}

TEST(VocabularyTest, TelimMessagesCarryTheirCodes) {
    const QStringList& texts = vocab::telimMessages();
    ASSERT_EQ(texts.size(), 24);
    for (const QString& t : texts) EXPECT_EQ(t.size(), 20) << t.toStdString();
    // The codes do not simply follow the index: 0 gives 0x31, but 8 gives 0x3C and not 0x39. A
    // code that is not in the list gives index -1.
    EXPECT_EQ(vocab::telimMessageCode(0), 0x31);
    EXPECT_EQ(vocab::telimMessageCode(8), 0x3C);
    EXPECT_EQ(vocab::telimMessageIndex(0x4B), 11);
    EXPECT_EQ(vocab::telimMessageIndex(0x99), -1);
}

// "**" switches to letters, "0#" back to digits, and a last "#" ends the message. The first letter
// on a key is the key and "*", the middle one the key alone, the third the key and "#"; a blank is
// "0". So "AB1" is ** 2* 2 0# 1 #. Blanks at the end are dropped, those in front stay, and a text
// of blanks gives no keys at all.
TEST(PagerTextTest, TextAndKeySequencesRoundTrip) {
    struct Case {
        const char* text;
        const char* keys;
        const char* back;
    } cases[] = {
        {"AB1", "**2*20#1#", "AB1"},
        {"1A", "1**2*0##", "1A"},
        {"123", "123#", "123"},
        {"ALARM 12", "**2*5#2*76*00#12#", "ALARM 12"},
        {"   ", "", ""},
        {" X ", "**090##", " X"},
    };
    for (const auto& c : cases) {
        const QString keys = pager::textToKeys(QString::fromUtf8(c.text));
        EXPECT_EQ(keys, QString::fromUtf8(c.keys)) << c.text;
        EXPECT_EQ(pager::keysToText(keys), QString::fromUtf8(c.back)) << c.text;
    }
    // A character in no row counts as the blank.
    EXPECT_EQ(pager::textToKeys(QStringLiteral("A!")), "**2*00##");
}

TEST(Zp10LayoutTest, BacklightItemsRoundTripThroughTheirBits) {
    for (int item = 0; item < 6; ++item) {
        // 0xC3 sets bits 7, 6, 1 and 0, so the item has only bits 5..2 to use and the starting
        // bits must come through unchanged.
        const std::uint8_t b = zp10::lcd::backlightByte(item, 0xC3);
        EXPECT_EQ(b & 0xC3, 0xC3);  // other bits kept
        EXPECT_EQ(zp10::lcd::backlightItem(b), item) << item;
    }
    EXPECT_EQ(zp10::lcd::backlightItem(0x0C), 0);  // bits 3..2 = 3
}

TEST(Zp10LayoutTest, UserNameEntriesAndOut56) {
    // Entries run on from zone to zone, 13 rows each: row 12 of zone 1 is entry 13, so row 0 of
    // zone 2 is 14.
    EXPECT_EQ(zp10::lcd::userNameEntry(2, 0), 14);  // zone 2, row "M"
    EXPECT_EQ(zp10::lcd::userNameEntry(1, 12), 13);
    // Not reset between the items, so each setOut56Item() call must also clear the bits left by
    // the previous one.
    std::uint8_t s2 = 0, s3 = 0;
    for (int item = 0; item < 4; ++item) {
        zp10::setOut56Item(item, s2, s3);
        EXPECT_EQ(zp10::out56Item(s2, s3), item);
    }
}

// Places that depend on the kind (and firmware), and array elements of them.
TEST(Zp10LayoutTest, KindRulesOfFixedPlacesHoldForShiftedElements) {
    PanelDataSet data;
    struct Case {
        int kind;
        int firmware;
        int armedPeriod;  // offset or -1
        int secondOptionByte5;
    } cases[] = {{6, 66, 821, 817}, {6, 65, -1, 817}, {5, 66, -1, 432 + 6}, {4, 66, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 100 + c.firmware);
        ASSERT_TRUE(data.selectPanelKind(c.kind));
        data.firmwareRevision = static_cast<std::uint8_t>(c.firmware);
        EXPECT_EQ(zp10::armedTestPeriod().offset(data), c.armedPeriod);
        // A place the kind lacks stays -1 after shifting; adding the step to it would turn it into
        // a false offset, as kind 4 shows.
        EXPECT_EQ(zp10::optionByte(5).shifted(1).offset(data), c.secondOptionByte5);
    }
}

}  // namespace
}  // namespace varnika

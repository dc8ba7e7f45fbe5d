/*
 * Checks the codecs that turn stored bytes into displayed text and typed text back into bytes:
 * numbers, BCD, times, passwords, telephone numbers, names, event codes and pager digits. Many of
 * the formats put two digits in a byte, some with the low nibble first, so 0x21 reads as "12".
 * Writers fill a buffer whose size the caller sets, and the tests often preload it to show which
 * bytes are overwritten. Typed text that does not fit is cut, capped or replaced by a marker.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "editors/encodings.h"

namespace varnika::enc {
namespace {

using B = std::vector<std::uint8_t>;

TEST(NumberTextTest, NonNumbersCountAsZeroAndUnitsAreIgnored) {
    EXPECT_EQ(parseNumber(QStringLiteral("abc")), 0);
    EXPECT_EQ(parseNumber(QString()), 0);
    // Leading blanks and a unit after the digits are allowed, so displayed text can be read back.
    EXPECT_EQ(parseNumber(QStringLiteral(" 100 ms")), 100);
    EXPECT_EQ(parseNumber(QStringLiteral("-12")), -12);
    // Capped at one thousand million, which still fits an int.
    EXPECT_EQ(parseNumber(QStringLiteral("99999999999999")), 1000000000);
}

TEST(BcdTest, ShowsHexDigitsAndReadsTypedDigitsAsHex) {
    EXPECT_EQ(bcdText(0x45), "45");
    EXPECT_EQ(bcdText(0x9A), "9A");
    EXPECT_EQ(bcdFromText(QStringLiteral("45")), 0x45);
    EXPECT_EQ(bcdFromText(QStringLiteral("x4y5")), 0x45);  // non-digits skipped
    EXPECT_EQ(bcdFromText(QStringLiteral("12345678")), 0);   // more than seven digits
    EXPECT_EQ(bcdFromNumber(45), 0x45);
    // Two BCD digits end at 99, so 150 is stored as 0x99.
    EXPECT_EQ(bcdFromNumber(150), 0x99);
    EXPECT_EQ(numberFromBcd(0x20), 20);
}

TEST(SmallCountTest, LowThreeBitsAndCappedEntry) {
    // 0xFB is 11111011 in binary; its low three bits, 011, are 3.
    EXPECT_EQ(smallCountText(0xFB), "3");
    EXPECT_EQ(smallCountFromText(QStringLiteral("9")), 7);
    EXPECT_EQ(smallCountFromText(QStringLiteral("x")), 0);
}

TEST(TimeOfDayTest, ShowAndStoreWithUnsetMarker) {
    // Both bytes are BCD, hour first. An hour above 23 or a minute above 59 is shown as one blank,
    // and so is the marker 99 99.
    struct Case {
        B bytes;
        const char* shown;
    } shows[] = {{{0x07, 0x30}, "07:30"}, {{0x23, 0x59}, "23:59"}, {{0x99, 0x99}, " "}, {{0x24, 0x00}, " "},
                 {{0x12, 0x60}, " "}};
    for (const auto& c : shows) EXPECT_EQ(timeText(c.bytes), QString::fromUtf8(c.shown)) << c.shown;

    struct Store {
        // Two characters are expected on either side of the colon, so "7:30" is out of place and
        // stores the marker. In "1 :05" the blank is tolerated and the hour is 1.
        const char* text;
        B bytes;
    } stores[] = {{"07:30", {0x07, 0x30}}, {"24:00", {0x99, 0x99}}, {"12:60", {0x99, 0x99}},
                  {"7:30", {0x99, 0x99}},  {"  :30", {0x99, 0x99}}, {"1 :05", {0x01, 0x05}}};
    for (const auto& c : stores) {
        B out{0, 0};
        timeFromText(QString::fromUtf8(c.text), out);
        EXPECT_EQ(out, c.bytes) << c.text;
    }
}

TEST(SwappedPairTest, LowNibbleFirstAndLeftPadding) {
    EXPECT_EQ(swappedText(B{0x21}), "12");
    EXPECT_EQ(swappedText(B{0x21, 0x43}), "1234");
    B one{0};
    swappedFromText(QStringLiteral("12"), one);
    EXPECT_EQ(one[0], 0x21);
    B two{0, 0};
    // Padded on the left to the four digits of two bytes. The pairs are then swapped: "00" gives
    // 0x00 and "05" gives 0x50.
    swappedFromText(QStringLiteral("5"), two);  // "0005"
    EXPECT_EQ(two, (B{0x00, 0x50}));
}

TEST(PasswordTest, SixCharactersOfSwappedPairs) {
    EXPECT_EQ(passwordText(B{0x21, 0x43, 0x65}), "123456");
    B out{0, 0, 0};
    passwordFromText(QStringLiteral("12ab"), out);
    // Letters up to f are accepted as nibbles: "ab" is swapped to 0xBA. The missing last pair
    // becomes 0x00.
    EXPECT_EQ(out, (B{0x21, 0xBA, 0x00}));
}

TEST(ServicePasswordTest, KindsFourAndAboveVersusOneToThree) {
    // From kind 4 on a byte holds two digits, high nibble first, and 0xFF is fill.
    EXPECT_EQ(servicePasswordText(B{0x12, 0x34, 0xFF}, 4), "1234");
    // Kinds 1 to 3 use one byte per digit. 0x0F and 0x0A are not digits and are passed over, which
    // leaves 1, 2, 3 and 9.
    EXPECT_EQ(servicePasswordText(B{0x01, 0x02, 0x0F, 0x03, 0x0A, 0x09}, 2), "1239");
    B three{0, 0, 0};
    servicePasswordFromText(QStringLiteral("1234"), three, 5);
    EXPECT_EQ(three, (B{0x12, 0x34, 0xFF}));
    B six{0, 0, 0, 0, 0, 0};
    servicePasswordFromText(QStringLiteral("123456"), six, 3);
    EXPECT_EQ(six, (B{1, 2, 3, 4, 5, 6}));
    // The buffer still holds six digits from the call before. Reading back just "12" shows that
    // the remaining bytes were replaced too.
    servicePasswordFromText(QStringLiteral("12"), six, 1);
    EXPECT_EQ(servicePasswordText(six, 1), "12");
}

TEST(TelephoneTest, SwappedFormWithAndWithoutEscapes) {
    // *12# in escape form: A0 1 2 A1, then fill.
    B eight(8, 0);
    phoneFromText(QStringLiteral("*12#"), eight, true, true);
    // Read low nibble first: A 0 is the star, then 1 and 2, then A 1 is the hash. The rest is
    // filled with A.
    EXPECT_EQ(eight, (B{0x0A, 0x21, 0x1A, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}));
    EXPECT_EQ(phoneText(eight, true, true), "*12#");

    // Kinds 1..5: the number ends at the first "A".
    const B kind4{0x21, 0xA3, 0x54, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
    // The nibbles are 1, 2, 3, A. Reading stops there, so the digits in the third byte are not
    // shown.
    EXPECT_EQ(phoneText(kind4, true, false), "123");
    EXPECT_EQ(phoneText(B(8, 0xAA), true, false), "");

    // Written and read back: dashes and blanks are dropped, and the long number is cut to the 16
    // nibbles of eight bytes.
    struct Case {
        const char* text;
        const char* shown;
    } cases[] = {{"0-22 123abcd", "022123abcd"}, {"BCDEF", "BCDEF"}, {"12345678901234567890", "1234567890123456"}};
    for (const auto& c : cases) {
        B out(8, 0);
        phoneFromText(QString::fromUtf8(c.text), out, true, true);
        EXPECT_EQ(phoneText(out, true, true), QString::fromUtf8(c.shown)) << c.text;
    }
    // "A" followed by a digit above 5 ends the number; "AA" is fill.
    EXPECT_EQ(phoneText(B{0x21, 0xAA, 0x43, 0x8A, 0x55, 0x55, 0x55, 0x55}, true, true), "1234");

    // The plain form keeps the high nibble first.
    B plain(8, 0);
    phoneFromText(QStringLiteral("12"), plain, false, true);
    EXPECT_EQ(plain[0], 0x12);
    EXPECT_EQ(phoneText(plain, false, true), "12");
    // Without escapes, characters that need one are dropped.
    B noEsc(8, 0);
    // The star takes an escape pair, which this form does not have, so the digits alone remain.
    phoneFromText(QStringLiteral("*12"), noEsc, true, false);
    EXPECT_EQ(phoneText(noEsc, true, false), "12");
    // The border lies between kinds 5 and 6.
    EXPECT_FALSE(phoneEscapes(5));
    EXPECT_TRUE(phoneEscapes(6));
}

// The same bytes and text both ways, for each name codec.
TEST(NameTest, CodecsBothWays) {
    // The codecs give the same byte different letters: 0x9C is "Ł" in the Polish one, which uses
    // Mazovia codes, and "ś" in the other two, which use code page 1250.
    enum Codec { Polish, OtherEdition, Plain };
    struct Case {
        Codec codec;
        B bytes;
        QString text;
    };
    const QString lower = QStringLiteral("ąćęłńóśźż");
    const QString upper = QStringLiteral("ĄĆĘŁŃÓŚŹŻ");
    const B mazoviaLower{0x86, 0x8D, 0x91, 0x92, 0xA4, 0xA2, 0x9E, 0xA6, 0xA7};
    const B mazoviaUpper{0x8F, 0x95, 0x90, 0x9C, 0xA5, 0xA3, 0x98, 0xA0, 0xA1};
    const B cp1250Lower{0xB9, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0x9C, 0x9F, 0xBF};
    const B cp1250Upper{0xA5, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0x8C, 0x8F, 0xAF};
    const Case cases[] = {
        {Polish, {0x9C, 0xA2, 0x64, 0xA6}, QStringLiteral("Łódź")},
        {Polish, {0x41, 0xA0, 0x42, 0x9C}, QStringLiteral("AŹBŁ")},
        {Polish, mazoviaLower, lower},
        {Polish, mazoviaUpper, upper},
        {Polish, {0xFF, 0xA0}, QStringLiteral("˙Ź")},  // no 160/255 swap in Polish
        {OtherEdition, {0x41, 0xA0, 0x9C}, QStringLiteral("A˙ś")},  // 160 is shown as 255
        {OtherEdition, cp1250Lower, lower},
        {OtherEdition, cp1250Upper, upper},
        {Plain, {0x9C, 0xA2, 0x64, 0x9F}, QStringLiteral("ś˘dź")},
        {Plain, cp1250Lower, lower},
        {Plain, cp1250Upper, upper},
        {Plain, {0xA0, 0xFF}, QStringLiteral("\u00A0˙")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " codec " + std::to_string(c.codec));
        B padded = c.bytes;
        // Stored names fill their 16 bytes with blanks, so the short samples are extended before
        // comparing.
        padded.resize(16, ' ');
        const QString shown = c.codec == Plain ? plainNameText(padded) : nameText(padded, c.codec == Polish);
        EXPECT_EQ(shown, c.text.leftJustified(16, QLatin1Char(' ')));
        // Preloaded with "x" so that a byte the codec fails to write would stand out.
        B stored(16, 'x');
        if (c.codec == Plain) plainNameFromText(c.text, stored);
        else nameFromText(c.text, stored, c.codec == Polish);
        EXPECT_EQ(stored, padded);
    }
}

TEST(NameTest, OtherEditionStoresCode255As160) {
    B stored(16, 0);
    nameFromText(QStringLiteral("˙\u00A0"), stored, false);
    // This edition stores both characters as 160, so the way back cannot tell them apart and shows
    // 255.
    EXPECT_EQ(stored[0], 160);
    EXPECT_EQ(stored[1], 160);  // a typed 160 stays 160
}

TEST(NameTest, SixteenCharactersAndControlBytes) {
    EXPECT_TRUE(polishNames());  // the built-in Edition code is "PL"
    B name(16, 'x');
    nameFromText(QStringLiteral("Wejście 1"), name);
    EXPECT_EQ(name[3], 0x9E);  // "ś" in Mazovia
    EXPECT_EQ(name[15], ' ');
    EXPECT_EQ(nameText(name), QStringLiteral("Wejście 1       "));

    // Seventeen letters: the last one is dropped.
    nameFromText(QStringLiteral("ABCDEFGHIJKLMNOPQ"), name);
    EXPECT_EQ(nameText(name), QStringLiteral("ABCDEFGHIJKLMNOP"));

    // Preloaded with "z" to make visible which positions are left alone.
    B keep(16, 'z');
    nameFromText(QStringLiteral("a\tb"), keep);
    EXPECT_EQ(keep[0], 'a');
    EXPECT_EQ(keep[1], 'z');  // the tab leaves the old byte
    EXPECT_EQ(keep[2], 'b');
    plainNameFromText(QStringLiteral("\u4E00\t"), keep);
    EXPECT_EQ(keep[0], '?');  // no code
    EXPECT_EQ(keep[1], 'z');

    B control{'A', 0x01, 'B', 0x1F};
    // Codes below the blank are left out of the shown text, which gets shorter instead of showing
    // gaps.
    EXPECT_EQ(nameText(control), "AB");
    EXPECT_EQ(plainNameText(control), "AB");
}

TEST(EventCodeTest, PulseAndContactIdDisplays) {
    // With swapped nibbles 0x10 holds the digits 0 and 1. Pulse shows the leading zero as a blank,
    // Contact ID as "0" before the dash. A zero byte shows as empty text in both.
    struct Case {
        B code;
        CodeDisplay display;
        const char* shown;
    } cases[] = {
        {{0x21}, CodeDisplay::Pulse, "12"},     {{0x10}, CodeDisplay::Pulse, " 1"},
        {{0x00}, CodeDisplay::Pulse, ""},        {{0x21}, CodeDisplay::ContactId, "1-2"},
        {{0x00}, CodeDisplay::ContactId, ""},    {{0x10}, CodeDisplay::ContactId, "0-1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eventCodeText(c.code, true, c.display), QString::fromUtf8(c.shown)) << c.shown;
    // With the flag false the high nibble comes first, so 0x12 and not 0x21 gives "1-2".
    EXPECT_EQ(eventCodeText(B{0x12}, false, CodeDisplay::ContactId), "1-2");
    EXPECT_EQ(eventCodeText(B{0x01}, false, CodeDisplay::ContactId), "");

    B one{0};
    eventCodeFromText(QStringLiteral("1-2"), one, true);
    // The dash that the display adds is ignored when reading.
    EXPECT_EQ(one[0], 0x21);
    eventCodeFromText(QStringLiteral("7"), one, true);
    // A single digit is padded to "07" before swapping, hence 0x70.
    EXPECT_EQ(one[0], 0x70);
    B two{0, 0};
    eventCodeFromText(QStringLiteral("123"), two, true);  // "0123"
    EXPECT_EQ(two, (B{0x10, 0x32}));
}

TEST(PagerDigitsTest, NibblesLowFirstWithEndMarkers) {
    // Nibble A is the hash, B the star and E the letter itself; F ends the text. In the next line
    // nibble C ends it as well.
    EXPECT_EQ(pagerDigitsText(B{0x21, 0xBA, 0x4E, 0xFF}), "12#*E4");
    EXPECT_EQ(pagerDigitsText(B{0x21, 0xC3}), "123");

    B out(4, 0);
    pagerDigitsFromText(QStringLiteral("1x2e#"), out, 80);
    // The "x" is skipped, and the small "e" counts as E. The unused nibbles are filled with F.
    EXPECT_EQ(out, (B{0x21, 0xAE, 0xFF, 0xFF}));
    B limited(4, 0);
    pagerDigitsFromText(QStringLiteral("123456789"), limited, 3);
    // The limit of three digits stops inside the second byte, whose high nibble becomes F.
    EXPECT_EQ(limited, (B{0x21, 0xF3, 0xFF, 0xFF}));
    B full(2, 0);
    pagerDigitsFromText(QStringLiteral("123456"), full, 80);
    // Two bytes hold four digits, and a full buffer has no room for an end marker.
    EXPECT_EQ(full, (B{0x21, 0x43}));
}

TEST(SensitivityTest, NearestMultipleOfSixteenWithinLimits) {
    // One step is 16 ms: 100 / 16 = 6.25 gives 6, while 24 / 16 = 1.5 rounds up to 2. Results stay
    // between 1 and 255, so zero and text that is no number give 16 ms.
    struct Case {
        const char* typed;
        int stored;
        const char* shown;
    } cases[] = {{"100", 6, "96 ms"},  {"16", 1, "16 ms"},    {"0", 1, "16 ms"},  {"4080", 255, "4080 ms"},
                 {"9999", 255, "4080 ms"}, {"abc", 1, "16 ms"}, {"24", 2, "32 ms"}, {"23", 1, "16 ms"}};
    for (const auto& c : cases) {
        const std::uint8_t b = sensitivityFromText(QString::fromUtf8(c.typed));
        EXPECT_EQ(b, c.stored) << c.typed;
        EXPECT_EQ(sensitivityText(b), QString::fromUtf8(c.shown)) << c.typed;
    }
    // A stored 0 is shown like 1, the smallest step.
    EXPECT_EQ(sensitivityText(0), "16 ms");
}

TEST(ClockCorrectionTest, SignBitAndBcdMagnitude) {
    EXPECT_EQ(clockCorrection(0x19), 19);
    EXPECT_EQ(clockCorrection(0x85), -5);
    EXPECT_EQ(clockCorrection(0x1F), 25);  // capped when read
    // Bits 5 and 6 of the old byte are kept: sign 0x80, old 0x60 and BCD 0x12 make 0xF2.
    EXPECT_EQ(clockCorrectionByte(-12, 0x60), 0xF2);
    EXPECT_EQ(clockCorrectionByte(40, 0), 0x19);
}

TEST(DecimalTest, ClampedToAByte) {
    EXPECT_EQ(decimalFromText(QStringLiteral("300")), 255);
    EXPECT_EQ(decimalFromText(QStringLiteral("-3")), 0);
    EXPECT_EQ(decimalText(42), "42");
}

}  // namespace
}  // namespace varnika::enc

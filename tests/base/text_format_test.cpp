/*
 * Checks the small text helpers: hex, decimal and BCD conversion, padding, bit lists, byte dumps,
 * and the reading of versions and dates. Nearly all the tests are tables of input and expected
 * text without shared state. The cases lean towards odd input, since these functions answer it
 * with a fixed result such as 0, "-" or an invalid date.
 */
#include <gtest/gtest.h>

#include "base/text_format.h"

#include <vector>

namespace varnika {
namespace {

// Takes a vector so that the tests can pass brace lists, the empty one included. The second
// argument is the number given to bit 0 of the first byte.
QString bitList(std::vector<std::uint8_t> bytes, int first) { return BitList(bytes, first); }

TEST(TextFormat, HexTextHasEvenDigitCount) {
    const struct {
        std::uint32_t value;
        const char* text;
    } cases[] = {{0, "00"}, {5, "05"}, {255, "FF"}, {0x123, "0123"}, {4096, "1000"}, {0xABCDEF12, "ABCDEF12"}};
    for (const auto& c : cases) EXPECT_EQ(HexText(c.value), QString(c.text)) << c.value;
}

TEST(TextFormat, HexValueSkipsNonDigitsAndRejectsLongNumbers) {
    // Other characters are skipped, so "ab-Cd" reads as ABCD. The limit of seven counts digits and
    // not size: "0000001F" has eight and gives 0 despite its small value.
    const struct {
        const char* text;
        std::uint32_t value;
    } cases[] = {{"", 0},         {"zz", 0},         {"0x1F", 0x1F},      {"ab-Cd", 0xABCD},
                 {"1234567", 0x1234567}, {"12345678", 0}, {"0000001F", 0}, {" 1 2 3 ", 0x123}};
    for (const auto& c : cases) EXPECT_EQ(HexValue(QString(c.text)), c.value) << c.text;
}

TEST(TextFormat, DecValueReadsSignedPrefix) {
    // Reading stops at the first character after the digits. A negative number gives 0, and one
    // too large for an int gives the largest int.
    const struct {
        const char* text;
        int value;
    } cases[] = {{"12", 12},  {"+3", 3},       {"-5", 0},   {"abc", 0},  {"", 0},
                 {"12a", 12}, {" 7", 7},       {"-", 0},    {"99999999999", 2147483647}};
    for (const auto& c : cases) EXPECT_EQ(DecValue(QString(c.text)), c.value) << c.text;
}

TEST(TextFormat, BcdRoundTripsEveryTwoDigitNumber) {
    EXPECT_EQ(ToBcd(59), 0x59);
    EXPECT_EQ(FromBcd(0x99), 99);
    for (int v = 0; v <= 99; ++v) EXPECT_EQ(FromBcd(ToBcd(static_cast<std::uint8_t>(v))), v);
}

TEST(TextFormat, PaddingAndTrimming) {
    EXPECT_EQ(PadZero2("5"), "05");
    EXPECT_EQ(PadZero2("15"), "15");
    // Empty text stays empty instead of turning into "00".
    EXPECT_EQ(PadZero2(""), "");
    EXPECT_EQ(PadZeroN("7", 3), "007");
    EXPECT_EQ(PadZeroN("1234", 3), "1234");
    EXPECT_EQ(PadRight("ab", 4), "ab  ");
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(TrimRight("  a b  "), "  a b");
    EXPECT_EQ(ExpandTabs("a\tb"), "a    b");
    EXPECT_EQ(CrToBlank("a\rb\r"), "a b ");
}

TEST(TextFormat, BitMarksOrder) {
    EXPECT_EQ(BitMarks(0b001, 3), " x . .");
    EXPECT_EQ(BitMarksReversed(0b001, 3), ". . x ");
    // The highest of 16 bits comes last in this order, and each mark is a blank followed by its
    // sign.
    EXPECT_EQ(BitMarks(0x8000, 16).right(2), " x");
    EXPECT_EQ(BitMarks(0, 0), "");
}

TEST(TextFormat, BitListJoinsRuns) {
    EXPECT_EQ(bitList({0x4E}, 1), QString::fromUtf8("2÷4,7 "));  // bits 1, 2, 3 and 6
    EXPECT_EQ(bitList({0x00, 0x00}, 1), "-");
    EXPECT_EQ(bitList({}, 1), "-");
    // Numbering continues over the byte border: bit 7 of the first byte is 8 and bit 0 of the
    // second is 9.
    EXPECT_EQ(bitList({0x80, 0x01}, 1), QString::fromUtf8("8÷9 "));  // a run across bytes
    EXPECT_EQ(bitList({0x01}, 0), "0 ");
    EXPECT_EQ(bitList({0x55}, 1), "1,3,5,7 ");
    EXPECT_EQ(bitList({0xFF}, 1), QString::fromUtf8("1÷8 "));
}

TEST(TextFormat, Dumps) {
    const std::vector<std::uint8_t> bytes{'A', 0x0D, 0xB9, 0x7F, 0x80, 0x00, 0xA3};
    EXPECT_EQ(HexDump(bytes), "41 0D B9 7F 80 00 A3 ");
    // 0xB9 is "ą", 0xA3 "Ł"; 0x80 is not a Polish letter.
    EXPECT_EQ(CharDump(bytes), QString::fromUtf8("A  0D ą  \x7F  80 00 Ł  "));
    EXPECT_EQ(TextDump(bytes), QString::fromUtf8("A¤ą\x7F··Ł"));
    EXPECT_EQ(HexDump({}), "");
}

TEST(TextFormat, FourPartVersion) {
    // The numbers sit in columns three characters wide. 10 becomes 0x0A and 255 becomes 0xFF; the
    // unpadded form below does not fit the columns and gives 0.
    EXPECT_EQ(FourPartVersion("  1.  2. 10.255"), 0x01020AFFu);
    EXPECT_EQ(FourPartVersion("  1.  2.  3.  4 and more"), 0x01020304u);
    EXPECT_EQ(FourPartVersion("1.2.3.4"), 0u);
}

TEST(TextFormat, DayMonth) {
    EXPECT_EQ(DayMonth("15.03"), QDate(2000, 3, 15));
    EXPECT_EQ(DayMonth(" 5.12"), QDate(2000, 12, 5));
    EXPECT_EQ(DayMonth("45.06"), QDate(2000, 6, 5));  // first character above "3": day is the second alone
    // Here "4" cannot begin a day, so "45" is read as 5.
    EXPECT_EQ(DayMonth("29.02"), QDate(2000, 2, 29));
    EXPECT_FALSE(DayMonth("31.02").isValid());
    EXPECT_FALSE(DayMonth("ab.cd").isValid());
    EXPECT_FALSE(DayMonth("").isValid());
}

}  // namespace
}  // namespace varnika

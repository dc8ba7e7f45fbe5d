/*
 * Checks the conversions between Mazovia bytes, code page 1250 bytes and QString, the cleaning of
 * file names, and the fixed-size text fields with a leading length byte.
 */
#include <gtest/gtest.h>

#include "base/codepage.h"

#include <array>

namespace varnika {
namespace {

// Mazovia and code page 1250 bytes of "ąćĄĘęłĆŚŁśŹŻóÓńŃźż".
const QByteArray kMazoviaLetters("\x86\x8D\x8F\x90\x91\x92\x95\x98\x9C\x9E\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7");
// In the same order as the bytes above, so each position pairs a Mazovia byte with its letter:
// 0x86 with "ą", 0xA7 with "ż".
const QString kLetters = QString::fromUtf8("ąćĄĘęłĆŚŁśŹŻóÓńŃźż");

TEST(Mazovia, ConvertsTheEighteenLettersBothWays) {
    const QByteArray win = MazoviaToWin(kMazoviaLetters);
    EXPECT_EQ(fromPanelText(win), kLetters);
    EXPECT_EQ(WinToMazovia(win), kMazoviaLetters);
    for (char c : win) EXPECT_TRUE(isCp1250PolishLetter(static_cast<std::uint8_t>(c)));
}

TEST(Mazovia, LeavesOtherBytesAlone) {
    for (int b = 0; b < 0x80; ++b) {
        EXPECT_EQ(MazoviaToWin(static_cast<std::uint8_t>(b)), b);
        EXPECT_EQ(WinToMazovia(static_cast<std::uint8_t>(b)), b);
    }
    EXPECT_EQ(MazoviaToWin(std::uint8_t{0xB0}), 0xB0);
    EXPECT_EQ(WinToMazovia(std::uint8_t{0xE9}), 0xE9);  // "é" is no Polish letter
}

TEST(Mazovia, FileNameReplacesForbiddenCharacters) {
    EXPECT_EQ(MazoviaToFileName(QByteArray("Zak\x92" "ad/1:2*?\"<>|\\\x01.C")), QString::fromUtf8("Zakład_1_2") + QString(8, QLatin1Char('_')) + ".C");
}

TEST(PanelText, DecodesTheWholeHighHalf) {
    // Each row holds 32 codes. 0x81, 0x83, 0x88, 0x90 and 0x98 decode to the control characters of
    // the same number; the round trip of all bytes needs this, as one shared substitute could not
    // be turned back into five different bytes.
    const QString expected = QString::fromUtf8(
        "€\u0081‚\u0083„…†‡\u0088‰Š‹ŚŤŽŹ\u0090‘’“”•–—\u0098™š›śťžź"
        "\u00A0ˇ˘Ł¤Ą¦§¨©Ş«¬\u00AD®Ż°±˛ł´µ¶·¸ąş»Ľ˝ľż"
        "ŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖ×ŘŮÚŰÜÝŢß"
        "ŕáâăäĺćçčéęëěíîďđńňóôőö÷řůúűüýţ˙");
    QByteArray high;
    for (int b = 0x80; b < 0x100; ++b) high.append(static_cast<char>(b));
    EXPECT_EQ(fromPanelText(high), expected);
}

TEST(PanelText, EveryByteSurvivesARoundTrip) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    EXPECT_EQ(toPanelText(fromPanelText(all)), all);
}

TEST(PanelText, PolishLettersRoundTripAndOthersBecomeQuestionMarks) {
    const QByteArray bytes = toPanelText(kLetters);
    EXPECT_EQ(bytes, MazoviaToWin(kMazoviaLetters));
    EXPECT_EQ(fromPanelText(bytes), kLetters);
    EXPECT_EQ(toPanelText(QString::fromUtf8("a日b")), "a?b");
    EXPECT_EQ(toPanelText(QString::fromUtf8("x\U0001F600y")), "x?y");  // one mark for a surrogate pair
    EXPECT_EQ(toPanelText(QString::fromUtf8("÷€")), "\xF7\x80");
}

TEST(PanelText, ShortStringsInFixedFields) {
    std::array<std::uint8_t, 8> field;
    // The fill value shows that writing clears the unused end of the field.
    field.fill(0xEE);
    writeShortString(field, QStringLiteral("COM2"));
    EXPECT_EQ(field, (std::array<std::uint8_t, 8>{4, 'C', 'O', 'M', '2', 0, 0, 0}));
    EXPECT_EQ(readShortString(field), "COM2");

    writeShortString(field, QString::fromUtf8("Łódź, ul. Długa"));  // truncated to 7 characters
    // One byte holds the length, so a field of 8 bytes has room for 7 characters.
    EXPECT_EQ(field[0], 7);
    EXPECT_EQ(readShortString(field), QString::fromUtf8("Łódź, u"));

    field[0] = 200;  // a length beyond the field is clamped
    EXPECT_EQ(readShortString(field).size(), 7);
    // A field without even a length byte reads as empty text.
    EXPECT_EQ(readShortString({}), "");
}

}  // namespace
}  // namespace varnika

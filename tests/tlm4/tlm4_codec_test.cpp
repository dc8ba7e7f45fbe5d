// Frames, versions and the value encodings of the module's fields.

#include <gtest/gtest.h>

#include <array>

#include "devices/tlm4/tlm4_codec.h"
#include "devices/tlm4/tlm4_frames.h"
#include "devices/tlm4/tlm4_layout.h"
#include "devices/tlm4/tlm4_version.h"

using namespace varnika::tlm4;

// A frame is a dollar, the payload as hex digits, a two-digit checksum over those digits and CR
// LF. Decoding reports the checksum verdict apart from the bytes, so a frame can pass the check
// and still yield no bytes, as the odd payload does.
TEST(Tlm4Frames, EncodeAndCheck) {
    EXPECT_EQ(encodeFrame(QByteArray(1, '\0')), QByteArray("$009F\r\n"));
    // Block 90 goes out as its byte address: 90 * 16 = 1440 = 0x05A0, high byte first after the
    // command code 03.
    EXPECT_EQ(encodeFrame(readBlockCommand(90)), QByteArray("$0305A0") + checksumText("0305A0") + "\r\n");
    const struct {
        const char* what;
        QByteArray frame;
        bool ok;
        QByteArray bytes;
    } cases[] = {
        {"identify", "$009F\r\n", true, QByteArray(1, '\0')},
        {"lower-case digits and checksum", "$8a" + checksumText("8a").toLower() + "\r\n", true, "\x8A"},
        {"a wrong checksum", "$009E\r\n", false, {}},
        {"a non-hex character inside a number is skipped", "$0?0" + checksumText("0?0") + "\r\n", true, {}},
        {"nothing between the dollar and the checksum", "$9\r\n", false, {}},
        {"an odd payload", "$012" + checksumText("012") + "\r\n", true, {}},
    };
    for (const auto& c : cases) {
        const Decoded d = decodeFrame(c.frame);
        EXPECT_EQ(d.checksumOk, c.ok) << c.what;
        if (c.ok && !c.bytes.isEmpty()) {
            EXPECT_EQ(d.bytes, c.bytes) << c.what;
        }
    }
    EXPECT_TRUE(decodeFrame("$0?0" + checksumText("0?0") + "\r\n").bytes.isEmpty());  // odd after skipping: dropped
}

// Size and family are also answered for versions that are not supported: 2.08 still counts as Lt1
// with 16 blocks, while 2.09 is Lt2 with 57. Support has to be asked for separately and cannot be
// inferred from a usable size.
TEST(Tlm4Versions, SupportSizesAndEngines) {
    const struct {
        QByteArray version;
        bool supported;
        int blocks;
        Family family;
    } cases[] = {
        {"1.00", true, 5, Family::Lt1},   {"1.07", true, 5, Family::Lt1},  {"1.08", true, 7, Family::Lt1},
        {"1.09", true, 10, Family::Lt1},  {"1.11", true, 10, Family::Lt1}, {"1.12", true, 16, Family::Lt1},
        {"1.13", false, 16, Family::Lt1}, {"2.08", false, 16, Family::Lt1}, {"2.09", true, 57, Family::Lt2},
        {"2.12", true, 57, Family::Lt2},  {"4.00", true, 64, Family::Tlm4}, {"4.10", true, 64, Family::Tlm4},
        {"4.11", true, 91, Family::Tlm4}, {"4.12", true, 91, Family::Tlm4}, {"4.13", false, 91, Family::Tlm4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isSupported(c.version), c.supported) << c.version.toStdString();
        EXPECT_EQ(lastBlockIndex(c.version) + 1, c.blocks) << c.version.toStdString();
        EXPECT_EQ(setupFamily(c.version), c.family) << c.version.toStdString();
    }
    EXPECT_EQ(statusName("3.00"), QStringLiteral("???"));
    EXPECT_EQ(engineName(36), QStringLiteral("GM47"));
    EXPECT_EQ(engineName(61), QStringLiteral("PT-GSM"));
    EXPECT_EQ(engineName(42), QStringLiteral("LEON-G100"));
    EXPECT_EQ(engineName(13), QStringLiteral("???"));
    EXPECT_EQ(modemFormats(26).size(), 7);
    EXPECT_EQ(modemFormats(34).at(9), QStringLiteral("14400 V.32"));
    // An unknown engine gives a list with one placeholder entry, not an empty list.
    EXPECT_EQ(modemFormats(99), QStringList{QStringLiteral("???")});
}

// The 4.03 row shows two kinds of padding at work: text cut short by a character outside the set
// is followed by zeros, not spaces, yet those zeros are read back as spaces. In the 4.09 rows
// zeros end the text instead.
TEST(Tlm4Codec, TextFieldsBySetAndPadding) {
    const struct {
        QByteArray version;
        QString written;
        QByteArray stored;  // 8 bytes
        QString shown;
    } cases[] = {
        {"4.09", "ALARM", QByteArray("ALARM\0\0\0", 8), "ALARM"},
        {"4.05", "ALARM", QByteArray("ALARM   ", 8), "ALARM   "},      // 4.00..4.08: padded with spaces
        {"4.08", "", QByteArray("        ", 8), "        "},
        {"4.09", QString("AB") + QChar(127) + "C", QByteArray("AB\x7F" "C\0\0\0\0", 8), QString("AB") + QChar(127) + "C"},
        {"4.03", QString("AB") + QChar(127) + "C", QByteArray("AB\0\0\0\0\0\0", 8), "AB      "},  // 127 outside the set ends it
        {"2.10", "0123456789", QByteArray("01234567", 8), "01234567"},  // cut to the size
    };
    for (const auto& c : cases) {
        const Charsets sets = Charsets::forVersion(c.version);
        std::array<std::uint8_t, 8> f{};
        // The 0xEE filling would show through if writeText left part of the field untouched.
        f.fill(0xEE);
        writeText(f, c.written, sets);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(f.data()), 8), c.stored) << c.version.toStdString();
        EXPECT_EQ(readText(f, sets), c.shown) << c.version.toStdString();
    }
    // Reading stops at the first byte outside the set.
    const std::array<std::uint8_t, 6> raw{'O', 'K', 0x07, 'X', 0, 0};
    EXPECT_EQ(readText(raw, Charsets::forVersion("4.09")), QStringLiteral("OK"));
}

// Digits are packed two to a byte, high half first, with # as A, * as B, + as C and F as filler,
// so 4 bytes hold 8 digits. Characters the version does not know are dropped and the rest closes
// up: 1.05 turns +12 into 12FFFFFF, while 1.06 keeps the plus and stores C12FFFFF.
TEST(Tlm4Codec, DigitFieldsByFamily) {
    const struct {
        QByteArray version;
        QString typed;
        QByteArray stored;  // 4 bytes, hex
        QString shown;
    } cases[] = {
        {"4.03", "12#*+3", "123FFFFF", "123"},
        {"4.04", "12#*+3", "12AB3FFF", "12#*3"},
        {"4.09", "+48#*0", "C48AB0FF", "+48#*0"},
        {"1.05", "+12", "12FFFFFF", "12"},
        {"1.06", "+12", "C12FFFFF", "+12"},
        {"2.09", "*+#", "BCAFFFFF", "*+#"},
        {"4.09", "0123", "0123FFFF", "0123"},
        {"4.09", "123456789012", "12345678", "12345678"},  // 2n digits at most
        {"4.09", "", "FFFFFFFF", ""},
    };
    for (const auto& c : cases) {
        std::array<std::uint8_t, 4> f{};
        writeDigits(f, c.typed, Charsets::forVersion(c.version));
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(f.data()), 4).toHex().toUpper(), c.stored)
            << c.version.toStdString() << " " << c.typed.toStdString();
        EXPECT_EQ(readDigits(f), c.shown) << c.version.toStdString();
    }
    const std::array<std::uint8_t, 2> stopped{0x1D, 0x23};  // 0xD ends the number
    EXPECT_EQ(readDigits(stopped), QStringLiteral("1"));
}

// Contact ID numbers are three ASCII characters with 0 stored as A. Non-digits are dropped, the
// last three digits are kept and short input is filled from the left: 1a2 becomes 12, then 012,
// stored as A12.
TEST(Tlm4Codec, ContactIdDigitsTimesAndBits) {
    const struct {
        QString typed;
        QByteArray stored;
        QString shown;
    } cases[] = {{"130", "13A", "130"}, {"7", "AA7", "007"}, {"000", "AAA", "000"}, {"1a2", "A12", "012"}, {"4321", "321", "321"}};
    for (const auto& c : cases) {
        std::array<std::uint8_t, 3> f{};
        writeCidDigits(f, c.typed);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(f.data()), 3), c.stored) << c.typed.toStdString();
        EXPECT_EQ(readCidDigits(f), c.shown);
    }
    // Bit 7 picks the unit and the low seven bits hold the value: 0x85 is 0x80 + 5.
    EXPECT_EQ(readTime(0x85).value, 5);
    EXPECT_TRUE(readTime(0x85).largeUnit);
    EXPECT_FALSE(readTime(0x7F).largeUnit);
    EXPECT_EQ(timeByte({127, true}), 0xFF);
    // 130 does not fit in seven bits; masking leaves 2 and keeps the unit bit clear.
    EXPECT_EQ(timeByte({130, false}), 130 & 0x7F);
    std::uint8_t b = 0x03;  // "Brak" backlight stores 3 in bits 0..1
    // 0x03 becomes 0x83 and then 0x82: bit 1 must come through both changes.
    setBit(b, 7, true);
    setBit(b, 0, false);
    EXPECT_EQ(b, 0x82);
}

// The same Layout is reloaded throughout, so a load has to replace the offsets of the family
// before it. An offset of -1 means that the loaded family has no such field, so it must be ruled
// out before the result is used as a position in the image.
TEST(Tlm4Layout, SetsByFamily) {
    Layout l;
    EXPECT_EQ(l.offset(Field::NotifyPhones, 3), 608);
    EXPECT_EQ(l.offset(Field::MonitorInputEnd, 2), 1067);
    EXPECT_EQ(l.offset(Field::LtOptions), -1);
    l.load(Family::Tlm4, "4.08");
    // This field moves between two versions of one family, so the family alone does not settle an
    // offset.
    EXPECT_EQ(l.offset(Field::NotifyTestTransmission), 918);
    l.load(Family::Tlm4, "4.09");
    EXPECT_EQ(l.offset(Field::NotifyTestTransmission), 955);
    l.load(Family::Lt2, "2.10");
    EXPECT_EQ(l.offset(Field::SmsCentre), 0);
    EXPECT_EQ(l.offset(Field::CommandTexts1, 9), 416 + 54);
    EXPECT_EQ(l.offset(Field::LoginPassword), -1);
    l.load(Family::Lt1, "1.12");
    EXPECT_EQ(l.offset(Field::SmsPrefix), 156);
    EXPECT_EQ(l.offset(Field::ClipPlus), 145);
    EXPECT_EQ(l.offset(Field::SmsInputViolation), -1);
}

/*
 * Checks the packing of records in memory: crcPack scrambles a record in place under a key, and
 * crcUnpack restores it and tells by a check value whether key and contents were right. The first
 * four bytes belong to that check, so what was in them before packing is lost and comparisons
 * start at byte 4. Round trips, fixed answers, a damaged byte and refused calls are covered in
 * turn.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "paneldata/crc_pack.h"
#include "qt_print.h"
#include "base/text_format.h"
#include "base/user_prompts.h"

namespace varnika {
namespace {

// The same seed gives the same bytes on each run, so a failure can be repeated.
QByteArray randomRecord(int size, quint32 seed) {
    QRandomGenerator gen(seed);
    QByteArray r(size, '\0');
    for (char& c : r) c = static_cast<char>(gen.bounded(256));
    return r;
}

TEST(CrcPackTest, RoundTripsUnderOddAndEvenKeysAndRejectsOtherKeys) {
    for (const QByteArray& key : {QByteArray("4071"), QByteArray("lode:Brevit"), QByteArray("ab"), QByteArray("xyz")}) {
        SCOPED_TRACE(key.toStdString());
        // Five bytes is the smallest record accepted: four for the check and one of data.
        for (int size : {5, 6, 300, 11754}) {
            const QByteArray original = randomRecord(size, static_cast<quint32>(size));
            QByteArray r = original;
            crcPack(mutableBytes(r), key);
            EXPECT_NE(r.mid(4), original.mid(4));
            // Unpacking works in place, so the wrong key is tried on a copy and r stays intact for
            // the right one.
            QByteArray wrong = r;
            EXPECT_FALSE(crcUnpack(mutableBytes(wrong), key + "1"));
            ASSERT_TRUE(crcUnpack(mutableBytes(r), key));
            EXPECT_EQ(r.mid(4), original.mid(4));
            // After a successful unpack the first four bytes hold the check value of the original,
            // not the original's own bytes.
            const auto check = crcCheckValue(bytesOf(original));
            EXPECT_EQ(r.left(4), QByteArray(reinterpret_cast<const char*>(check.data()), 4));
        }
    }
}

// Fixed bytes worked out from the routine's definition with the shipped
// constants, independently of this code: a change of any constant or step
// (which would make every stored file unreadable) fails here.
TEST(CrcPackTest, KnownAnswersForEvenAndOddKeys) {
    struct Case {
        const char* key;
        std::array<std::uint8_t, 12> packed;
    } cases[] = {
        {"4071", {0x58, 0x9D, 0x62, 0x6D, 0xE2, 0xA4, 0x63, 0x27, 0x47, 0x24, 0xDC, 0x13}},
        {"ABC", {0x51, 0xDC, 0x19, 0xEA, 0x9F, 0xB3, 0x50, 0x6E, 0x15, 0xB8, 0x4E, 0x07}},
    };
    // Four zero bytes leave room for the check, followed by the data 01 to 08.
    const QByteArray plain = QByteArray::fromHex("000000000102030405060708");
    const auto check = crcCheckValue(bytesOf(plain));
    EXPECT_EQ((std::array<std::uint8_t, 4>(check)), (std::array<std::uint8_t, 4>{0x60, 0x4B, 0x85, 0x85}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        QByteArray r = plain;
        crcPack(mutableBytes(r), c.key);
        EXPECT_EQ(r, QByteArray(reinterpret_cast<const char*>(c.packed.data()), 12));
        ASSERT_TRUE(crcUnpack(mutableBytes(r), c.key));
        EXPECT_EQ(r.mid(4), plain.mid(4));
    }
}

TEST(CrcPackTest, CheckCatchesASingleChangedByte) {
    QByteArray r = randomRecord(3124, 7);
    crcPack(mutableBytes(r), "6925");
    // Flips a single bit, the smallest damage possible.
    r[2000] = static_cast<char>(r[2000] ^ 0x01);
    EXPECT_FALSE(crcUnpack(mutableBytes(r), "6925"));
}

TEST(CrcPackTest, BadCallsAreReportedAndLeaveTheRecordAlone) {
    ScriptedPrompts prompts;
    // Four bytes is just too short, as a record must be longer than its check.
    QByteArray shortRecord("\x01\x02\x03\x04", 4);
    crcPack(mutableBytes(shortRecord), "4071", &prompts);
    EXPECT_EQ(shortRecord, QByteArray("\x01\x02\x03\x04", 4));
    EXPECT_FALSE(crcUnpack(mutableBytes(shortRecord), "4071", &prompts));

    QByteArray r = randomRecord(20, 1);
    const QByteArray before = r;
    EXPECT_FALSE(crcUnpack(mutableBytes(r), "", &prompts));
    EXPECT_FALSE(crcUnpack(mutableBytes(r), "x", &prompts));
    EXPECT_EQ(r, before);

    QByteArray empty;
    EXPECT_FALSE(crcUnpack(mutableBytes(empty), "", &prompts));
    // Five calls give six messages: two for the short record, one for each bad key, and two for
    // the last call, which breaks both rules at once.
    ASSERT_EQ(prompts.errors.size(), 6);
    EXPECT_EQ(prompts.errors[0], "CRCpack call error: Record size is not greater then 4 !");
    EXPECT_EQ(prompts.errors[2], "CRCpack call error: Password length is not greater then 2 !");
}

}  // namespace
}  // namespace varnika

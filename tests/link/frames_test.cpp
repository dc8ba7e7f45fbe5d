/*
 * Pins down the bytes of the text, service and announcement frames and of the two scramblers under
 * them. Most tests build a frame, open it with the matching function and compare the plain bytes,
 * then damage or shorten a copy and expect it to be refused. The scramblers and the service frame
 * openers work in place, so a test that still needs the scrambled form opens a copy. Round trips
 * alone would not notice a changed table, which is why one test also holds fixed output bytes.
 * Frame keys come from a source shared by the whole program, so a test that replaces it must reset
 * it.
 */
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include "base/developer_log.h"
#include "link/announcement.h"
#include "link/scramblers.h"
#include "link/service_frames.h"
#include "link/text_frames.h"
#include "base/constants.h"
#include "base/text_format.h"

using namespace varnika;
namespace tf = varnika::textframe;
namespace sf = varnika::serviceframe;

namespace {

// The non-const data() detaches the array from any copy that shares its bytes. Writing through the
// span therefore changes only this array, and copies such as `keyed` below keep the old content.
// The span is valid until the array is resized or destroyed.
std::span<std::uint8_t> span(QByteArray& a) {
    return {reinterpret_cast<std::uint8_t*>(a.data()), static_cast<std::size_t>(a.size())};
}

// The fixed seed gives the same bytes on every run, so a failure can be repeated.
QByteArray randomBytes(int n, quint32 seed) {
    QRandomGenerator g(seed);
    QByteArray a(n, '\0');
    for (auto& c : a) c = static_cast<char>(g.bounded(256));
    return a;
}

}  // namespace

TEST(TextFrames, RequestsAreNineBytesWithTheirCommands) {
    // Each request is 0x01, seven characters and a carriage return. The literals before "EX" are
    // split because E is a hex digit and would otherwise be read as part of the \x01 escape.
    const struct {
        QByteArray frame;
        QByteArray expected;
    } cases[] = {
        {tf::readBlock(3), "\x01RD.PCF3\r"},
        {tf::writeBlock(0), "\x01WR.PCF0\r"},
        {tf::restartAfterWrite(), "\x01WM.RSTX\r"},
        {tf::readTroubles(), "\x01RD.TRBL\r"},
        {tf::leaveDownload(), "\x01" "EX.DWNL\r"},
        {tf::leaveToOnline(), "\x01" "EX.ONLN\r"},
        {tf::onlinePoll(2, 0xFF), QByteArray("\x01ON.LN2\xFF\r", 9)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.frame.size(), 9);
        EXPECT_EQ(c.frame, c.expected);
    }
    // The twelve clock bytes follow the nine-byte command unchanged, which makes 21.
    const std::array<std::uint8_t, 12> clock{0x09, 0x07, 0x15, 0x03, 0x20, 0x06, 0x09, 0x07, 0x15, 0x03, 0x20, 0x06};
    const QByteArray rtc = tf::clockSetting(clock);
    EXPECT_EQ(rtc.size(), 21);
    EXPECT_EQ(rtc.left(9), QByteArray("\x01WR.RTCK\r"));
    EXPECT_EQ(rtc.mid(9).toHex(), "090715032006090715032006");
}

TEST(TextFrames, BlockReplyAndDataFrameCarryAZeroXor) {
    QByteArray data = randomBytes(256, 7);
    const QByteArray reply = tf::blockReply(2, bytesOf(data), 0x5A);
    ASSERT_EQ(reply.size(), tf::kBlockReplySize);
    EXPECT_TRUE(reply.startsWith("\x01OK.PCF2"));
    EXPECT_EQ(reply.mid(9, 256), data);
    EXPECT_TRUE(tf::blockReplyValid(bytesOf(reply)));

    // Index 100 lies in the data, which fills 9 to 264. One flipped bit makes the XOR nonzero.
    QByteArray bad = reply;
    bad[100] = static_cast<char>(bad[100] ^ 0x10);
    EXPECT_FALSE(tf::blockReplyValid(bytesOf(bad)));
    // The spare byte 8 is outside the check.
    QByteArray spare = reply;
    spare[8] = 0x77;
    EXPECT_TRUE(tf::blockReplyValid(bytesOf(spare)));
    // 265 bytes still hold the header, the spare byte and all 256 data bytes; only what follows
    // the data is cut, and that is enough to refuse the reply.
    EXPECT_FALSE(tf::blockReplyValid(bytesOf(reply.left(265))));

    const QByteArray frame = tf::dataFrame(bytesOf(data));
    ASSERT_EQ(frame.size(), tf::kDataFrameSize);
    EXPECT_EQ(frame.left(256), data);
    EXPECT_TRUE(tf::dataFrameValid(bytesOf(frame)));
    // A data frame has no header, so index 0 is already data and must be covered by the check.
    QByteArray badFrame = frame;
    badFrame[0] = static_cast<char>(badFrame[0] ^ 1);
    EXPECT_FALSE(tf::dataFrameValid(bytesOf(badFrame)));
}

TEST(ShortTableScrambler, RoundTripsForEveryKeyAndAdvancesBeforeTheFirstByte) {
    const QByteArray plain = randomBytes(60, 11);
    // Keys stop at 127 because bit 7 marks an error key, which the next test covers. The arguments
    // 4 and 59 are the key's index and the last scrambled index, both counted from 0.
    for (int key = 0; key < 128; ++key) {
        QByteArray f = plain;
        f[4] = static_cast<char>(key);
        const QByteArray keyed = f;
        EXPECT_EQ(shortTableScramble(span(f), 4, 59), 0);
        EXPECT_NE(f, keyed);
        // The first scrambled byte uses the table entry after the key, wrapping after 127.
        EXPECT_EQ(static_cast<std::uint8_t>(f[5]),
                  static_cast<std::uint8_t>(keyed[5]) ^ constants::kShortTable[static_cast<std::size_t>((key + 1) % 128)]);
        // The key byte and everything before it stay plain. The second call can then read the same
        // key, apply the same XOR and restore the frame.
        EXPECT_EQ(f.left(5), keyed.left(5));
        shortTableScramble(span(f), 4, 59);
        EXPECT_EQ(f, keyed) << "key " << key;
    }
}

TEST(ShortTableScrambler, ErrorKeyReportsItsCodeAndLogLine) {
    // The code is the key without bit 7: 0x84 gives 4 and 0xFF gives 127. Among these cases 4 has
    // the password text, 9 and 14 the clock text, and the rest the general one.
    const struct {
        int key;
        int code;
        const char* line;
    } cases[] = {
        {0x84, 4, "Hasło komputera niepoprawne!!!"},
        {0x89, 9, "Błąd danych zegara (9)."},
        {0x8E, 14, "Błąd danych zegara (14)."},
        {0x80, 0, "Błąd komunikacji (0)."},
        {0x8F, 15, "Błąd komunikacji (15)."},
        {0xFF, 127, "Błąd komunikacji (127)."},
    };
    for (const auto& c : cases) {
        DeveloperLog log;
        QByteArray f = randomBytes(16, 3);
        f[4] = static_cast<char>(c.key);
        EXPECT_EQ(shortTableScramble(span(f), 4, 15, &log), c.code);
        ASSERT_EQ(log.lines().size(), 1);
        EXPECT_EQ(log.lines().first(), QString::fromUtf8(c.line));
    }
    // Without bit 7 nothing is logged.
    DeveloperLog log;
    // Key 0x04 has the same low bits as 0x84 but no bit 7, so it is an ordinary key and the result
    // is 0, not 4.
    QByteArray f = randomBytes(16, 3);
    f[4] = 0x04;
    EXPECT_EQ(shortTableScramble(span(f), 4, 15, &log), 0);
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST(ReleaseRowScrambler, RoundTripsForEveryRowAndKeyStartingAtTheKeyPosition) {
    const QByteArray plain = randomBytes(40, 5);
    for (int row = 0; row < constants::kZp5ReleaseCount; ++row) {
        for (int key = 0; key < 256; ++key) {
            QByteArray f = plain;
            f[3] = static_cast<char>(key);
            const QByteArray keyed = f;
            releaseRowScramble(span(f), 3, 38, row);
            // Unlike the Short table, the first byte uses the entry at the key itself: key 2 takes
            // entry 2, where the Short table would take entry 3. The row has 256 entries, so any
            // byte can be a key.
            ASSERT_EQ(static_cast<std::uint8_t>(f[4]),
                      static_cast<std::uint8_t>(keyed[4]) ^ constants::kZp5Releases[static_cast<std::size_t>(row)][static_cast<std::size_t>(key)]);
            ASSERT_EQ(f[39], keyed[39]);  // past the last index
            releaseRowScramble(span(f), 3, 38, row);
            ASSERT_EQ(f, keyed) << "row " << row << " key " << key;
        }
    }
}

// Fixed bytes read off the shipped tables by hand: a changed table entry or a
// changed step order (the panels would no longer understand us) fails here.
TEST(ScramblerKnownAnswers, ShortTableAndReleaseRows) {
    struct Case {
        const char* name;
        std::uint8_t key;
        int row;  // -1: Short table
        std::array<std::uint8_t, 3> out;
        int code;
    } cases[] = {
        {"short, key 5", 0x05, -1, {0x79, 0xD7, 0x7A}, 0},
        {"short, wraps after 127", 0x7E, -1, {0x4C, 0x51, 0x58}, 0},
        {"short, error key 0x84", 0x84, -1, {0x4D, 0x79, 0xD7}, 4},
        {"release 1.00, key 2", 0x02, 0, {0x58, 0x3B, 0x3A}, 0},
        {"release 1.00, wraps after 255", 0xFF, 0, {0x2D, 0x1D, 0x2B}, 0},
        {"release 1.01, key 0", 0x00, 1, {0x45, 0x28, 0xE3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The key sits at index 6 and 7 to 9 are scrambled. The 0xEE at index 10 is a guard that
        // shows a write past the last index.
        std::array<std::uint8_t, 11> frame{0x10, 0x11, 0x12, 0x13, 0x14, 0x15, c.key, 0, 0, 0, 0xEE};
        int code = 0;
        // Only the Short table returns a code; for release rows it stays at the initial 0.
        if (c.row < 0)
            code = shortTableScramble(frame, 6, 9);
        else
            releaseRowScramble(frame, 6, 9, c.row);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(frame[6], c.key);
        EXPECT_EQ((std::array<std::uint8_t, 3>{frame[7], frame[8], frame[9]}), c.out);
        EXPECT_EQ(frame[10], 0xEE);
    }
}

TEST(FrameKeys, UniformSourceStaysBelow127AndCanBeInjected) {
    std::array<int, 127> seen{};
    // 20000 draws over 127 values average about 157 each, so an even source leaves no value
    // unseen. The ASSERT on the upper limit also keeps the index inside the array.
    for (int i = 0; i < 20000; ++i) {
        const int k = FrameKeySource::next();
        ASSERT_LE(k, 126);
        ++seen[static_cast<std::size_t>(k)];
    }
    for (int n : seen) EXPECT_GT(n, 0);
    FrameKeySource::setSource([] { return std::uint8_t{0xFF}; });
    EXPECT_EQ(FrameKeySource::next(), 126);  // bit 7 is never set in a request
    FrameKeySource::setSource([] { return std::uint8_t{42}; });
    EXPECT_EQ(FrameKeySource::next(), 42);
    // The source is static and outlives this test. Left in place, the last one would hand key 42
    // to every later caller.
    FrameKeySource::setSource({});
}

TEST(ServiceFrames, Zp6StartFrameLayout) {
    // The key 0x33 stands at index 6, the three given bytes at 7 to 9, and a second copy of 3 to 9
    // at 10 to 16. The mark at 17 and three 0xFF bytes bring the length to 21.
    const QByteArray f = sf::buildZp6StartFrame(0x33, {0xA1, 0xB2, 0xC3});
    ASSERT_EQ(f.size(), 21);
    EXPECT_EQ(f.left(7), QByteArray("\x01\x01\x01" "1**\x33"));
    EXPECT_EQ(f.at(17), '!');  // stays plain
    EXPECT_EQ(f.right(3), QByteArray("\xFF\xFF\xFF"));
    QByteArray opened = f;
    ASSERT_TRUE(sf::openZp6Request(opened));
    EXPECT_EQ(opened.mid(7, 3), QByteArray("\xA1\xB2\xC3"));
    EXPECT_EQ(opened.mid(10, 7), opened.mid(3, 7));
}

TEST(ServiceFrames, Zp6RequestWithDataScramblesTheMarkAndData) {
    sf::Zp6Request r;
    r.command = 0x96;
    r.password = {1, 2, 3};
    r.data = QByteArray::fromHex("090715032006090715032006");
    const QByteArray f = sf::buildZp6Request(r, 10);
    // The 21 bytes of a frame without data plus 12 data bytes. With data the mark is '=' and is
    // scrambled too.
    ASSERT_EQ(f.size(), 33);
    EXPECT_NE(f.at(17), '=');
    QByteArray opened = f;
    ASSERT_TRUE(sf::openZp6Request(opened));
    EXPECT_EQ(opened.at(17), '=');
    EXPECT_EQ(opened.mid(18, 12), r.data);

    sf::Zp6Request poll;
    poll.command = 'Y';
    // Without data the mark is '!' and may be left plain, as in the start frame; this flag has it
    // scrambled as well.
    poll.scrambleMark = true;
    QByteArray p = sf::buildZp6Request(poll, 5);
    EXPECT_NE(p.at(17), '!');
    ASSERT_TRUE(sf::openZp6Request(p));
    EXPECT_EQ(p.at(17), '!');
}

TEST(ServiceFrames, Zp6ReplyOpensAndReportsErrorKeys) {
    const std::array<std::uint8_t, 11> header{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    QByteArray r = sf::buildZp6Reply("OK", 'Y', 0x21, header, "data");
    // Five leading bytes, the 11 header bytes and the 4 data bytes make 20.
    ASSERT_EQ(r.size(), 20);
    EXPECT_EQ(sf::openZp6Reply(span(r)), 0);
    EXPECT_EQ(r.mid(5, 11), QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B"));
    EXPECT_EQ(r.mid(16), "data");

    DeveloperLog log;
    // An error key makes the opener return its low seven bits, here 4, and log the same line as
    // the Short table test.
    QByteArray e = sf::buildZp6Reply("NG", '1', 0x84, header);
    EXPECT_EQ(sf::openZp6Reply(span(e), &log), 4);
    EXPECT_EQ(log.lines(), QStringList{QString::fromUtf8("Hasło komputera niepoprawne!!!")});
}

TEST(ServiceFrames, Zp5RequestsAndRepliesCheckPlainBytes) {
    for (int row : {0, 7, 11}) {
        const QByteArray start = sf::buildZp5StartFrame(9, {1, 2, 3, 4, 5, 6, 7, 8}, row);
        ASSERT_EQ(start.size(), 18);
        EXPECT_EQ(start.left(6), QByteArray("\x01\x01\x01ST\x09"));
        QByteArray opened = start;
        ASSERT_TRUE(sf::openZp5Request(opened, row));
        EXPECT_EQ(opened.mid(6, 8), QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08"));
        // The check is the XOR of the plain bytes 3 to 13, so it can only be compared after
        // opening. Here 'S' ^ 'T' ^ 9 is 0x0E and the bytes 1 to 8 give 0x08, so byte 14 is 0x06.
        std::uint8_t x = 0;
        for (int i = 3; i <= 13; ++i) x ^= static_cast<std::uint8_t>(opened[i]);
        EXPECT_EQ(x, static_cast<std::uint8_t>(opened[14]));

        EXPECT_EQ(sf::buildZp5ReadRequest(1, 15, row).size(), 11);
        std::array<std::uint8_t, 32> block{};
        block.fill(0x5A);
        // The 32 block bytes come on top of the 11 that a read request takes.
        EXPECT_EQ(sf::buildZp5WriteRequest(1, 3, block, row).size(), 43);

        QByteArray reply = sf::buildZp5Reply("rd", 77, QByteArray(33, 'x'), row);
        ASSERT_EQ(reply.size(), sf::zp5ReplyLength('r', 'd'));
        QByteArray good = reply;
        EXPECT_TRUE(sf::openZp5Reply(span(good), row));
        EXPECT_EQ(good.mid(4, 33), QByteArray(33, 'x'));
        QByteArray bad = reply;
        // The bit is flipped in the scrambled data. Unscrambling is an XOR, so the flip carries
        // over to the plain byte and the check fails.
        bad[10] = static_cast<char>(bad[10] ^ 0x40);
        EXPECT_FALSE(sf::openZp5Reply(span(bad), row));
    }
    EXPECT_EQ(sf::zp5ReplyLength('w', 'r'), 6);
    // An unknown pair of reply letters has length 0.
    EXPECT_EQ(sf::zp5ReplyLength('x', 'x'), 0);
}

TEST(Announcements, RoundTripAndRecogniseTheirOpenings) {
    namespace an = varnika::announcement;
    // Hides the file's own span() with a read-only one, since parsing an announcement needs no
    // change to the frame. A view of a temporary such as f.left(12) holds because the temporary
    // lives until the end of the full expression.
    auto span = [](const QByteArray& a) {
        return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(a.data()),
                                             static_cast<std::size_t>(a.size()));
    };
    for (int kind : {6, 98, 100}) {
        for (std::uint8_t key : {0, 77, 126}) {
            const QByteArray f = an::buildZp6({{0x9E, 0x4B, 0x7C}, kind}, key);
            ASSERT_EQ(f.size(), an::kSize);
            EXPECT_EQ(an::kindOf(span(f)), an::Kind::Zp6Zp10);
            an::Zp6Announcement got;
            ASSERT_EQ(an::parseZp6(span(f), got), an::ParseResult::Ok);
            EXPECT_EQ(got.kind, kind);
            EXPECT_EQ(got.identity, (std::array<std::uint8_t, 3>{0x9E, 0x4B, 0x7C}));
            QByteArray broken = f;
            broken[6] = static_cast<char>(broken[6] ^ 0x10);  // the two header copies disagree
            EXPECT_EQ(an::parseZp6(span(broken), got), an::ParseResult::BadHeader);
            EXPECT_EQ(an::parseZp6(span(f.left(12)), got), an::ParseResult::Incomplete);
        }
    }
    for (int row : {0, 3, 11}) {
        const std::array<std::uint8_t, 8> id{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0};
        const QByteArray f = an::buildZp5({id, row}, 40);
        EXPECT_EQ(an::kindOf(span(f)), an::Kind::Zp5);
        an::Zp5Announcement got;
        ASSERT_EQ(an::parseZp5(span(f), got), an::ParseResult::Ok);
        // The row is not passed to the parser, so it has to be recovered from the frame itself.
        EXPECT_EQ(got.subVersion, row);
        EXPECT_EQ(got.identity, id);
    }
    EXPECT_EQ(an::kindOf(span(an::buildBare(an::Kind::Zp5Armed))), an::Kind::Zp5Armed);
    EXPECT_EQ(an::kindOf(span(an::buildBare(an::Kind::Zp5Refuses))), an::Kind::Zp5Refuses);
    EXPECT_EQ(an::kindOf(span(an::buildBare(an::Kind::Zp64))), an::Kind::Zp64);
    // The opening of an ordinary OK reply must not be taken for an announcement.
    EXPECT_EQ(an::kindOf(span(QByteArray("\x01OK", 3))), an::Kind::None);
}

TEST(ServiceFrames, Zp6AnswersRepeatTheRequestAndNegativesCarryTheirCode) {
    QByteArray ok = sf::buildZp6Answer("OK", 'u', 2, 0x31, 55, QByteArray(64, '\x5A'));
    // 16 bytes stand before the data. Opening works in place, so the checks below read the plain
    // bytes from `ok` itself.
    ASSERT_EQ(ok.size(), 16 + 64);
    std::span<std::uint8_t> s(reinterpret_cast<std::uint8_t*>(ok.data()), static_cast<std::size_t>(ok.size()));
    EXPECT_EQ(sf::openZp6Reply(s), 0);
    EXPECT_EQ(ok[sf::kZp6ReplyCommandPos], 'u');
    EXPECT_EQ(ok[sf::kZp6ReplyWbPos], 2);
    EXPECT_EQ(ok[sf::kZp6ReplyNbPos], 0x31);
    EXPECT_EQ(ok.mid(16), QByteArray(64, '\x5A'));
    QByteArray ng = sf::buildZp6Negative('1', 4);
    std::span<std::uint8_t> n(reinterpret_cast<std::uint8_t*>(ng.data()), static_cast<std::size_t>(ng.size()));
    // The code given to the builder comes back from the opener, just as 4 did for the error key
    // 0x84 above.
    EXPECT_EQ(sf::openZp6Reply(n), 4);
}

// Frames, the keyfob table, the Name book and the data files.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "devices/radio/keyfob_table.h"
#include "devices/radio/radio_frames.h"

namespace varnika::test {

using namespace radio;

namespace {
// The view borrows the bytes of b, which must outlive it. A temporary passed within a call lasts
// to the end of that statement, long enough for the parsers here.
std::span<const std::uint8_t> span(const QByteArray& b) {
    return {reinterpret_cast<const std::uint8_t*>(b.constData()), static_cast<std::size_t>(b.size())};
}
// Builds a known keyfob with its press counter in bytes 4 and 5, high byte first.
KeyfobRecord keyfob(std::uint32_t serial, int counter = 0) {
    KeyfobRecord r;
    r.putSerial(serial);
    r.set(4, static_cast<std::uint8_t>(counter >> 8));
    r.set(5, static_cast<std::uint8_t>(counter));
    r.setFlag(KeyfobRecord::kKnown, true);
    return r;
}
}  // namespace

TEST(RadioFrames, AddressesRequestsAndReplies) {
    EXPECT_EQ(addressOf(0), 0);
    EXPECT_EQ(addressOf(1), 8);
    // Record 0 stands apart at address 0. From record 1 on, addresses start at 8 and rise by 6: 8
    // + 339 * 6 = 2042.
    EXPECT_EQ(addressOf(340), 2042);
    EXPECT_EQ(recordOf(2042), 340);
    EXPECT_EQ(recordOf(0), 0);
    EXPECT_EQ(recordOf(kNewAddress) > kPositions, true);
    // The address goes high byte first, 2042 being 07FA, and the last byte is the sum of those
    // before it modulo 256: 55 + 00 + 07 + FA = 156, so 56.
    EXPECT_EQ(readRequest(340), QByteArray::fromHex("550007fa56"));
    EXPECT_EQ(readNewRequest(), QByteArray::fromHex("5500ffff53"));
    const std::array<std::uint8_t, 4> d{0x01, 0x02, 0x03, 0x04};
    EXPECT_EQ(writeRequest(1, d), QByteArray::fromHex("5501000801020304ffff66"));

    const std::array<std::uint8_t, 6> six{1, 2, 3, 4, 5, 6};
    const QByteArray record = recordReply(2, 2042, six);
    ASSERT_EQ(record.size(), kReplySize);
    const auto r = parseReply(span(record));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->kind(), ReplyKind::Record);
    EXPECT_EQ(r->channels(), 2);
    EXPECT_EQ(r->record(), 340);
    QByteArray broken = record;
    // One flipped bit must be enough for the reply to be refused, as must a reply that is cut
    // short.
    broken[9] = static_cast<char>(broken[9] ^ 1);
    EXPECT_FALSE(parseReply(span(broken)));
    EXPECT_FALSE(parseReply(span(record.left(9))));
    const auto c = parseReply(span(capturedReply(4, true, six)));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->kind(), ReplyKind::Captured);
    EXPECT_TRUE(c->lowBattery());
    EXPECT_EQ(c->code6()[5], 6);

    Request q;
    // parseRequest() returns the length of a complete request, 0 when more bytes are needed, and
    // -1 when the bytes are wrong. The last case below has the sum 55 but ends in 00.
    EXPECT_EQ(parseRequest(span(writeRequest(2, d)), q), kWriteRequestSize);
    EXPECT_EQ(q.kind, Request::Kind::Write);
    EXPECT_EQ(q.address, 14);
    EXPECT_EQ(parseRequest(span(readNewRequest()), q), kReadRequestSize);
    EXPECT_EQ(q.kind, Request::Kind::ReadNew);
    EXPECT_EQ(parseRequest(span(readRequest(3).left(4)), q), 0);
    EXPECT_EQ(parseRequest(span(QByteArray::fromHex("5500000000")), q), -1);
}

TEST(KeyfobTable, SerialNumbersAndOptions) {
    KeyfobRecord r;
    r.set(0, 0x3A);  // option 3, serial bits 24..27 = 0xA
    r.set(1, 0x12);
    r.set(2, 0x34);
    r.set(3, 0x56);
    // set() fills raw bytes, and this call then derives the serial number from them. The low half
    // of byte 0 supplies the top four bits, while the high half is the channel option and stays
    // out of the number.
    r.recomputeSerial();
    EXPECT_EQ(r.serial(), 0x0A123456u);
    EXPECT_EQ(r.channelOption(), 3);
    r.putSerial(0xFFFFFFFF);  // cut to 28 bits, the option kept
    EXPECT_EQ(r.serial(), 0x0FFFFFFFu);
    EXPECT_EQ(r.channelOption(), 3);
    EXPECT_EQ(channelOptionText(1, 2), QStringLiteral("1: kanał 2"));
    // The meaning of an option depends on the channel count: 2 is unknown with two channels but
    // stands for channels 3 and 4 with four.
    EXPECT_EQ(channelOptionText(2, 2), QStringLiteral("2: ??????"));
    EXPECT_EQ(channelOptionText(2, 4), QStringLiteral("2: kanały 3 i 4"));
    EXPECT_EQ(defaultName(42), QStringLiteral("Pilot nr    42"));
}

TEST(KeyfobTable, TwoPressesMatch) {
    struct Case {
        int first, second;
        bool match;
    };
    // The second counter must be ahead by a small step: 0x0010 to 0x0020 is 16 and matches, 17
    // does not. Across the 16-bit wrap the limit lies one further: from 0xFFFE, 0x000F is 17 steps
    // on and still matches, while 0x0010 is 18 and fails. Equal or lower counters are refused.
    const Case cases[] = {
        {0x0010, 0x0020, true},  {0x0010, 0x0021, false}, {0x0010, 0x0011, true},
        {0xFFFE, 0x000F, true},  {0xFFFE, 0x0010, false}, {0x0010, 0x0010, false},
        {0x0020, 0x0010, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.first << " " << c.second);
        EXPECT_EQ(pressesMatch(keyfob(77, c.first), keyfob(77, c.second)), c.match);
    }
    // Counters 1 and 2 would match, so only the different serial numbers can cause the refusal.
    EXPECT_FALSE(pressesMatch(keyfob(77, 1), keyfob(78, 2)));
}

TEST(KeyfobTable, CompactingMovesTheLastKeyfobsForward) {
    KeyfobTable t;
    t.reset();
    for (int n = 1; n <= 6; ++n) {
        t[n] = keyfob(1000 + n);
        t[n].setName(QStringLiteral("k%1").arg(n));
        // With all six in sync at the start, toWrite() at the end counts only what compact()
        // changed.
        t[n].setFlag(KeyfobRecord::kInSync, true);
    }
    t[6].setFlag(KeyfobRecord::kNew, true);
    for (int n : {2, 4}) {
        // Emptying a position takes both steps, the six raw bytes and the serial number.
        for (int i = 0; i < 6; ++i) t[n].set(i, 0);
        t[n].setSerial(0);
    }
    // Gaps are filled from the front with the last keyfob still in the table: 2 takes 6, then 4
    // takes 5. Positions 1 and 3 stay as they are and need no writing, and name and flags travel
    // with the keyfob.
    t.compact();
    EXPECT_EQ(t[2].serial(), 1006u);
    EXPECT_EQ(t[2].name(), QStringLiteral("k6"));
    EXPECT_TRUE(t[2].flag(KeyfobRecord::kNew));
    EXPECT_EQ(t[4].serial(), 1005u);
    EXPECT_TRUE(t[5].empty() && t[6].empty());
    EXPECT_EQ(t[6].serial(), 0u);
    EXPECT_EQ(t.used(), 4);
    EXPECT_EQ(t.toWrite(), 4);  // 2, 4 and the two emptied
}

TEST(KeyfobTable, DisplayOrderAndRemarks) {
    KeyfobTable t;
    t.reset();
    t[1] = keyfob(300);
    t[1].setName(QStringLiteral("beta"));
    t[9] = keyfob(20);
    t[9].setName(QStringLiteral("Alfa"));
    t[10] = keyfob(100000);
    t[10].setName(QStringLiteral("alfa"));
    t[3].setFlag(KeyfobRecord::kDeleted, true);  // listed though empty
    EXPECT_EQ(displayOrder(t, SortColumn::Number), (std::vector<int>{1, 3, 9, 10}));
    // Equal names (any case) order by the position as text: "10" before "9".
    EXPECT_EQ(displayOrder(t, SortColumn::Name), (std::vector<int>{3, 10, 9, 1}));
    // Serial numbers are compared as numbers, 20 before 300 before 100000, with the empty position
    // 3 first.
    EXPECT_EQ(displayOrder(t, SortColumn::Serial), (std::vector<int>{3, 9, 1, 10}));

    // Flags are added one by one without clearing the earlier ones, which shows their rank: a low
    // battery hides new, new hides deleted, deleted hides changed. Being in sync silences them
    // all, even the battery warning.
    KeyfobRecord r = keyfob(5);
    EXPECT_EQ(remarkText(r), QStringLiteral("Zmienione, do zapisania"));
    r.setFlag(KeyfobRecord::kDeleted, true);
    EXPECT_EQ(remarkText(r), QStringLiteral("Skasowany, do zapisania"));
    r.setFlag(KeyfobRecord::kNew, true);
    EXPECT_EQ(remarkText(r), QStringLiteral("Nowy, do zapisania"));
    r.setFlag(KeyfobRecord::kLowBattery, true);
    EXPECT_EQ(remarkText(r), QStringLiteral("UWAGA: słaba bateria!"));
    r.setFlag(KeyfobRecord::kInSync, true);
    EXPECT_TRUE(remarkText(r).isEmpty());
}

TEST(KeyfobTable, FilesAndTheNameBook) {
    QTemporaryDir dir;
    EXPECT_EQ(dataFileName(QStringLiteral("/d/brama.dat"), 4), QStringLiteral("/d/brama.VT4"));
    EXPECT_EQ(dataFileName(QStringLiteral("/d/brama"), 2), QStringLiteral("/d/brama.VT2"));
    EXPECT_EQ(channelsOfFileName(QStringLiteral("x.VT2")), 2);
    EXPECT_EQ(channelsOfFileName(QStringLiteral("x.VT4")), 4);

    // A short file: the records read before the error stay.
    KeyfobTable t;
    t.reset();
    t[1] = keyfob(11);
    t[1].setName(QStringLiteral("Jeden"));
    t[1].setFlag(KeyfobRecord::kNew, true);
    t[2] = keyfob(22);
    const QString path = QDir(dir.path()).filePath(QStringLiteral("a.VT4"));
    ASSERT_TRUE(t.saveFile(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Leaves records 0 and 1 whole and ten bytes of record 2, so loading fails at 2 but keeps 1.
    f.resize(2 * kRecordSize + 10);
    f.close();
    KeyfobTable loaded;
    NameBook book;
    EXPECT_FALSE(loaded.loadFile(path, book));
    EXPECT_EQ(loaded[1].serial(), 11u);
    // The flag set before saving is not taken over: a loaded keyfob counts as known and in sync,
    // not as new.
    EXPECT_FALSE(loaded[1].flag(KeyfobRecord::kNew));
    EXPECT_TRUE(loaded[1].known() && loaded[1].inSync());
    EXPECT_EQ(loaded[2].serial(), 0u);
    EXPECT_EQ(book.name(11), QStringLiteral("Jeden"));
    EXPECT_FALSE(book.contains(0));  // record 0 and empty positions are no keyfobs
    EXPECT_FALSE(loaded.loadFile(QDir(dir.path()).filePath(QStringLiteral("none.VT2")), book));

    // "Plt.lst": key order, an unnamed entry saved with its display name, the first of a doubled key wins.
    book.store(5, {});
    const QString names = QDir(dir.path()).filePath(QStringLiteral("Plt.lst"));
    ASSERT_TRUE(book.save(names));
    QFile n(names);
    ASSERT_TRUE(n.open(QIODevice::Append));
    KeyfobRecord dup;
    dup.setSerial(11);
    dup.setName(QStringLiteral("Drugi"));
    n.write(reinterpret_cast<const char*>(dup.bytes.data()), kRecordSize);
    n.close();
    // Two entries from save(), serials 5 and 11, plus the appended duplicate of 11.
    EXPECT_EQ(QFile(names).size(), 3 * kRecordSize);
    NameBook again;
    EXPECT_TRUE(again.load(names));
    EXPECT_EQ(again.name(11), QStringLiteral("Jeden"));
    EXPECT_EQ(again.name(5), QStringLiteral("Pilot nr     5"));
    NameBook missing;
    EXPECT_FALSE(missing.load(QDir(dir.path()).filePath(QStringLiteral("no.lst"))));
    EXPECT_EQ(missing.size(), 0);
}

}  // namespace varnika::test

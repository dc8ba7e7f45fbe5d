/*
 * Checks the framing of LCD keypad messages and then whole page reads and writes against a
 * simulated keypad. The first test calls the frame builders and the reply check directly; the
 * others start a transfer on the fixture's link, let it run to its end and compare the outcome,
 * the addresses requested, the page bytes and the messages left for the user. Transfers move four
 * bytes per address, so expected request lists are written as steps of 4. Fault tests make the
 * keypad silent, noisy or wrong, and expect the link back in its Stop state whatever the outcome.
 */
#include <QList>

#include <gtest/gtest.h>

#include "lcd_fixture.h"

namespace varnika::test {

using lcd::kTransferBytes;

namespace {
// Both ends are included when they lie a multiple of 4 apart: steps(0, 1548) gives 388 addresses,
// and steps(4, 1548) gives 387.
QList<int> steps(int from, int to) {
    QList<int> a;
    for (int x = from; x <= to; x += 4) a.append(x);
    return a;
}
// A page unlike the keypad's sample, version "999".
QByteArray filePage() {
    QByteArray p(lcd::kPageSize, '\0');
    // The product is masked before the subtraction, so byte 0 is 255, byte 85 is 0 and byte 86 is
    // 253. Byte 0 matters later, where the write test expects it to survive.
    for (int i = 0; i < p.size(); ++i) p[i] = static_cast<char>(255 - (i * 3 & 0xFF));
    p.replace(1, 3, "999");
    return p;
}
}  // namespace

TEST(LcdFrames, ChecksumsAndReplyCheck) {
    EXPECT_EQ(lcd::endRequest(), QByteArray::fromHex("ff40ff"));
    EXPECT_EQ(lcd::readRequest(0), QByteArray::fromHex("ff22000048"));
    EXPECT_EQ(lcd::readRequest(4), QByteArray::fromHex("ff22040050"));

    using R = lcd::ReplyCheck::Result;
    // The first data byte is itself 255, the value that also starts a frame, so this reply can
    // show which 255 the check takes for the start.
    const QByteArray data = lcd::dataReply(std::array<std::uint8_t, 4>{0xFF, '3', '1', '2'});
    const QByteArray plain = lcd::dataReply(std::array<std::uint8_t, 4>{0x00, '3', '1', '2'});
    struct Case {
        const char* name;
        QByteArray bytes;
        R result;
        int start;
    };
    // The start is the index just after the first 255, or 0 when there is none. Two noise bytes
    // and the 255 give 3. With its leading 255 cut off, the data reply has its next 255 at index
    // 1, so reading starts at 2 and the frame fails.
    const Case cases[] = {
        {"data reply", data, R::Valid, 1},
        {"accepted reply", lcd::acceptedReply(), R::Valid, 1},
        {"noise before the 255", QByteArray("\x11\x22") + data, R::Valid, 3},
        {"no 255: read from the first byte", plain.mid(1), R::Valid, 0},
        {"a 255 in the data is taken for the start", data.mid(1), R::Invalid, 2},
        {"truncated after the code", data.left(4), R::Incomplete, 1},
        {"a lone 255", QByteArray("\xff"), R::Incomplete, 1},
        {"wrong check", data.left(6) + char(data.at(6) ^ 1), R::Invalid, 1},
        {"a request is no reply", lcd::readRequest(8), R::Invalid, 1},
        {"unframed garbage", QByteArray("abc"), R::Invalid, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = lcd::checkReply(
            {reinterpret_cast<const std::uint8_t*>(c.bytes.constData()), static_cast<std::size_t>(c.bytes.size())});
        EXPECT_EQ(r.result, c.result);
        EXPECT_EQ(r.start, c.start);
    }
}

TEST_F(LcdLink, ReadPutsThePageIntoTheExtensionArea) {
    // Taken before the read so that the bytes past the transferred part can be compared with their
    // old values afterwards.
    const QByteArray before = pageBytes(3);
    ASSERT_TRUE(lcd->startRead(3));
    EXPECT_EQ(link->linkState(), linkstate::LcdRead);
    EXPECT_EQ(link->rs232.parity, 0);  // parity off while the keypad talks
    EXPECT_FALSE(lcd->startWrite(1));  // one transfer at a time
    ASSERT_TRUE(runToEnd(0));
    EXPECT_EQ(results, QList<Outcome>{Outcome::Done});
    EXPECT_EQ(addresses(lcd::kReadCode), steps(0, 1548));
    // The address has moved one step past the last request, 1548 + 4.
    EXPECT_EQ(lcd->address(), 1552);
    const QByteArray page = pageBytes(3);
    EXPECT_EQ(page.left(kTransferBytes), keypad->page().left(kTransferBytes));
    EXPECT_EQ(page.mid(kTransferBytes), before.mid(kTransferBytes));
    // The neighbouring page must stay zero, which shows that the page number selects the right
    // place in the extension area.
    EXPECT_EQ(pageBytes(2), QByteArray(lcd::kPageSize, '\0'));
    EXPECT_EQ(pending.information(), QStringLiteral("Odczytano dane manipulatora LCD strefy 3.\rLCD v.3.12"));
    EXPECT_EQ(link->status().G1().full, 1546);
    EXPECT_EQ(link->linkState(), linkstate::Stop);
    EXPECT_EQ(link->rs232.parity, 2);
    EXPECT_EQ(changed, QList<int>{3});
}

TEST_F(LcdLink, WriteKeepsTheKeypadVersionAndChangesItsPage) {
    const QByteArray original = keypad->page();
    const QByteArray file = filePage();
    setPageBytes(2, file);
    ASSERT_TRUE(lcd->startWrite(2));
    EXPECT_EQ(link->linkState(), linkstate::LcdWrite);
    ASSERT_TRUE(runToEnd(0));
    EXPECT_EQ(results, QList<Outcome>{Outcome::Done});
    // A write begins with a single read of address 0, which fetches the keypad's version
    // characters; writing then starts at 4.
    EXPECT_EQ(addresses(lcd::kReadCode), QList<int>{0});
    EXPECT_EQ(addresses(lcd::kWriteCode), steps(4, 1548));
    EXPECT_EQ(keypad->requests().last(), lcd::endRequest());
    EXPECT_EQ(keypad->endsAccepted(), 1);

    const QByteArray now = keypad->page();
    EXPECT_EQ(now.left(4), original.left(4));  // address 0 is never written
    // The file's own "999" lies in bytes 1 to 3, below the first written address, so it never
    // reaches the keypad.
    EXPECT_EQ(now.mid(4, kTransferBytes - 4), file.mid(4, kTransferBytes - 4));
    EXPECT_EQ(now.mid(kTransferBytes), original.mid(kTransferBytes));
    // The file's page takes the keypad's version characters, byte 0 stays the file's.
    EXPECT_EQ(pageBytes(2).left(4), file.left(1) + original.mid(1, 3));
    EXPECT_EQ(pending.information(), QStringLiteral("Zapisano dane manipulatora LCD strefy 2."));
    EXPECT_EQ(link->linkState(), linkstate::Stop);
    EXPECT_EQ(link->rs232.parity, 2);
}

TEST_F(LcdLink, AnEndReplyOutOfTurnGoesOnFromTheLastSteps) {
    setPageBytes(1, filePage());
    keypad->setWrongReplyAt(400);  // the write of 400 answered "@"
    ASSERT_TRUE(lcd->startWrite(1));
    ASSERT_TRUE(runToEnd(300));
    EXPECT_EQ(results, QList<Outcome>{Outcome::Done});
    // After the odd reply at 400 the next address is 1546 instead of 404, then 1550. No write
    // follows that one, and the end request closes the transfer.
    QList<int> expected = steps(4, 400);
    expected << 1546 << 1550;
    EXPECT_EQ(addresses(lcd::kWriteCode), expected);
    EXPECT_EQ(keypad->requests().last(), lcd::endRequest());
}

// The repeat of an unanswered end request is the end request again, never a
// write of the bytes past the last step.
TEST_F(LcdLink, AnUnansweredEndIsSentAgain) {
    setPageBytes(1, filePage());
    keypad->setSilentEnds(1);
    ASSERT_TRUE(lcd->startWrite(1));
    ASSERT_TRUE(runToEnd(300));
    EXPECT_EQ(results, QList<Outcome>{Outcome::Done});
    // The write list is the same as in an undisturbed run, so the repeat added no write after
    // 1548.
    EXPECT_EQ(addresses(lcd::kWriteCode), steps(4, 1548));
    EXPECT_EQ(keypad->requests().mid(keypad->requests().size() - 2),
              (QList<QByteArray>{lcd::endRequest(), lcd::endRequest()}));
    EXPECT_EQ(keypad->endsAccepted(), 1);
}

TEST_F(LcdLink, StopEndsAtOnceKeepingWhatWasRead) {
    // A functor connected without a context object runs directly inside the signal, so the cancel
    // happens while the request for 800 is being sent. Its reply is never stored, and the last
    // bytes kept are those of address 796.
    QObject::connect(&link->port(), &LinkPort::frameSent, [&](const QByteArray& f, bool) {
        if (f == lcd::readRequest(800)) lcd->cancel();
    });
    ASSERT_TRUE(lcd->startRead(1));
    ASSERT_TRUE(runToEnd(0));
    EXPECT_EQ(results, QList<Outcome>{Outcome::Cancelled});
    EXPECT_EQ(link->linkState(), linkstate::Stop);
    EXPECT_EQ(link->rs232.parity, 2);
    EXPECT_TRUE(pending.information().isEmpty());
    // The bytes read before the stop stay in the page.
    EXPECT_EQ(pageBytes(1).left(800), keypad->page().left(800));
    // No page change is announced for a cancelled read, even though the first 800 bytes were
    // stored.
    EXPECT_TRUE(changed.isEmpty());
}

// Hostile lines: every fault ends in a clear outcome; what is read is exact.
TEST_F(LcdLink, HostileLines) {
    struct Case {
        const char* name;
        bool write;
        sim::FaultPlan faults;
        Outcome outcome;
    };
    // Each plan starts from a default FaultPlan and sets one field, so a case shows the effect of
    // one fault alone.
    auto plan = [](auto set) {
        sim::FaultPlan p;
        set(p);
        return p;
    };
    const Case cases[] = {
        {"noise before every reply", false, plan([](auto& p) { p.noise = QByteArray::fromHex("0055"); }), Outcome::Done},
        {"a false start before every reply", false, plan([](auto& p) { p.noise = QByteArray::fromHex("ff24ff"); }),
         Outcome::Done},
        {"a lone 255 before every write reply", true, plan([](auto& p) { p.noise = QByteArray::fromHex("ff"); }),
         Outcome::Done},
        {"silent replies", false, plan([](auto& p) { p.silentReplies = 4; }), Outcome::Done},
        {"silent write replies", true, plan([](auto& p) { p.silentReplies = 4; }), Outcome::Done},
        {"wrong checks", false, plan([](auto& p) { p.corruptReplies = 5; }), Outcome::Done},
        {"wrong checks while writing", true, plan([](auto& p) { p.corruptReplies = 5; }), Outcome::Done},
        {"replies of the wrong kind", false, plan([](auto& p) { p.ngReplies = 3; }), Outcome::Done},
        {"a keypad that never answers", false, plan([](auto& p) { p.silentReplies = 1000; }), Outcome::NoReply},
        {"a truncated frame, then nothing", false, plan([](auto& p) { p.closeAfterBytes = 4; }), Outcome::NoReply},
        {"a truncated write reply, then nothing", true, plan([](auto& p) { p.closeAfterBytes = 2; }),
         Outcome::NoReply},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh fixture within one test. The framework's own SetUp pairs with
        // the first TearDown here, and the last SetUp pairs with the framework's final TearDown,
        // so the calls stay balanced.
        TearDown();
        SetUp();
        const QByteArray file = filePage();
        // Read cases also start from this pattern, which differs from the keypad's page, so the
        // comparison below passes only if the read replaced it.
        setPageBytes(4, file);
        keypad->setFaults(c.faults);
        ASSERT_TRUE(c.write ? lcd->startWrite(4) : lcd->startRead(4));
        ASSERT_TRUE(runToEnd());
        EXPECT_EQ(results, QList<Outcome>{c.outcome});
        EXPECT_EQ(link->linkState(), linkstate::Stop);
        EXPECT_FALSE(lcd->running());
        // With no reply the data is incomplete, so only the error text is checked and the
        // comparison is skipped.
        if (c.outcome == Outcome::NoReply) {
            EXPECT_EQ(pending.error(), QStringLiteral("Centrala alarmowa nie odpowiada."));
            continue;
        }
        if (c.write)
            EXPECT_EQ(keypad->page().mid(4, kTransferBytes - 4), file.mid(4, kTransferBytes - 4));
        else
            EXPECT_EQ(pageBytes(4).left(kTransferBytes), keypad->page().left(kTransferBytes));
    }
}

}  // namespace varnika::test

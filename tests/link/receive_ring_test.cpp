/*
 * Checks the receive ring by itself: counting, searching, copying, skipping and overrun, with the
 * read position moved near the end of the buffer where the wrap matters.
 */
#include <gtest/gtest.h>

#include "link/receive_ring.h"

using namespace varnika;

namespace {
QByteArray seq(int from, int n) {
    QByteArray a;
    for (int i = 0; i < n; ++i) a.append(static_cast<char>((from + i) & 0xFF));
    return a;
}
}  // namespace

TEST(ReceiveRing, TakeCopyFindAcrossTheWrap) {
    ReceiveRing r;
    r.append(seq(0, 500));
    r.RxSkip(500);
    EXPECT_EQ(r.RxCount(), 0);
    r.append(QByteArray("xx\x01OK.PCF9yy"));  // wraps past position 511
    EXPECT_EQ(r.RxCount(), 12);
    EXPECT_EQ(r.RxFindOffset("\x01OK.PCF"), 2);
    // RxFind gives a position in the buffer, 502 here, while RxFindOffset counts from the read
    // position and gives 2.
    EXPECT_EQ(r.RxFind("\x01OK.PCF"), (500 + 2) % 512);
    EXPECT_EQ(r.RxFind("OK.PCF9yy"), (500 + 3) % 512);
    EXPECT_EQ(r.RxFind("zz"), -1);
    EXPECT_EQ(r.RxFind(QByteArray(13, 'x')), -1);  // longer than what is unread
    // RxByteAt counts from 1, so 3 is the byte at offset 2; past the unread bytes it gives 0.
    EXPECT_EQ(r.RxByteAt(3), 0x01);
    EXPECT_EQ(r.RxByteAt(13), 0);

    std::uint8_t buf[16] = {};
    EXPECT_FALSE(r.RxCopy(buf, 0));
    EXPECT_FALSE(r.RxCopy(buf, 13));
    EXPECT_TRUE(r.RxCopy(buf, 12));
    EXPECT_EQ(r.RxCount(), 12);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(buf), 12), QByteArray("xx\x01OK.PCF9yy"));
    EXPECT_FALSE(r.RxTake(buf, 13));
    EXPECT_TRUE(r.RxTake(buf, 4));
    EXPECT_EQ(r.unread(), QByteArray("K.PCF9yy"));
    r.RxFlush();
    EXPECT_EQ(r.RxCount(), 0);
}

TEST(ReceiveRing, HoldsAtMost511AndDropsTheOldestOnOverrun) {
    ReceiveRing r;
    EXPECT_EQ(r.append(seq(0, 511)), 0);
    EXPECT_EQ(r.RxCount(), 511);
    EXPECT_EQ(r.append(seq(511, 3)), 3);
    EXPECT_EQ(r.RxCount(), 511);
    // Values 0, 1 and 2 were dropped, so 3 is now the oldest; the newest is 513 & 0xFF = 1.
    EXPECT_EQ(r.RxByteAt(1), 3);
    EXPECT_EQ(r.RxByteAt(511), static_cast<std::uint8_t>(513 & 0xFF));
}

TEST(ReceiveRing, SkipNeverPassesTheWritePosition) {
    ReceiveRing r;
    r.append(seq(0, 10));
    r.RxSkip(600);
    EXPECT_EQ(r.RxCount(), 0);
    r.append(seq(0, 4));
    EXPECT_EQ(r.RxCount(), 4);
    EXPECT_EQ(r.RxByteAt(1), 0);
}

// The signal level history: limits, markers, the ".log" file.

#include <gtest/gtest.h>

#include "devices/wlk100/signal_history.h"

using namespace varnika::wlk;

// Checks the history with samples at fixed times, and its file format as byte arrays, so neither
// the clock nor the disk plays a part. The tests cover the limit on samples, reading back whole
// and damaged files, and the marks and daily save that feed() handles.
TEST(SignalHistory, TheOldestSampleGoesAndAFileReadsBackTheSame) {
    SignalHistory h;
    const QDateTime t(QDate(2026, 3, 1), QTime(10, 0));
    for (int i = 0; i < 7200; ++i) h.add(3, i % 100, true, false, t.addSecs(12 * i));
    h.add(48, 40, true, false, t);
    ASSERT_EQ(h.samples(3).size(), 7199);
    EXPECT_EQ(h.samples(3).front(), char(1));  // sample 0 dropped
    EXPECT_EQ(h.header(3).count, 7199);
    const QByteArray file = h.toFile();
    // A 24-byte header and one byte a sample for each channel that has any: 24 + 7,199 for channel
    // 3 and 24 + 1 for channel 48.
    EXPECT_EQ(file.size(), 24 + 7199 + 24 + 1);
    SignalHistory back;
    back.fromFile(file);
    EXPECT_EQ(back.samples(3), h.samples(3));
    EXPECT_EQ(back.samples(48), h.samples(48));
    EXPECT_EQ(back.header(3).time, h.header(3).time);
    EXPECT_EQ(back.intervalTenths(), 120);
}

TEST(SignalHistory, ABrokenFileLoadsWhatCameBeforeTheBreak) {
    SignalHistory h;
    const QDateTime t(QDate(2026, 3, 1), QTime(10, 0));
    h.add(0, 50, true, false, t);
    QByteArray file = h.toFile();
    QByteArray ch51 = file;
    ch51[0] = 51;
    SignalHistory a;
    a.add(5, 10, true, false, t);
    a.fromFile(ch51);  // a first header naming channel 51: nothing, lists empty
    EXPECT_TRUE(a.empty());
    QByteArray tooMany = file;
    tooMany[4] = char(0x21);  // 7,201
    // The count is stored low byte first: 0x21 + 0x1C * 256 = 33 + 7,168 = 7,201.
    tooMany[5] = char(0x1C);
    a.fromFile(file + tooMany);
    EXPECT_EQ(a.samples(0).size(), 1);
    QByteArray shortRun = file;
    shortRun[4] = 5;  // five announced, one there
    a.fromFile(shortRun);
    EXPECT_EQ(a.samples(0).size(), 1);
}

TEST(SignalHistory, FeedMarksTenMinutesAndAsksForTheDailySave) {
    SignalHistory h;
    const QDateTime t(QDate(2026, 3, 1), QTime(10, 9, 48));
    const auto used = [](int c) { return c == 2; };
    const auto level = [](int c) { return c; };
    EXPECT_FALSE(h.feed(used, level, t));
    EXPECT_FALSE(h.feed(used, level, t.addSecs(12)));  // 10:10:00, the first of new ten minutes
    // Level 2 twice; the second has 0x80 added as the ten-minute mark.
    EXPECT_EQ(h.samples(2), QByteArray::fromHex("0282"));
    // Channel 48 is recorded although used() is false for it.
    EXPECT_EQ(h.samples(48).size(), 2);
    EXPECT_TRUE(h.samples(0).isEmpty());
    EXPECT_FALSE(h.feed(used, level, t.addSecs(86000)));
    // 86,412 s is exactly 24 hours after the mark at 12 s.
    EXPECT_TRUE(h.feed(used, level, t.addSecs(86412)));  // a marker a day later
    EXPECT_EQ(SignalHistory::fileName(QStringLiteral("/d"), QStringLiteral("/x/dom.CE1"),
                                      QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7))),
              QStringLiteral("/d/dom_2026.03.01.09.05.log"));
}

/*
 * Checks the exact text built by the logline functions and the cap on what DeveloperLog holds. The
 * first test compares built lines with literals, so one changed blank or comma fails it. The
 * second overfills a fresh log and looks at what is left.
 */
#include <gtest/gtest.h>

#include "base/developer_log.h"

using namespace varnika;

TEST(DeveloperLogLines, FixedFormatsAndStateNames) {
    const struct {
        QString line;
        const char* expected;
    } cases[] = {
        {logline::zp5Read(3), "ODCZYT   , NB=3"},
        {logline::zp5ReadOk(15), "ODCZYT OK, NB=15"},
        {logline::zp5Write(0), "ZAPIS, NB=0"},
        {logline::responseTimeout(2, 1), "Rs Timeout, cnt=2 odczyt_"},
        {logline::responseTimeout(0, 15), "Rs Timeout, cnt=0 Start RS dla ZP6"},
        {logline::responseTimeout(1, 14), "Rs Timeout, cnt=1 ???"},
        {logline::responseTimeout(1, 16), "Rs Timeout, cnt=1 ???"},
        {logline::responseTimeout(1, 0x88), "Rs Timeout, cnt=1 modem_"},  // low 7 bits only
        {logline::negativeReply(11), "NG, cnt=11"},
        {logline::badCheck(1), "Rx bad CRC, cnt=1"},
        {logline::badBlockNumber('3'), "Rx bad NrPcf, nr=3"},
        {logline::onlinePoll(2, "x"), "ONLINE ?2  x"},
        {logline::onlineOk(0), "ONLINE OK 0"},
        {logline::servicePoll(1), "ON LINE ? 1"},
        {logline::serviceUpdate(3, " x ."), "Update Str 3: x ."},
        {logline::fileListCount(7), "File List count: 7"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.line, QString::fromUtf8(c.expected));
}

TEST(DeveloperLogLines, LogKeepsTheNewestLinesWithinItsLimit) {
    DeveloperLog log;
    // Five lines more than the limit go in, numbered from 0, so 0 to 4 must have been dropped from
    // the front and "5" is now the oldest.
    for (int i = 0; i < DeveloperLog::kMaxLines + 5; ++i) log.addLine(QString::number(i));
    EXPECT_EQ(log.lines().size(), DeveloperLog::kMaxLines);
    EXPECT_EQ(log.lines().first(), QStringLiteral("5"));
}

// Troubles lists, captions, the clock dialog's texts and the LCD keypad's
// input display settings.

#include <gtest/gtest.h>

#include <vector>

#include "online/input_display.h"
#include "online/online_texts.h"

namespace varnika::test {
namespace {

TEST(OnlineTexts, Zp10AndZp6TroubleLines) {
    EXPECT_TRUE(zp10Troubles(0, 5).none);
    // Bits 0 and 12 are set, and the lines come in rising bit order.
    const TroubleList t = zp10Troubles(0x1001, 5);
    EXPECT_FALSE(t.none);
    EXPECT_EQ(t.lines, (QStringList{QStringLiteral("Nienaładowany akumulator"),
                                    QStringLiteral("Tel. - brak napięcia na linii.")}));
    // Bits 8..11 have no line; bit 3, 13 and 15 depend on the kind.
    EXPECT_EQ(zp10Troubles(0x0F00, 5).lines, QStringList{});
    // 0xA008 sets bits 3, 13 and 15, the three whose text changes with the kind. Kind 98 below
    // gives other lines for the same bits.
    EXPECT_EQ(zp10Troubles(0xA008, 4).lines,
              (QStringList{QStringLiteral("Awaria drukarki"),
                           QStringLiteral("Tel. - sygnał przerywany po podniesieniu słuchawki."),
                           QStringLiteral("Awaria wyjścia 4")}));
    EXPECT_EQ(zp10Troubles(0xA008, 98).lines,
              (QStringList{QStringLiteral("Problemy z monitorowaniem "),
                           QStringLiteral("Tel. - sygnał przer./problem z monitoringiem(dla ZP10v4.8)"),
                           QStringLiteral("Błąd pamięci RAM")}));
    // Bit 0 is the leftmost mark, so 0x8001 marks the first and the last of sixteen.
    EXPECT_EQ(troubleBitsLine(0x8001), QStringLiteral(" x . . . . . . . . . . . . . . x"));
}

TEST(OnlineTexts, Zp5CurrentTroublesThenMemoryNotRepeated) {
    // The memory holds bits 0 and 1, but bit 0 is a current trouble already, so just bit 1 gets a
    // memory line.
    const TroubleList t = zp5Troubles(0x0001, 0x0003);
    EXPECT_EQ(t.lines, (QStringList{QStringLiteral("Awaria zasilania AC"),
                                    QStringLiteral("Pamięć awarii: Nienaładowany akumulator")}));
    EXPECT_TRUE(zp5Troubles(0, 0).none);
}

TEST(OnlineTexts, CaptionsAndMarks) {
    OnlineStatus s;
    s.clockHours = 0x09;
    s.clockMinutes = 0x07;
    // Partition index 1 is shown as 2, and the BCD clock bytes print as they stand.
    EXPECT_EQ(zp10Caption(1, QStringLiteral("Biuro"), s), QStringLiteral("Strefa: 2 Biuro  09:07"));
    EXPECT_EQ(zp6Caption(QStringLiteral("dom.c62"), s), QStringLiteral("dom  09:07"));
    Zp5OnlineStatus z;
    EXPECT_EQ(zp5Caption(z, 0), QStringLiteral("  ?\?/?\?  ?\?:?\?:?\?"));
    z.day = 0x15;
    z.month = 0x03;
    z.secondsOfDay = 9 * 3600 + 7 * 60 + 5;
    // The panel time was taken at PC second 100, so asking at 102 adds two seconds: 09:07:05
    // becomes 09:07:07.
    z.setAtPcSecond = 100;
    EXPECT_EQ(zp5Caption(z, 102), QStringLiteral("  03/15  09:07:07"));
    EXPECT_EQ(bitMarks(0x81), QStringLiteral(" x . . . . . . x"));
    // High bit first: bit 6 is the second mark, and the spaces follow the marks instead of leading
    // them.
    EXPECT_EQ(bitMarksHighFirst(0x40), QStringLiteral(". x . . . . . . "));
}

TEST(OnlineTexts, ClockDialogBuildsTheSettingFromItsTexts) {
    const QDateTime at(QDate(2006, 3, 15), QTime(9, 7, 30));
    EXPECT_EQ(clockTimeText(at), QStringLiteral("09:07"));
    EXPECT_EQ(clockDateText(at), QStringLiteral("2006.03.15"));
    OnlineState st;
    ASSERT_TRUE(setClockFromTexts(st, clockTimeText(at), clockDateText(at)));
    EXPECT_TRUE(st.clock.pending);
    // Hour, minute, day, month and the two halves of the year in BCD, six bytes written twice.
    EXPECT_EQ(st.clock.bytes,
              (std::array<std::uint8_t, 12>{0x09, 0x07, 0x15, 0x03, 0x20, 0x06, 0x09, 0x07, 0x15, 0x03, 0x20, 0x06}));
    OnlineState bad;
    // The date is the valid one from above, so the time without leading zeros is what gets
    // refused, and no setting is left pending.
    EXPECT_FALSE(setClockFromTexts(bad, QStringLiteral("9:7"), QStringLiteral("2006.03.15")));
    EXPECT_FALSE(bad.clock.pending);
}

TEST(InputDisplayPage, MasksSymbolsAndLimitsLiveInThePage) {
    std::vector<std::uint8_t> page(2048, 0);
    // Works on the caller's vector: toggles show up in `page`, and bytes written to `page` change
    // what `d` reports.
    InputDisplay d(page);
    EXPECT_FALSE(d.limitMode());
    EXPECT_EQ(d.helpContext(), 1022);
    d.toggleZone(1, 1);
    d.toggleZone(16, 2);
    EXPECT_TRUE(d.zoneShown(1, 1));
    EXPECT_EQ(d.cell(16, 2), QStringLiteral(" X"));
    EXPECT_EQ(d.cell(16, 1), QString());
    // Each display has two mask bytes, 218 and 219 for the first, 220 and 221 for the second. Zone
    // 1 is bit 0 of the first byte; zone 16 is bit 7 of the second.
    EXPECT_EQ(page[218], 0x01);
    EXPECT_EQ(page[221], 0x80);
    d.toggleZone(1, 1);
    EXPECT_FALSE(d.zoneShown(1, 1));
    d.toggleZone(17, 1);  // out of range: nothing
    EXPECT_EQ(page[218] | page[219], 0);

    d.setSymbol(2, QChar('N'));
    EXPECT_EQ(d.symbol(2), QChar('N'));
    EXPECT_EQ(d.setLimit(3, 15), 12);  // typing 15 stores 12
    EXPECT_EQ(d.limit(3), 12);
    EXPECT_EQ(d.setLimit(1, 5), 5);
    // Bit 0x02 of this byte switches to limit mode, and the help context follows it from 1022 to
    // 1024.
    page[216] = 0x02;
    EXPECT_TRUE(d.limitMode());
    EXPECT_EQ(d.helpContext(), 1024);
    // The zone number is padded to two places, so that one-digit and two-digit rows line up.
    EXPECT_EQ(InputDisplay::zoneRowLabel(3, QStringLiteral("Okno")), QStringLiteral(" 3: Okno"));
    EXPECT_EQ(InputDisplay::zoneRowLabel(12, QStringLiteral("Drzwi")), QStringLiteral("12: Drzwi"));
    EXPECT_EQ(InputDisplay::symbolRowLabels().size(), 6);
}

}  // namespace
}  // namespace varnika::test

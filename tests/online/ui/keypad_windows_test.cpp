#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include "online/led_patterns.h"
#include "paneldata/field_access.h"
#include "online/ui/form_keypad.h"
#include "online/ui/form_keypad5.h"
#include "online/ui/form_keypad6.h"
#include "input_events.h"
#include "online_rig.h"

namespace varnika::ui {
namespace {

using namespace keypadcolour;
using test::OnlineRig;
using namespace test;

template <typename T>
T* child(QWidget& w, const char* name) {
    auto* c = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Ticks the phase until its bit is `bit`.
void tickTo(KeypadWindow& w, std::uint8_t bit) {
    for (int i = 0; i < 8 && w.face()->phaseBit() != bit; ++i) w.tickLeds();
}

TEST(TFormKeypad, CableReplyPaintsTheLedsOfTheSelectedPartition) {
    OnlineRig rig(4);
    TFormKeypad& w = *rig.windows->zp10Keypad();
    w.show();
    OnlineStatus& s = rig.state().status;
    s.zones[12] = 0x08;        // zone 13 blocked: first half of each second
    s.zones[13] = 0x80;        // zone 14 violated: steady
    s.zones[14] = 0x40;        // zone 15 tamper
    s.partitions[1] = 0x80;    // B exit time: second half
    s.partitions[2] = 0x40;    // C armed: steady
    s.flags[4][0] = 0x40 | 0x10 | 0x03;  // A: AWARIA, ALARM, zone LEDs 1 and 2
    s.flags[5][0] = 0x01;      // zone LED 5
    s.flags[1][0] = 0x80;      // SERVICE
    s.clockHours = 0x14;
    s.clockMinutes = 0x05;
    rig.state().notifyRefresh(OnlineRefresh::Cable);

    const struct {
        const char* led;
        std::uint8_t pattern;
    } cases[] = {{"1", 255}, {"2", 255}, {"3", 0},  {"5", 255}, {"6", 0},    {"13", 240}, {"14", 255},
                 {"15", 63}, {"A", 0},   {"B", 15}, {"C", 255}, {"D", 0},    {"AWARIA", 255}, {"ALARM", 255}};
    for (const auto& c : cases) EXPECT_EQ(w.face()->pattern(QString::fromLatin1(c.led)), c.pattern) << c.led;
    EXPECT_TRUE(w.face()->labelVisible("SERVICE"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Strefa: 1   14:05"));

    // The refresh paints everything with a pattern lit once.
    EXPECT_TRUE(w.face()->lit("B"));
    EXPECT_TRUE(w.face()->lit("13"));
    // Zone 13 (240) and partition B (15) then blink in opposite halves.
    tickTo(w, 64);
    EXPECT_TRUE(w.face()->lit("13"));
    EXPECT_FALSE(w.face()->lit("B"));
    EXPECT_EQ(w.face()->shownColour("13"), kRed);
    EXPECT_EQ(w.face()->shownColour("B"), kLedOff);
    tickTo(w, 4);
    EXPECT_FALSE(w.face()->lit("13"));
    EXPECT_TRUE(w.face()->lit("B"));
    EXPECT_EQ(w.face()->shownColour("B"), kLime);
    EXPECT_EQ(w.face()->shownColour("AWARIA"), kYellow);

    // The painted LED: lit and unlit differ on the picture.
    const QPointF centre = [&] {
        for (const auto& l : w.face()->ledList())
            if (l.name == "13") return l.rect.center();
        return QPointF();
    }();
    const QColor unlit = w.face()->grab().toImage().pixelColor(centre.toPoint());
    tickTo(w, 128);
    const QColor litColour = w.face()->grab().toImage().pixelColor(centre.toPoint());
    EXPECT_NE(unlit, litColour);
    EXPECT_GT(litColour.red(), 200);
}

TEST(TFormKeypad, ServiceReplyUsesTheServiceFlags) {
    OnlineRig rig(4);
    TFormKeypad& w = *rig.windows->zp10Keypad();
    w.show();
    w.selectPartition(1);
    OnlineStatus& s = rig.state().status;
    s.flags[0][1] = 0x80 | 0x01 | 0x40;  // B: flags valid, zone LED 1 blinking, AWARIA blinking
    s.flags[1][1] = 0x01 | 0x02;          // zone LEDs 1 and 2
    s.flags[3][1] = 0x01;                 // zone LED 5
    s.partitions[0] = 0x20;               // A entry time: 51 over a connection
    rig.state().notifyRefresh(OnlineRefresh::Service);
    EXPECT_EQ(w.face()->pattern("1"), 15);
    EXPECT_EQ(w.face()->pattern("2"), 255);
    EXPECT_EQ(w.face()->pattern("5"), 255);
    EXPECT_EQ(w.face()->pattern("A"), 51);
    EXPECT_EQ(w.face()->pattern("AWARIA"), 51);
    EXPECT_FALSE(w.face()->labelVisible("SERVICE"));
}

TEST(TFormKeypad, TypedKeysQueueInOrderAndLettersSelectPartitions) {
    OnlineRig rig(4);
    TFormKeypad& w = *rig.windows->zp10Keypad();
    w.show();
    keyClicks(&w, "12*");
    keyClick(&w, Qt::Key_Return);
    keyClick(&w, Qt::Key_Delete);
    keyClicks(&w, "#");
    EXPECT_EQ(rig.state().keys[0].codes(), (std::vector<std::uint8_t>{1, 2, 11, 10, 11, 10}));

    keyClicks(&w, "b");
    EXPECT_EQ(rig.state().selectedPartition, 1);
    EXPECT_TRUE(child<QToolButton>(w, "SpeedButtonB")->isChecked());
    EXPECT_TRUE(w.windowTitle().startsWith("Strefa: 2"));
    EXPECT_TRUE(rig.state().keys[1].empty());
    keyClicks(&w, "9D");
    EXPECT_EQ(rig.state().keys[1].codes(), (std::vector<std::uint8_t>{9}));
    EXPECT_EQ(rig.state().selectedPartition, 3);
    EXPECT_EQ(rig.state().keys[0].size(), 6);

    // The mouse on a key shape: silver while pressed, queued.
    child<QToolButton>(w, "SpeedButtonA")->click();
    const QPoint five = w.face()->keyRect(5).center().toPoint();
    mousePress(w.face(), five);
    EXPECT_GE(w.face()->pressedKey(), 0);
    mouseRelease(w.face(), five);
    EXPECT_EQ(w.face()->pressedKey(), -1);
    EXPECT_EQ(rig.state().keys[0].codes().back(), 5);

    // Never more than ten; the edit shows one asterisk per code.
    keyClicks(&w, "123456");
    EXPECT_EQ(rig.state().keys[0].size(), 10);
    w.tickLeds();
    EXPECT_EQ(child<QLineEdit>(w, "MaskEdit1")->text(), QStringLiteral("**********"));
}

TEST(TFormKeypad, DetailViewFollowsFreshnessAndStates) {
    OnlineRig rig(4);
    setFieldByte(rig.data.image, fields::typ_wejscia, 0, 0x01);  // zone 1 used, zone 2 not
    setFieldWord(rig.data.image, fields::we_strefy0, 0, 0x0001);  // partition A has zone 1
    setFieldByte(rig.data.image, fields::opcje_wy4, 0, 0x80);     // output 4: inverted polarity
    TFormKeypad& w = *rig.windows->zp10Keypad();
    w.show();
    OnlineStatus& s = rig.state().status;
    s.zones[0] = 0x80 | 0x08;  // violated, blocked
    s.zones[1] = 0x80;         // an unused zone shows nothing
    s.partitions[0] = 0x40;
    s.outputs[0] = 0x10;       // output 1 on
    s.outputs[1] = 0x04;       // output 2 overloaded
    s.outputs[3] = 0x10;       // output 4 on, inverted by its option: off
    s.outputs[4] = 0x00;       // output 5 of ZP10 V4 reads inverted: on

    // No fresh data: zones and outputs button-face; partitions still shown.
    rig.state().freshness = 0;
    w.tick500();
    auto groups = w.detailView()->groups();
    ASSERT_EQ(groups.size(), 3u);
    for (const auto& row : groups[0].rows)
        for (const QColor& c : row.circles) EXPECT_EQ(c, kButtonFace);
    EXPECT_EQ(groups[0].rows[0].numberFill, kButtonFace);
    EXPECT_EQ(groups[2].rows[0].circles[0], kButtonFace);
    EXPECT_EQ(groups[1].rows[0].circles[0], kGreen);

    rig.state().freshness = 3;
    w.tick500();
    EXPECT_EQ(rig.state().freshness, 2);
    groups = w.detailView()->groups();
    const auto& zone1 = groups[0].rows[0];
    EXPECT_EQ(zone1.numberFill, kAqua);
    EXPECT_EQ(zone1.circles, (std::vector<QColor>{kLime, kButtonFace, kButtonFace, kButtonFace, kBlue}));
    EXPECT_EQ(groups[0].columnColours[0], kLime);
    EXPECT_EQ(groups[0].columnColours[1], kBlack);
    const auto& zone2 = groups[0].rows[1];
    EXPECT_EQ(zone2.numberText, kGrey);
    EXPECT_EQ(zone2.outline, kGrey);
    EXPECT_EQ(zone2.circles[0], kButtonFace);
    EXPECT_TRUE(groups[1].rows[0].bold);
    EXPECT_FALSE(groups[1].rows[1].bold);
    EXPECT_EQ(groups[1].rows[1].numberText, kGrey);
    EXPECT_EQ(groups[2].rows[0].text, QStringLiteral("włączone"));
    EXPECT_EQ(groups[2].rows[0].circles[0], kRed);
    EXPECT_EQ(groups[2].rows[1].text, QStringLiteral("przeciążone"));
    EXPECT_EQ(groups[2].rows[1].textFill, kYellow);
    EXPECT_EQ(groups[2].rows[2].text, QStringLiteral("wyłączone"));
    EXPECT_EQ(groups[2].rows[3].text, QStringLiteral("wyłączone"));
    EXPECT_EQ(groups[2].rows[4].text, QStringLiteral("włączone"));

    // The diagnostic grid: row number in hexadecimal, bit 0 first.
    EXPECT_EQ(w.diagnosticGrid()->item(0, 0)->text(), QStringLiteral("01"));
    EXPECT_EQ(w.diagnosticGrid()->item(15, 0)->text(), QStringLiteral("10"));
    rig.state().notifyRefresh(OnlineRefresh::Cable);
    EXPECT_EQ(w.diagnosticGrid()->item(0, 1)->text(), QStringLiteral(" . . . x . . . x"));

    // "&Szczegóły" and the double click change the window's size.
    EXPECT_EQ(w.width(), 204);
    child<QPushButton>(w, "BitBtnSzczegoly")->click();
    EXPECT_EQ(w.width(), 711);
    mouseDoubleClick(&w, QPoint(200, 330));
    EXPECT_EQ(w.height(), 580);
}

TEST(TFormkeypad6, LedsAndTheSingleQueue) {
    OnlineRig rig(97);
    TFormkeypad6& w = *rig.windows->zp6Keypad();
    w.show();
    OnlineStatus& s = rig.state().status;
    s.flags[1][0] = 0x01 | 0x20;  // F2: LED 1, TELEFON
    s.flags[3][0] = 0x10;         // F4 bit 4: LED 9 (armed A)
    s.flags[2][0] = 0x20;         // F3 bit 5: LED 10 blinking
    rig.state().notifyRefresh(OnlineRefresh::Zp6);
    EXPECT_EQ(w.face()->pattern("1"), 255);
    EXPECT_EQ(w.face()->pattern("9"), 255);
    EXPECT_EQ(w.face()->pattern("10"), 15);
    EXPECT_EQ(w.face()->pattern("TELEFON"), 255);
    EXPECT_EQ(w.face()->ledList()[8].colour, kLime);   // "9" under "-DOZOR-"
    EXPECT_EQ(w.face()->ledList()[10].colour, kRed);   // "11" under "-ALARM-"

    keyClicks(&w, "3a#");  // letters select nothing here
    EXPECT_EQ(rig.state().zp6Keys.codes(), (std::vector<std::uint8_t>{3, 10}));
    for (int i = 0; i < 12; ++i) w.enterKey(1);
    EXPECT_EQ(rig.state().zp6Keys.size(), 10);

    // Partitions are shown only with fresh data.
    s.partitions[0] = 0x40;
    rig.state().freshness = 0;
    w.tick500();
    EXPECT_EQ(w.detailView()->groups()[1].rows[0].circles[0], kButtonFace);
    EXPECT_EQ(w.detailView()->groups()[0].rows.size(), 8u);
}

TEST(TFormKeypad5, LedsCaptionAndKeysWithBeeps) {
    OnlineRig rig(80);
    TFormKeypad5& w = *rig.windows->zp5Keypad();
    w.setClock([] { return qint64{1000}; });
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("  ?\?/?\?  ?\?:?\?:?\?"));
    Zp5OnlineStatus& z = rig.state().zp5;
    z.systemFlags = 0x08 | 0x01;  // armed, SERVICE
    z.zones[0] = 0x20;            // zone 1 alarm: steady
    z.tamperMemory = 0x04;        // zone 3
    z.troubles = 0x0001;
    z.day = 0x15;
    z.month = 0x03;
    z.secondsOfDay = 9 * 3600 + 7 * 60 + 5;
    z.setAtPcSecond = 990;
    rig.state().notifyZp5Reply('A');
    EXPECT_EQ(w.face()->pattern("DOZOR"), 255);
    EXPECT_EQ(w.face()->pattern("1"), 255);
    EXPECT_EQ(w.face()->pattern("3"), 48);
    EXPECT_EQ(w.face()->pattern("AWARIA"), 240);
    EXPECT_EQ(w.face()->pattern("PROGRAM"), 255);
    EXPECT_TRUE(w.face()->labelVisible("SERVICE"));
    rig.state().freshness = 2;
    w.tick500();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("  03/15  09:07:15"));
    EXPECT_EQ(w.face()->pattern("ZASILANIE"), 0);  // troubles bit 0

    // A mouse key translates with beeps: a digit clicks, nine digits and a tenth overflow.
    const QPoint one = w.face()->keyRect(1).center().toPoint();
    mouseClick(w.face(), one);
    EXPECT_EQ(rig.state().zp5Keys.codes(), (std::vector<std::uint8_t>{1}));
    ASSERT_FALSE(rig.beeper->played.empty());
    EXPECT_EQ(rig.beeper->played.back(), beep::kKeyClick);
    // Typed keys only queue.
    const auto beeps = rig.beeper->played.size();
    keyClicks(&w, "2*");
    EXPECT_EQ(rig.state().zp5Keys.codes(), (std::vector<std::uint8_t>{1, 2, 11}));
    EXPECT_EQ(rig.beeper->played.size(), beeps);

    // Selection mode: the zone LEDs show the mask.
    rig.windows->zp5Poller().keys().keyMode = 2;
    rig.windows->zp5Poller().keys().selectionMask = 0x12;
    w.tickLeds();
    EXPECT_EQ(w.face()->pattern("1"), 0);
    EXPECT_EQ(w.face()->pattern("2"), 255);
    EXPECT_EQ(w.face()->pattern("5"), 255);
}

TEST(Beeper, SamplesFollowThePatternBits) {
    const int rate = 8000;
    const int step = rate * beep::kStepMs / 1000;
    const QByteArray click = beepSamples(beep::kKeyClick, rate);
    EXPECT_EQ(click.size(), 2 * step * 2);
    // 0xFCFC00: six tone steps, two silent, six tone steps.
    const QByteArray error = beepSamples(beep::kError, rate);
    ASSERT_EQ(error.size(), 14 * step * 2);
    auto sample = [&](int i) {
        return static_cast<std::int16_t>(static_cast<std::uint8_t>(error[2 * i]) | (error[2 * i + 1] << 8));
    };
    int loudFirst = 0, loudGap = 0;
    for (int i = 0; i < step; ++i) {
        loudFirst = std::max(loudFirst, std::abs(int{sample(i)}));
        loudGap = std::max(loudGap, std::abs(int{sample(6 * step + i)}));
    }
    EXPECT_GT(loudFirst, 10000);
    EXPECT_EQ(loudGap, 0);
    EXPECT_TRUE(beepSamples(0, rate).isEmpty());
}

}  // namespace
}  // namespace varnika::ui

/*
 * Tests the input, zone, keypad, output and monitoring tabs, mostly through their grids. A test
 * types into a cell or sends a double click, then checks the exact byte or bit and the text the
 * grid shows afterwards. The expected offsets are written as sums where they show how a zone, page
 * or row is addressed. Signals that Qt sends for user actions alone are emitted by hand.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include "dn_fixture.h"
#include "editors/ui/dn_info_tab.h"
#include "editors/ui/dn_monitoring_tab.h"
#include "editors/ui/radio_group.h"
#include "paneldata/data_record.h"
#include "base/codepage.h"

namespace varnika {
namespace {

using test::DnFixture;

TEST(FormDnInputsTest, SensitivityAndTypesAreClampedAndColoured) {
    DnFixture f;
    f.data.image[96] = 6;
    f.data.extension[1174] = 'D';  // name of input 1 on keypad page 0
    f.settle();
    f.form->showTab(ui::TFormDn::Wejscia);
    auto* g = f.grid("SG_we");
    EXPECT_EQ(DnFixture::cell(g, 0, 0), "1: D");
    // One step is 16 ms, so 6 shows as 96 ms. Typing 100 below gives 100 / 16 = 6 after rounding
    // down, and the cell is rewritten as 96 ms.
    EXPECT_EQ(DnFixture::cell(g, 0, 5), "96 ms");

    DnFixture::type(g, 1, 5, QStringLiteral("100"));
    EXPECT_EQ(f.at(97), 6);
    EXPECT_EQ(DnFixture::cell(g, 1, 5), "96 ms");
    EXPECT_TRUE(DnFixture::red(g, 1, 5));
    DnFixture::type(g, 1, 5, QStringLiteral("5"));  // below 16: stored as 1
    EXPECT_EQ(f.at(97), 1);
    DnFixture::type(g, 1, 5, QStringLiteral("abc"));  // not a number: 0, limited to 16 ms
    EXPECT_EQ(f.at(97), 1);
    DnFixture::type(g, 1, 5, QStringLiteral("0"));
    // Typing cannot bring back the reference value 0, because small entries are raised to one
    // step. The byte is therefore set directly, and Reload() is needed to recolour the cell.
    f.data.image[97] = 0;  // back to the reference value
    f.form->Reload();
    EXPECT_FALSE(DnFixture::red(g, 1, 5));

    DnFixture::type(g, 2, 6, QStringLiteral("9"));
    // The 9 is held to the highest type, 5. In the next column "25" likewise ends as 0x20, and the
    // cell shows the entry really stored.
    EXPECT_EQ(f.at(114), 5);
    EXPECT_EQ(DnFixture::cell(g, 2, 6), "5: 2EOL/NO");
    DnFixture::type(g, 2, 7, QStringLiteral("25"));
    EXPECT_EQ(f.at(130), 0x20);
    EXPECT_EQ(DnFixture::cell(g, 2, 7), QString::fromUtf8("20: Wejścia/Wyjścia finalna"));
    DnFixture::type(g, 2, 8, QStringLiteral("30"));
    EXPECT_EQ(f.at(178), 0x30);
}

TEST(FormDnInputsTest, BitCellsToggleByDoubleClickAndSpace) {
    DnFixture f;
    f.settle();
    f.form->showTab(ui::TFormDn::Wejscia);
    auto* g = f.grid("SG_we");
    emit g->cellDoubleClicked(9, 2);  // input 10 in zone B
    // Inputs 1 to 8 fill the byte before this one, so input 10 is bit 1 here, or 0x02.
    EXPECT_EQ(f.at(27), 0x02);
    EXPECT_EQ(DnFixture::cell(g, 9, 2), " X");
    EXPECT_TRUE(DnFixture::red(g, 9, 2));
    g->setCurrentCell(3, 11);  // input 4, option "P" (bit 7)
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    // Sent straight to the grid and handled before the call returns, so the window needs no
    // keyboard focus. Space must toggle the current cell as a double click does.
    QApplication::sendEvent(g, &space);
    EXPECT_EQ(f.at(195), 0x80);
    emit g->cellDoubleClicked(9, 2);
    EXPECT_EQ(f.at(27), 0);
    EXPECT_FALSE(DnFixture::red(g, 9, 2));
}

TEST(FormDnZonesTest, ZoneRowsAddressTheirFields) {
    DnFixture f;
    f.settle();
    f.form->showTab(ui::TFormDn::Strefy);
    auto* g = f.grid("SG_Str");
    // Zone C, "Blok. przy braku wyjścia:" (row 10), input 9.
    EXPECT_EQ(DnFixture::cell(g, 10, 0), QString::fromUtf8("Blok. przy braku wyjścia:"));
    emit g->cellDoubleClicked(10, 9);
    // Zone C's mask takes two bytes: input 9 is bit 0 of the second and input 1 bit 0 of the
    // first.
    EXPECT_EQ(f.at(624 + 84 + 1), 0x01);
    emit g->cellDoubleClicked(10, 1);
    EXPECT_EQ(f.at(624 + 84), 0x01);
    // Zone B, "Wyświetlane w manip. LED:" (row 7), input 16.
    emit g->cellDoubleClicked(7, 16);
    // The sum is the row's base 32, plus 2 for zone B, plus 1 for inputs 9 to 16. Input 16 is the
    // top bit.
    EXPECT_EQ(f.at(32 + 2 + 1), 0x80);
    auto* so = f.grid("SG_SO");
    emit so->cellDoubleClicked(15, 4);  // zone D, last option
    // Zone D is the fourth, so it lies 3 * 2 = 6 bytes on. The last of 16 options is bit 7 of its
    // second byte.
    EXPECT_EQ(f.at(48 + 6 + 1), 0x80);
}

TEST(FormDnLcdTest, NamesGoToTheSelectedKeypadPage) {
    DnFixture f;
    f.settle();
    f.form->showTab(ui::TFormDn::ManipulatoryLcd);
    auto* users = f.grid("SG_US2");
    DnFixture::type(users, 0, 0, QString::fromUtf8("Łukasz"));
    // The first row of this grid is user 14, the entry 13 * 16 bytes after the first name, at
    // offset 470.
    const int entry14 = 262 + 13 * 16;
    EXPECT_EQ(toPanelText(QString::fromUtf8("Łukasz")), QByteArray(reinterpret_cast<const char*>(&f.data.extension[entry14]), 6));
    EXPECT_EQ(f.data.extension[entry14 + 6], ' ');
    EXPECT_EQ(DnFixture::cell(users, 0, 0), QString::fromUtf8("Łukasz          "));

    // The pages lie 2048 bytes apart. The name typed before went to page 0, so the same row is
    // empty here, and the next edit must land at 4096 + 1174 + 240 = 5510.
    f.find<QTabBar>("TC_LCD")->setCurrentIndex(2);
    EXPECT_EQ(DnFixture::cell(users, 0, 0), "");
    auto* inputs = f.grid("SG_LCDwe");
    DnFixture::type(inputs, 15, 0, QStringLiteral("Garaz"));
    EXPECT_EQ(f.data.extension[2 * 2048 + 1174 + 15 * 16], 'G');

    auto* state = f.find<ui::RadioGroup>("RG1");
    state->button(3)->click();
    EXPECT_EQ(f.data.extension[2 * 2048 + 216] & 3, 3);
    EXPECT_TRUE(f.find<QPushButton>("BB_wyswWe")->isEnabled());
    auto* backlight = f.find<ui::RadioGroup>("RG5");
    backlight->button(5)->click();  // "auto 1/2-1"
    // The mask picks bits 5..2. Button 5 puts 13 there, which is 0x34 in place, so the buttons map
    // to codes and not to their index.
    EXPECT_EQ(f.data.extension[2 * 2048 + 217] & 0x3C, 0x34);
}

TEST(FormDnLcdTest, TransferButtonsFollowTheLinkAndOnlyRequest) {
    DnFixture f;
    f.data.extension[1] = '3';
    f.data.extension[2] = '1';
    f.data.extension[3] = '0';
    f.settle();
    f.form->showTab(ui::TFormDn::ManipulatoryLcd);
    EXPECT_EQ(f.find<QLabel>("L_LCDver")->text(), "LCD v.3.10");
    EXPECT_EQ(f.find<QCheckBox>("CB6")->text(), QString::fromUtf8("stałe podświetlenie"));
    std::vector<int> reads;
    // The form just announces the wish to read. The signal carries the keypad number counted from
    // 1, so the tab at index 1 gives 2.
    QObject::connect(f.form.get(), &ui::TFormDn::lcdReadRequested, [&](int keypad) { reads.push_back(keypad); });
    auto* read = f.find<QPushButton>("BB_LCDodczyt");
    auto* stop = f.find<QPushButton>("BB_LCDstop");
    EXPECT_TRUE(read->isEnabled());
    EXPECT_FALSE(stop->isEnabled());
    f.find<QTabBar>("TC_LCD")->setCurrentIndex(1);
    read->click();
    ASSERT_EQ(reads.size(), 1);
    EXPECT_EQ(reads[0], 2);
    // In this link state the transfer buttons are off and stop is on. The form takes it up when
    // refreshHostState() asks the host.
    f.host.link = 6;
    f.form->refreshHostState();
    EXPECT_FALSE(read->isEnabled());
    EXPECT_FALSE(f.find<QPushButton>("BB_LCDzapis")->isEnabled());
    EXPECT_TRUE(stop->isEnabled());
}

TEST(FormDnOutputsTest, FunctionTimeAndTrigger) {
    DnFixture f;
    // An output takes five bytes, so output 2 starts at 65. In its trigger byte 0x05 has bits 0
    // and 2 set, which are inputs 1 and 3.
    f.data.image[60 + 5 + 1] = 0x05;  // output 2 triggered by inputs 1 and 3
    f.settle();
    f.form->showTab(ui::TFormDn::Wyjscia);
    auto* g = f.grid("SG_wy");
    EXPECT_EQ(DnFixture::cell(g, 1, 7), QString::fromUtf8("Wejścia: 1,3"));
    EXPECT_EQ(DnFixture::cell(g, 0, 7), "Wszystko");
    DnFixture::type(g, 0, 1, QStringLiteral("45"));
    // 45 is not an accepted function, so the byte keeps its 0. 38 is accepted and stored as 0x38.
    EXPECT_EQ(f.at(60), 0);
    DnFixture::type(g, 0, 1, QStringLiteral("38"));
    EXPECT_EQ(f.at(60), 0x38);
    EXPECT_EQ(DnFixture::cell(g, 0, 1), QString::fromUtf8("38: Awaria wejścia"));
    DnFixture::type(g, 0, 2, QStringLiteral("200"));
    // The time is held to 99 and stored as two decimal digits, 0x99, which is 153.
    EXPECT_EQ(f.at(63), 153);
    emit g->cellDoubleClicked(0, 5);  // "min."
    EXPECT_EQ(f.at(64), 0x20);
    EXPECT_EQ(DnFixture::cell(g, 0, 2), QString::fromUtf8("99 min."));

    // The trigger controls below the grid act on the current row, so the output must be selected
    // before they are used.
    g->setCurrentCell(0, 1);
    auto* trigger = f.find<ui::RadioGroup>("RG_wyzw");
    trigger->button(1)->click();  // "Strefy"
    auto* zones = f.grid("SG_wyStr");
    EXPECT_FALSE(zones->isHidden());
    emit zones->cellDoubleClicked(0, 2);
    // Zone C is bit 2, added to the minutes flag 0x20 in the same byte. Going back to "Wszystko"
    // clears the zone bits and must leave that flag alone.
    EXPECT_EQ(f.at(64), 0x24);
    EXPECT_EQ(DnFixture::cell(g, 0, 7), "Strefy: C");
    trigger->button(0)->click();  // "Wszystko"
    EXPECT_EQ(f.at(64), 0x20);

    g->setCurrentCell(1, 1);
    EXPECT_EQ(trigger->itemIndex(), 2);
    auto* inputs = f.grid("SG_wyWe");
    EXPECT_EQ(DnFixture::cell(inputs, 0, 2), " X");
}

TEST(FormDnMonitoringTest, StationsIdentifiersAndCodes) {
    DnFixture f;
    f.data.image[272] = 0x21;  // station 1 line identifier "1203"
    f.data.image[273] = 0x30;
    f.data.image[320] = 0x10;  // alarm code of input 1
    f.settle();
    f.form->showTab(ui::TFormDn::Monitoring);
    auto* ids = f.grid("SG_ID");
    // The digits are stored low half first as 1, 2, 0, 3. With the starting format the zero is
    // left out of the display, though it stays in the bytes.
    EXPECT_EQ(DnFixture::cell(ids, 0, 1), "123");
    auto* format = f.find<QComboBox>("CBx_formatS1");
    ASSERT_EQ(format->count(), 17);
    format->setCurrentIndex(16);
    emit format->activated(16);
    // The last entry, index 16, stores 141, so the list position and the format code are different
    // things.
    EXPECT_EQ(f.at(225), 141);
    EXPECT_EQ(DnFixture::cell(ids, 0, 1), "1203");  // Telim shows every digit
    EXPECT_TRUE(ui::isMarkedChanged(format));

    auto* pages = f.find<QTabWidget>("PC_Mon");
    pages->setCurrentIndex(1);
    auto* codes = f.grid("SG_KodyWE");
    EXPECT_EQ(DnFixture::cell(codes, 0, 3), "0-1");  // Contact ID display (Telim)
    DnFixture::type(codes, 0, 4, QStringLiteral("3-4"));
    // The first digit goes to the low half, so "3-4" is 0x43. A single digit counts as the second
    // one, which is why "5" gives 0x50 below.
    EXPECT_EQ(f.at(321), 0x43);
    DnFixture::type(codes, 7, 3, QStringLiteral("5"));
    EXPECT_EQ(f.at(784), 0x50);
    emit codes->cellDoubleClicked(2, 2);  // trouble, station 2
    EXPECT_EQ(f.at(91), 0x04);

    format->setCurrentIndex(0);
    emit format->activated(0);
    // Changing the format redraws the codes without altering them: the byte is still 0x10, now
    // with a blank in place of its zero.
    EXPECT_EQ(DnFixture::cell(codes, 0, 3), " 1");  // pulse display

    pages->setCurrentIndex(2);
    auto* zoneCodes = f.grid("SG_KodySTR");
    DnFixture::type(zoneCodes, 16, 4, QStringLiteral("12"));  // _wewy_us, zone B
    EXPECT_EQ(f.at(297), 0x21);
}

}  // namespace
}  // namespace varnika

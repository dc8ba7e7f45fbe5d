/*
 * Tests the windows around the on-line keypad: the troubles list, the clock dialog and the exit
 * window. No panel answers here; the tests play its part by writing into the rig's shared
 * OnlineState and calling notifyTroubles(), which makes the troubles window redraw from those
 * fields, so they must be set first. In the other direction, a click is judged by the pending
 * request it leaves in that state or by the bytes written to the in-memory line.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "online/ui/form_awarie.h"
#include "online/ui/form_keypad.h"
#include "online/ui/form_onln_off.h"
#include "online/ui/form_zegar.h"
#include "online_rig.h"

namespace varnika::ui {
namespace {

using namespace keypadcolour;
using test::OnlineRig;

template <typename T>
T* child(QWidget& w, const char* name) {
    // findChild looks through the whole child tree by type and object name. Printing the name
    // makes a renamed widget easy to spot in the failure text.
    auto* c = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

TEST(TFormAwarie, AsksWaitsAndListsTheReply) {
    OnlineRig rig(4);
    TFormKeypad& keypad = *rig.windows->zp10Keypad();
    keypad.show();
    child<QPushButton>(keypad, "BitBtnAwarie")->click();
    TFormAwarie& t = *rig.windows->troublesWindow();
    ASSERT_TRUE(t.isVisible());
    EXPECT_EQ(t.windowTitle(), QStringLiteral("Awarie"));
    EXPECT_EQ(t.memo()->toPlainText(), QStringLiteral("Czekam na dane z centrali..."));
    EXPECT_EQ(t.textColour(), kBlack);
    EXPECT_TRUE(rig.state().troublesRequest.pending);

    // Bits 0 and 12 are set, and the memo gets one line for each, lowest bit first.
    rig.state().troubles = 0x1001;
    rig.state().notifyTroubles();
    EXPECT_EQ(t.memo()->toPlainText(), QStringLiteral("Nienaładowany akumulator\nTel. - brak napięcia na linii."));
    EXPECT_EQ(t.textColour(), kRed);
    EXPECT_FALSE(child<QLabel>(t, "LabelBits")->isVisible());  // without "/serw"

    rig.state().troubles = 0;
    rig.state().notifyTroubles();
    EXPECT_EQ(t.memo()->toPlainText(), QStringLiteral("Nie zgłoszono awarii."));
    EXPECT_EQ(t.textColour(), kGreen);

    // The keypad's 500 ms timer asks again when the refresh counter runs out.
    rig.state().troublesRequest.pending = false;
    // With the counter at 1, a single tick runs it out. The pending flag was cleared by hand
    // above, so finding it set again proves that the tick made a new request.
    rig.state().troublesRequest.refreshCounter = 1;
    keypad.tick500();
    EXPECT_TRUE(rig.state().troublesRequest.pending);

    // Closing the keypad closes the troubles window and drops the request.
    keypad.close();
    EXPECT_FALSE(t.isVisible());
    EXPECT_FALSE(rig.state().troublesRequest.pending);
    // On the cable the exit window asks about download mode.
    ASSERT_NE(rig.windows->exitWindow(), nullptr);
    EXPECT_TRUE(rig.windows->exitWindow()->isVisible());
    child<QPushButton>(*rig.windows->exitWindow(), "BitBtn3")->click();
    EXPECT_FALSE(rig.windows->exitWindow()->isVisible());
}

TEST(TFormAwarie, Zp5MemoryCountsFromSubVersion8WithTroublesPresent) {
    OnlineRig rig(80);
    TFormAwarie& t = *rig.windows->troublesWindow();
    Zp5OnlineStatus& z = rig.state().zp5;
    z.troubles = 0x0001;
    z.troubleMemory = 0x0003;
    z.troublesPresent = true;
    t.setKind(80, 8);
    t.setServiceLine(true);
    t.show();
    rig.state().notifyTroubles();
    // The memory 0x0003 holds bits 0 and 1, but bit 0 is also a current trouble, so only bit 1
    // gets a memory line. Texts depend on the kind: bit 0 means AC power here and the battery for
    // kind 4 above.
    EXPECT_EQ(t.memo()->toPlainText(), QStringLiteral("Awaria zasilania AC\nPamięć awarii: Nienaładowany akumulator"));
    // Bit 0 is written first, so 0x0001 puts the x at the left end.
    EXPECT_EQ(child<QLabel>(t, "LabelBits")->text(), QStringLiteral(" x . . . . . . . . . . . . . . ."));
    t.setKind(80, 7);
    rig.state().notifyTroubles();
    EXPECT_EQ(t.memo()->toPlainText(), QStringLiteral("Awaria zasilania AC"));
    z.troubles = 0;
    rig.state().notifyTroubles();
    EXPECT_EQ(t.memo()->toPlainText(), QStringLiteral("Nie zgłoszono awarii."));
}

TEST(TFormZegar, TakSetsThePendingClockFromThePcTime) {
    OnlineRig rig(4);
    TFormZegar& dialog = *rig.windows->clockDialog();
    // A fixed time gives the edits and the clock bytes known values. Its 42 seconds appear in
    // neither.
    dialog.setClock([] { return QDateTime(QDate(2006, 3, 15), QTime(9, 7, 42)); });
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zegar"));
    EXPECT_EQ(child<QLineEdit>(dialog, "EditTime")->text(), QStringLiteral("09:07"));
    EXPECT_EQ(child<QLineEdit>(dialog, "EditDate")->text(), QStringLiteral("2006.03.15"));
    EXPECT_FALSE(rig.state().clock.pending);
    child<QPushButton>(dialog, "BitBtnTak")->click();
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_TRUE(rig.state().clock.pending);
    // Every byte holds two decimal digits as hexadecimal ones: hour, minute, day, month, then the
    // year as 0x20 and 0x06. The six bytes are stored twice.
    const std::array<std::uint8_t, 12> expected{0x09, 0x07, 0x15, 0x03, 0x20, 0x06, 0x09, 0x07, 0x15, 0x03, 0x20, 0x06};
    EXPECT_EQ(rig.state().clock.bytes, expected);
    // The ZP5 text puts minutes before hours and keeps two digits of the year: after "FF" come 07
    // 09 15 03 06, then "A" as padding.
    EXPECT_EQ(rig.state().clock.zp5Command, QByteArray("FF0709150306AAAAAA"));

    // "Nie" leaves the panel's clock alone.
    rig.state().cancelClock();
    dialog.show();
    child<QPushButton>(dialog, "BitBtnNie")->click();
    EXPECT_FALSE(rig.state().clock.pending);
}

// "Pozostaw tryb On-Line": the panel is told to stay on-line and the keypad shows again.
TEST(TFormOnLnOff, KeepOnlineShowsTheKeypadAgain) {
    OnlineRig rig(4);
    rig.link.OpenLink(rig.link.rs232, false);
    TFormKeypad& keypad = *rig.windows->zp10Keypad();
    ASSERT_TRUE(rig.windows->open());
    // The link state is 5 while the keypad is on-line and falls to 0 when it closes.
    EXPECT_EQ(rig.link.linkState(), 5);
    keypad.close();
    EXPECT_EQ(rig.link.linkState(), 0);
    TFormOnLnOff* exit = rig.windows->exitWindow();
    ASSERT_NE(exit, nullptr);
    // Takes away what was written so far, so an "EX.ONLN" found later must come from the button.
    rig.line.takeWritten();
    child<QPushButton>(*exit, "BitBtn2")->click();
    QElapsedTimer t;
    t.start();
    // Waits for both the window and the command, in whichever order they come. After 5000 ms the
    // loop gives up, and the checks below show which one is missing.
    while (!(keypad.isVisible() && rig.line.written().contains("EX.ONLN")) && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(rig.line.written().contains("EX.ONLN"));
    EXPECT_TRUE(keypad.isVisible());
    EXPECT_EQ(rig.link.linkState(), 5);
    keypad.close();
    // The second close uses the same exit window object, and this button leaves the link state at
    // 0.
    child<QPushButton>(*exit, "BitBtn3")->click();
    EXPECT_EQ(rig.link.linkState(), 0);
}

}  // namespace
}  // namespace varnika::ui

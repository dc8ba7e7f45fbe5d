/*
 * Drives the main window and the on-line keypads as a user would, with menu actions, keys, mouse
 * clicks and buttons, against panel substitutes. What a substitute reports comes in over the link
 * into the on-line state and shows on the LEDs, the detail view or the caption; typed keys go the
 * other way and are checked in the substitute's own record. Menu actions are enabled by the idle
 * pass, so the tests call runIdlePass() after changing the kind or the link state. Replies arrive
 * through the event loop and are therefore awaited with waitFor().
 */
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include "editors/ui/form_dn.h"
#include "link/link_state.h"
#include "modem/ui/modem_proc.h"
#include "online/ui/beeper.h"
#include "online/ui/form_keypad.h"
#include "online/ui/form_keypad5.h"
#include "online/ui/form_lcd_we.h"
#include "online/ui/form_onln_off.h"
#include "online/ui/online_windows.h"
#include "paneldata/passwords.h"
#include "shell/session.h"
#include "shell/ui/gui_session.h"
#include "shell/ui/main_window.h"
#include "sim/service_panel.h"
#include "sim/zp10_launch.h"
#include "sim/zp10_panel.h"
#include "input_events.h"
#include "support/wait.h"

using varnika::test::waitFor;

namespace varnika::ui {
namespace {

using namespace keypadcolour;

TEST(OnlineCommand, EnabledForZp10OnTheCableAndForPanelsInAConnection) {
    test::GuiSession gui;
    Session& session = *gui.session;
    TForm1& form = *gui.form;
    form.runIdlePass();
    QApplication::processEvents();
    // Without a connection (state 0) the command is there for the ZP10 kinds 4 and 6 but not for
    // 80, 97 or 244. In state 9 it is there for 80, 97 and 4 alike. State 1 means the link is busy
    // otherwise, so kind 4 loses it.
    const struct {
        int kind;
        int linkState;
        bool enabled;
    } cases[] = {{4, 0, true}, {6, 0, true}, {80, 0, false}, {97, 0, false}, {80, 9, true},
                 {97, 9, true}, {4, 9, true}, {244, 0, false}, {4, 1, false}};
    for (const auto& c : cases) {
        session.data.selectPanelKind(c.kind);
        session.link.setLinkState(c.linkState);
        // The menu and the tool button follow the new kind and state in the idle pass; before it
        // they still show the previous case.
        form.runIdlePass();
        EXPECT_EQ(form.menu().action("OnLine1")->isEnabled(), c.enabled) << c.kind << " " << c.linkState;
        EXPECT_EQ(form.menu().button("ToolButtonOnLn")->isEnabled(), c.enabled) << c.kind << " " << c.linkState;
    }
    session.link.setLinkState(0);
}

TEST(InputDisplay, TheZp10EditorOpensItForTheSelectedKeypad) {
    test::GuiSession gui;
    TForm1& form = *gui.form;
    form.runIdlePass();
    QApplication::processEvents();
    form.Dane1Click();
    auto* dn = qobject_cast<TFormDn*>(form.dataWindow(PanelFamily::Zp10));
    ASSERT_NE(dn, nullptr);
    // Emits the editor's signal directly, so the test covers the main window's reaction and not
    // the editor's own control.
    emit dn->inputDisplayRequested(3);
    auto* dialog = form.findChild<TFormLcdWe*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->keypad(), 3);
    EXPECT_TRUE(dialog->windowTitle().endsWith(QStringLiteral("LCD 3")));
    dialog->accept();
}

// The main window's on-line command against the ZP10 substitute on a
// pseudo-terminal: the keypad shows a violated zone, typed keys reach the
// panel for the chosen partition, closing asks about download mode.
TEST(OnlineCommand, Zp10KeypadAgainstThePanelOnTheCable) {
    QString error;
    auto panel = sim::startZp10Substitute(4, 4800, {}, &error);
    ASSERT_TRUE(panel) << error.toStdString();
    sim::Zp10Panel::OnlineState live;
    live.zones[13] = 0x80;       // zone 14 violated
    live.partitions[0] = 0x40;   // A armed
    live.outputs[0] = 0x10;      // output 1 on
    panel->setOnline(live);

    test::GuiSession gui;
    Session& session = *gui.session;
    TForm1& form = *gui.form;
    form.runIdlePass();
    QApplication::processEvents();
    session.link.rs232.name = panel->path();
    // The cable command works on an open link, so the test opens it itself before the idle pass
    // that updates the menu.
    ASSERT_TRUE(session.link.OpenLink(session.link.rs232, true));
    form.runIdlePass();
    ASSERT_EQ(session.data.kind(), 4);

    ASSERT_TRUE(form.menu().action("OnLine1")->isEnabled());
    form.menu().action("OnLine1")->trigger();
    OnlineWindows& online = form.onlineWindows();
    TFormKeypad* keypad = online.zp10Keypad();
    ASSERT_TRUE(keypad->isVisible());
    EXPECT_EQ(session.linkState(), linkstate::Online);

    // Checked without waiting: the command returns with the panel already in download mode.
    ASSERT_TRUE(panel->inDownloadMode());
    // LED, partition byte and freshness are awaited together, because polls visit one partition at
    // a time and the values need not arrive with the same reply.
    ASSERT_TRUE(waitFor([&] {
        return keypad->face()->pattern("14") == 255 && online.state().status.partitions[0] == 0x40 && online.state().fresh();
    }));
    EXPECT_EQ(keypad->face()->pattern("13"), 0);
    // The tick is called by hand so the detail view is brought up to date now and not when its
    // timer next fires.
    keypad->tick500();
    const auto groups = keypad->detailView()->groups();
    // Group 0 lists zones, group 1 partitions and group 2 outputs. Rows count from 0, so row 13 is
    // zone 14, and row 12 serves as the untouched neighbour.
    EXPECT_EQ(groups[0].rows[13].circles[0], kLime);  // "Naruszenie" of zone 14
    EXPECT_EQ(groups[0].rows[12].circles[0], kButtonFace);
    EXPECT_EQ(groups[1].rows[0].circles[0], kGreen);  // A "Czuwa"
    EXPECT_EQ(groups[2].rows[0].text, QStringLiteral("włączone"));

    // Partition B, then a code: the panel takes the keys in order for partition B.
    test::keyClicks(keypad, "b1234");
    test::keyClick(keypad, Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return panel->keysReceived().size() == 5; }));
    EXPECT_EQ(panel->keysReceived(), (QList<std::uint8_t>{1, 2, 3, 4, 10}));
    EXPECT_TRUE(panel->partitionArmed(1));
    // Partition A was armed from the start, so the third partition is used to show that the code
    // reached no other.
    EXPECT_FALSE(panel->partitionArmed(2));

    // "Zam&knij": polling stops, the exit window ends download mode.
    keypad->findChild<QPushButton*>("BitBtnZamknij")->click();
    EXPECT_FALSE(keypad->isVisible());
    // Closing the keypad stops the polling at once, but the panel stays in download mode until the
    // exit window's button is pressed.
    EXPECT_EQ(session.linkState(), linkstate::Stop);
    TFormOnLnOff* exit = online.exitWindow();
    ASSERT_NE(exit, nullptr);
    ASSERT_TRUE(exit->isVisible());
    exit->findChild<QPushButton*>("BitBtn1")->click();
    ASSERT_TRUE(waitFor([&] { return !panel->inDownloadMode(); }));
    form.runIdlePass();
    EXPECT_EQ(session.linkState(), linkstate::Stop);
}

// The ZP5 keypad inside a local service connection: the status cycle lights
// the LEDs, the caption shows the panel clock, a code typed with the mouse goes
// out as one command, and closing returns to the connection.
TEST(OnlineCommand, Zp5KeypadInALocalConnection) {
    // Declared before the GuiSession and so destroyed after it: the program lets go of the
    // terminal before the panel goes.
    sim::ServicePanel panel(sim::ServiceFamily::Zp5, 80, 2400);
    ASSERT_TRUE(panel.ready());
    panel.setAnnounceInterval(200);
    sim::Zp10Panel::OnlineState live;
    live.zones[1] = 0x80;       // zone 2 violated
    live.partitions[0] = 0x40;  // armed
    panel.setOnline(live);

    test::GuiSession gui;
    Session& session = *gui.session;
    TForm1& form = *gui.form;
    form.runIdlePass();
    QApplication::processEvents();
    form.runIdlePass();
    session.link.rs232.name = panel.path();
    form.runIdlePass();
    form.menu().action("ZP5v1RS2321")->trigger();
    // Read after the command has been triggered, because that is when the data set for the ZP5
    // panel is opened. The panel is started once it knows the password.
    panel.setComputerPassword(QByteArray::fromHex(
        passwords::ReadPassword(session.data, session.data.image, passwords::Which::Computer).toLatin1()));
    panel.start();
    ASSERT_TRUE(waitFor([&] { return session.connection.connected(); }));
    session.newPasswords.pending = false;
    form.runIdlePass();
    ASSERT_EQ(session.linkState(), linkstate::ModemReady);

    OnlineWindows& online = form.onlineWindows();
    auto silent = std::make_unique<SilentBeeper>();
    // The plain pointer is taken before ownership moves to the windows, and it is good as long as
    // they keep this beeper.
    SilentBeeper* beeper = silent.get();
    online.setBeeper(std::move(silent));
    ASSERT_TRUE(form.menu().action("OnLine1")->isEnabled());
    form.menu().action("OnLine1")->trigger();
    TFormKeypad5* keypad = online.zp5Keypad();
    ASSERT_TRUE(keypad->isVisible());
    EXPECT_EQ(session.linkState(), linkstate::ModemOnline);
    // Zone 2, the armed partition and the clock come in different replies of the status cycle, so
    // one wait covers all three.
    ASSERT_TRUE(waitFor([&] {
        return keypad->face()->pattern("2") == 255 && keypad->face()->pattern("DOZOR") == 255 &&
               online.state().zp5.clockValid();
    }));
    keypad->tick500();
    EXPECT_TRUE(keypad->windowTitle().startsWith(QStringLiteral("  03/15  "))) << keypad->windowTitle().toStdString();
    EXPECT_EQ(keypad->face()->pattern("1"), 0);

    // "1234#" with the mouse: one "F7" command with the digits, padded with "A".
    for (std::uint8_t code : {1, 2, 3, 4, 10}) test::mouseClick(keypad->face(), keypad->face()->keyRect(code).center().toPoint());
    ASSERT_TRUE(waitFor([&] { return !panel.zp5Commands().isEmpty(); }));
    EXPECT_EQ(panel.zp5Commands().first(), QByteArray("F71234AAAAAAAAAAAA"));
    // At least four and not an exact number, as the count of further clicks is not what the test
    // is about.
    EXPECT_TRUE(std::count(beeper->played.begin(), beeper->played.end(), beep::kKeyClick) >= 4);
    // The panel was armed at the start, so the same code now disarms it and the LED goes out with
    // a later status reply.
    ASSERT_TRUE(waitFor([&] { return keypad->face()->pattern("DOZOR") == 0; }));  // the panel disarmed

    keypad->findChild<QPushButton*>("BitBtnZamknij")->click();
    // Back to ModemReady: closing the keypad ends the polling and leaves the service connection
    // standing.
    EXPECT_EQ(session.linkState(), linkstate::ModemReady);
    EXPECT_TRUE(form.connectionWindow()->isVisible());

    // Ending the connection while on-line stops polling and closes the keypad first.
    form.runIdlePass();
    form.menu().action("OnLine1")->trigger();
    // The second opening shows the same keypad object again, so the pointer taken earlier is still
    // the right one.
    ASSERT_TRUE(keypad->isVisible());
    form.menu().action("Zakocz1")->trigger();
    // The keypad is gone as soon as the command returns, while the link reaches Stop later, when
    // the panel has answered the end of the connection.
    EXPECT_FALSE(keypad->isVisible());
    ASSERT_TRUE(waitFor([&] { return session.linkState() == linkstate::Stop; }));
    EXPECT_TRUE(session.modemLog.lines().contains(QStringLiteral("Zakończono połączenie.")));
    session.link.CloseLink(session.link.rs232);
}

}  // namespace
}  // namespace varnika::ui

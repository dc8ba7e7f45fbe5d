/*
 * Presses the read, write and pager buttons of the LCD tab and checks both ends of the line: the
 * session's data and the simulated keypad's page. LcdTabRig supplies the keypad, the main window
 * and the open tab, and runUntilFinished waits for the transfer's finished signals. The page read
 * first is changed in place and then written back, so the write part depends on the read having
 * succeeded.
 */
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "devices/lcd/lcd_frames.h"
#include "devices/lcd/lcd_transfer.h"
#include "editors/ui/dn_lcd_tab.h"
#include "editors/ui/form_dn.h"
#include "editors/ui/form_pager.h"
#include "gui_session.h"
#include "lcd_tab_rig.h"
#include "link/link_state.h"
#include "shell/session.h"
#include "shell/ui/main_window.h"
#include "sim/lcd_keypad.h"

namespace varnika::ui {
namespace {

// Runs until the transfer has finished `runs` times (a write first reads the keypad).
bool runUntilFinished(Exchange& transfer, const std::function<void()>& start, Outcome* outcome, int runs = 1) {
    QEventLoop loop;
    bool done = false;
    auto c = QObject::connect(&transfer, &Exchange::finished, &loop, [&](Outcome o) {
        *outcome = o;
        // With `runs` at 2 the first Done lowers the count to 1 and the wait goes on; the second
        // ends it. An outcome other than Done ends it at once and still returns true, so callers
        // must check `outcome` too.
        done = --runs == 0 || o != Outcome::Done;
        if (done) loop.quit();
    });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    start();
    if (!done) loop.exec();
    QObject::disconnect(c);
    return done;
}

// The LCD tab's buttons drive the keypad transfer through the main window.
TEST(LcdKeypadWindow, TabButtonsReadAndWriteTheSelectedKeypad) {
    LcdTabRig rig("401");
    ASSERT_TRUE(rig.keypad);
    auto& keypad = rig.keypad;
    auto& gui = rig.gui;
    Session& session = rig.session;
    TForm1& form = rig.form;
    TFormDn* dn = rig.open();
    ASSERT_NE(dn, nullptr);
    // Counted from zero: tab page 1 belongs to keypad 2, the number used for the data and in the
    // message below.
    dn->lcdTab()->setPage(1);
    form.runIdlePass();
    auto* read = dn->findChild<QPushButton*>("BB_LCDodczyt");
    auto* write = dn->findChild<QPushButton*>("BB_LCDzapis");
    auto* stop = dn->findChild<QPushButton*>("BB_LCDstop");
    ASSERT_TRUE(read && write && stop);
    ASSERT_TRUE(read->isEnabled());
    EXPECT_FALSE(stop->isEnabled());

    Outcome outcome = Outcome::Refused;
    ASSERT_TRUE(runUntilFinished(session.lcdTransfer, [&] {
        read->click();
        EXPECT_EQ(session.linkState(), linkstate::LcdRead);
        EXPECT_FALSE(read->isEnabled());
        EXPECT_TRUE(stop->isEnabled());
    }, &outcome));
    EXPECT_EQ(outcome, Outcome::Done);
    QEventLoop settle;  // the deferred message box comes after a short timer
    QTimer::singleShot(100, &settle, &QEventLoop::quit);
    settle.exec();
    // A view into the session's data, not a copy: the byte set through it further down is what the
    // write sends.
    const auto page = LcdTransfer::page(session.data, 2);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(page.data()), lcd::kTransferBytes),
              keypad->page().left(lcd::kTransferBytes));
    EXPECT_TRUE(gui.prompts.informations.contains(QStringLiteral("Odczytano dane manipulatora LCD strefy 2.\rLCD v.4.01")))
        << gui.prompts.informations.join('|').toStdString();
    EXPECT_EQ(dn->findChild<QLabel*>("L_LCDver")->text(), QStringLiteral("LCD v.4.01"));
    EXPECT_TRUE(read->isEnabled());

    // A changed byte goes back to the keypad with "Zapis".
    page[100] = 0x5A;
    ASSERT_TRUE(runUntilFinished(session.lcdTransfer, [&] { write->click(); }, &outcome, 2));
    EXPECT_EQ(outcome, Outcome::Done);
    EXPECT_EQ(static_cast<std::uint8_t>(keypad->page().at(100)), 0x5A);
    EXPECT_EQ(session.linkState(), linkstate::Stop);

    // "Pager" opens the pager window; "Anuluj" leaves the image as it was.
    const auto image = session.data.image;
    bool shown = false;
    // Queued before the click because the pager holds up click() until it closes; the timer fires
    // inside the pager's own event loop and presses the button there.
    QTimer::singleShot(0, [&] {
        auto* pager = form.findChild<TFormPager*>("FormPager");
        ASSERT_NE(pager, nullptr);
        shown = pager->isVisible();
        EXPECT_EQ(pager->findChild<QComboBox*>("CBx_Name")->count(), 6);
        pager->findChild<QPushButton*>("BitBtnAnuluj")->click();
    });
    dn->findChild<QPushButton*>("BB_pager")->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(session.data.image, image);
}

}  // namespace
}  // namespace varnika::ui

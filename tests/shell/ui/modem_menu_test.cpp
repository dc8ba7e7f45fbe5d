// "Modem" in the main window against the Hayes modem substitute: the modem
// port opens, the connection window initialises the modem, closing the window
// closes the port.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include "gui_session.h"
#include "link/link_state.h"
#include "modem/ui/modem_proc.h"
#include "sim/hayes_modem.h"

namespace varnika::ui {
namespace {

// Handles events in slices of up to 5 ms until done() holds, so the session keeps working during
// the wait. The condition is asked before the clock, so one met in the last slice still counts;
// false means the time ran out.
bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 15000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

class ModemMenu : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        modem = sim::startHayesModem(0, false, {}, &error);
        ASSERT_TRUE(modem) << error.toStdString();
        // A reference into the session's settings: the strings set here are the ones the session
        // holds when the test opens the port.
        PortSettingsRecord& r = session.settings.modemRs;
        r.setResetCommand(QStringLiteral("ATZ"));
        r.setInitString1(QStringLiteral("E0V1Q0"));
        r.setInitString2(QStringLiteral("S0=0"));
        session.link.modem.name = modem->path();
        form.runIdlePass();
        QApplication::processEvents();
        form.runIdlePass();
    }
    // Runs after a failed ASSERT too, so the call and the link are closed before the members are
    // destroyed.
    void TearDown() override {
        session.modemCall.close();
        session.link.CloseLink(session.link.rs232);
    }
    // The check mark is brought up to date by the idle pass, so run one before asking.
    bool checked() { return form.menu().action("Modem1")->isChecked(); }

    // The two references below point into this object, so it has to be declared before them.
    test::GuiSession gui;
    Session& session = *gui.session;
    TForm1& form = *gui.form;
    std::unique_ptr<sim::HayesModem> modem;
};

TEST_F(ModemMenu, OpensThePortInitialisesAndClosesWithTheWindow) {
    QAction* item = form.menu().action("Modem1");
    ASSERT_TRUE(item->isEnabled());
    EXPECT_TRUE(form.menu().button("ToolButtonModem")->isEnabled());
    item->trigger();
    TFormModProc* window = form.connectionWindow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(session.modemOpen());
    EXPECT_FALSE(session.rs232Open());
    // trigger() opens the port and returns; the initialisation needs the modem's replies, which
    // arrive while events are handled. On a time-out the modem log is printed.
    ASSERT_TRUE(pumpUntil([&] { return session.modemCall.step() == ModemCall::Ready; })) << session.modemLog.text().toStdString();
    form.runIdlePass();
    EXPECT_TRUE(checked());
    EXPECT_TRUE(form.menu().button("ToolButtonModem")->isChecked());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Modem gotowy"));
    // Index 1 is the second request. value() gives an empty one when the list is shorter, so the
    // check fails instead of reading past the end.
    EXPECT_EQ(modem->requests().value(1), "ATZ");

    // Hidden into the tray: "Modem" shows it again, the call goes on.
    window->findChild<QPushButton*>("BitBtnTak")->click();
    EXPECT_FALSE(window->isVisible());
    item->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(session.modemOpen());
    // "RS-232" with the modem port open shows the window as well.
    window->hide();
    form.menu().action("RS2321")->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(session.rs232Open());

    // Unlike BitBtnTak and hide(), this button ends the call: the port closes at once, while the
    // menu's check mark follows with the next idle pass.
    window->findChild<QPushButton*>("BitBtnNie")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(session.modemOpen());
    EXPECT_EQ(session.linkState(), linkstate::Stop);
    form.runIdlePass();
    EXPECT_FALSE(checked());
}

// Menu and tool button follow the connection only in the idle pass, hence one after each change.
// The item must come back when the local connection ends.
TEST_F(ModemMenu, OffDuringALocalConnection) {
    session.link.setLocalConnection(true);
    form.runIdlePass();
    EXPECT_FALSE(form.menu().action("Modem1")->isEnabled());
    EXPECT_FALSE(form.menu().button("ToolButtonModem")->isEnabled());
    session.link.setLocalConnection(false);
    form.runIdlePass();
    EXPECT_TRUE(form.menu().action("Modem1")->isEnabled());
}

}  // namespace
}  // namespace varnika::ui

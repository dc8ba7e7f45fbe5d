// The local ZP5/ZP6 service connection from the main window's menu, against
// the service panel substitute.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>

#include <gtest/gtest.h>

#include "gui_session.h"
#include "link/link_state.h"
#include "modem/ui/modem_proc.h"
#include "paneldata/passwords.h"
#include "sim/service_panel.h"

namespace varnika::ui {
namespace {

// Polls a condition while events are processed, for steps whose end isn't awaited through a
// signal. The condition is tested before the clock, so one that already holds returns true without
// processing any event; a timeout returns false for the caller to assert on.
bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 15000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// A logged-in main window with shortcuts to its parts. The two references are bound to objects
// owned by `gui`, so `gui` has to be declared before them.
class LocalServiceMenu : public ::testing::Test {
protected:
    void SetUp() override {
        // The login takes an idle pass, a round of events and another idle pass. The check at the
        // end confirms that each test starts from a ZP10 data set, so the later kinds 100 and 80
        // can only come from the menu items.
        form.runIdlePass();
        QApplication::processEvents();
        form.runIdlePass();
        ASSERT_TRUE(isZp10(session.data.kind()));
    }
    test::GuiSession gui;
    Session& session = *gui.session;
    TForm1& form = *gui.form;
};

TEST_F(LocalServiceMenu, Zp6ItemConnectsThroughThePromptAndZakonczKomunikacjeEnds) {
    sim::ServicePanel panel(sim::ServiceFamily::Zp6, 100, 2400);
    ASSERT_TRUE(panel.ready());
    panel.setAnnounceInterval(200);
    session.link.rs232.name = panel.path();
    form.runIdlePass();
    QAction* item = form.menu().action("ZP6v4RS2321");
    ASSERT_TRUE(item->isEnabled());
    EXPECT_TRUE(form.menu().action("ZP5v1RS2321")->isEnabled());
    item->trigger();

    EXPECT_EQ(session.data.kind(), 100);  // a new ZP6+ data set
    EXPECT_EQ(session.linkState(), linkstate::LocalServiceStart);
    QMessageBox* prompt = form.localServicePrompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->isVisible());
    EXPECT_EQ(prompt->text(), QStringLiteral("Uruchom funkcję serwisową FS112"));

    // The panel accepts the new data set's computer password.
    panel.setComputerPassword(QByteArray::fromHex(
        passwords::ReadPassword(session.data, session.data.image, passwords::Which::Computer).toLatin1()));
    // Started only now, because the password the panel must accept is read from the data set that
    // the menu item has just created. ReadPassword gives it as hex text, which is turned into raw
    // bytes for the panel.
    panel.start();
    ASSERT_TRUE(pumpUntil([&] { return session.connection.connected(); }));
    // The window is asked for again on each poll, since it may be either hidden or gone
    // altogether; both count as closed.
    EXPECT_TRUE(pumpUntil([&] { return !form.localServicePrompt() || !form.localServicePrompt()->isVisible(); }));
    EXPECT_TRUE(session.link.localConnection());
    EXPECT_FALSE(form.connectionWindow()->isVisible());  // a local connection shows it on demand
    form.menu().action("RS2321")->trigger();
    EXPECT_TRUE(form.connectionWindow()->isVisible());

    form.menu().action("Zakocz1")->trigger();
    // Ending the connection takes further exchanges after the menu command, so the link state is
    // polled and not checked at once.
    ASSERT_TRUE(pumpUntil([&] { return session.linkState() == linkstate::Stop; }));
    EXPECT_FALSE(session.link.localConnection());
    EXPECT_EQ(session.modemLog.lines().last(), QStringLiteral("Zakończono połączenie."));
    session.link.CloseLink(session.link.rs232);
}

// Read, write and a vanished panel through the main window's own commands.
TEST_F(LocalServiceMenu, ReadAndWriteGoOverTheConnectionAndAVanishedPanelEndsIt) {
    sim::ServicePanel panel(sim::ServiceFamily::Zp6, 100, 2400);
    ASSERT_TRUE(panel.ready());
    panel.setAnnounceInterval(200);
    // Fills 512 bytes with a pattern in which neighbours differ: bytes 0, 1 and 2 hold 3, 10 and
    // 17, and byte 37 wraps from 262 to 6. The values repeat after 256 bytes, so a block stored at
    // a smaller shift would be noticed.
    QByteArray memory(512, '\0');
    for (int i = 0; i < memory.size(); ++i) memory[i] = static_cast<char>(i * 7 + 3);
    panel.setConfig(memory);
    session.link.rs232.name = panel.path();
    form.runIdlePass();
    form.menu().action("ZP6v4RS2321")->trigger();
    panel.setComputerPassword(QByteArray::fromHex(
        passwords::ReadPassword(session.data, session.data.image, passwords::Which::Computer).toLatin1()));
    panel.start();
    ASSERT_TRUE(pumpUntil([&] { return session.connection.connected(); }));
    form.runIdlePass();

    QAbstractButton* rd = form.menu().button("ToolButtonRd");
    ASSERT_TRUE(rd->isEnabled());
    rd->click();
    // The transfer is over when it no longer runs, whether it succeeded or not; the logs are
    // printed on a timeout, and the checks below tell success from failure.
    ASSERT_TRUE(pumpUntil([&] { return !session.connectionTransfers.running(); }, 30000))
        << session.modemLog.text().toStdString() << "\nstate " << session.linkState() << "\n"
        << session.devLog.lines().join("\n").toStdString();
    EXPECT_EQ(session.linkState(), linkstate::ModemReady);
    EXPECT_EQ(session.modemLog.lines().last(), QStringLiteral("Odczytano dane centrali."));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(session.data.image.data()), 512), panel.config());
    // This window has no hook for new passwords, so the flag is cleared by hand before the next
    // idle pass.
    session.newPasswords.pending = false;

    // Offset 325 lies in the 16-byte block 20 (20 * 16 = 320, plus 5). XOR with a nonzero value is
    // certain to change the byte.
    session.data.image[20 * 16 + 5] ^= 0x5A;
    form.runIdlePass();
    QAbstractButton* wr = form.menu().button("ToolButtonWR");
    ASSERT_TRUE(wr->isEnabled());
    wr->click();
    ASSERT_TRUE(pumpUntil([&] { return !session.connectionTransfers.running(); }, 30000));
    EXPECT_EQ(session.modemLog.lines().last(), QStringLiteral("Zapisano dane do centrali."));
    // The panel recorded a single write, for block 20, so the unchanged blocks were not sent.
    EXPECT_EQ(panel.writesStored().keys(), QList<int>{20});
    EXPECT_EQ(static_cast<std::uint8_t>(panel.config()[20 * 16 + 5]), session.data.image[20 * 16 + 5]);
    session.newPasswords.pending = false;

    panel.stop();  // the panel goes away in the middle of the next read
    form.runIdlePass();
    rd->click();
    // No answer comes from the stopped panel, so the end depends on the connection giving up by
    // itself; the limit is longer than elsewhere for that reason.
    ASSERT_TRUE(pumpUntil([&] { return session.linkState() == linkstate::Stop; }, 60000));
    EXPECT_FALSE(session.connection.running());
    EXPECT_FALSE(session.link.localConnection());
    session.link.CloseLink(session.link.rs232);
}

TEST_F(LocalServiceMenu, AbortOnThePromptReturnsToIdle) {
    sim::ServicePanel panel(sim::ServiceFamily::Zp5, 80, 2400);  // silent: never started
    ASSERT_TRUE(panel.ready());
    session.link.rs232.name = panel.path();
    form.menu().action("ZP5v1RS2321")->trigger();
    EXPECT_EQ(session.data.kind(), 80);
    QMessageBox* prompt = form.localServicePrompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->text(), QStringLiteral("Uruchom funkcję serwisową FS78"));
    // Abort must leave nothing behind: the link state is back at Stop, the prompt is over and no
    // connection is running.
    prompt->button(QMessageBox::Abort)->click();
    QApplication::processEvents();
    EXPECT_EQ(session.linkState(), linkstate::Stop);
    EXPECT_FALSE(session.localServiceStart.prompting());
    EXPECT_FALSE(session.connection.running());
    session.link.CloseLink(session.link.rs232);
}

}  // namespace
}  // namespace varnika::ui

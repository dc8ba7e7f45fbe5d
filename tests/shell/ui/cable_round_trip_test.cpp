/*
 * Takes the main window through a whole read, edit, write and restore cycle against a simulated
 * ZP10 panel and compares the panel's configuration bytes before and after. A click starts each
 * transfer, and waitFinished turns its finished signal into a plain success or failure. The edits
 * go through the editor's own widgets into the session's image, and a preview hook decides whether
 * the write may go out. The steps depend on their order: the read gives the baseline, the accepted
 * write leaves the snapshot, and the restore needs that snapshot.
 */
#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QLabel>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "editors/ui/form_dn.h"
#include "base/ui/form_write_preview.h"
#include "paneldata/snapshots.h"
#include "shell/session.h"
#include "shell/ui/main_window.h"
#include "sim/zp10_launch.h"
#include "sim/zp10_panel.h"
#include "gui_session.h"
#include "support/test_env.h"
#include "shell/write_plan.h"

namespace varnika::ui {
namespace {

// Runs the event loop until the transfer reports its end (or 30 s pass).
template <typename Transfer>
bool waitFinished(Transfer& transfer, const std::function<void()>& start) {
    QEventLoop loop;
    bool ok = false;
    bool done = false;
    // Connected before start(), so a transfer that ends inside the click itself is still noticed.
    auto c = QObject::connect(&transfer, &Transfer::finished, &loop, [&](Outcome outcome) {
        ok = outcome == Outcome::Done;
        done = true;
        loop.quit();
    });
    // On a timeout only the loop ends: `ok` stays false, so the caller sees the same result as for
    // a failed transfer.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    start();
    // If the end came during start(), quit() hit a loop that was not running yet and had no
    // effect; entering exec() then would wait for the 30 s timer.
    if (!done) loop.exec();
    QObject::disconnect(c);
    return ok;
}

// The main window against the ZP10 substitute on a pseudo-terminal: read with
// the toolbar button, edit three fields on three editor tabs, write back.
TEST(CableRoundTrip, ReadEditOnThreeTabsWriteChangesExactlyThoseBytes) {
    QString error;
    auto panel = sim::startZp10Substitute(6, 4800, {}, &error);
    ASSERT_TRUE(panel) << error.toStdString();

    test::GuiSession gui;
    Session& session = *gui.session;
    TForm1& form = *gui.form;
    ScriptedPrompts& prompts = gui.prompts;
    int newPasswordWindows = 0;
    // Answers a new-passwords request by clearing the pending flag, with no window that somebody
    // would have to close.
    form.dialogs().newPasswords = [&] {
        ++newPasswordWindows;
        session.newPasswords.pending = false;
    };
    form.runIdlePass();
    QApplication::processEvents();
    session.link.rs232.name = panel->path();
    ASSERT_TRUE(session.link.OpenLink(session.link.rs232, true));
    form.runIdlePass();

    QToolButton* read = form.menu().button("ToolButtonRd");
    ASSERT_TRUE(read->isEnabled());
    ASSERT_TRUE(waitFinished(session.zp10Reader(), [&] { read->click(); }));
    QEventLoop settle;  // the deferred message box comes after a 5 ms timer
    QTimer::singleShot(100, &settle, &QEventLoop::quit);
    settle.exec();
    EXPECT_EQ(session.data.kind(), 6);
    EXPECT_TRUE(session.data.panelRead);
    EXPECT_EQ(form.findChild<QLabel*>("StatusPanel1")->text(), "ZP10V6");
    EXPECT_TRUE(prompts.informations.contains("Odczytano dane centrali."));
    // The baseline is taken after the read and before the first edit, so later differences come
    // from the edits alone.
    const QByteArray before = panel->config();

    auto* dn = qobject_cast<TFormDn*>(form.dataWindow(PanelFamily::Zp10));
    ASSERT_NE(dn, nullptr);
    dn->showTab(TFormDn::Opcje);
    auto* monitoring = dn->findChild<QCheckBox*>("CheckBox4");
    ASSERT_NE(monitoring, nullptr);
    monitoring->click();  // option byte 1 (offset 11), bit 6
    dn->showTab(TFormDn::Wejscia);
    auto* inputs = dn->findChild<QTableWidget*>("SG_we");
    ASSERT_NE(inputs, nullptr);
    // Read first to choose a text that changes the byte: 160 when it holds 6, otherwise 100.
    // Entering the value already held would leave two changes instead of three.
    const std::uint8_t oldSensitivity = session.data.image[97];
    inputs->item(1, 5)->setText(oldSensitivity == 6 ? "160" : "100");  // input 2's sensitivity, offset 97
    dn->showTab(TFormDn::Strefy);
    auto* zones = dn->findChild<QTableWidget*>("SG_Str");
    ASSERT_NE(zones, nullptr);
    emit zones->cellDoubleClicked(10, 9);  // zone C, "Blok. przy braku wyjścia:", input 9: offset 709 bit 0

    QToolButton* write = form.menu().button("ToolButtonWR");
    form.runIdlePass();
    ASSERT_TRUE(write->isEnabled());
    // The preview lists the three edits, in the editors' words; cancelled, nothing is sent.
    QStringList shown;
    // Captured by reference: the same hook refuses the first write and, once this is true, accepts
    // the second one and the restore.
    bool confirm = false;
    TFormWritePreview::setConfirmHook([&](const std::vector<preview::Change>& changes) {
        shown = preview::lines(changes);
        return confirm;
    });
    const auto requests = panel->requests().size();
    write->click();
    ASSERT_EQ(shown.size(), 3) << shown.join('\n').toStdString();
    EXPECT_TRUE(shown[0].startsWith(QString::fromUtf8("Opcje | Monitorowanie: "))) << shown[0].toStdString();
    EXPECT_TRUE(shown[1].startsWith(QString::fromUtf8("Wejscia | 2"))) << shown[1].toStdString();
    EXPECT_TRUE(shown[1].contains(QString::fromUtf8("/ Czułość: "))) << shown[1].toStdString();
    EXPECT_TRUE(shown[2].startsWith(QString::fromUtf8("Strefy | Strefa C: Blok. przy braku wyjścia / 9: nie → tak")))
        << shown[2].toStdString();
    EXPECT_EQ(panel->requests().size(), requests);
    confirm = true;
    ASSERT_TRUE(waitFinished(session.zp10Writer(), [&] { write->click(); }));
    // What the panel held before is kept beside the data.
    const QStringList snaps = snapshotsOf(snapshotDataFile(gui.session->data));
    ASSERT_EQ(snaps.size(), 1);
    const QByteArray after = panel->config();
    ASSERT_EQ(after.size(), before.size());
    QList<int> changed;
    for (int i = 0; i < after.size(); ++i)
        if (after[i] != before[i]) changed.append(i);
    EXPECT_EQ(changed, QList<int>({11, 97, 709}));
    // XOR leaves just the flipped bits: 0x40 is bit 6 alone, so the other seven options in the
    // byte kept their values, whichever way the click turned the box.
    EXPECT_EQ(static_cast<std::uint8_t>(after[11]) ^ static_cast<std::uint8_t>(before[11]), 0x40);
    EXPECT_EQ(static_cast<std::uint8_t>(after[709]) ^ static_cast<std::uint8_t>(before[709]), 0x01);

    // "Przywróć poprzednią konfigurację": the snapshot goes back through the preview.
    QStringList offered;
    form.dialogs().chooseSnapshot = [&](const QStringList& times) {
        offered = times;
        return 0;
    };
    // Emptied so that the three lines counted below can only come from the restore's own preview.
    shown.clear();
    QAction* restore = form.menu().action("Przywroc1");
    ASSERT_TRUE(restore->isEnabled());
    ASSERT_TRUE(waitFinished(session.zp10Writer(), [&] { restore->trigger(); }));
    EXPECT_EQ(offered.size(), 1);
    EXPECT_EQ(shown.size(), 3);
    EXPECT_EQ(panel->config(), before);
    session.link.CloseLink(session.link.rs232);
    (void)newPasswordWindows;
}

}  // namespace
}  // namespace varnika::ui

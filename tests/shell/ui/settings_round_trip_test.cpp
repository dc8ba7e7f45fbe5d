/*
 * Follows a port choice from the settings dialog to the link, the next read and the stored
 * settings. Two panel substitutes of kinds 4 and 6 run side by side, so the kind of the data read
 * tells which port was used. The window first opens the stored port by itself; then a timer
 * operates the dialog while it is open. The read runs in a local event loop until the reader
 * reports its outcome.
 */
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "link/text_frames.h"
#include "shell/session.h"
#include "shell/ui/form_konf.h"
#include "shell/ui/main_window.h"
#include "sim/zp10_launch.h"
#include "sim/zp10_panel.h"
#include "gui_session.h"
#include "support/test_env.h"

namespace varnika::ui {
namespace {

// The program starts on one panel's port; the installer chooses another port
// (a USB adapter under its stable name) in the settings dialog and the next
// read comes from the panel on that port.
TEST(CableRoundTrip, PortChosenInTheSettingsIsUsedByTheNextRead) {
    QString error;
    auto first = sim::startZp10Substitute(4, 0, {}, &error);
    ASSERT_TRUE(first) << error.toStdString();
    auto chosen = sim::startZp10Substitute(6, 0, {}, &error);
    ASSERT_TRUE(chosen) << error.toStdString();
    // The callback fills in the settings the session starts from, so the first panel's port is the
    // stored one.
    test::GuiSession gui([&](QSettings& key) {
        PortSettingsRecord stored = PortSettingsRecord::rs232Defaults();
        stored.setPortName(first->path());
        key.setValue("PortRS", stored.toByteArray());
    });
    Session& session = *gui.session;
    TForm1& form = *gui.form;
    ScriptedPrompts& prompts = gui.prompts;
    QTemporaryDir& dir = gui.dir;
    const QString byId = dir.filePath("by-id");
    ASSERT_TRUE(QDir().mkpath(byId));
    const QString adapter = byId + "/usb-Varnika_Test_Adapter-if00-port0";
    ASSERT_TRUE(QFile::link(chosen->path(), adapter));

    // Clears the pending flag in place of a password dialog, which would hold up the idle pass.
    form.dialogs().newPasswords = [&] { session.newPasswords.pending = false; };
    form.runIdlePass();
    QApplication::processEvents();
    form.runIdlePass();
    ASSERT_TRUE(session.rs232Open());  // opened by itself on the stored port

    auto* konf = form.findChild<TFormKonf*>();
    ASSERT_NE(konf, nullptr);
    // The first folder is never created and the second holds just the link made above, so neither
    // brings in devices of the machine.
    konf->setPortFolders(dir.filePath("no-sys"), byId);
    bool dialogSeen = false;
    // The click on the settings button returns only after the dialog has closed. This timer is
    // therefore set beforehand and fires in the dialog's own event loop.
    QTimer::singleShot(0, konf, [&] {
        dialogSeen = konf->isVisible() && !session.link.isOpen();  // both ports closed while it shows
        auto* ccb1 = konf->findChild<QComboBox*>("CCB1");
        const int index = ccb1->findText(adapter);  // the list offers the adapter
        if (index >= 0) {
            ccb1->setCurrentIndex(index);
            // Qt emits textActivated only for a choice made by the user, not for
            // setCurrentIndex(), so it is sent by hand. If the adapter is not listed, OK is still
            // clicked, and the checks below fail instead of the test hanging.
            emit ccb1->textActivated(ccb1->currentText());
        }
        konf->findChild<QPushButton*>("BitBtnOK")->click();
    });
    QToolButton* settings = form.menu().button("ToolButtonKonf");
    ASSERT_TRUE(settings->isEnabled());
    settings->click();
    EXPECT_TRUE(dialogSeen);
    EXPECT_EQ(session.link.rs232.name, adapter);
    ASSERT_TRUE(session.rs232Open());  // reopened, on the chosen port
    EXPECT_TRUE(prompts.errors.isEmpty());

    form.runIdlePass();
    QToolButton* read = form.menu().button("ToolButtonRd");
    ASSERT_TRUE(read->isEnabled());
    QEventLoop loop;
    bool ok = false;
    // Connected before the click so that the outcome is not missed. With the loop as context, the
    // connection ends together with it.
    QObject::connect(&session.zp10Reader(), &Zp10Reader::finished, &loop, [&](Outcome outcome) {
        ok = outcome == Outcome::Done;
        loop.quit();
    });
    // After 30 s without an outcome the loop ends with ok still false, and the assertion below
    // fails.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    read->click();
    loop.exec();
    ASSERT_TRUE(ok);
    EXPECT_EQ(session.data.kind(), 6);
    // The request for block 0 has to be seen at the chosen panel and be absent at the first one.
    EXPECT_TRUE(chosen->requests().contains(textframe::readBlock(0)));
    EXPECT_FALSE(first->requests().contains(textframe::readBlock(0)));

    // The choice is what closing writes.
    session.link.CloseLink(session.link.rs232);
    session.saveSettings();
    PortSettingsRecord written;
    ASSERT_TRUE(written.assign(session.programKey().value("PortRS").toByteArray()));
    // The stored name is the link's path, not the device it points to.
    EXPECT_EQ(written.portName(), adapter);
}

}  // namespace
}  // namespace varnika::ui

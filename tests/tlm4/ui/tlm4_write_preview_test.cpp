// The main window's TLM-4 write: the preview in the module window's words
// (cancel: nothing sent), the snapshot of what the module held, rollback.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include "devices/tlm4/tlm4_file.h"
#include "devices/tlm4/ui/form_tlm4.h"
#include "paneldata/data_file.h"
#include "paneldata/snapshots.h"
#include "shell/ui/gui_session.h"
#include "sim/tlm4_substitute.h"
#include "sample_module.h"
#include "support/wait.h"
#include "shell/write_plan.h"

using varnika::test::waitFor;

namespace varnika::ui {
namespace {

// One edit goes through three rounds: refused in the preview, confirmed, then rolled back from the
// snapshot. The module's memory is copied before the window connects and is the yardstick both for
// the snapshot and for the end state.
TEST(Tlm4WritePreview, CancelSendsNothingConfirmKeepsASnapshotRollbackWritesItBack) {
    QString error;
    auto module = varnika::test::startSampleModule(&error);
    ASSERT_TRUE(module) << error.toStdString();
    const QByteArray original = module->memory();

    test::GuiSession g;
    Session& s = *g.session;
    g.showLoggedIn();
    ASSERT_TRUE(waitFor([&] { return s.loggedInUser == 1; }, 5000));
    // Makes the port's pauses take no time, so the test does not wait them out.
    s.link.port().setSleeper([](int) {});
    s.link.rs232.name = module->path();
    g.form->findChild<QAction*>(QStringLiteral("ModuTLM41"))->trigger();
    // The version is part of the condition because the window first shows the template's data;
    // 4.09 tells that the module's own have replaced them.
    ASSERT_TRUE(waitFor([&] { return s.tlm4.connected() && !s.tlm4.transferRunning() && s.tlm4.dataVersion() == "4.09"; }));
    auto* w = g.form->findChild<TFormTLM4*>();
    ASSERT_TRUE(w);
    // The buttons follow the module's state in the idle pass, so it is run before the write button
    // is looked at.
    g.form->runIdlePass();
    auto* wr = g.form->findChild<QToolButton*>(QStringLiteral("ToolButtonWR"));
    ASSERT_TRUE(wr->isEnabled());

    auto* smsc = w->findChild<QLineEdit*>(QStringLiteral("E_smsc"));
    const QString oldSmsc = smsc->text();
    smsc->setText(QStringLiteral("48601000222"));
    // setText() does not emit textEdited, so without this line the window would not learn of the
    // edit.
    emit smsc->textEdited(smsc->text());

    QStringList shown;
    bool confirm = false;
    // The hook captures both locals by reference: setting confirm later changes its answer without
    // installing it again.
    TFormWritePreview::setConfirmHook([&](const std::vector<preview::Change>& changes) {
        shown = preview::lines(changes);
        return confirm;
    });
    wr->click();
    EXPECT_EQ(shown, QStringList{"TLM-4 | GSM / Centrum SMS: " + oldSmsc + " → 48601000222"});
    EXPECT_FALSE(s.tlm4.transferRunning());
    EXPECT_TRUE(module->blocksWritten().isEmpty());
    // A refused write leaves no snapshot behind either.
    EXPECT_TRUE(snapshotsOf(snapshotDataFile(g.session->data)).isEmpty());

    confirm = true;
    wr->click();
    ASSERT_TRUE(waitFor([&] { return !s.tlm4.transferRunning(); }));
    EXPECT_EQ(module->blocksWritten(), QList<int>{36});
    const QStringList snaps = snapshotsOf(snapshotDataFile(g.session->data));
    ASSERT_EQ(snaps.size(), 1);
    QByteArray record;
    ASSERT_TRUE(readDataFile(snaps.first(), record, s.recordKey(), s.fileContext(), false));
    PanelDataSet held;
    ASSERT_TRUE(tlm4::loadFromRecord(record, held));
    // The snapshot holds what the module had before the write, not what was sent. The first 1024
    // bytes, 64 blocks, are compared.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(held.moduleImage.data()), 1024), original.left(1024));

    // Back to what the module held: the preview shows the way back, the module holds it again.
    int offered = 0;
    g.form->dialogs().chooseSnapshot = [&](const QStringList& times) {
        // Choosing index 0 takes the only snapshot on offer.
        offered = static_cast<int>(times.size());
        return 0;
    };
    shown.clear();
    g.form->findChild<QAction*>(QStringLiteral("Przywroc1"))->trigger();
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(shown, QStringList{"TLM-4 | GSM / Centrum SMS: 48601000222 → " + oldSmsc});
    // confirm is still true, so the rollback's preview is accepted and the transfer goes ahead.
    ASSERT_TRUE(waitFor([&] { return !s.tlm4.transferRunning(); }));
    EXPECT_EQ(module->memory(), original);
    EXPECT_EQ(smsc->text(), oldSmsc);
}

}  // namespace
}  // namespace varnika::ui

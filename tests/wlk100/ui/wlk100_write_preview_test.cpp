// The main window's WLK-100 write: the preview in the devices window's words
// (cancel: nothing sent), the snapshot of what the controller held, rollback.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include "devices/wlk100/ui/form_rbz.h"
#include "devices/wlk100/wlk100_frames.h"
#include "paneldata/data_file.h"
#include "paneldata/snapshots.h"
#include "shell/ui/gui_session.h"
#include "sim/wlk100_unit.h"
#include "support/wait.h"
#include "shell/write_plan.h"

using varnika::test::waitFor;

namespace varnika::ui {
namespace {

// Drives one edit through the main window and back again. After the connection's own read, a
// filter cell is changed in the grid and the write button is clicked twice, first with the preview
// refused and then confirmed. The snapshot kept by the confirmed write is then rolled back, and
// last a device deletion is refused. The hook, the button checks and the transfer counter share
// local variables, so the steps depend on their order: each wait expects the next value of ends.
TEST(WlkWritePreview, CancelSendsNothingConfirmKeepsASnapshotRollbackWritesItBack) {
    QString error;
    auto unit = sim::startWlk100Substitute(0, {}, &error);
    ASSERT_TRUE(unit) << error.toStdString();
    test::GuiSession g;
    Session& s = *g.session;
    g.showLoggedIn();
    s.link.rs232.name = unit->path();
    g.form->menu().action("Radiobaza1")->trigger();
    // Set before the wait, so that the connection's read finds a matching identifier and runs to
    // its end.
    s.wlk100.memory().setIdentifier(QStringLiteral("0102030405060708"));
    int ends = 0;
    QObject::connect(&s.wlk100, &Wlk100Controller::transferEnded, [&ends] { ++ends; });
    ASSERT_TRUE(waitFor([&ends] { return ends == 1; }));  // the connection's own read
    const QByteArray original = unit->memory().left(648);
    auto* rbz = qobject_cast<TFormRbz*>(g.form->dataWindow(PanelFamily::Wlk));
    ASSERT_TRUE(rbz);
    auto* grid = rbz->findChild<QTableWidget*>(QStringLiteral("SG_urz"));
    ASSERT_TRUE(grid);
    const QString oldFilter = grid->item(2, TFormRbz::ColFilter)->text();
    grid->item(2, TFormRbz::ColFilter)->setText(QStringLiteral("7"));

    QStringList shown;
    bool confirm = false;
    // The hook captures by reference: changing confirm later changes its answer, and shown holds
    // the lines of its latest call.
    TFormWritePreview::setConfirmHook([&](const std::vector<preview::Change>& changes) {
        shown = preview::lines(changes);
        return confirm;
    });
    g.form->runIdlePass();
    auto* wr = g.form->menu().button("ToolButtonWR");
    // A click on a disabled button does nothing, so without this check the nothing-sent checks
    // below could pass without a write being tried.
    ASSERT_TRUE(wr->isEnabled());
    const auto requests = unit->requests().size();
    wr->click();
    EXPECT_EQ(shown, QStringList{"LP 2 | Filtr: " + oldFilter + " → 7"});
    EXPECT_FALSE(s.wlk100.busy());
    EXPECT_EQ(unit->requests().size(), requests);
    EXPECT_TRUE(snapshotsOf(snapshotDataFile(g.session->data)).isEmpty());

    confirm = true;
    wr->click();
    ASSERT_TRUE(waitFor([&ends] { return ends == 2; }));
    // Records are 8 bytes long, so 16 + 1 is byte 1 of record 2, the filter of LP 2.
    EXPECT_EQ(static_cast<std::uint8_t>(unit->memory().at(16 + 1)), 7);
    ASSERT_EQ(snapshotsOf(snapshotDataFile(g.session->data)).size(), 1);

    int offered = 0;
    g.form->dialogs().chooseSnapshot = [&](const QStringList& times) {
        offered = static_cast<int>(times.size());
        return 0;
    };
    // confirm is still true, so the rollback's own preview is accepted; it shows the same cell
    // with old and new swapped.
    g.form->findChild<QAction*>(QStringLiteral("Przywroc1"))->trigger();
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(shown, QStringList{"LP 2 | Filtr: 7 → " + oldFilter});
    ASSERT_TRUE(waitFor([&ends] { return ends == 3; }));
    EXPECT_EQ(unit->memory().left(648), original);
    EXPECT_EQ(grid->item(2, TFormRbz::ColFilter)->text(), oldFilter);

    // The device window's own write (deleting a device) asks the same way.
    confirm = false;
    shown.clear();
    grid->setCurrentCell(1, TFormRbz::ColName);
    g.prompts.answers = {Answer::Yes};
    const auto requests2 = unit->requests().size();
    rbz->findChild<QPushButton*>(QStringLiteral("BtnUsun"))->click();
    EXPECT_TRUE(shown.contains(QStringLiteral("LP 1 | Nr seryjny: 0123456 → ")))
        << shown.join('\n').toStdString();
    EXPECT_FALSE(s.wlk100.busy());
    // Other requests may arrive here, so the frames are searched for a write command in byte 3
    // instead of comparing counts.
    for (qsizetype i = requests2; i < unit->requests().size(); ++i) {
        const QByteArray& q = unit->requests()[i];
        EXPECT_FALSE(q.size() > 4 && static_cast<std::uint8_t>(q.at(3)) == wlk::Wr);
    }
    EXPECT_EQ(unit->memory().left(648), original);
}

}  // namespace
}  // namespace varnika::ui

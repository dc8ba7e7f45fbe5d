// The radio window's writes: the preview (cancel: nothing sent), the snapshot
// of the list as read, and "Przywróć poprzednią konfigurację".

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include "devices/radio/radio_transfer.h"
#include "devices/radio/ui/form_radio.h"
#include "paneldata/snapshots.h"
#include "shell/ui/gui_session.h"
#include "sim/radio_controller.h"
#include "radio_window_rig.h"
#include "support/wait.h"

using varnika::test::waitFor;

namespace varnika::ui {
namespace {

// Plays one story against a controller substitute, each step building on the last: read the list,
// change keyfob 2, refuse the write, accept it, refuse a channel time, then restore. The
// substitute's records and its request count tell what was really sent, while a confirm hook
// answers the preview and hands back the lines it showed. The record copied after the first read
// is the yardstick for both the snapshot and the restored list.
TEST(RadioWritePreview, CancelSendsNothingConfirmKeepsTheListRollbackWritesItBack) {
    RadioWindowRig rig(4, 3);
    ASSERT_TRUE(rig.controller);
    auto& controller = rig.controller;
    TFormRadio* w = rig.open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(runButton(*w, "BitBtnOdczyt"));
    const auto before = controller->record(2);

    // Keyfob 2 to channel 4 only, from the list under its cell.
    auto* list = w->findChild<QTableWidget*>("SG_PLT");
    // Row 1, column 2 is the channel cell of keyfob 2, as rows count from 0. The signal carries
    // only a position, so the cell's centre is what ties the choice to this keyfob.
    emit list->customContextMenuRequested(list->visualRect(list->model()->index(1, 2)).center());
    auto* options = w->findChild<QListWidget*>("ListKanaly");
    options->setCurrentRow(3);
    emit options->itemActivated(options->currentItem());

    QStringList shown;
    bool confirm = false;
    // Both locals are captured by reference: setting confirm later changes the answer without a
    // new hook, and shown holds the lines of the latest preview.
    TFormWritePreview::setConfirmHook([&](const std::vector<preview::Change>& changes) {
        shown = preview::lines(changes);
        return confirm;
    });
    const auto requests = controller->requests().size();
    w->findChild<QPushButton*>("BitBtnZapis")->click();
    // Bits 4 and 5 of byte 0 hold the channel option. The shift binds before the mask, so a byte
    // of 0x30 gives 3, listed as channel 4.
    const QString from = radio::channelOptionText(before[0] >> 4 & 3, 4);
    EXPECT_EQ(shown, QStringList{"Piloty | Nr 2 / Kanały: " + from + " → 3: kanał 4"});
    EXPECT_EQ(controller->requests().size(), requests);
    EXPECT_TRUE(w->findChild<QPushButton*>("BitBtnZapis")->isEnabled());
    EXPECT_FALSE(w->transfer().table()[2].inSync());  // still to be written
    EXPECT_TRUE(snapshotsOf(w->snapshotFile()).isEmpty());

    confirm = true;
    ASSERT_TRUE(runButton(*w, "BitBtnZapis"));
    EXPECT_EQ((controller->record(2)[0] >> 4) & 3, 3);
    const QStringList snaps = snapshotsOf(w->snapshotFile());
    ASSERT_EQ(snaps.size(), 1);
    EXPECT_TRUE(snaps.first().endsWith(QStringLiteral(".VT4")));
    radio::KeyfobTable held;
    radio::NameBook names;
    ASSERT_TRUE(held.loadFile(snaps.first(), names));
    EXPECT_EQ(held[2].channelOption(), before[0] >> 4 & 3);

    // The times: the preview names the channel; cancelled, nothing is sent.
    auto* times = w->findChild<QTableWidget*>("SG_kan");
    confirm = false;
    times->item(0, 1)->setText(QStringLiteral("42"));
    const int time1 = controller->channelTime(1);
    const auto requests2 = controller->requests().size();
    w->findChild<QPushButton*>("BitBtnTzap")->click();
    EXPECT_EQ(shown, QStringList{QStringLiteral("Kanały sterownika | Nr 1 / Czas: %1 sek. → 42 sek.").arg(time1)});
    EXPECT_EQ(controller->requests().size(), requests2);

    // Back to the list as it was read.
    confirm = true;
    int offered = 0;
    // Index 0 picks the sole snapshot: the confirmed keyfob write left one, the cancelled times
    // write none.
    w->dialogs().chooseSnapshot = [&](const QStringList& t) {
        offered = static_cast<int>(t.size());
        return 0;
    };
    // Connected before the click, so an end signalled during the click itself is not missed.
    QList<Outcome> got;
    auto c = QObject::connect(&w->transfer(), &Exchange::finished, [&](Outcome o) { got << o; });
    w->findChild<QPushButton*>("BitBtnPrzywroc")->click();
    ASSERT_TRUE(waitFor([&] { return !got.isEmpty(); }));
    QObject::disconnect(c);
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(shown, QStringList{"Piloty | Nr 2 / Kanały: 3: kanał 4 → " + from});
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + 4, controller->record(2).begin()));  // a write sends bytes 0..3
    w->close();
    QApplication::processEvents();
}

}  // namespace
}  // namespace varnika::ui

// radio write --dry-run, the snapshot of a write and rollback, end to end
// against the controller substitute.

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "devices/radio/keyfob_table.h"
#include "paneldata/snapshots.h"
#include "sim/radio_controller.h"
#include "support/cli_runner.h"

namespace varnika::test {

// Reads the controller into a file, edits the file, then runs a dry run, a write and a rollback in
// that order. The steps share their state through the data file, its snapshot and the controller,
// so the controller is checked after each of the three.
TEST(RadioCli, DryRunChangesNothingAndRollbackBringsTheListBack) {
    QTemporaryDir dir;
    QString error;
    auto controller = sim::startRadioSubstitute(2, 0, 3, &error);
    ASSERT_TRUE(controller) << error.toStdString();
    // The name has no extension; the read adds .VT2 for the two channels, which is the path used
    // from here on.
    CliRun r = runProgram("varnika-cli", {"radio", "read", "--port", controller->path(), "-o", dir.filePath("v")},
                          dir.path(), 120000);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString file = dir.filePath("v.VT2");
    const int time1 = controller->channelTime(1);

    radio::KeyfobTable t;
    radio::NameBook book;
    ASSERT_TRUE(t.loadFile(file, book));
    // The controller was started with three keyfobs, so position 4 is the first empty one and its
    // old serial number shows as blank in the preview.
    t[4].putSerial(4242);
    radio::ChannelSettings::setTime(t[0], 1, 99);
    ASSERT_TRUE(t.saveFile(file));

    r = runProgram("varnika-cli", {"radio", "write", file, "--port", controller->path(), "--dry-run"}, dir.path(),
                   120000);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Piloty | Nr 4 / Nr seryjny:  → 4242"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Kanały sterownika | Nr 1 / Czas: %1 sek. → 99 sek.").arg(time1)))
        << r.out.toStdString();
    // An unchanged position must not appear in the preview.
    EXPECT_FALSE(r.out.contains(QStringLiteral("Nr 1 / Nr seryjny")));
    // A default record is an empty position: the dry run has listed the new keyfob but not sent
    // it.
    EXPECT_EQ(controller->record(4), sim::VtController::Record{});
    EXPECT_EQ(controller->channelTime(1), time1);

    r = runProgram("varnika-cli", {"radio", "write", file, "--port", controller->path()}, dir.path(), 120000);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("snapshot: "))) << r.out.toStdString();
    EXPECT_EQ(controller->record(4), sim::VtController::keyfobRecord(4242, 0, 0));
    // Exactly one, so the dry run before the write took no snapshot of its own.
    ASSERT_EQ(snapshotsOf(file).size(), 1);

    r = runProgram("varnika-cli", {"rollback", file, "--port", controller->path()}, dir.path(), 120000);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
    // The position is empty again and the time below is back to time1, so rollback undoes both the
    // list and the channel times.
    EXPECT_EQ(controller->record(4), sim::VtController::Record{});
    EXPECT_EQ(controller->channelTime(1), time1);
}

}  // namespace varnika::test

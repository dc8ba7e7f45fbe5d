// varnika-cli radio: read saves the controller into a data file; write puts an
// edited file back, writing only what differs; the dry run, the snapshot of a
// write and rollback; bad input. End to end against the controller substitute.

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "devices/radio/keyfob_table.h"
#include "paneldata/snapshots.h"
#include "sim/radio_controller.h"
#include "support/cli_runner.h"

namespace varnika::test {

// A two-channel controller with three keyfobs, read into "v.VT2"; the file
// then gets a keyfob at position 4 and another time for channel 1.
class RadioCli : public ::testing::Test {
protected:
    // Prepares the file and the controller so that they differ in exactly two places, position 4
    // and the time of channel 1. A fatal failure here makes gtest skip the test body, so the tests
    // can use controller and file without checking them again.
    void SetUp() override {
        QString error;
        controller = sim::startRadioSubstitute(2, 0, 3, &error);
        ASSERT_TRUE(controller) << error.toStdString();
        // The output is asked for as v.dat, but the later steps use v.VT2: the read puts the
        // extension of a two-channel controller in place of the given one.
        read = cli({"radio", "read", "--port", controller->path(), "-o", dir.filePath("v.dat")});
        ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
        // Taken while the controller is still untouched, as the later checks need the time from
        // before the write.
        time1 = controller->channelTime(1);
        radio::KeyfobTable t;
        radio::NameBook book;
        ASSERT_TRUE(t.loadFile(file, book));
        t[4].putSerial(4242);
        // Position 0 holds the channel settings and not a keyfob, so the time goes into t[0].
        radio::ChannelSettings::setTime(t[0], 1, 99);
        ASSERT_TRUE(t.saveFile(file));
    }
    CliRun cli(const QStringList& args, int timeoutMs = 120000) const {
        return runProgram("varnika-cli", args, dir.path(), timeoutMs);
    }

    QTemporaryDir dir;
    std::unique_ptr<sim::VtController> controller;
    CliRun read;
    // The initializer calls dir, and members are initialized in the order of declaration, so dir
    // has to stay above this line.
    const QString file = dir.filePath("v.VT2");
    int time1 = 0;
};

TEST_F(RadioCli, ReadEditWriteAndBadInput) {
    EXPECT_TRUE(read.out.contains("channels: 2")) << read.out.toStdString();
    EXPECT_TRUE(read.out.contains("channel 2: 20 s MONO")) << read.out.toStdString();
    EXPECT_TRUE(read.out.contains(QString::number(sim::VtController::keyfobSerial(3))));
    // Fatal, because the write below needs the file under exactly this name.
    ASSERT_TRUE(read.out.contains("saved to " + file)) << read.out.toStdString();

    // Four entries for three keyfobs: index 0 stays unused, so the index equals the position
    // number.
    std::array<sim::VtController::Record, 4> before{};
    for (int n = 1; n <= 3; ++n) before[static_cast<std::size_t>(n)] = controller->record(n);
    const CliRun r = cli({"radio", "write", file, "--port", controller->path()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The file holds four keyfobs but one position is reported, since 1 to 3 match the controller.
    // The comma in the text keeps a count such as 10 from matching.
    EXPECT_TRUE(r.out.contains("positions written: 1, channel times written")) << r.out.toStdString();
    EXPECT_EQ(controller->record(4), sim::VtController::keyfobRecord(4242, 0, 0));
    EXPECT_EQ(controller->channelTime(1), 99);
    // Checks on the controller itself, not from the printed count, that the old keyfobs kept their
    // records.
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(controller->record(n), before[static_cast<std::size_t>(n)]);

    struct Case {
        QStringList args;
        int exitCode;
        const char* message;
    };
    // Exit code 2 stands for a command line that can't be run (unknown action, no port), 1 for a
    // run that fails on its file or port.
    const Case cases[] = {
        {{"radio", "erase", "--port", controller->path()}, 2, "read or write"},
        {{"radio", "read"}, 2, "--port"},
        {{"radio", "write", dir.filePath("none.VT4"), "--port", controller->path()}, 1, "Nie odczytano danych."},
        {{"radio", "read", "--port", dir.filePath("none")}, 1, "niedostępny lub już w użyciu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun bad = cli(c.args, 30000);
        EXPECT_EQ(bad.exitCode, c.exitCode);
        // The messages hold Polish letters in a plain char literal, so they are decoded as UTF-8
        // before the comparison.
        EXPECT_TRUE(bad.err.contains(QString::fromUtf8(c.message))) << bad.err.toStdString();
    }
}

TEST_F(RadioCli, DryRunChangesNothingAndRollbackBringsTheListBack) {
    CliRun r = cli({"radio", "write", file, "--port", controller->path(), "--dry-run"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Piloty | Nr 4 / Nr seryjny:  → 4242"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Kanały sterownika | Nr 1 / Czas: %1 sek. → 99 sek.").arg(time1)))
        << r.out.toStdString();
    // Position 1 is the same in the file and the controller, so the preview must not list its
    // serial number.
    EXPECT_FALSE(r.out.contains(QStringLiteral("Nr 1 / Nr seryjny")));
    EXPECT_EQ(controller->record(4), sim::VtController::Record{});
    EXPECT_EQ(controller->channelTime(1), time1);

    r = cli({"radio", "write", file, "--port", controller->path()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("snapshot: "))) << r.out.toStdString();
    EXPECT_EQ(controller->record(4), sim::VtController::keyfobRecord(4242, 0, 0));
    // One snapshot after two runs: the write made it and the dry run left none.
    ASSERT_EQ(snapshotsOf(file).size(), 1);

    // Rollback is given the data file, not the snapshot, and finds the snapshot from it.
    r = cli({"rollback", file, "--port", controller->path()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
    // Position 4 was empty before the write, so rollback has to clear it and not just restore
    // older keyfobs.
    EXPECT_EQ(controller->record(4), sim::VtController::Record{});
    EXPECT_EQ(controller->channelTime(1), time1);
}

}  // namespace varnika::test

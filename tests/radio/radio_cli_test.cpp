/*
 * Runs the command-line program against a simulated radio controller, then inspects the
 * controller's records directly. Data makes a full round: the program reads the controller into a
 * file, the test edits that file through KeyfobTable, and the program writes it back. The rejected
 * calls come last and reuse the same controller, so it has to stay alive for the whole test.
 */
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "devices/radio/keyfob_table.h"
#include "sim/radio_controller.h"
#include "support/cli_runner.h"

namespace varnika::test {

// radio read saves the controller into a data file; radio write puts an edited
// file back, writing only what differs.
TEST(RadioCli, ReadEditWriteAndBadInput) {
    QTemporaryDir dir;
    QString error;
    auto controller = sim::startRadioSubstitute(2, 0, 3, &error);
    ASSERT_TRUE(controller) << error.toStdString();

    CliRun r = runProgram("varnika-cli", {"radio", "read", "--port", controller->path(), "-o", dir.filePath("v.dat")},
                          dir.path(), 120000);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("channels: 2")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("channel 2: 20 s MONO")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QString::number(sim::VtController::keyfobSerial(3))));
    // The name given was v.dat, but the extension is replaced according to the channel count, here
    // two.
    const QString file = dir.filePath("v.VT2");
    ASSERT_TRUE(r.out.contains("saved to " + file)) << r.out.toStdString();

    // Position 4 gets a keyfob, channel 1 another time.
    radio::KeyfobTable t;
    radio::NameBook book;
    ASSERT_TRUE(t.loadFile(file, book));
    t[4].putSerial(4242);
    // Channel times are kept in record 0 of the table, which is no keyfob position.
    radio::ChannelSettings::setTime(t[0], 1, 99);
    ASSERT_TRUE(t.saveFile(file));
    // Copied before the write so that positions 1 to 3 can be shown to be unchanged. Index 0 stays
    // unused, keeping array index and position equal.
    std::array<sim::VtController::Record, 4> before{};
    for (int n = 1; n <= 3; ++n) before[static_cast<std::size_t>(n)] = controller->record(n);
    r = runProgram("varnika-cli", {"radio", "write", file, "--port", controller->path()}, dir.path(), 120000);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("positions written: 1, channel times written")) << r.out.toStdString();
    EXPECT_EQ(controller->record(4), sim::VtController::keyfobRecord(4242, 0, 0));
    EXPECT_EQ(controller->channelTime(1), 99);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(controller->record(n), before[static_cast<std::size_t>(n)]);

    struct Case {
        QStringList args;
        int exitCode;
        const char* message;
    };
    // Exit code 2 stands for a wrong command line, 1 for a well-formed command that fails on its
    // file or port.
    const Case cases[] = {
        {{"radio", "erase", "--port", controller->path()}, 2, "read or write"},
        {{"radio", "read"}, 2, "--port"},
        {{"radio", "write", dir.filePath("none.VT4"), "--port", controller->path()}, 1, "Nie odczytano danych."},
        {{"radio", "read", "--port", dir.filePath("none")}, 1, "niedostępny lub już w użyciu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun bad = runProgram("varnika-cli", c.args, dir.path());
        EXPECT_EQ(bad.exitCode, c.exitCode);
        EXPECT_TRUE(bad.err.contains(QString::fromUtf8(c.message))) << bad.err.toStdString();
    }
}

}  // namespace varnika::test

/*
 * Runs the command line program as a separate process against an LCD keypad substitute. One good
 * read produces a page file, which is then reused as valid input while bad arguments, a short file
 * and an unusable port are refused.
 */
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "devices/lcd/lcd_frames.h"
#include "sim/lcd_keypad.h"
#include "support/cli_runner.h"

namespace varnika::test {

TEST(LcdCli, ReadsAPageFileAndRefusesBadInput) {
    QTemporaryDir dir;
    QString error;
    auto keypad = sim::startLcdSubstitute(0, sim::LcdKeypad::samplePage("207"), &error);
    ASSERT_TRUE(keypad) << error.toStdString();

    const QString page = dir.filePath("page.bin");
    CliRun r = runProgram("varnika-cli", {"lcd-read", "--port", keypad->path(), "--keypad", "3", "-o", page},
                          dir.path(), 120000);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("Odczytano dane manipulatora LCD strefy 3. LCD v.2.07")) << r.out.toStdString();
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes.left(lcd::kTransferBytes), keypad->page().left(lcd::kTransferBytes));
    // Only the first kTransferBytes come from the keypad. The file is still a full page, with the
    // remainder filled with zeros.
    EXPECT_EQ(bytes.mid(lcd::kTransferBytes), QByteArray(lcd::kPageSize - lcd::kTransferBytes, '\0'));

    QFile small(dir.filePath("small.bin"));
    ASSERT_TRUE(small.open(QIODevice::WriteOnly));
    small.write(QByteArray(100, 'x'));
    small.close();
    struct Case {
        QStringList args;
        int exitCode;
        const char* message;
    };
    // Exit code 2 marks a bad argument, 1 a file or port that cannot be used. The last case passes
    // the page read above, so only the port is at fault.
    const Case cases[] = {
        {{"lcd-read", "--port", keypad->path(), "--keypad", "5", "-o", page}, 2, "--keypad takes 1..4"},
        {{"lcd-write", "--port", keypad->path(), small.fileName()}, 1, "a page file holds"},
        {{"lcd-write", "--port", dir.filePath("none"), page}, 1, "niedostępny lub już w użyciu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun bad = runProgram("varnika-cli", c.args, dir.path());
        EXPECT_EQ(bad.exitCode, c.exitCode);
        EXPECT_TRUE(bad.err.contains(QString::fromUtf8(c.message))) << bad.err.toStdString();
    }
    // The short file must be refused before any write reaches the keypad.
    EXPECT_EQ(keypad->writesAccepted(), 0);
}

}  // namespace varnika::test

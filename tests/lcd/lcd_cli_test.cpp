/*
 * Runs the varnika-cli program against a simulated LCD keypad and checks exit codes, output and
 * the page file. The substitute offers a port path that the program opens like a real one, while
 * the test keeps the object and compares its page and its count of accepted writes afterwards.
 * Neither test may cause a write.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "devices/lcd/lcd_frames.h"
#include "editors/zp10_layout.h"
#include "sim/lcd_keypad.h"
#include "support/cli_runner.h"

namespace varnika::test {

TEST(LcdCli, ReadsAPageFileAndRefusesBadInput) {
    QTemporaryDir dir;
    QString error;
    auto keypad = sim::startLcdSubstitute(0, sim::LcdKeypad::samplePage("207"), &error);
    // Stop here on failure, since the keypad pointer is dereferenced from now on.
    ASSERT_TRUE(keypad) << error.toStdString();

    const QString page = dir.filePath("page.bin");
    CliRun r = runProgram("varnika-cli", {"lcd-read", "--port", keypad->path(), "--keypad", "3", "-o", page},
                          dir.path(), 120000);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("Odczytano dane manipulatora LCD strefy 3. LCD v.2.07")) << r.out.toStdString();
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Only the first kTransferBytes come from the keypad; the file is filled up to kPageSize with
    // zeros.
    EXPECT_EQ(bytes.left(lcd::kTransferBytes), keypad->page().left(lcd::kTransferBytes));
    EXPECT_EQ(bytes.mid(lcd::kTransferBytes), QByteArray(lcd::kPageSize - lcd::kTransferBytes, '\0'));

    QFile small(dir.filePath("small.bin"));
    ASSERT_TRUE(small.open(QIODevice::WriteOnly));
    small.write(QByteArray(100, 'x'));
    // Closed before the program runs, so that the other process finds all 100 bytes.
    small.close();
    struct Case {
        QStringList args;
        int exitCode;
        const char* message;
    };
    // A keypad number out of range is a usage error with exit code 2; a short file or a missing
    // port gives 1. The last case passes the full page read above, so the port is what fails
    // there.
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
    EXPECT_EQ(keypad->writesAccepted(), 0);
}

// lcd-write --dry-run reads the keypad and prints what the write would change,
// in the LCD tab's words, sending no write.
TEST(LcdCli, DryRunPrintsTheChangesAndWritesNothing) {
    QTemporaryDir dir;
    QString error;
    auto keypad = sim::startLcdSubstitute(0, sim::LcdKeypad::samplePage("312"), &error);
    ASSERT_TRUE(keypad) << error.toStdString();
    const QByteArray held = keypad->page();

    // The held page with input 2 named and the version bytes changed (the keypad keeps those).
    QByteArray edited = held;
    // Names are 16-byte slots, so input 2 starts 16 bytes in. The replacement has the same length,
    // which keeps the later fields in place.
    edited.replace(zp10::lcd::kInputNames + 16, 16, QByteArray("Garaz           "));
    edited.replace(1, 3, QByteArray("999"));
    const QString page = dir.filePath("page.bin");
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(edited);
    f.close();

    CliRun json = runProgram("varnika-cli", {"lcd-write", "--port", keypad->path(), "--keypad", "1", "--dry-run", "--json", page},
                             dir.path(), 120000);
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    const QJsonArray changes = QJsonDocument::fromJson(json.out.toUtf8()).array();
    // Two places differ from the held page, but only the name is reported: a change to the version
    // bytes would never reach the keypad.
    ASSERT_EQ(changes.size(), 1) << json.out.toStdString();
    const QJsonObject change = changes[0].toObject();
    EXPECT_EQ(change.value("tab").toString(), QStringLiteral("Manipulatory LCD / LCD 1"));
    EXPECT_EQ(change.value("field").toString(), QString::fromUtf8("2 / Nazwa wejścia"));
    // The value keeps its padding to 16 characters.
    EXPECT_EQ(change.value("new").toString(), QStringLiteral("Garaz           "));

    EXPECT_EQ(keypad->writesAccepted(), 0);
    EXPECT_EQ(keypad->page(), held);
}

}  // namespace varnika::test

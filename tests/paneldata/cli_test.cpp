/*
 * Runs the varnika-cli program as a separate process and judges it by its exit code, standard
 * output, standard error and the files it leaves behind. The tests write raw images or data files
 * into a temporary folder, pass their bare names as arguments and read the results back from the
 * same folder. Exit code 0 stands for success, 1 for input that can't be used and 2 for a wrong
 * command line. Later steps of a test often use the file an earlier step made, so those steps stop
 * the test with ASSERT when they fail.
 */
#include <gtest/gtest.h>

#include "support/cli_runner.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "data_file_fixture.h"
#include "paneldata/definition_file.h"
#include "qt_print.h"

namespace varnika {
namespace {

using namespace varnika::test;

// GoogleTest builds a new fixture for each test, so a test starts with an empty folder and can
// reuse names such as raw.bin without meeting another test's files.
class CliTest : public ::testing::Test {
protected:
    test::CliRun cli(const QStringList& args) { return test::runProgram("varnika-cli", args, dir.path()); }
    QString path(const QString& name) const { return dir.filePath(name); }

    // A raw image with recognisable passwords at the ZP10 offsets and the ZP6 ones used below.
    QByteArray rawImage() const {
        // The pattern fills the image first and the passwords are laid over it, so the bytes
        // behind a password are nonzero and a field read too long or at a shifted offset shows up.
        // The two families get different digits, so reading at the wrong family's offset can't
        // pass by chance.
        QByteArray raw = patternBytes(1024, 9);
        raw.replace(216, 6, QByteArray::fromHex("123456ABCDEF"));
        raw.replace(40, 6, QByteArray::fromHex("0102030A0B0C"));
        return raw;
    }
    QTemporaryDir dir;
};

TEST_F(CliTest, ImportedImageShowsItsKindAndPasswordsAndExportsBack) {
    writeBytes(path("raw.bin"), rawImage());
    test::CliRun r = cli({"import-image", "raw.bin", "--kind", "5", "-o", "ALFA.C05"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    r = cli({"info", "ALFA.C05", "--json", "--show-passwords"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(o["kind"].toString(), "05");
    EXPECT_EQ(o["family"].toString(), "ZP10");
    EXPECT_EQ(o["marker"].toString(), "VER.05");
    EXPECT_EQ(o["panelPassword"].toString(), "123456");
    EXPECT_EQ(o["computerPassword"].toString(), "ABCDEF");

    r = cli({"info", "ALFA.C05", "--show-passwords"});
    EXPECT_TRUE(r.out.contains("Panel password:    123456")) << r.out.toStdString();

    // Without asking, neither form shows the customer's passwords.
    for (const QStringList& args : {QStringList{"info", "ALFA.C05"}, QStringList{"info", "ALFA.C05", "--json"}}) {
        r = cli(args);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_FALSE(r.out.contains("123456")) << r.out.toStdString();
        EXPECT_FALSE(r.out.contains("ABCDEF")) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains("******")) << r.out.toStdString();
    }

    ASSERT_EQ(cli({"export-image", "ALFA.C05", "-o", "back.bin"}).exitCode, 0);
    const QByteArray back = fileBytes(path("back.bin"));
    // The imported image carries the kind's marker in place of its first six raw bytes; from byte
    // 6 on it must come back unchanged.
    EXPECT_EQ(back.left(6), "VER.05");
    EXPECT_EQ(back.mid(6), rawImage().mid(6));

    r = cli({"dump", "ALFA.C05", "--area", "reference"});
    ASSERT_EQ(r.exitCode, 0);
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    // The area is 1024 bytes at 16 a row, which gives 64 rows; the last starts at 63 * 16 = 1008,
    // printed as 03F0. The first row's bytes spell VER.05.
    ASSERT_EQ(lines.size(), 64);
    EXPECT_TRUE(lines[0].startsWith("0000  56 45 52 2E 30 35")) << lines[0].toStdString();
    EXPECT_TRUE(lines[63].startsWith("03F0  "));

    r = cli({"index", dir.path()});
    ASSERT_EQ(r.exitCode, 0);
    // Both password fields are 8 bytes long but start 3 bytes apart, so they overlap. The pattern
    // bytes from 222 on are 1B 22 29 30 37, hence 123456ABCDEF1B22 from offset 216 and
    // ABCDEF1B22293037 from offset 219. The exact comparison also proves that raw.bin and back.bin
    // in the same folder give no line.
    EXPECT_EQ(r.out, "05" "123456ABCDEF" + QString::fromLatin1(rawImage().mid(222, 2).toHex().toUpper()) +
                         "ABCDEF" + QString::fromLatin1(rawImage().mid(222, 5).toHex().toUpper()) + "ALFA.C05\n");
}

TEST_F(CliTest, KindsWithADefinitionFileNeedIt) {
    writeBytes(path("raw.bin"), rawImage());
    ASSERT_EQ(cli({"import-image", "raw.bin", "--kind", "0x64", "-o", "B.C64"}).exitCode, 0);
    // A missing definition file is reported in the normal output and is no failure: the family is
    // still known from the kind, so the exit code stays 0.
    test::CliRun r = cli({"info", "B.C64", "--program-folder", dir.path()});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains("definition file \"zp62.dfc\" missing")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("Family:            ZP6"));

    // These entries give offset and length within the image: 3 bytes at 40 and 3 at 43, where
    // rawImage() put 010203 and 0A0B0C.
    ASSERT_TRUE(writeDefinitionFile(path("zp62.dfc"), {{"has_cent", 40, 3}, {"has_komp", 43, 3},
                                                       {"_TrTestPoArmed", 50, 1}}));
    r = cli({"info", "B.C64", "--program-folder", dir.path(), "--json", "--show-passwords"});
    ASSERT_EQ(r.exitCode, 0);
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(o["panelPassword"].toString(), "010203");
    EXPECT_EQ(o["computerPassword"].toString(), "0A0B0C");
}

TEST_F(CliTest, BadInputEndsWithAnErrorExit) {
    writeBytes(path("short.bin"), QByteArray(1000, 'x'));
    // Has the size of a current record but was never packed, so its check can't match.
    writeBytes(path("damaged.C04"), patternBytes(record::kSize, 1));
    // Packed correctly, so it gets past the check; what is wrong is the marker ABCDEF, which names
    // no known kind.
    writeBytes(path("foreign.C04"), packed(sampleRecord("ABCDEF"), "4071"));
    struct Case {
        QStringList args;
        int exitCode;
    };
    // Code 1 goes with files and folders that are missing or unusable, code 2 with arguments that
    // are wrong in themselves, such as an unknown area or kind 7.
    const Case cases[] = {
        {{"info", "missing.C04"}, 1},
        {{"info", "damaged.C04"}, 1},
        {{"info", "foreign.C04"}, 1},
        {{"info"}, 2},
        {{"dump", "damaged.C04"}, 1},
        {{"dump", "foreign.C04", "--area", "nowhere"}, 2},
        {{"export-image", "damaged.C04", "-o", "x.bin"}, 1},
        {{"import-image", "short.bin", "--kind", "4", "-o", "x.C04"}, 1},
        {{"import-image", "missing.bin", "--kind", "4", "-o", "x.C04"}, 1},
        {{"import-image", "short.bin", "--kind", "7", "-o", "x.C07"}, 2},
        {{"index", "no-such-folder"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const test::CliRun r = cli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_FALSE(r.err.isEmpty());
    }
    // Two of the imports above were to write x.C04; a refused import must not leave an output
    // file.
    EXPECT_FALSE(QFile::exists(path("x.C04")));
}

// The commands as the program's own help lists them.
QStringList listedCommands(const test::CliRun& help) {
    QStringList names;
    // Indented lines before the heading are skipped. After it, the first word of a line indented
    // by two blanks or more is taken as a command, so wrapped descriptions in the help would be
    // mistaken for commands.
    bool inList = false;
    for (const QString& line : help.out.split('\n')) {
        if (line.startsWith("Commands:")) inList = true;
        else if (inList && line.startsWith("  ")) names << line.trimmed().section(' ', 0, 0);
    }
    return names;
}

TEST_F(CliTest, EveryCommandAnswersHelpAndRefusesBadArguments) {
    const test::CliRun help = cli({"--help"});
    ASSERT_EQ(help.exitCode, 0);
    const QStringList commands = listedCommands(help);
    // The loop below runs over what the help lists, so a new command is covered without a change
    // here. This fixed list keeps an empty or misread help text from passing with nothing tested.
    for (const char* known : {"convert", "decode-events", "dump", "export-image", "import-image", "index", "info",
                              "new", "read", "read-events", "write"})
        EXPECT_TRUE(commands.contains(known)) << known;

    for (const QString& name : commands) {
        SCOPED_TRACE(name.toStdString());
        // The closing blank matters: without it the usage of read-events would also match the one
        // expected for read.
        const QString usage = "usage: varnika-cli " + name + " ";
        for (const char* ask : {"--help", "-h"}) {
            const test::CliRun r = cli({name, ask});
            EXPECT_EQ(r.exitCode, 0);
            EXPECT_TRUE(r.out.startsWith(usage)) << r.out.toStdString();
            EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        }
        // Help wins over whatever else is on the line.
        EXPECT_EQ(cli({name, "missing-file", "--bogus", "-h"}).exitCode, 0);

        // A refused command line writes to standard error and leaves standard output empty, so a
        // caller that pipes the output gets no stray text.
        const test::CliRun bad = cli({name, "--no-such-option"});
        EXPECT_EQ(bad.exitCode, 2);
        EXPECT_TRUE(bad.err.contains("error: unknown option --no-such-option")) << bad.err.toStdString();
        EXPECT_TRUE(bad.err.contains(usage)) << bad.err.toStdString();
        EXPECT_TRUE(bad.out.isEmpty()) << bad.out.toStdString();
    }

    // None of the .C04 files named here exist, yet code 2 is expected and not 1: the arguments
    // have to be judged before a file is opened.
    const struct {
        QStringList args;
        const char* errText;
    } usageErrors[] = {
        {{}, "Usage: varnika-cli COMMAND"},
        {{"no-such-command"}, "unknown command"},
        {{"info"}, "usage: varnika-cli info FILE"},
        {{"info", "a.C04", "b.C04"}, "unexpected argument b.C04"},
        {{"read", "--port", "/dev/null"}, "option -o is required"},
        {{"convert", "x.C04", "--to", "x", "-o", "y.C04"}, "--to takes"},
        {{"new", "--tag", "2"}, "option -o is required"},
        {{"dump", "x.C04", "--key"}, "option --key needs a value"},
    };
    for (const auto& c : usageErrors) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const test::CliRun r = cli(c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(c.errText)) << r.err.toStdString();
    }
}

}  // namespace
}  // namespace varnika

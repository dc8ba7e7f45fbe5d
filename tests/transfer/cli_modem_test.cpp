// varnika-cli read / write --modem against the Hayes modem substitute with a
// ZP6 panel on its line (varnika-sim modem, pseudo-terminals).

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "paneldata/data_file.h"
#include "paneldata/data_record.h"
#include "support/cli_runner.h"

using namespace varnika;

namespace {

// Serves twice: run() hands it to the program as --key, and the fixture opens the same data files
// with it. The two must agree.
const QString kKey = QStringLiteral("SERWIS");
// The substitute's line has this number and viaModem() dials it by default; another number gets no
// connection.
const QString kNumber = QStringLiteral("5551234");
constexpr int kComputerPasswordAt = 0x7B;  // ZP6 kind 100

// The modem substitute with a ZP6 on its line, as a process: the panel takes
// the computer password C0FFEE and keeps its configuration in a memory file.
class CliModem : public ::testing::Test {
protected:
    // Also runs after a failed assertion, when the substitute may still be up. Waiting for its end
    // keeps the QProcess from being destroyed while the process runs.
    void TearDown() override {
        if (sim.state() != QProcess::NotRunning) {
            sim.kill();
            sim.waitForFinished(3000);
        }
    }
    // Writes the panel's memory file, starts the substitute on it and takes the modem's device
    // path from the first line it prints. Options in extra go last on its command line. The method
    // must stay void, because ASSERT macros return without a value.
    void startModem(const QStringList& extra = {}) {
        QByteArray memory(512 + 1024, '\xFF');
        // Neighbouring bytes and blocks differ, so a shifted or swapped block shows up. The values
        // repeat after 256 bytes, so block 4 equals block 20 until one is changed.
        for (int i = 0; i < 512; ++i) memory[i] = static_cast<char>((i * 13 + 5) & 0xFF);
        // The marker carries the kind in hexadecimal: 0x64 is 100, as in --kind below.
        memory.replace(0, 6, "VER.64");
        QFile f(memoryPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(memory);
        // Closed before the start, so that the process finds the whole content on disk.
        f.close();
        sim.start(test::binDir() + "/varnika-sim",
                  QStringList{"modem", "--panel", "zp6", "--kind", "100", "--number", kNumber, "--computer-password",
                              "C0FFEE", "--memory", memoryPath(), "--dial-delay", "100", "--answer-delay", "100",
                              "--interval", "300"} +
                      extra);
        ASSERT_TRUE(sim.waitForStarted(3000));
        ASSERT_TRUE(sim.waitForReadyRead(3000));
        modemPath = QString::fromLocal8Bit(sim.readLine()).trimmed();
        ASSERT_TRUE(modemPath.startsWith("/dev/")) << modemPath.toStdString();
    }
    test::CliRun run(QStringList args) {
        args << "--key" << kKey;
        return test::runProgram(QStringLiteral("varnika-cli"), args, dir.path(), 90000);
    }
    // The password is in lower case here and in upper case at the substitute, so each successful
    // call also shows that case does not matter.
    QStringList viaModem(const QString& number = kNumber) const {
        return {"--modem", modemPath, "--number", number, "--password", "c0ffee", "--wait", "20"};
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QString memoryPath() const { return dir.filePath("panel.mem"); }
    // Looks at the panel through its memory file, not through the program under test. A file that
    // cannot be opened gives an empty array, which fails the comparison with real data.
    QByteArray panelConfig() const {
        QFile f(memoryPath());
        return f.open(QIODevice::ReadOnly) ? f.read(512) : QByteArray();
    }
    QByteArray fileImage(const QString& file) const {
        QByteArray record;
        DataFileContext ctx;
        if (!readDataFile(file, record, kKey.toLatin1(), ctx, false)) return {};
        return record.mid(record::kImage, 1024);
    }
    // XOR with a nonzero value changes the byte whatever it held. Only the image is touched; the
    // difference from the file's reference copy is what makes the next write send a block.
    void changeImageByte(const QString& file, int offset) const {
        QByteArray record;
        DataFileContext ctx;
        ASSERT_TRUE(readDataFile(file, record, kKey.toLatin1(), ctx, false));
        record[record::kImage + offset] = static_cast<char>(record[record::kImage + offset] ^ 0x5A);
        ASSERT_TRUE(writeDataFile(file, record, kKey.toLatin1(), ctx));
    }

    QTemporaryDir dir;
    QProcess sim;
    QString modemPath;
};

// Runs three calls on one substitute: read, write one changed block, read again. The panel's
// memory before the first call, with two known differences, is the yardstick for the result.
TEST_F(CliModem, Zp6ReadAndWriteOfOneChangedBlockThroughTheModem) {
    startModem();
    const QString file = path("DOM.C64");
    const QByteArray before = panelConfig();
    test::CliRun r = run(QStringList{"read", "-o", file} + viaModem());
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    for (const char* line : {"*** MODEM ZAINICJOWANY ***", "ŁĄCZENIE Z NUMEREM: 5551234", "Odebrano sygnał z centrali.",
                             "Jest połączenie.", "Odczytano dane centrali.", "kind 100 written"})
        EXPECT_TRUE(r.out.contains(QString::fromUtf8(line))) << line << '\n' << r.out.toStdString();
    EXPECT_EQ(fileImage(file).left(512), before);

    // One changed byte in block 20: only that block goes, and the panel holds it.
    changeImageByte(file, 20 * 16 + 3);
    r = run(QStringList{"write", file} + viaModem());
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("Zapisano dane do centrali.")) << r.out.toStdString();
    const QByteArray after = panelConfig();
    // The file must end up equal to the panel, including the password bytes, which it did not hold
    // after the first read.
    EXPECT_EQ(after, fileImage(file).left(512));
    // Nothing else changed but the computer password the panel keeps in its configuration.
    QByteArray expected = before;
    // Offset 323 holds 0x6C in the pattern and 0x36 after the XOR.
    expected[20 * 16 + 3] = static_cast<char>(expected[20 * 16 + 3] ^ 0x5A);
    // These three bytes, 123 to 125, were 44 51 5E in the pattern.
    expected.replace(kComputerPasswordAt, 3, QByteArray::fromHex("C0FFEE"));
    EXPECT_EQ(after.toHex().toStdString(), expected.toHex().toStdString());
    // Each call was ended: the next one finds the panel waiting again.
    r = run(QStringList{"read", "-o", path("COPY.C64")} + viaModem());
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_EQ(fileImage(path("COPY.C64")).left(512), after);
}

// Empty strings stand for arguments to leave out: Silent has an option without a value,
// WrongNumber has neither. The name becomes part of the test's name, so it may hold only letters
// and digits.
struct CallFailure {
    const char* name;
    const char* simOption;  // with its value, if any
    const char* value;
    const char* number;
    const char* message;
};

class CliModemFailure : public CliModem, public ::testing::WithParamInterface<CallFailure> {};

TEST_P(CliModemFailure, EndsWithTheMessage) {
    const CallFailure& c = GetParam();
    QStringList extra;
    if (*c.simOption) extra << c.simOption;
    if (*c.value) extra << c.value;
    startModem(extra);
    const test::CliRun r = run(QStringList{"read", "-o", path("X.C64")} + viaModem(QString::fromLatin1(c.number)));
    // Exit code 1 means a call that failed; wrong arguments give 2, as the last test here checks.
    EXPECT_EQ(r.exitCode, 1) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("error: ") + QString::fromUtf8(c.message)))
        << r.out.toStdString() << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("X.C64")));
    // Only a case without a fault option can go on to succeed, since the option would spoil the
    // second call as well.
    if (*c.simOption == '\0') {
        // The port was closed and the line hung up: the right number gets through.
        const test::CliRun again = run(QStringList{"read", "-o", path("Y.C64")} + viaModem());
        EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    }
}

// Busy, no carrier and a wrong number end in the same message; only a modem that does not answer
// has its own.
INSTANTIATE_TEST_SUITE_P(
    Calls, CliModemFailure,
    ::testing::Values(CallFailure{"Silent", "--modem-silent", "", "5551234", "*** MODEM NIE ODPOWIADA ***"},
                      CallFailure{"Busy", "--dial-outcome", "busy", "5551234", "BRAK SYGNAŁÓW CENTRALI"},
                      CallFailure{"NoCarrier", "--dial-outcome", "no-carrier", "5551234", "BRAK SYGNAŁÓW CENTRALI"},
                      CallFailure{"WrongNumber", "", "", "5559999", "BRAK SYGNAŁÓW CENTRALI"}),
    [](const ::testing::TestParamInfo<CallFailure>& info) { return std::string(info.param.name); });

// No substitute is started: the arguments have to be refused before a device matters, so /dev/null
// will do. The cases mix modem and direct options, leave out the number or the port, or give a
// value out of range.
TEST(CliModemArgs, BadCombinationsAreUsageErrors) {
    QTemporaryDir dir;
    const QStringList cases[] = {
        {"read", "-o", "X.C64", "--modem", "/dev/null", "--port", "/dev/null", "--number", "1"},
        {"read", "-o", "X.C64", "--modem", "/dev/null", "--service", "zp6", "--number", "1"},
        {"read", "-o", "X.C64", "--modem", "/dev/null"},
        {"read", "-o", "X.C64", "--modem", "/dev/null", "--number", "--"},
        {"read", "-o", "X.C64", "--port", "/dev/null", "--number", "1"},
        {"read", "-o", "X.C64", "--port", "/dev/null", "--init", "E0"},
        {"read", "-o", "X.C64"},
        {"write", "X.C64", "--modem", "/dev/null", "--number", "1", "--wait", "0"},
        {"read-events", "--data", "X.C64", "--modem", "/dev/null", "--number", "1", "--password", "12"},
    };
    for (const QStringList& args : cases) {
        const test::CliRun r = test::runProgram(QStringLiteral("varnika-cli"), args, dir.path());
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString() << '\n' << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("usage: varnika-cli")) << r.err.toStdString();
    }
}

}  // namespace

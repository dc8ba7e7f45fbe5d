// varnika-cli read / write / read-events --service against the service panel
// substitute on a pseudo-terminal.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "paneldata/data_file.h"
#include "paneldata/data_record.h"
#include "paneldata/field_entries.h"
#include "paneldata/panel_data_set.h"
#include "sim/service_panel.h"
#include "support/cli_runner.h"
#include "support/test_env.h"

using namespace varnika;
using sim::ServiceFamily;
using sim::ServicePanel;

namespace {

const QString kKey = QStringLiteral("SERWIS");

// The seed shifts the whole sequence, so panels of different kinds hold different data. For seed
// 80, byte 100 is (1300 + 80) & 0xFF = 100.
QByteArray pattern(int size, int seed) {
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i) b[i] = static_cast<char>((i * 13 + seed) & 0xFF);
    return b;
}

class CliService : public ::testing::Test {
protected:
    // A panel whose configuration starts with the kind's version marker and
    // holds its passwords where the field map puts them.
    ServicePanel& startPanel(ServiceFamily family, int kind, const QByteArray& computerPassword) {
        // This object is needed only for choosing the kind, before the offsets in the fields
        // namespace are read below. Its name does not hide that namespace, because a name before
        // :: is not looked up among variables.
        PanelDataSet fields;
        fields.setProgramFolder(test::programDir());
        EXPECT_TRUE(fields.selectPanelKind(kind));
        const bool zp5 = family == ServiceFamily::Zp5;
        panel = std::make_unique<ServicePanel>(family, kind, zp5 ? 2400 : 4800);
        EXPECT_TRUE(panel->ready());
        QByteArray config = pattern(ServicePanel::configSize(family), kind);
        // Both markers are six bytes long, so the configuration keeps its size. For ZP6 the kind
        // is written in hexadecimal: 100 gives VER.64.
        config.replace(0, 6, zp5 ? QByteArray("Zp5v10") : "VER." + QByteArray::number(kind, 16).toUpper());
        // The configuration and the password offsets are set before the password, and start()
        // comes last, so the panel announces itself only when it is complete.
        panel->setConfig(config);
        panel->setPasswordOffsets(zp5 ? fields::HasCent.a : fields::has_cent.a,
                                  zp5 ? fields::HasKomp.a : fields::has_komp.a);
        panel->setComputerPassword(computerPassword);
        panel->setAnnounceInterval(200);
        panel->start();
        // The fixture keeps ownership. A second call would replace the panel and leave this
        // reference dangling, so a test that needs more panels makes them itself.
        return *panel;
    }
    // The program runs in the temporary folder and gets the same key that the fixture uses to open
    // the files it writes.
    test::CliRun run(QStringList args) {
        args << "--key" << kKey;
        return test::runProgram(QStringLiteral("varnika-cli"), args, dir.path(), 90000);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Returns the image part of the record, or an empty array if the file cannot be read, which
    // then fails the comparison with the panel's data.
    QByteArray fileImage(const QString& file) const {
        QByteArray record;
        DataFileContext ctx;
        if (!readDataFile(file, record, kKey.toLatin1(), ctx, false)) return {};
        return record.mid(record::kImage, 1024);
    }
    // Changes one byte of the file's image, leaving its reference copy.
    void changeImageByte(const QString& file, int offset) const {
        QByteArray record;
        DataFileContext ctx;
        ASSERT_TRUE(readDataFile(file, record, kKey.toLatin1(), ctx, false));
        // XOR with 0x5A changes the byte whatever its value, so the write has a difference to
        // find.
        record[record::kImage + offset] = static_cast<char>(record[record::kImage + offset] ^ 0x5A);
        ASSERT_TRUE(writeDataFile(file, record, kKey.toLatin1(), ctx));
    }

    QTemporaryDir dir;
    // Null until startPanel() runs. Declared after the folder, so it is destroyed first.
    std::unique_ptr<ServicePanel> panel;
};

// Each step builds on the file from the one before: the first read creates it, the second finds
// the panel by it, and the event list is read with it as --data.
TEST_F(CliService, Zp6ReadIdentifiesThePanelAndReadsItsEvents) {
    ServicePanel& p = startPanel(ServiceFamily::Zp6, 100, QByteArray::fromHex("C0FFEE"));
    const QStringList service{"--port", p.path(), "--service", "zp6", "--wait", "10"};
    const QString file = path("SKLEP.C64");
    test::CliRun r = run(QStringList{"read", "-o", file, "--password", "c0ffee"} + service);
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("Odczytano dane centrali.")) << r.out.toStdString();
    // The folder is still empty, so no data file can match the panel.
    EXPECT_TRUE(r.out.contains("panel file: none in")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("kind 100 written")) << r.out.toStdString();
    // The image has room for 1,024 bytes, of which the ZP6 configuration fills the first 512.
    EXPECT_EQ(fileImage(file).left(512), p.config());
    EXPECT_FALSE(p.connected()) << "the connection was ended";

    // The file now names this panel: a second read offers it, and its
    // computer password starts the connection without --password.
    r = run(QStringList{"read", "-o", path("COPY.C64")} + service);
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("panel file: SKLEP.C64")) << r.out.toStdString();

    QByteArray ring(ServicePanel::kEventsSize, '\xFF');
    // Five entries of four bytes fill offsets 0 to 19, and a zero entry follows at 20. The zeros
    // and the 0xFF bytes behind them are not counted. The five entries are alike, yet all count as
    // new.
    for (int i = 0; i < 5; ++i) ring.replace(i * 4, 4, QByteArray::fromHex("21034510"));
    ring.replace(20, 4, QByteArray(4, '\0'));
    p.setEvents(ring);
    // No --password is given here either; the data file supplies it.
    r = run(QStringList{"read-events", "--data", file} + service);
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("Odczytano listę zdarzeń centrali.")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("5 events, 5 new")) << r.out.toStdString();
    EXPECT_TRUE(QFile::exists(path("SKLEP.E64")));
    EXPECT_FALSE(p.connected());
}

// Four writes in a row on one file, and the order matters: each one starts from the reference copy
// that the one before it left in the file.
TEST_F(CliService, Zp5WriteSendsOnlyTheChangedBlockUnlessAll) {
    ServicePanel& p = startPanel(ServiceFamily::Zp5, 80, QByteArray::fromHex("0102030405060708"));
    const QStringList service{"--port", p.path(), "--service", "zp5", "--wait", "10"};
    const QString file = path("DOM.C50");
    test::CliRun r = run(QStringList{"read", "-o", file, "--password", "0102030405060708"} + service);
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();

    // Nothing changed: no connection, nothing written.
    const qsizetype commands = p.commands().size();
    r = run(QStringList{"write", file} + service);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("nothing written; --all writes every block")) << r.out.toStdString();
    // Comparing the number of commands shows that the panel was not even contacted, which the text
    // printed by the program alone would not prove.
    EXPECT_EQ(p.commands().size(), commands);

    changeImageByte(file, 100);  // ZP5 block 3
    r = run(QStringList{"write", file} + service);
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("Zapisano dane do centrali.")) << r.out.toStdString();
    // The stored writes are keyed by block number, so the list is exactly the set of blocks that
    // arrived.
    EXPECT_EQ(p.writesStored().keys(), QList<int>{3});
    EXPECT_EQ(p.config()[100], fileImage(file)[100]);
    EXPECT_FALSE(p.connected());

    // --all: every data block (0..12), and the file's reference copy kept what
    // the panel acknowledged (nothing left to write).
    r = run(QStringList{"write", file, "--all"} + service);
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    QList<int> all;
    for (int nb = 0; nb <= 12; ++nb) all.append(nb);
    // Block 3 was stored before as well, but as a key it appears once, so the list must be 0 to 12
    // exactly.
    EXPECT_EQ(p.writesStored().keys(), all);
    r = run(QStringList{"write", file} + service);
    EXPECT_TRUE(r.out.contains("nothing written")) << r.out.toStdString();
}

// Covers two kinds of failure: exit code 1 when the panel, the line or the file stands in the way,
// and 2 when the arguments are wrong. The panels stay the same for all cases, so a failed call
// must not leave one unusable for the next.
TEST_F(CliService, FailuresExitWithTheProgramsMessage) {
    ServicePanel& p = startPanel(ServiceFamily::Zp6, 100, QByteArray::fromHex("C0FFEE"));
    ServicePanel silent(ServiceFamily::Zp6, 100, 2400);  // never started: nothing announces itself
    // ready() holds without start(): the port exists and can be opened, so the program has to run
    // into its time limit and not into an error on opening.
    ASSERT_TRUE(silent.ready());
    ServicePanel armed(ServiceFamily::Zp5, 80, 2400);
    ASSERT_TRUE(armed.ready());
    // Set before start(), so that the first announcement already says the panel is armed.
    armed.setAnnouncement(ServicePanel::Announcement::Zp5Armed);
    armed.setAnnounceInterval(200);
    armed.start();
    // Only its file name is used; the program creates the file, and this object does not open it.
    QFile zp5File(path("ZP5.C50"));
    {
        // A ZP5 data file from the template, to offer the ZP6 connection.
        const test::CliRun made = run({"new", "--tag", "80", "-o", zp5File.fileName()});
        ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    }
    // The error is a part of the expected text, looked for anywhere in the error output. The armed
    // case needs --all: a write without changes would end before any connection, and the refusal
    // would not be seen.
    const struct {
        const char* what;
        QStringList args;
        int exitCode;
        QString error;
    } cases[] = {
        {"wrong computer password",
         {"read", "--port", p.path(), "--service", "zp6", "--password", "123456", "-o", path("X.C64")}, 1,
         "Błędne hasło komputera."},
        {"armed panel refuses", {"write", zp5File.fileName(), "--port", armed.path(), "--service", "zp5", "--all"},
         1, "Centrala ZP5 czuwa i nie może nawiązać łączności."},
        {"no panel", {"read", "--port", silent.path(), "--service", "zp6", "--wait", "1", "-o", path("X.C64")}, 1,
         "error: no ZP6 panel connected within 1 s"},
        {"file of another family", {"write", zp5File.fileName(), "--port", p.path(), "--service", "zp6"}, 1,
         "not ZP6 data"},
        {"unknown family", {"read", "--port", p.path(), "--service", "zp10", "-o", path("X.C64")}, 2,
         "--service takes zp5 or zp6"},
        {"wait without service", {"read", "--port", p.path(), "--wait", "5", "-o", path("X.C64")}, 2,
         "--wait and --password need --service"},
        {"bad wait", {"read", "--port", p.path(), "--service", "zp6", "--wait", "soon", "-o", path("X.C64")}, 2,
         "--wait takes seconds"},
        {"short ZP5 password", {"read", "--port", p.path(), "--service", "zp5", "--password", "C0FFEE", "-o", "X"},
         2, "--password takes 16 hexadecimal digits"},
        {"events without data", {"read-events", "--port", p.path(), "--service", "zp6"}, 2, "usage:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The arguments come straight from the table, so the paths in it must be known before the
        // loop; that is why the panels and the ZP5 file are made first.
        const test::CliRun r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out.toStdString() << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.error)) << r.err.toStdString();
    }
    // The failed reads name this file as their output, so it must not exist after any of them, not
    // even in part.
    EXPECT_FALSE(QFile::exists(path("X.C64")));
    // Checked after the last case: neither the wrong password nor the refused arguments may leave
    // the panel with an open connection.
    EXPECT_FALSE(p.connected());
}

}  // namespace

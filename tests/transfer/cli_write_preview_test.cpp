// write --dry-run, the snapshots a write keeps and rollback, end to end
// against the ZP10 substitute on a pseudo-terminal.

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QJsonDocument>

#include "editors/zp10_layout.h"
#include "paneldata/data_file.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/snapshots.h"
#include "sim/zp10_launch.h"
#include "support/test_env.h"

using namespace varnika;

namespace {

// The -1 default also stands for a program that does not end within the minute run() allows; both
// texts are then empty.
struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
};

class CliWritePreview : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        panel = sim::startZp10Substitute(6, 4800, {}, &error);
        ASSERT_TRUE(panel) << error.toStdString();
    }
    // Each command is a process of its own, while the panel behind it stays the same for the whole
    // test and carries its configuration from one command to the next.
    CliResult run(QStringList args) {
        args << "--port" << panel->path();
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(test::programDir() + "/varnika-cli", args);
        CliResult r;
        if (!p.waitForFinished(60000)) return r;
        // exitCode() means nothing after a crash, so a crash becomes -1 and cannot be taken for
        // the 1 that a rollback to an absent snapshot returns.
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }
    // Types `text` into element `element` of the editor row `name` of the file.
    void edit(const QString& name, const QString& text, int element = 0) {
        // The file is unpacked into a data set, the text stored through the row's own codec and
        // the record packed again. A failed ASSERT leaves this function but not the test that
        // called it.
        QByteArray record;
        ASSERT_TRUE(readDataFile(file, record, "4071", {}, false));
        PanelDataSet data;
        data.setProgramFolder(test::programDir());
        ASSERT_TRUE(data.selectPanelKind(6));
        data.fillFromRecord(record);
        std::vector<ControlRow> rows = zp10::optionControls();
        const auto outputs = zp10::outputGridRows();
        rows.insert(rows.end(), outputs.begin(), outputs.end());
        for (const ControlRow& row : rows) {
            if (row.name != name || !row.kinds.contains(6)) continue;
            // Elements count from 0 here and from 1 in the preview: element 1 of SG_wy is listed
            // there as "2 / Funkcja".
            const FieldSlot place = row.place.shifted(row.cells.offset(element, 0));
            row.shownCodec().store(text, place.bytes(data), {.data = &data, .kind = 6, .element = element});
            ASSERT_TRUE(writeDataFile(file, data.assembleRecord(), "4071", {}));
            return;
        }
        // Reached when no row of kind 6 has the name, since a match returns from inside the loop.
        FAIL() << name.toStdString();
    }
    int writes() const {
        int n = 0;
        for (const QByteArray& r : panel->requests()) n += r.mid(1, 6) == "WR.PCF";
        return n;
    }

    QTemporaryDir dir;
    // Built from dir, so it has to stay declared after it: members are initialised in the order of
    // their declaration.
    QString file = dir.filePath("SKLEP.C06");
    std::unique_ptr<sim::Zp10Panel> panel;
};

}  // namespace

TEST_F(CliWritePreview, DryRunListsTheChangesAndLeavesThePanelAlone) {
    ASSERT_EQ(run({"read", "-o", file}).exitCode, 0);
    edit("SE_dz", "5");
    edit("SG_wy", "12", 1);
    const QByteArray before = panel->config();

    CliResult r = run({"write", file, "--dry-run"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QString::fromUtf8("Opcje | Ilość dzwonków: 3 → 5\n"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QString::fromUtf8("Wyjścia | 2 / Funkcja: 130: ??? → 12: Przełącznik MONO\n")));
    // The marks of a write from a file land in a monitoring field; the bits the
    // rings count does not show come as a byte.
    EXPECT_TRUE(r.out.contains(QString::fromUtf8("Monitoring | Monitorowanie radiowe: Okres testu: 99A0 → 3333\n")))
        << r.out.toStdString();
    // The low digit is the rings count, 3 → 5 as in the line above; the high digit goes from 2 to
    // 0 and has no text of its own.
    EXPECT_TRUE(r.out.contains(QString::fromUtf8("0x00E0: 23 → 05\n")));
    EXPECT_FALSE(r.out.contains(QStringLiteral("0x033A")));
    EXPECT_TRUE(r.out.contains("dry run: nothing written"));

    // --json: one document, nothing after it.
    r = run({"write", file, "--dry-run", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QJsonParseError error;
    // fromJson() reports anything but white space behind the document as an error, so NoError also
    // proves that no closing text line follows.
    const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << r.out.toStdString();
    EXPECT_TRUE(doc.isArray());
    EXPECT_EQ(panel->config(), before);
    // An unchanged configuration is not enough, as a write of identical bytes would leave it so
    // too; hence the count of write requests.
    EXPECT_EQ(writes(), 0);
    EXPECT_TRUE(snapshotsOf(file).isEmpty());
}

TEST_F(CliWritePreview, WriteAWriteBRollBackToA) {
    ASSERT_EQ(run({"read", "-o", file}).exitCode, 0);
    const QByteArray original = panel->config();
    // The panel already shows 3 rings after the read, so A differs from the original in other
    // bytes, among them the marks of a write from a file.
    edit("SE_dz", "3");
    CliResult r = run({"write", file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
    const QByteArray a = panel->config();
    ASSERT_NE(a, original);

    edit("SG_wy", "12", 2);
    r = run({"write", file, "--snapshots", "5"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    ASSERT_NE(panel->config(), a);
    // One snapshot for each of the two writes: the original configuration and A.
    ASSERT_EQ(snapshotsOf(file).size(), 2);

    // Without a number the rollback takes the newest snapshot, which is what the panel held just
    // before B was written.
    r = run({"rollback", file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_EQ(panel->config(), a);
    // The second snapshot back is what the panel held before A.
    r = run({"rollback", file, "--snapshot", "3"});
    // Number 3 and not 2, because the rollback above kept a snapshot as well: counted from the
    // newest they are B, A and the original.
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QByteArray marked = original;
    // Two characters '3' are the bytes 0x33 0x33, the 3333 that the dry run lists. Two bytes
    // replace two, so the size stays the same.
    marked.replace(zp10::block3::kWriteMarks.offset, 2, "33");  // written from a file
    EXPECT_EQ(panel->config(), marked);
    EXPECT_EQ(run({"rollback", file, "--snapshot", "9"}).exitCode, 1);
}

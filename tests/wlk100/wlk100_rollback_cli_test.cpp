// wlk write --dry-run, the snapshot of a write and rollback, end to end
// against the substitute.

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "paneldata/data_file.h"
#include "paneldata/new_from_template.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/record_keys.h"
#include "paneldata/snapshots.h"
#include "sim/wlk100_unit.h"
#include "support/cli_runner.h"

namespace varnika::test {

// Follows one changed output through the command-line program, with each step a separate run
// against the same simulated unit. The controller is read into a file, the file is edited
// directly, and a dry run must report the change as JSON without touching the unit or keeping a
// snapshot. The real write then sends it and keeps a snapshot, and rollback restores both the unit
// and the file. The order matters, as each step starts from the file and unit memory left by the
// one before.
TEST(WlkCli, DryRunChangesNothingAndRollbackBringsTheControllerBack) {
    QTemporaryDir dir;
    QString error;
    auto unit = sim::startWlk100Substitute(0, {}, &error);
    ASSERT_TRUE(unit) << error.toStdString();
    const QString file = dir.filePath("dom.CE1");
    CliRun r = runProgram("varnika-cli",
                          {"wlk", "read", "--port", unit->path(), "-o", file, "--identifier", "0102030405060708"},
                          dir.path(), 60000);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArray original = unit->memory().left(648);

    PanelDataSet data;
    DataFileContext ctx;
    ctx.keys = RecordKeys::load();
    ASSERT_TRUE(loadDataFile(data, file, ctx.keys.initial, ctx, false));
    // 256 + 8 * 4 + 3 = 291 is byte 3 of record 36, the output of LP 5. The value is kept for the
    // checks after the dry run and the rollback.
    const int output = data.image[256 + 8 * 4 + 3];
    data.image[256 + 8 * 4 + 3] = 9;
    // Only the file changes here; the controller still holds the old output, and that difference
    // is what the dry run reports.
    ASSERT_TRUE(writeDataFile(file, data.assembleRecord(), ctx.keys.initial, ctx));

    r = runProgram("varnika-cli", {"wlk", "write", "--port", unit->path(), file, "--dry-run", "--json"}, dir.path(),
                   60000);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Standard output is the one JSON document; the connection's lines go to the error stream.
    QJsonParseError parse;
    const QJsonArray rows = QJsonDocument::fromJson(r.out.toUtf8(), &parse).array();
    // The parser reports an error for text after the document, so a stray line on standard output
    // fails here.
    ASSERT_EQ(parse.error, QJsonParseError::NoError) << r.out.toStdString();
    ASSERT_EQ(rows.size(), 1) << r.out.toStdString();
    EXPECT_EQ(rows[0].toObject()[QStringLiteral("tab")].toString(), QStringLiteral("LP 5"));
    EXPECT_EQ(rows[0].toObject()[QStringLiteral("field")].toString(), QStringLiteral("Wyjście"));
    // Outputs are stored from 0 and shown from 1, so the stored 9 appears as 10. A stored value
    // above 47 is shown as 1.
    EXPECT_EQ(rows[0].toObject()[QStringLiteral("old")].toString(), QString::number(output > 47 ? 1 : output + 1));
    EXPECT_EQ(rows[0].toObject()[QStringLiteral("new")].toString(), QStringLiteral("10"));
    EXPECT_EQ(unit->memory().left(648), original);
    EXPECT_TRUE(snapshotsOf(file).isEmpty());

    r = runProgram("varnika-cli", {"wlk", "write", "--port", unit->path(), file}, dir.path(), 60000);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("snapshot: " + QDir(snapshotFolder(file)).path())) << r.out.toStdString();
    EXPECT_EQ(static_cast<std::uint8_t>(unit->record(36).at(3)), 9);
    // Exactly one snapshot, from the real write; the rollback adds the second.
    ASSERT_EQ(snapshotsOf(file).size(), 1);

    r = runProgram("varnika-cli", {"rollback", file, "--port", unit->path(), "--snapshots", "5"}, dir.path(), 60000);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_EQ(unit->memory().left(648), original);
    EXPECT_EQ(snapshotsOf(file).size(), 2);  // what it held before the rollback
    // Loaded again because the rollback ran in another process, and data still holds the edited
    // value.
    ASSERT_TRUE(loadDataFile(data, file, ctx.keys.initial, ctx, false));
    EXPECT_EQ(data.image[256 + 8 * 4 + 3], output);  // the file holds what went back
}

}  // namespace varnika::test

// varnika-cli wlk read / write, the dry run, the snapshot of a write and
// rollback, against the substitute on a pseudo-terminal.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "devices/wlk100/wlk100_frames.h"
#include "paneldata/data_file.h"
#include "paneldata/new_from_template.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/record_keys.h"
#include "paneldata/snapshots.h"
#include "sim/wlk100_unit.h"
#include "support/cli_runner.h"

namespace varnika::test {

class WlkCli : public ::testing::Test {
protected:
    static constexpr int kOutputOf36 = 256 + 8 * 4 + 3;  // record 36, byte 3: device 5's output

    void SetUp() override {
        QString error;
        unit = sim::startWlk100Substitute(0, {}, &error);
        ASSERT_TRUE(unit) << error.toStdString();
        ctx.keys = RecordKeys::load();
    }
    CliRun cli(const QStringList& args, int timeoutMs = 60000) const {
        return runProgram("varnika-cli", args, dir.path(), timeoutMs);
    }
    // The controller read into `file` with its identifier.
    CliRun backUp() const {
        return cli({"wlk", "read", "--port", unit->path(), "-o", file, "--identifier", "0102030405060708"});
    }
    // Device 5's output in the file becomes 9 (shown as 10); returns what it was.
    int editOutput() {
        EXPECT_TRUE(loadDataFile(data, file, ctx.keys.initial, ctx, false));
        const int old = data.image[kOutputOf36];
        data.image[kOutputOf36] = 9;
        EXPECT_TRUE(writeDataFile(file, data.assembleRecord(), ctx.keys.initial, ctx));
        return old;
    }

    QTemporaryDir dir;
    std::unique_ptr<sim::Wlk100Unit> unit;
    const QString file = dir.filePath("dom.CE1");
    PanelDataSet data;
    DataFileContext ctx;
};

TEST_F(WlkCli, ReadsIntoADataFileAndWritesItsChangesBack) {
    // A blank image carries another identifier: refused, nothing written.
    CliRun r = cli({"wlk", "read", "--port", unit->path(), "-o", file, "--wait", "20"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Zły identyfikator dostępu do urządzenia !")))
        << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(file));

    r = backUp();
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("WLK-100 1.08, identifier 0102030405060708")))
        << r.out.toStdString();

    // The file's own identifier opens the next read; a changed output goes back as one record.
    ASSERT_TRUE(loadDataFile(data, file, ctx.keys.initial, ctx, false));
    EXPECT_EQ(data.kind(), 225);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(data.image.data()), 648), unit->memory().left(648));
    editOutput();
    r = cli({"wlk", "write", "--port", unit->path(), file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(static_cast<std::uint8_t>(unit->record(36).at(3)), 9);
    QList<int> written;
    for (const QByteArray& q : unit->requests())
        if (q.size() > 4 && static_cast<std::uint8_t>(q.at(3)) == wlk::Wr)
            written.append(static_cast<std::uint8_t>(q.at(4)));
    EXPECT_EQ(written, (QList<int>{0, 29, 36}));

    r = cli({"wlk", "frob", "--port", unit->path()}, 30000);
    EXPECT_EQ(r.exitCode, 2);
}

TEST_F(WlkCli, DryRunChangesNothingAndRollbackBringsTheControllerBack) {
    CliRun r = backUp();
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArray original = unit->memory().left(648);
    const int output = editOutput();
    ASSERT_FALSE(HasFailure());

    r = cli({"wlk", "write", "--port", unit->path(), file, "--dry-run", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Standard output is the one JSON document; the connection's lines go to the error stream.
    QJsonParseError parse;
    const QJsonArray rows = QJsonDocument::fromJson(r.out.toUtf8(), &parse).array();
    ASSERT_EQ(parse.error, QJsonParseError::NoError) << r.out.toStdString();
    ASSERT_EQ(rows.size(), 1) << r.out.toStdString();
    EXPECT_EQ(rows[0].toObject()[QStringLiteral("tab")].toString(), QStringLiteral("LP 5"));
    EXPECT_EQ(rows[0].toObject()[QStringLiteral("field")].toString(), QStringLiteral("Wyjście"));
    EXPECT_EQ(rows[0].toObject()[QStringLiteral("old")].toString(), QString::number(output > 47 ? 1 : output + 1));
    EXPECT_EQ(rows[0].toObject()[QStringLiteral("new")].toString(), QStringLiteral("10"));
    EXPECT_EQ(unit->memory().left(648), original);
    EXPECT_TRUE(snapshotsOf(file).isEmpty());

    r = cli({"wlk", "write", "--port", unit->path(), file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("snapshot: " + QDir(snapshotFolder(file)).path())) << r.out.toStdString();
    EXPECT_EQ(static_cast<std::uint8_t>(unit->record(36).at(3)), 9);
    ASSERT_EQ(snapshotsOf(file).size(), 1);

    r = cli({"rollback", file, "--port", unit->path(), "--snapshots", "5"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_EQ(unit->memory().left(648), original);
    EXPECT_EQ(snapshotsOf(file).size(), 2);  // what it held before the rollback
    ASSERT_TRUE(loadDataFile(data, file, ctx.keys.initial, ctx, false));
    EXPECT_EQ(data.image[kOutputOf36], output);  // the file holds what went back
}

}  // namespace varnika::test

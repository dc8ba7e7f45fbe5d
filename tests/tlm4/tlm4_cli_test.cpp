// varnika-cli tlm4: a backup of a module into a data file and its restore,
// with the speed search of a real run; the dry run, the snapshot of a write and
// rollback; refusals that leave the module untouched.

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "devices/tlm4/tlm4_codec.h"
#include "devices/tlm4/tlm4_file.h"
#include "paneldata/crc_pack.h"
#include "paneldata/data_file.h"
#include "paneldata/data_record.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/record_keys.h"
#include "paneldata/snapshots.h"
#include "sim/tlm4_substitute.h"
#include "support/cli_runner.h"

namespace varnika::test {

// A 4.11 module at 9600 bit/s, backed up into "modul.CF4".
class Tlm4Backup : public ::testing::Test {
protected:
    // Keeps a copy of the module's memory and then makes the backup that the tests start from. A
    // failed ASSERT here keeps the test body from running, so the bodies can rely on a finished
    // backup.
    void SetUp() override {
        sim::Tlm4Options o;
        o.version = "4.11";
        o.speed = 9600;
        QString error;
        module = sim::startTlm4Substitute(o, 0, {}, &error);
        ASSERT_TRUE(module) << error.toStdString();
        original = module->memory();
        file = dir.filePath("modul.CF4");
        backup = cli({"tlm4", "read", "--port", module->path(), "--password", "1234", "-o", file});
        ASSERT_EQ(backup.exitCode, 0) << backup.err.toStdString();
    }
    // Allows 120 seconds instead of the runner's default 30, and runs in the temporary folder.
    CliRun cli(const QStringList& args) const { return runProgram("varnika-cli", args, dir.path(), 120000); }

    QTemporaryDir dir;
    std::unique_ptr<sim::Tlm4Substitute> module;
    QByteArray original;
    QString file;
    CliRun backup;
};

TEST_F(Tlm4Backup, BacksUpAndRestoresAModule) {
    EXPECT_TRUE(backup.out.contains("module 4.11: 91 blocks read")) << backup.out.toStdString();
    QByteArray record;
    ASSERT_TRUE(readDataFile(file, record, RecordKeys{}.initial, {}, false));
    PanelDataSet data;
    const auto values = tlm4::loadFromRecord(record, data);
    ASSERT_TRUE(values);
    EXPECT_EQ(values->dataVersion, QByteArray("4.11"));
    // 91 blocks of 16 bytes make 1456 bytes; memory beyond them is not part of this comparison.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(data.moduleImage.data()), 1456), original.left(1456));

    // The module changes meanwhile; the restore writes back only what differs.
    QByteArray changed = original;
    // Block numbers are offsets divided by 16: 20 / 16 gives block 1 and 1400 / 16 gives block 87,
    // the two expected in blocksWritten(). The new bytes must differ from the old ones, or their
    // block would not count as changed.
    changed[20] = 'x';
    changed[1400] = 'y';
    module->setMemory(changed);
    const CliRun r = cli({"tlm4", "write", "--port", module->path(), file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("2 changed blocks written")) << r.out.toStdString();
    EXPECT_EQ(module->blocksWritten(), (QList<int>{1, 87}));
    EXPECT_EQ(module->memory(), original);
}

TEST_F(Tlm4Backup, DryRunChangesNothingAndRollbackBringsTheModuleBack) {
    // The file gets another SMS centre and service password.
    QByteArray record;
    ASSERT_TRUE(readDataFile(file, record, RecordKeys{}.initial, {}, false));
    PanelDataSet data;
    ASSERT_TRUE(tlm4::loadFromRecord(record, data));
    const tlm4::Charsets sets = tlm4::Charsets::forVersion("4.11");
    // Offset 576 holds the SMS centre (block 36) and 762 the service password (block 47). The
    // login password at 756 lies in block 47 as well but keeps its value, so the module still
    // accepts it.
    tlm4::writeDigits(tlm4::Bytes(data.moduleImage).subspan(576, 8), QStringLiteral("48601000"), sets);
    tlm4::writeDigits(tlm4::Bytes(data.moduleImage).subspan(762, 4), QStringLiteral("4321"), sets);
    // The edits live in the image alone until they are stored in the record, and it is the record
    // that goes to the file; hence this order.
    tlm4::storeInRecord(record, data, {"4.11", 12, false});
    ASSERT_TRUE(writeDataFile(file, record, RecordKeys{}.initial, {}));

    CliRun r = cli({"tlm4", "write", "--port", module->path(), file, "--dry-run"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("TLM-4 | GSM / Centrum SMS: "))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("→ 48601000"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("TLM-4 | GSM / Hasło serwisowe: ****** → ******"))) << r.out.toStdString();
    // The masked line above could still be joined by a leak elsewhere, so the new password must
    // not occur anywhere in the output.
    EXPECT_FALSE(r.out.contains(QStringLiteral("4321")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("dry run: nothing written")));
    EXPECT_EQ(module->memory(), original);
    // Equal memory alone would not prove a dry run, because writing a block with its old contents
    // leaves memory the same; the list of written blocks shows that too.
    EXPECT_TRUE(module->blocksWritten().isEmpty());

    r = cli({"tlm4", "write", "--port", module->path(), file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("snapshot: "))) << r.out.toStdString();
    EXPECT_NE(module->memory(), original);
    // The real write leaves one snapshot beside the data file, and this is what the rollback works
    // from.
    ASSERT_EQ(snapshotsOf(file).size(), 1);

    // Rollback is given the data file, not a snapshot. It takes a snapshot of its own as well,
    // which is why two are expected afterwards.
    r = cli({"rollback", file, "--port", module->path()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_EQ(module->memory(), original);
    EXPECT_EQ(snapshotsOf(file).size(), 2);
}

// Runs five command lines against one 4.09 module and checks exit code and message of each. The
// module is shared, so the check after the loop covers them all.
TEST(Tlm4Cli, RefusesWhatCannotBeDoneSafely) {
    QTemporaryDir dir;
    sim::Tlm4Options o;
    o.version = "4.09";
    QString error;
    auto module = sim::startTlm4Substitute(o, 0, {}, &error);
    ASSERT_TRUE(module) << error.toStdString();
    // A backup of a 4.11 module cannot go into a 4.09 one.
    PanelDataSet data;
    QByteArray rec = tlm4::templateRecord();
    data.moduleImage.fill(0);
    // The image is zero except for the login password at 756, the same "1234" that the backup
    // fixture logs in with, so the version is what stands in the way of this write.
    std::copy_n("1234", 4, data.moduleImage.begin() + 756);
    tlm4::storeInRecord(rec, data, {"4.11", 12, false});
    const QString other = dir.filePath("inna.CF4");
    ASSERT_TRUE(writeDataFile(other, rec, RecordKeys{}.initial, {}));
    // The QFile is never opened; it just carries the path of a panel file without module data.
    QFile panel(dir.filePath("panel.C04"));
    ASSERT_TRUE(writeDataFile(panel.fileName(), record::emptyRecord(), RecordKeys{}.initial, {}));
    struct Case {
        QStringList args;
        int exitCode;
        const char* message;
    };
    // Exit code 1 goes with a command that was understood but could not be carried out, and 2 with
    // a wrong command line, here "erase" in place of read or write.
    const Case cases[] = {
        {{"tlm4", "write", "--port", module->path(), other}, 1, "the file holds data of version 4.11, the module is 4.09"},
        {{"tlm4", "write", "--port", module->path(), panel.fileName()}, 1, "holds no TLM-4 data"},
        {{"tlm4", "read", "--port", dir.filePath("none"), "-o", other}, 1, "niedostępny lub już w użyciu"},
        {{"tlm4", "read", "--port", module->path(), "--password", "9999", "--wait", "3", "-o", other}, 1,
         "refuses the log in"},
        {{"tlm4", "erase", "--port", module->path()}, 2, "read or write?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun bad = runProgram("varnika-cli", c.args, dir.path(), 120000);
        EXPECT_EQ(bad.exitCode, c.exitCode);
        // The messages are UTF-8 literals, one of them Polish, so they are decoded before the
        // search. A partial match is enough, which leaves room for paths and other text around
        // them.
        EXPECT_TRUE(bad.err.contains(QString::fromUtf8(c.message))) << bad.err.toStdString();
    }
    EXPECT_TRUE(module->blocksWritten().isEmpty());
}

}  // namespace varnika::test

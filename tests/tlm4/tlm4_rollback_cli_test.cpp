// tlm4 write --dry-run, the snapshot of a write and rollback, end to end
// against the module substitute.

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "devices/tlm4/tlm4_codec.h"
#include "devices/tlm4/tlm4_file.h"
#include "paneldata/data_file.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/record_keys.h"
#include "paneldata/snapshots.h"
#include "sim/tlm4_substitute.h"
#include "support/cli_runner.h"

namespace varnika::test {

// The steps build on one another: read the module into a file, change two fields in that file,
// write it dry, write it for real, roll back. The memory copied at the start is the yardstick:
// equal after the dry run, different after the write, equal again after the rollback.
TEST(Tlm4Cli, DryRunChangesNothingAndRollbackBringsTheModuleBack) {
    QTemporaryDir dir;
    sim::Tlm4Options o;
    o.version = "4.11";
    o.speed = 9600;
    QString error;
    auto module = sim::startTlm4Substitute(o, 0, {}, &error);
    ASSERT_TRUE(module) << error.toStdString();
    const QByteArray original = module->memory();
    const QString file = dir.filePath("modul.CF4");
    CliRun r = runProgram("varnika-cli", {"tlm4", "read", "--port", module->path(), "--password", "1234", "-o", file},
                          dir.path(), 120000);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    // The file gets another SMS centre and service password.
    QByteArray record;
    ASSERT_TRUE(readDataFile(file, record, RecordKeys{}.initial, {}, false));
    PanelDataSet data;
    ASSERT_TRUE(tlm4::loadFromRecord(record, data));
    const tlm4::Charsets sets = tlm4::Charsets::forVersion("4.11");
    // Both fields are set at their raw places in the image: bytes 576..583 lie in block 576 / 16 =
    // 36, bytes 762..765 in block 47.
    tlm4::writeDigits(tlm4::Bytes(data.moduleImage).subspan(576, 8), QStringLiteral("48601000"), sets);
    tlm4::writeDigits(tlm4::Bytes(data.moduleImage).subspan(762, 4), QStringLiteral("4321"), sets);
    // writeDigits changed only the image in data, so it has to go back into the record before the
    // file is written.
    tlm4::storeInRecord(record, data, {"4.11", 12, false});
    ASSERT_TRUE(writeDataFile(file, record, RecordKeys{}.initial, {}));

    r = runProgram("varnika-cli", {"tlm4", "write", "--port", module->path(), file, "--dry-run"}, dir.path(), 120000);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("TLM-4 | GSM / Centrum SMS: "))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("→ 48601000"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("TLM-4 | GSM / Hasło serwisowe: ****** → ******"))) << r.out.toStdString();
    // 4321 is the new password put into the file above, so this catches it anywhere in the output,
    // not just in its own line.
    EXPECT_FALSE(r.out.contains(QStringLiteral("4321")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("dry run: nothing written")));
    EXPECT_EQ(module->memory(), original);
    // Equal memory alone would also pass if the same bytes had been sent back.
    EXPECT_TRUE(module->blocksWritten().isEmpty());

    r = runProgram("varnika-cli", {"tlm4", "write", "--port", module->path(), file}, dir.path(), 120000);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("snapshot: "))) << r.out.toStdString();
    EXPECT_NE(module->memory(), original);
    ASSERT_EQ(snapshotsOf(file).size(), 1);

    r = runProgram("varnika-cli", {"rollback", file, "--port", module->path()}, dir.path(), 120000);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
    EXPECT_EQ(module->memory(), original);
    // The rollback keeps a snapshot of its own, so the count goes from one to two.
    EXPECT_EQ(snapshotsOf(file).size(), 2);
}

}  // namespace varnika::test

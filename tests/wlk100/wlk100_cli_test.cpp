// varnika-cli wlk read / write against the substitute on a pseudo-terminal.

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "devices/wlk100/wlk100_frames.h"
#include "paneldata/data_file.h"
#include "paneldata/new_from_template.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/record_keys.h"
#include "sim/wlk100_unit.h"
#include "support/cli_runner.h"

namespace varnika::test {

// The steps build on each other: the file made by the second read is loaded, altered, saved and
// then written back by the last transfer.
TEST(WlkCli, ReadsIntoADataFileAndWritesItsChangesBack) {
    QTemporaryDir dir;
    QString error;
    auto unit = sim::startWlk100Substitute(0, {}, &error);
    ASSERT_TRUE(unit) << error.toStdString();

    const QString file = dir.filePath("dom.CE1");
    // A blank image carries another identifier: refused, nothing written.
    CliRun r = runProgram("varnika-cli",
                          {"wlk", "read", "--port", unit->path(), "-o", file, "--wait", "20"},
                          dir.path(), 60000);
    // A refused identifier is exit code 1. The file must not exist even as an empty one, or a
    // later run could take it for read data.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Zły identyfikator dostępu do urządzenia !")))
        << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(file));

    r = runProgram(
        "varnika-cli",
        {"wlk", "read", "--port", unit->path(), "-o", file, "--identifier", "0102030405060708"},
        dir.path(), 60000);
    // Everything below needs the file, so a failed read stops the test here.
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("WLK-100 1.08, identifier 0102030405060708")))
        << r.out.toStdString();

    // The file's own identifier opens the next read; a changed output goes back as one record.
    PanelDataSet data;
    DataFileContext ctx;
    ctx.keys = RecordKeys::load();
    ASSERT_TRUE(loadDataFile(data, file, ctx.keys.initial, ctx, false));
    EXPECT_EQ(data.kind(), 225);
    // The first 648 bytes are the part before the names; record for record they must equal the
    // unit's memory.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(data.image.data()), 648),
              unit->memory().left(648));
    // Entries start at 256 and take 8 bytes, so this is byte 3 of slot 4, which is byte 3 of
    // record (256 + 32) / 8 = 36.
    data.image[256 + 8 * 4 + 3] = 9;
    // The same keys are used as for loading, so the program can open the changed file as it opened
    // its own.
    ASSERT_TRUE(writeDataFile(file, data.assembleRecord(), ctx.keys.initial, ctx));
    r = runProgram("varnika-cli", {"wlk", "write", "--port", unit->path(), file}, dir.path(),
                   60000);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(static_cast<std::uint8_t>(unit->record(36).at(3)), 9);
    QList<int> written;
    // In a request the code is byte 3, after FF FF and the length, and the record number is byte
    // 4. The size test comes first so that shorter requests aren't read past their end.
    for (const QByteArray& q : unit->requests())
        if (q.size() > 4 && static_cast<std::uint8_t>(q.at(3)) == wlk::Wr)
            written.append(static_cast<std::uint8_t>(q.at(4)));
    // Records 0 and 29 go ahead of the changed one. The exact list also proves that no unchanged
    // record is sent along.
    EXPECT_EQ(written, (QList<int>{0, 29, 36}));

    // An unknown action is exit code 2, distinct from the 1 of a transfer that failed.
    r = runProgram("varnika-cli", {"wlk", "frob", "--port", unit->path()}, dir.path());
    EXPECT_EQ(r.exitCode, 2);
}

}  // namespace varnika::test

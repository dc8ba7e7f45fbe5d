// varnika-cli diff between a panel template and an edited copy.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "editors/write_preview.h"
#include "editors/zp10_layout.h"
#include "paneldata/data_file.h"
#include "paneldata/panel_data_set.h"
#include "support/cli_runner.h"
#include "support/test_env.h"

namespace varnika {
namespace {

// Gives each test an empty folder that is removed afterwards.
class CliDiff : public ::testing::Test {
protected:
    // Runs the program inside the temporary folder, so the tests can use bare file names.
    test::CliRun cli(const QStringList& args) { return test::runProgram("varnika-cli", args, dir.path()); }

    // Stores `text` into the first element of the row named `name` in `rows`.
    static void edit(PanelDataSet& data, const std::vector<ControlRow>& rows, const QString& name,
                     const QString& text, int element = 0) {
        // Searches by name and by panel kind, because a row that does not list the current kind is
        // no match. The first match is written through the row's own codec, so the bytes are the
        // ones that this codec makes from such text.
        for (const ControlRow& row : rows) {
            if (row.name != name || !row.kinds.contains(data.kind())) continue;
            // The row describes its first element. The offset moves the place to the wanted one,
            // counted from 0.
            const FieldSlot place = row.place.shifted(row.cells.offset(element, 0));
            row.shownCodec().store(text, place.bytes(data), {.data = &data, .kind = data.kind(), .element = element});
            return;
        }
        // Reached when no row fits. Without it a wrong name would leave the data unedited, and the
        // test would fail later with a less clear message.
        FAIL() << name.toStdString();
    }

    QTemporaryDir dir;
};

TEST_F(CliDiff, TemplateAgainstAnEditedCopyListsTheEdits) {
    ASSERT_EQ(cli({"new", "--tag", "6", "-o", "T.C06"}).exitCode, 0);
    const DataFileContext ctx;
    QByteArray record;
    ASSERT_TRUE(readDataFile(dir.filePath("T.C06"), record, "4071", ctx, false));
    PanelDataSet data;
    data.setProgramFolder(test::programDir());
    // The kind has to be set before the edits, since edit() compares the rows with data.kind().
    ASSERT_TRUE(data.selectPanelKind(6));
    data.fillFromRecord(record);
    edit(data, zp10::optionControls(), QStringLiteral("SE_dz"), QStringLiteral("2"));
    edit(data, zp10::optionControls(), QStringLiteral("E_hasKomp"), QStringLiteral("123456"));
    // Element 3 counts from 0, so the diff shows it as output 4.
    edit(data, zp10::outputGridRows(), QStringLiteral("SG_wy"), QStringLiteral("12"), 3);
    ASSERT_TRUE(writeDataFile(dir.filePath("E.C06"), data.assembleRecord(), "4071", ctx));

    test::CliRun r = cli({"diff", "T.C06", "E.C06"});
    // The exit codes tell the outcomes apart: 0 for equal files, 1 for differences, and 2 for
    // wrong arguments or a file that is missing.
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    const QStringList lines = r.out.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3) << r.out.toStdString();
    // The masked row is still listed, although old and new look the same. It comes first even
    // though it was edited second, so the output does not follow the order of the edits.
    EXPECT_EQ(lines[0], QString::fromUtf8("Opcje | Hasło komunikacji komp.: ****** → ******"));  // masked
    EXPECT_EQ(lines[1], QString::fromUtf8("Opcje | Ilość dzwonków: 5 → 2"));
    EXPECT_TRUE(lines[2].startsWith(QString::fromUtf8("Wyjścia | 4: Wyjście 4 / Funkcja: 0: Niewykorzystane → 12: "))) << r.out.toStdString();

    r = cli({"diff", "T.C06", "E.C06", "--json", "--show-passwords"});
    EXPECT_EQ(r.exitCode, 1);
    const QJsonArray rows = QJsonDocument::fromJson(r.out.toUtf8()).array();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].toObject()["field"].toString(), QString::fromUtf8("Hasło komunikacji komp."));
    // The added option shows the typed value in place of the stars.
    EXPECT_EQ(rows[0].toObject()["new"].toString(), QStringLiteral("123456"));

    r = cli({"diff", "T.C06", "T.C06"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out.trimmed(), QStringLiteral("no changes"));
    for (const QStringList& bad : {QStringList{"diff", "T.C06"}, QStringList{"diff", "T.C06", "missing.C06"},
                                   QStringList{"diff", "T.C06", "E.C06", "--bogus"}})
        EXPECT_EQ(cli(bad).exitCode, 2) << bad.join(' ').toStdString();
}

}  // namespace
}  // namespace varnika

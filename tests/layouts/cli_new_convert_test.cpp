// varnika-cli new and convert, end to end, read back with varnika-cli info.

#include <gtest/gtest.h>

#include "support/cli_runner.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "layout_files.h"

namespace varnika {
namespace {

// Runs varnika-cli as a separate process for each command, with the temporary directory as its
// working directory. Steps hand their results on as files there, so plain file names in the
// arguments match dir.filePath() in the test.
class CliNewConvert : public ::testing::Test {
protected:
    test::CliRun cli(const QStringList& args) { return test::runProgram("varnika-cli", args, dir.path()); }
    // A failed command or broken JSON is reported or yields an empty object, so later lookups give
    // empty strings and the comparisons fail without a crash.
    QJsonObject info(const QString& file) {
        const test::CliRun r = cli({"info", file, "--json"});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return QJsonDocument::fromJson(r.out.toUtf8()).object();
    }
    // Writes the image beside its source, for example ALFA.C04.raw, and returns an empty array
    // when that file cannot be read.
    QByteArray exported(const QString& file) {
        const test::CliRun r = cli({"export-image", file, "-o", file + ".raw"});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        QFile f(dir.filePath(file + ".raw"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

TEST_F(CliNewConvert, EveryTagMakesAFileInfoReadsBack) {
    // Outside the ZP5 group the kind is the tag in hexadecimal: 98 is 62 and 102 is 66. Tags 80 to
    // 95 share kind 50 and differ in version, where 85 gives 1.05 and 91 gives 1.11; 80 and 81
    // both give 1.01.
    const struct {
        int tag;
        const char* kind;
        const char* marker;
        const char* zp5Version;
    } cases[] = {
        {2, "02", "VER.02", ""},      {3, "03", "VER.03", ""},      {4, "04", "VER.04", ""},
        {5, "05", "VER.05", ""},      {6, "06", "VER.06", ""},      {80, "50", "Zp5v10", "1.01"},
        {81, "50", "Zp5v10", "1.01"}, {85, "50", "Zp5v10", "1.05"}, {88, "50", "Zp5v10", "1.08"},
        {91, "50", "Zp5v10", "1.11"}, {95, "50", "Zp5v10", "1.15"}, {98, "62", "VER.62", ""},
        {100, "64", "VER.64", ""},    {102, "66", "VER.66", ""},
    };
    for (const auto& c : cases) {
        const QString file = QStringLiteral("new%1.dat").arg(c.tag);
        const test::CliRun r = cli({"new", "--tag", QString::number(c.tag), "-o", file});
        ASSERT_EQ(r.exitCode, 0) << c.tag << ": " << r.err.toStdString();
        const QJsonObject o = info(file);
        EXPECT_EQ(o["kind"].toString(), QString::fromLatin1(c.kind)) << c.tag;
        EXPECT_EQ(o["marker"].toString(), QString::fromLatin1(c.marker)) << c.tag;
        EXPECT_EQ(o["zp5Version"].toString(), QString::fromLatin1(c.zp5Version)) << c.tag;
        EXPECT_FALSE(o["panelPassword"].toString().isEmpty()) << c.tag << " " << o["passwordsUnknown"].toString().toStdString();
    }
    for (const char* bad : {"7", "244", "x"}) {
        const test::CliRun r = cli({"new", "--tag", bad, "-o", "bad.dat"});
        EXPECT_NE(r.exitCode, 0) << bad;
        // A refused tag must not leave a file behind.
        EXPECT_FALSE(QFile::exists(dir.filePath("bad.dat"))) << bad;
    }
}

// A V3 file converted to V4 and back keeps every byte of every V3 field,
// and the service password when its digits are all decimal.
TEST_F(CliNewConvert, V3ToV4AndBackRestoresTheMovedBlocks) {
    const LayoutSource v3 = test::shippedLayout(QStringLiteral("zp3"));
    QByteArray raw(1024, '\0');
    // The factor 13 is odd, so any 256 neighbouring bytes all differ and a block copied to a
    // slightly wrong address shows up.
    for (int i = 0; i < raw.size(); ++i) raw[i] = static_cast<char>((i * 13 + 5) & 0xFF);
    raw.replace(0, 6, "VER.03");
    // V3 keeps one password digit per byte in six bytes. V4 packs two digits per byte, so 9 8 7 6
    // 5 4 becomes 98 76 54 in three.
    raw.replace(8, 6, QByteArray::fromHex("090807060504"));
    QFile f(dir.filePath("v3.raw"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(raw);
    // Closed before the next command, because the child process must find the whole image on disk.
    f.close();
    test::CliRun r = cli({"import-image", "v3.raw", "--kind", "3", "-o", "ALFA.C03"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    r = cli({"convert", "ALFA.C03", "--to", "4", "-o", "ALFA.C04"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(info("ALFA.C04")["marker"].toString(), QStringLiteral("VER.04"));
    EXPECT_EQ(exported("ALFA.C04").mid(8, 3), QByteArray::fromHex("987654"));
    // The reference copy still holds the V3 bytes: the change shows as unsent.
    r = cli({"export-image", "ALFA.C04", "--area", "reference", "-o", "ref.raw"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QFile ref(dir.filePath("ref.raw"));
    ASSERT_TRUE(ref.open(QIODevice::ReadOnly));
    EXPECT_EQ(ref.readAll(), raw);

    r = cli({"convert", "ALFA.C04", "--to", "3", "-o", "BACK.C03"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArray back = exported("BACK.C03");
    ASSERT_EQ(back.size(), 1024);
    // Compares field by field, not the full image: bytes that belong to no V3 field may change on
    // the way through V4.
    for (const LayoutField& field : v3.fields)
        EXPECT_EQ(back.mid(field.address, field.size), raw.mid(field.address, field.size)) << field.name.toStdString();

    r = cli({"convert", "ALFA.C03", "--to", "5", "-o", "X.C05"});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.err.contains(QStringLiteral("no conversion"))) << r.err.toStdString();
}

}  // namespace
}  // namespace varnika

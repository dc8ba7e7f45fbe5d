/*
 * Checks the folder index, which gives one text line for each data file whose kind can be
 * recognised. A line joins the two-digit kind, the panel password and the computer password as 16
 * hex digits each, and the file name. The test fills a folder with files of several kinds, plus
 * some that must be left out, and compares the result line by line.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "data_file_fixture.h"
#include "paneldata/data_file.h"
#include "paneldata/data_file_index.h"
#include "qt_print.h"

namespace varnika {
namespace {

using namespace varnika::test;
namespace rec = record;

// Offsets a and b count from the start of the image. The second password is copied last, so it
// wins where the two overlap: with offsets 216 and 219, bytes 3 to 5 of the first field become AB
// CD EF.
QByteArray recordWith(const QByteArray& marker, int a, const QByteArray& first, int b, const QByteArray& second,
                      const QByteArray& device = {}) {
    QByteArray r = sampleRecord(marker);
    // sampleRecord() copies nothing for an empty marker and would leave pattern bytes there; zeros
    // make the image plainly unmarked, so that the device marker has to decide.
    if (marker.isEmpty()) std::fill_n(r.begin() + rec::kImage, 6, '\0');
    std::copy(first.begin(), first.end(), r.begin() + rec::kImage + a);
    std::copy(second.begin(), second.end(), r.begin() + rec::kImage + b);
    rec::setPstring(r, rec::kDeviceMarker, rec::kDeviceMarkerMax, device);
    return r;
}

TEST(DataFileIndexTest, OneLinePerIdentifiableFile) {
    QTemporaryDir dir;
    const QByteArray p("\x12\x34\x56\x00\x00\x00\x00\x00", 8);
    const QByteArray c("\xAB\xCD\xEF\x00\x00\x00\x00\x00", 8);
    writeBytes(dir.filePath("A.C04"), packed(recordWith("VER.04", 216, p, 219, c), "4071"));
    writeBytes(dir.filePath("B.C50"), packed(recordWith("Zp5v10", 152, p, 144, c), "4071"));
    writeBytes(dir.filePath("C.C64"), packed(recordWith("VER.64", 120, p, 123, c), "4071"));
    // Has one password only, at 224, and the index repeats it in both columns.
    writeBytes(dir.filePath("D.CE1"), packed(recordWith("", 224, p, 0, {}, "RBZ1.01"), "4071"));
    writeBytes(dir.filePath("E.CF4"), packed(recordWith("", 0, {}, 0, {}, "GSM4.11"), "4071"));  // no line
    writeBytes(dir.filePath("F.C04"), packed(recordWith("VER.04", 216, p, 219, c), "other"));    // other key
    writeBytes(dir.filePath("G.C04"), "garbage");
    // A sound record under the right key, left out because of its file extension.
    writeBytes(dir.filePath("H.txt"), packed(recordWith("VER.04", 216, p, 219, c), "4071"));

    DataFileContext ctx;
    const QStringList index = buildDataFileIndex(dir.path(), "4071", ctx);
    // Four of the eight files remain, in order of name.
    ASSERT_EQ(index.size(), 4);
    // The 8-byte fields of ZP10 and ZP6 overlap: the panel password runs into the computer password.
    EXPECT_EQ(index[0], "04" "123456ABCDEF0000" "ABCDEF0000000000" "A.C04");
    EXPECT_EQ(index[1], "50" "1234560000000000" "ABCDEF0000000000" "B.C50");
    EXPECT_EQ(index[2], "64" "123456ABCDEF0000" "ABCDEF0000000000" "C.C64");
    EXPECT_EQ(index[3], "E1" "1234560000000000" "1234560000000000" "D.CE1");
    EXPECT_TRUE(buildDataFileIndex(dir.filePath("none"), "4071", ctx).isEmpty());
}

}  // namespace
}  // namespace varnika

// Frames, the memory map and the value rules of the WLK-100 controller.

#include <gtest/gtest.h>

#include "devices/wlk100/wlk100_frames.h"
#include "devices/wlk100/wlk100_memory.h"
#include "paneldata/panel_data_set.h"

using namespace varnika;

namespace {
// The bytes are held in a named local because parse receives only a pointer and a length, which
// must stay valid during the call.
wlk::Parsed parseHex(const char* hex) {
    const QByteArray b = QByteArray::fromHex(hex);
    return wlk::parse(
        {reinterpret_cast<const std::uint8_t*>(b.constData()), static_cast<std::size_t>(b.size())});
}
// Appends the low byte of the sum over all bytes, the leading FF FF included. For
// ffff0b001c0102030405060708 the sum is 585 = 0x249, so 0x49 is added.
QByteArray withSum(QByteArray f) {
    f.append(char(wlk::checksum({reinterpret_cast<const std::uint8_t*>(f.constData()),
                                 static_cast<std::size_t>(f.size())})));
    return f;
}
}  // namespace

TEST(WlkFrames, ChecksumCoversTheWholeFrame) {
    // 0xFF + 0xFF + 0x02 + 0x08 = 0x208: the check byte is 0x08.
    EXPECT_EQ(wlk::command(wlk::RdVER), QByteArray::fromHex("ffff020808"));
    // The length byte counts what follows it, check byte included: code, record and check make 3.
    // With eight data bytes it becomes 11, as in the write frame below.
    EXPECT_EQ(wlk::readRecord(28), QByteArray::fromHex("ffff03001c1d"));
    const std::uint8_t eight[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(wlk::writeRecord(29, eight),
              withSum(QByteArray::fromHex("ffff0b011d0102030405060708")));
}

TEST(WlkFrames, ParseTable) {
    const QByteArray len11 = withSum(QByteArray::fromHex("ffff0b001c0102030405060708"));
    // The sum is correct here, so the length of 12 is the only ground for rejecting the frame.
    QByteArray len12 = withSum(QByteArray::fromHex("ffff0c001c010203040506070809"));
    QByteArray badSum = len11;
    // Flipping one bit of the check byte leaves the header and data intact, so the result can only
    // be BadCrc.
    badSum[badSum.size() - 1] = char(badSum.back() ^ 1);
    // `length` is the number of bytes a valid frame takes up, and 0 for every other result. With
    // length byte 11 it is 3 + 11 = 14; the version reply has eight payload bytes, so 3 + 8 + 1 =
    // 12.
    struct Case {
        const char* what;
        QByteArray bytes;
        wlk::Parsed::Result result;
        int length;
    } cases[] = {
        {"LEN 11 with a correct sum", len11, wlk::Parsed::Valid, 14},
        {"LEN 12 rejected", len12, wlk::Parsed::BadHeader, 0},
        {"LEN 1 rejected", QByteArray::fromHex("ffff0100ff"), wlk::Parsed::BadHeader, 0},
        {"wrong sum", badSum, wlk::Parsed::BadCrc, 0},
        {"short", len11.left(13), wlk::Parsed::Incomplete, 0},
        {"header only", QByteArray::fromHex("ffff"), wlk::Parsed::Incomplete, 0},
        {"version reply", wlk::frame(QByteArray::fromHex("0801000880000000")), wlk::Parsed::Valid,
         12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto p = wlk::parse({reinterpret_cast<const std::uint8_t*>(c.bytes.constData()),
                                   static_cast<std::size_t>(c.bytes.size())});
        EXPECT_EQ(p.result, c.result);
        EXPECT_EQ(p.length, c.length);
    }
    // Without its check byte the frame is 13 bytes of 14, which must count as unfinished and not
    // as a wrong sum.
    EXPECT_EQ(parseHex("ffff0b001c0102030405060708").result, wlk::Parsed::Incomplete);
}

TEST(WlkMemory, RecordsGoWhereTheMapSays) {
    PanelDataSet data;
    wlk::Memory m(data);
    const std::uint8_t a[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    const std::uint8_t b[8] = {2, 2, 2, 2, 2, 2, 2, 2};
    const std::uint8_t c[8] = {3, 3, 3, 3, 3, 3, 3, 3};
    const std::uint8_t d[8] = {4, 4, 4, 4, 4, 4, 4, 4};
    // A read record goes to image and reference alike, so it starts out as unchanged. Record 5
    // covers bytes 40 to 47.
    EXPECT_TRUE(m.storeReadRecord(5, a));
    EXPECT_EQ(data.image[40], 1);
    EXPECT_EQ(data.reference[47], 1);
    EXPECT_TRUE(m.storeReadRecord(28, b));  // the identifier: reference copy alone
    EXPECT_EQ(data.image[224], 0);
    EXPECT_EQ(data.reference[224], 2);
    EXPECT_TRUE(m.storeReadRecord(82, c));  // name area offset 8, image 656
    EXPECT_EQ(m.names()[8], 3);
    EXPECT_EQ(m.namesReference()[15], 3);
    EXPECT_EQ(data.image[656], 3);
    EXPECT_TRUE(m.storeReadRecord(176, d));  // 760, beyond the image
    EXPECT_EQ(m.names()[760], 4);
    // Record 177 would start at name offset 177 * 8 - 648 = 768, which is just past 48 names of 16
    // bytes, so it is refused.
    EXPECT_FALSE(m.storeReadRecord(177, d));

    EXPECT_FALSE(m.recordChanged(82));
    // Name offset 9 is image byte 657, inside record 82, so that record alone has to be found
    // changed.
    m.names()[9] = 9;
    EXPECT_TRUE(m.recordChanged(82));
    // Acknowledging makes the reference equal to the present contents, so the record is no longer
    // due for writing.
    m.acknowledge(82);
    EXPECT_FALSE(m.recordChanged(82));
    // The read left the image's identifier at zero and set only the reference, so this record
    // counts as changed.
    EXPECT_TRUE(m.recordChanged(28));
    EXPECT_EQ(m.referenceIdentifier(), QStringLiteral("0202020202020202"));
}

TEST(WlkValues, LevelsVersionsQualityAndCount) {
    // The expected values fit (raw - 20) * 100 / 40 with the fraction cut, held between 0 and 100:
    // 21 gives 2.5 and so 2, 59 gives 97.5 and so 97.
    const std::pair<int, int> levels[] = {{0, 0},   {20, 0},   {21, 2},   {30, 25},
                                          {59, 97}, {60, 100}, {127, 100}};
    for (auto [raw, pct] : levels) EXPECT_EQ(wlk::levelPercent(raw), pct) << raw;
    for (const char* v : {"1.01", "1.08", "2.00", "2.02"})
        EXPECT_TRUE(wlk::versionSupported(QString::fromLatin1(v))) << v;
    // The text has to match in form as well: "1.010" is refused although as a number it equals the
    // accepted 1.01.
    for (const char* v : {"1.00", "1.09", "2.03", "1.010", ""})
        EXPECT_FALSE(wlk::versionSupported(QString::fromLatin1(v))) << v;

    const QDateTime start(QDate(2026, 1, 1), QTime(0, 0));
    const double d = wlk::toDays(start);
    // The time passes through a double and must come back exactly, since the start of a link is
    // kept in that form.
    EXPECT_EQ(wlk::fromDays(d), start);
    // 12 s polling: E = seconds / 12 / 4 = 10 after 480 s.
    EXPECT_EQ(wlk::linkQuality(d, start.addSecs(480), 12, 0), 100);
    // With E = 10, the results for 0, 3 and 9 fit 100 * (9 - n) / 9 with the fraction cut. A count
    // of 10 would fall below zero and gives -1, which stands for no value.
    EXPECT_EQ(wlk::linkQuality(d, start.addSecs(480), 12, 3), 66);
    EXPECT_EQ(wlk::linkQuality(d, start.addSecs(480), 12, 9), 0);
    EXPECT_EQ(wlk::linkQuality(d, start.addSecs(480), 12, 10), -1);
    // 200 / 12 / 4 is about 4.2, too short a time for a figure.
    EXPECT_EQ(wlk::linkQuality(d, start.addSecs(200), 12, 0), -1);  // E below 5
    EXPECT_EQ(wlk::linkQuality(d, start.addSecs(-60), 12, 0), -1);  // start in the future
    // A start of 0 days means that none is set, so again there is no value.
    EXPECT_EQ(wlk::linkQuality(0, start, 12, 0), -1);

    // The last byte is the 5 logged-on detectors; added to F' = 10 it gives the 15 in range.
    const std::uint8_t seven[7] = {0, 10, 0, 0, 0, 0, 5};  // F = D = 0: F' = A·256 + B = 10
    EXPECT_EQ(
        wlk::countLine(seven, 2),
        QStringLiteral(" Wszystkie czujki w zasięgu: 15 / Czujki zalogowane: 5 / Zajętość: 3% "));
    // A nonzero sixth byte is taken as F' directly: 40 + 5 = 45 in range, and 45 of 150 is 30%.
    const std::uint8_t withF[7] = {0, 10, 0, 0, 0, 40, 5};  // F' = 40, H = 150
    EXPECT_EQ(
        wlk::countLine(withF, 2),
        QStringLiteral(" Wszystkie czujki w zasięgu: 45 / Czujki zalogowane: 5 / Zajętość: 30% "));
}

#include <gtest/gtest.h>

#include "qstring_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "events/event_file.h"
#include "events/event_log.h"
#include "base/developer_log.h"

using namespace varnika;

namespace {

EventEntry entry(int day, int code, int address) {
    return EventEntry{EventRecord{{0x30, 0x00, std::uint8_t(day), std::uint8_t(code)}}, std::uint16_t(address)};
}

// A batch of `count` events, newest first, the newest with code `newest`.
EventBatch batchOf(int count, int newest, int addressOfNewest) {
    EventBatch b;
    for (auto& e : b.records) e = EventEntry{EventRecord{{0xFF, 0xFF, 0xFF, 0xFF}}, 0};
    for (int i = 0; i < count; ++i) b.records[std::size_t(i)] = entry(5, newest - i, addressOfNewest - 4 * i);
    return b;
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

EventList oldestFirst(const QString& path) {
    EventList l = readEventFile(path, 5);
    std::reverse(l.begin(), l.end());
    return l;
}

}  // namespace

TEST(EventMemoryOrder, NewestFoundAndRingReversed) {
    EventMemoryImage image;
    image.bytes.fill(0x11);
    for (int i = 0; i < EventMemoryImage::kBytes; ++i) image.addresses[std::size_t(i)] = std::uint16_t(0x100 + i);
    // Records 10 and 11 zero: record 9 is the newest (the lowest n).
    for (int i = 40; i < 48; ++i) image.bytes[std::size_t(i)] = 0;
    image.bytes[36] = 0x99;
    EventBatch batch;
    ASSERT_TRUE(orderEventMemory(image, batch));
    EXPECT_EQ(batch.records[0].record.b[0], 0x99);
    EXPECT_EQ(batch.records[0].address, 0x100 + 36);
    EXPECT_EQ(batch.records[9].address, 0x100 + 0);    // record 0
    EXPECT_EQ(batch.records[10].address, 0x100 + 1020);  // then record 255
    EXPECT_TRUE(batch.records[255].record.isZero());    // record 10 comes last
}

TEST(EventMemoryOrder, WrapAndNotFound) {
    EventMemoryImage image;
    image.bytes.fill(0x22);
    EventBatch batch;
    batch.records[0].address = 0xBEEF;
    EXPECT_FALSE(orderEventMemory(image, batch));
    EXPECT_EQ(batch.records[0].address, 0xBEEF);  // left as it was

    for (int i = 0; i < 4; ++i) image.bytes[std::size_t(i)] = 0;  // only record 0 zero: follows 255
    ASSERT_TRUE(orderEventMemory(image, batch));
    for (int i = 0; i < 4; ++i) image.addresses[std::size_t(1020 + i)] = 0x3FC;
    ASSERT_TRUE(orderEventMemory(image, batch));
    EXPECT_EQ(batch.records[0].address, 0x3FC);

    EventMemoryImage blank;  // all 0xFF after the reader's clear
    EXPECT_FALSE(orderEventMemory(blank, batch));
}

TEST(EventFileName, FollowsDataFile) {
    EXPECT_EQ(eventFileName("/d/obiekt.C05", 5, "/data"), "/d/obiekt.E05");
    EXPECT_EQ(eventFileName("/d/zp5.C50", 80, "/data"), "/d/zp5.E50");
    EXPECT_EQ(eventFileName("/d/a.b.C66", 102, "/data"), "/d/a.b.E66");
    EXPECT_EQ(eventFileName("", 5, "/data"), "/data/tmp.ev");
    EXPECT_TRUE(isTemporaryEventFile("/data/tmp.ev"));
    EXPECT_TRUE(isTemporaryEventFile("/data/TMP.EV"));
    EXPECT_FALSE(isTemporaryEventFile("/data/tmp.E05x"));
    EXPECT_FALSE(isTemporaryEventFile("/data/obiekt.E05"));
}

class EventFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath("obiekt.E05"); }
};

TEST_F(EventFileTest, SameBatchTwiceAddsNothing) {
    DeveloperLog log;
    const EventBatch batch = batchOf(20, 100, 400);
    ASSERT_TRUE(saveEventBatch(path(), batch, &log));
    const QByteArray first = fileBytes(path());
    ASSERT_EQ(first.size(), 21 * 6);
    EXPECT_EQ(first.left(6), QByteArray(6, '\0'));  // a new file starts with one marker
    ASSERT_TRUE(saveEventBatch(path(), batch, &log));
    EXPECT_EQ(fileBytes(path()), first);
    EXPECT_TRUE(log.lines().contains("ZDARZENIA: zapis OK. (19)"));
    EXPECT_TRUE(log.lines().contains("ZDARZENIA: zapis do <" + QDir::toNativeSeparators(path()) + ">"));
}

TEST_F(EventFileTest, OverlappingBatchRewritesTheTail) {
    ASSERT_TRUE(saveEventBatch(path(), batchOf(20, 100, 400)));
    // The panel went on: 5 newer events; the batch reaches back 10 stored ones.
    ASSERT_TRUE(saveEventBatch(path(), batchOf(15, 105, 420)));
    const EventList l = oldestFirst(path());
    ASSERT_EQ(l.size(), 26u);
    EXPECT_TRUE(l[0].isMarker());
    for (int i = 0; i < 25; ++i) EXPECT_EQ(l[std::size_t(i + 1)].record.b[3], 81 + i) << i;
}

TEST_F(EventFileTest, BatchOutsideTheSearchWindowGetsAMarker) {
    ASSERT_TRUE(saveEventBatch(path(), batchOf(20, 100, 400)));
    // Oldest record of this batch is stored 21 entries from the end: beyond L + 2 = 3.
    ASSERT_TRUE(saveEventBatch(path(), batchOf(2, 82, 328)));
    const QByteArray bytes = fileBytes(path());
    ASSERT_EQ(bytes.size(), (21 + 1 + 2) * 6);
    EXPECT_EQ(bytes.mid(21 * 6, 6), QByteArray(6, '\0'));
    // Different address: no match even within the window.
    ASSERT_TRUE(saveEventBatch(path(), batchOf(1, 82, 999)));
    EXPECT_EQ(fileBytes(path()).size(), (24 + 2) * 6);
}

TEST_F(EventFileTest, MatchAtTheWindowEdgeIsFound) {
    ASSERT_TRUE(saveEventBatch(path(), batchOf(20, 100, 400)));
    // L = 2: the window reaches N - k = 4 entries back, where the oldest (97) is stored.
    ASSERT_TRUE(saveEventBatch(path(), batchOf(3, 99, 396)));
    EXPECT_EQ(fileBytes(path()).size(), 20 * 6);  // 100 was cut with the tail
    // L = 0: window of 2 entries; 97 is 3 back → not found.
    ASSERT_TRUE(saveEventBatch(path(), batchOf(1, 97, 388)));
    EXPECT_EQ(fileBytes(path()).size(), (20 + 2) * 6);
}

TEST_F(EventFileTest, BatchCountStopsAtEmptyOrZeroAndAt255) {
    EventBatch b = batchOf(256, 255, 1020);
    EXPECT_EQ(lastValidBatchIndex(b), 254);
    b.records[7].record = EventRecord{};  // a zero record ends the batch
    EXPECT_EQ(lastValidBatchIndex(b), 6);
    b.records[0].record = EventRecord{{0xFF, 0xFF, 0xFF, 0xFF}};  // index 0 is always taken
    b.records[1].record = EventRecord{{0xFF, 0xFF, 0xFF, 0xFF}};
    EXPECT_EQ(lastValidBatchIndex(b), 0);
}

TEST_F(EventFileTest, LoadTrimsTheFrontAndHandlesDamage) {
    EventList newestFirst = {EventEntry{EventRecord{{0xFF, 0xFF, 0xFF, 0xFF}}, 3}, EventEntry{},
                             entry(5, 7, 2000), entry(5, 6, 12), entry(5, 5, 8), EventEntry{}};
    QByteArray bytes = eventFileBytes(newestFirst);
    bytes.append("\x30\x00\x05", 3);  // a torn entry at the end
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    EventList zp10 = readEventFile(path(), 5);
    // The torn tail is not an entry; the newest whole entry is the 0xFF one and is trimmed with the marker.
    ASSERT_EQ(zp10.size(), 4u);
    EXPECT_EQ(zp10[0].address, 2000);
    EXPECT_TRUE(zp10[3].isMarker());
    EventList zp6 = readEventFile(path(), 100);  // ZP6: addresses from 1024 are trimmed too
    ASSERT_EQ(zp6.size(), 3u);
    EXPECT_EQ(zp6[0].address, 12);

    // Saving into the damaged file keeps entries aligned.
    ASSERT_TRUE(saveEventBatch(path(), batchOf(2, 50, 100)));
    EXPECT_EQ(fileBytes(path()).size() % 6, 0);
    EXPECT_EQ(readEventFile(path(), 5).front().record.b[3], 50);
}

TEST_F(EventFileTest, EventLogOperations) {
    DeveloperLog devlog;
    EventLog log;
    log.setDeveloperLog(&devlog);
    log.load(path());  // missing file: empty list, no crash
    EXPECT_TRUE(log.entries().empty());
    EXPECT_EQ(log.newestStoredAddress(), -1);
    EXPECT_EQ(log.storedRecord(0), 0u);

    ASSERT_TRUE(log.saveBatch(path(), batchOf(3, 0x42, 0x1F4)));
    log.load(path());
    ASSERT_EQ(log.entries().size(), 4u);
    EXPECT_FALSE(log.isFiltered());
    EXPECT_EQ(log.newestStoredAddress(), 0x1F4);
    EXPECT_TRUE(devlog.lines().contains("ZDARZENIA: adres z pliku: 1F4"));
    EXPECT_EQ(log.storedRecord(0), 0x42050030u);
    EXPECT_EQ(log.storedRecord(4), 0u);
    EXPECT_TRUE(devlog.lines().contains("ZDARZENIA: odczyt OK, zdarzeń: 4"));
    EXPECT_TRUE(devlog.lines().contains("ZDARZENIA: 4 zdarzeń z pliku"));

    // Written but never listed.
    const QString tmp = dir.filePath("tmp.ev");
    ASSERT_TRUE(log.saveBatch(tmp, batchOf(3, 1, 100)));
    log.load(tmp);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(EventFileTest, UnwritableFileFailsQuietly) {
    EXPECT_FALSE(saveEventBatch(dir.filePath("no/such/folder/x.E05"), batchOf(2, 5, 5)));
    EXPECT_TRUE(readEventFile(dir.filePath("missing.E05"), 5).empty());
}

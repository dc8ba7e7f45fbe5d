// The demonstration panel: read over the cable like a real one, its history,
// and its per-user folder.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>

#include <set>

#include "editors/encodings.h"
#include "paneldata/data_file.h"
#include "paneldata/data_file_index.h"
#include "paneldata/data_record.h"
#include "paneldata/field_access.h"
#include "base/codepage.h"
#include "sim/demo_panel.h"
#include "zp10_fixture.h"

using namespace varnika;
using namespace varnika::test;
namespace demo = varnika::sim::demo;

namespace {

// A fixed moment, so the generated history and the window limits below are the same on each run.
const QDateTime kNow(QDate(2024, 3, 20), QTime(10, 0));

// Order of events within one year: month, day, minute.
int timeKey(const EventRecord& r) {
    // The day and minute part stays below 100000 (31 * 1440 + 1439 = 46079), so the month always
    // outweighs it. 20 March 10:00 gives 300000 + 28800 + 600 = 329400. The key has no year in it:
    // a December event from the year before would rank above a March one.
    return (r.b[0] >> 4) * 100000 + (r.b[2] & 0x1F) * 1440 + (r.b[0] & 0x0F) * 256 + r.b[1];
}

// Cuts one 16-byte name slot out of an extension page and turns it from Mazovia through the
// Windows code page into a QString. The padding is kept, so expected names must be filled with
// spaces to 16 characters.
QString pageName(const QByteArray& page, int offset) {
    return fromPanelText(MazoviaToWin(page.mid(offset, 16)));
}

// A file that cannot be opened reads as empty, the same as one with no content.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// Runs the generated memory through the real reader twice: first the configuration with its data
// file offered, then the event ring. The second half relies on the first having ended with Done,
// hence the ASSERTs between them.
TEST_F(Zp10Transfer, TheDemoPanelReadsLikeAPanelInService) {
    start(6, 6, 0);
    const QByteArray memory = demo::memory(kNow);
    // The memory is one block: the first 1024 bytes are the configuration, the rest is the event
    // ring.
    panel->setConfig(memory.left(1024));
    panel->setEvents(memory.mid(1024));
    // Its data file in the demo folder is the one "Odczyt" offers.
    const auto folder = demo::prepareFolder(dir.filePath("demo"), kNow, "4071");
    ASSERT_TRUE(folder);
    // The index is built from the folder just prepared, so the offer checked below can come only
    // from the demo data file.
    indexLines = buildDataFileIndex(folder->dataFolder, "4071", DataFileContext{});
    choice = 0;

    ASSERT_TRUE(reader->startRead());
    ASSERT_TRUE(waitDone(20000));
    ASSERT_EQ(results, QList<Outcome>{Outcome::Done});
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered[0].name, "PIEKARNIA");
    EXPECT_EQ(data.currentFileName.toUpper(), "PIEKARNIA.C06");
    EXPECT_EQ(referenceBytes(), memory.left(1024));
    EXPECT_EQ(imageBytes(), memory.left(1024));
    EXPECT_FALSE(request.pending);  // its own passwords, not the factory ones
    EXPECT_EQ(data.firmwareRevision, 0x70);
    // A view of n bytes at the field's address in data.image, not a copy, so it shows whatever the
    // image holds at the time of the call.
    auto field = [&](const Dl_Dt& f, int n) { return std::span<const std::uint8_t>(data.image).subspan(f.a, n); };
    EXPECT_EQ(enc::phoneText(field(fields::nr_tel_s1, 8), true, true), "226157300");
    EXPECT_EQ(enc::phoneText(field(fields::nr_tel0, 8), true, true), "602418735");
    // Separators are stripped, so the check depends on the digits 03:15 and not on how the time is
    // laid out.
    EXPECT_EQ(enc::timeText(field(fields::czas_tlm, 2)).remove(QRegularExpression("\\D")), "0315");
    EXPECT_EQ(enc::bcdText(fieldByte(data.image, fields::ee_gt_wy)), "45");
    EXPECT_EQ(fieldWord(data.image, fields::we_strefy0), 0x800F);  // shop inputs 1..4 and the siren tamper

    // With its data file open, the event history comes in named.
    const QByteArray page = demo::keypadPage();
    // The names come from this page. The copy runs for the length of the page, so the extension
    // must be at least that long.
    std::copy(page.begin(), page.end(), data.extension.begin());
    // Drops the Done left by the configuration read, so that results belong to the event read
    // alone.
    results.clear();
    ASSERT_TRUE(reader->startEvents());
    ASSERT_TRUE(waitDone(20000));
    EXPECT_EQ(pending.information(), QStringLiteral("Odczytano listę zdarzeń centrali."));
    const EventList& list = events.entries();
    ASSERT_EQ(list.size(), 256u);  // a full ring: 255 events and the gap before them
    EXPECT_TRUE(list.back().isMarker());

    std::set<QChar> classes;
    QStringList lines;
    // Stops one short of the end, because the last entry is the gap marker and not an event. The
    // list runs from newest to oldest, so the time key may fall or stay equal from one entry to
    // the next but not rise.
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        const QString line = events.line(static_cast<int>(i));
        lines << line;
        EXPECT_FALSE(line.contains('?')) << line.toStdString();
        // Column 12 of a line holds the class letter. The set compared after the loop must match
        // exactly, so a class that never occurs fails the test just as an unexpected one does.
        classes.insert(line.at(12));
        if (i > 0) {
            EXPECT_LE(timeKey(list[i].record), timeKey(list[i - 1].record)) << line.toStdString();
        }
    }
    EXPECT_EQ(classes, (std::set<QChar>{'A', 'C', 'T', 'F', ' '}));
    const QString all = lines.join('\n');
    // The partition names after "S2:" and "S3:" show that the copied page was used to name the
    // events.
    EXPECT_TRUE(all.contains("Wyłączenie czuwania            - S2: Piekarnia")) << all.toStdString();
    EXPECT_TRUE(all.contains("Test komunikacji tel           - (S)"));
    EXPECT_TRUE(all.contains("Załączenie czuwania            - S3: Biuro")) << all.toStdString();
}

// Generates the history once in one piece and once in two, and expects the same records. This is
// what lets a folder be brought up to date later without changing events already in it.
TEST(DemoPanel, HistoryDependsOnTheDaysOnly) {
    const QDateTime from = kNow.addDays(-demo::kHistoryDays);
    // 11 March 13:17, on purpose in the middle of a day: a generator that started its sequence
    // afresh at the window's start would give different records here. The window leaves out its
    // start and includes its end, so an event exactly at the cut belongs to the first part only.
    const QDateTime cut = kNow.addDays(-9).addSecs(3 * 3600 + 17 * 60);
    const auto whole = demo::events(from, kNow);
    auto parts = demo::events(from, cut);
    const auto rest = demo::events(cut, kNow);
    parts.insert(parts.end(), rest.begin(), rest.end());
    ASSERT_EQ(parts.size(), whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i) EXPECT_EQ(parts[i].record, whole[i].record);

    EXPECT_GT(whole.size(), 255u);  // more than the ring holds: the oldest are overwritten
    EXPECT_LT(whole.size(), 600u);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const demo::Event& e = whole[i];
        EXPECT_TRUE(e.at > from && e.at <= kNow);
        if (i > 0) {
            EXPECT_LE(whole[i - 1].at, e.at);
        }
        const int minute = e.at.time().hour() * 60 + e.at.time().minute();
        // Through unsigned, because char may be signed: from August on the month sets the top bit
        // of byte 0, and a plain shift would give a negative number.
        const auto b = [&](int n) { return static_cast<std::uint8_t>(e.record[n]); };
        EXPECT_EQ(b(0) >> 4, e.at.date().month());
        // The minute of the day is split over two bytes: 13:17 is 797, stored as 3 in the low half
        // of byte 0 and 29 in byte 1 (3 * 256 + 29).
        EXPECT_EQ((b(0) & 0x0F) * 256 + b(1), minute);
        EXPECT_EQ(b(2) & 0x1F, e.at.date().day());
    }
}

TEST(DemoPanel, TheFolderKeepsThePanelAndCatchesUpWithTime) {
    QTemporaryDir dir;
    const auto first = demo::prepareFolder(dir.path(), kNow, "4071");
    ASSERT_TRUE(first);
    EXPECT_EQ(fileBytes(first->memoryFile), demo::memory(kNow));

    // The data file belongs to the panel: same image, names in the panel character set.
    QByteArray record;
    ASSERT_TRUE(readDataFile(first->dataFile, record, "4071", DataFileContext{}, false));
    EXPECT_EQ(record.mid(record::kImage, 1024), demo::config());
    EXPECT_EQ(record.mid(record::kReference, 1024), demo::config());
    const QByteArray page = record.mid(record::kExtension, 2048);
    EXPECT_EQ(pageName(page, 1174), QStringLiteral("Drzwi wejściowe "));
    EXPECT_EQ(pageName(page, 1094 + 16), QStringLiteral("Piekarnia       "));
    // 262 + 208 + 16 = 486: thirteen slots of 16 bytes are passed over, then one more.
    EXPECT_EQ(pageName(page, 262 + 13 * 16 + 16), QStringLiteral("Józef Mączka    "));  // zone B, user 1
    // Looks at the stored byte itself, the tenth character of "Drzwi wejściowe", without the
    // decoding that pageName does.
    EXPECT_EQ(static_cast<std::uint8_t>(page.at(1174 + 9)), WinToMazovia(toPanelText("ś").at(0)));
    EXPECT_EQ(record::pstringAt(record, record::kTelephone, 16), "0523217745");

    // What the program wrote into the panel stays; the days since bring new events.
    QByteArray memory = fileBytes(first->memoryFile);
    // Offset 18 lies in the configuration half, so this stands for a setting the program changed.
    memory[18] = 0x25;
    QFile f(first->memoryFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(memory);
    // Closing flushes the buffered bytes, so the next prepareFolder call finds the changed memory
    // on disk.
    f.close();
    const QByteArray dataFile = fileBytes(first->dataFile);
    const QDateTime later = kNow.addDays(2);
    ASSERT_TRUE(demo::prepareFolder(dir.path(), later, "4071"));
    const QByteArray again = fileBytes(first->memoryFile);
    EXPECT_EQ(again.left(1024), memory.left(1024));
    EXPECT_EQ(fileBytes(first->dataFile), dataFile);

    EventMemoryImage image;
    for (int i = 0; i < 1024; ++i) {
        image.bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(again.at(1024 + i));
        // The bytes are given in ring order with their own offsets as addresses, from which
        // orderEventMemory puts the records in time order.
        image.addresses[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(i);
    }
    EventBatch batch;
    ASSERT_TRUE(orderEventMemory(image, batch));
    const auto added = demo::events(kNow, later);
    ASSERT_FALSE(added.empty());
    // The batch starts with the newest record while demo::events ends with it, so the first of one
    // is compared with the last of the other.
    const QByteArray newest(reinterpret_cast<const char*>(batch.records[0].record.b.data()), 4);
    EXPECT_EQ(newest, added.back().record);
}

TEST(DemoPanel, ItsSettingsPointAtTheDemoFolder) {
    QTemporaryDir dir;
    const demo::Folder folder{dir.filePath("demo/centrala.mem"), dir.filePath("demo/Dane/"),
                              dir.filePath("demo/Dane/PIEKARNIA.C06")};
    const QString program = dir.filePath("bin");
    const struct {
        QVariant dataPath;
        QString expected;
    } cases[] = {
        {QVariant(), folder.dataFolder},
        {program + "/Dane/", folder.dataFolder},  // the old default inside the program folder
        {dir.filePath("mine/"), dir.filePath("mine/")},
    };
    for (const auto& c : cases) {
        QSettings s(dir.filePath("demo.ini"), QSettings::IniFormat);
        // The cases share one ini file, so what the previous case stored must go first. An invalid
        // QVariant then means that the key is absent, not that it is empty.
        s.clear();
        if (c.dataPath.isValid()) s.setValue("DataPath", c.dataPath);
        demo::adoptFolder(s, folder, program);
        EXPECT_EQ(s.value("DataPath").toString(), c.expected);
        EXPECT_EQ(s.value("f1").toString(), folder.dataFile);
    }
    QSettings s(dir.filePath("demo.ini"), QSettings::IniFormat);
    // A data file already chosen wins: adoptFolder fills "f1" only when there is none.
    s.setValue("f1", "/x/OTHER.C06");
    demo::adoptFolder(s, folder, program);
    EXPECT_EQ(s.value("f1").toString(), "/x/OTHER.C06");
}

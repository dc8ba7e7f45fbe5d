/*
 * Runs "varnika-cli decode-events" as a separate process and checks its output and exit code.
 * SetUp() writes a short event list to a file whose extension names kind 5, and each test passes
 * that file with different options. Expected lines come partly from decodeEvent() called on the
 * same list and partly from literal text, so both the program's wiring and the wording are
 * covered.
 */
#include <gtest/gtest.h>

#include "qstring_print.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "events/event_decoder.h"
#include "events/event_file.h"
#include "paneldata/data_file.h"
#include "paneldata/data_record.h"
#include "paneldata/record_keys.h"
#include "support/test_env.h"

using namespace varnika;

namespace {

// The tests expect code 0 for success, 1 for a file that cannot be read, and 2 for wrong arguments
// or an unknown panel kind.
struct Result {
    int code;
    QString out;
    QString err;
};

// The program folder; beside the test folder when the runner did not name it.
QString programDir() {
    const QString dir = test::programDir();
    return dir.isEmpty() ? QCoreApplication::applicationDirPath() + "/../bin" : dir;
}

// The arguments go as a list and not through a shell, so paths with blanks need no quoting. Output
// is read after the process has ended, or after 30 seconds at most.
Result cli(const QStringList& args) {
    QProcess p;
    p.start(programDir() + "/varnika-cli", QStringList{"decode-events"} + args);
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// The third byte holds the group in its top three bits and the day in the low five: day 9 in group
// 1 is 1 << 5 | 9 = 0x29. So a day up to 31 and a group up to 7 fit. The first two bytes are
// fixed, which is why these events all show month 03 and the time 1:01.
EventEntry ev(int day, int group, int code) {
    return EventEntry{EventRecord{{0x30, 0x3D, std::uint8_t(group << 5 | day), std::uint8_t(code)}}, 0};
}

class DecodeEventsCli : public ::testing::Test {
protected:
    void SetUp() override {
        QFile f(dir.filePath("obiekt.E05"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(eventFileBytes(list));
        // Two bytes are half of a four-byte record; the tests expect one line per list entry, so
        // they must add none.
        f.write("\x01\x02", 2);  // a torn tail
    }
    QString eventFile() const { return dir.filePath("obiekt.E05"); }

    QTemporaryDir dir;
    // The empty entries stand for gaps in the event memory and get lines of their own, the last
    // one included.
    const EventList list = {ev(9, 1, 0x01), ev(8, 0, 0x12), EventEntry{}, ev(7, 5, 3), EventEntry{}};
};

}  // namespace

TEST_F(DecodeEventsCli, LinesAsTheListShowsThem) {
    const Result r = cli({eventFile()});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    QStringList expected;
    // Made by the decoder itself for kind 5 without names, so this checks that the program adds
    // and drops nothing. The literal line below pins the wording.
    for (const EventEntry& e : list) expected << decodeEvent(5, e.record, NoEventNames());
    EXPECT_EQ(r.out, expected.join('\n') + '\n');
    EXPECT_TRUE(r.out.startsWith(" 9/03  1:01 CZałączenie czuwania            - S1: - U1: \n"));

    // --kind overrides the kind the extension names.
    const Result zp6 = cli({eventFile(), "--kind", "0x64"});
    // 0x64 is 100, a ZP6 kind, so the option must accept hex numbers.
    EXPECT_TRUE(zp6.out.startsWith(" 9/03  1:01 CZałączenie czuwania            - S1: - U1: \n"));
    EXPECT_TRUE(zp6.out.contains(" 8/03  1:01 ANaruszenie po autoreset        - W3: \n"));  // ZP6: type c >> 3
}

TEST_F(DecodeEventsCli, Csv) {
    const Result r = cli({eventFile(), "--csv"});
    ASSERT_EQ(r.code, 0);
    const QStringList lines = r.out.split('\n');
    EXPECT_EQ(lines[0], "Nr,Data,Czas,Klasa,Zdarzenie");
    EXPECT_EQ(lines[1], "1,\" 9/03\",\" 1:01\",\"C\",\"Załączenie czuwania            - S1: - U1: \"");
    // A gap keeps its number and has blanks for date, time and class, so each row has five
    // columns.
    EXPECT_EQ(lines[3], "3,\"     \",\"     \",\" \",\"NIECIĄGŁOŚĆ PAMIĘCI ZDARZEŃ \"");
}

TEST_F(DecodeEventsCli, NamesFromADataFile) {
    QByteArray record = record::emptyRecord();
    record.replace(record::kImage, 6, "VER.05");
    record.replace(record::kImage + 6, 1, "\x01");
    // Each text is padded to exactly the 16 bytes it replaces. A shorter one would shrink the
    // record and move everything behind it; the size check below guards this.
    record.replace(record::kExtension + 1094, 16, QByteArray("Hala").leftJustified(16));
    // The names are 16 bytes each, so + 16 is the second one and belongs to U1. The byte 0xF3 must
    // come out as "ó".
    record.replace(record::kExtension + 262 + 16, 16, QByteArray("Jan\xf3w").leftJustified(16));
    const RecordKeys keys;
    const QString data = dir.filePath("obiekt.C05");
    ASSERT_EQ(record.size(), record::kSize);
    ASSERT_TRUE(writeDataFile(data, record, keys.initial, DataFileContext{}));
    const Result r = cli({eventFile(), "--data", data});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(" 9/03  1:01 CZałączenie czuwania            - S1: " + QString("Hala").leftJustified(16) +
                                 "- U1: " + QString("Janów").leftJustified(16) + "\n"))
        << r.out.toStdString();
}

TEST_F(DecodeEventsCli, Errors) {
    EXPECT_EQ(cli({}).code, 2);
    EXPECT_EQ(cli({eventFile(), "--kind", "x"}).code, 2);
    EXPECT_EQ(cli({eventFile(), "--bogus"}).code, 2);
    EXPECT_EQ(cli({dir.filePath("missing.E05")}).code, 1);
    // The copy has the same content but an extension that names no kind, so only --kind can supply
    // it.
    QFile::copy(eventFile(), dir.filePath("tmp.ev"));
    EXPECT_EQ(cli({dir.filePath("tmp.ev")}).code, 2);  // no kind known
    EXPECT_EQ(cli({dir.filePath("tmp.ev"), "--kind", "5"}).code, 0);
    EXPECT_EQ(cli({eventFile(), "--data", dir.filePath("missing.C05")}).code, 1);
}

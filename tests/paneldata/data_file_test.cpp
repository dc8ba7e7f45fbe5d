/*
 * Exercises reading, saving and re-keying of panel data records with real files in a temporary
 * directory. Tests build a record, pack it with a key or leave it plain, write it to disk and read
 * it back into one shared buffer, where older layouts arrive converted to the current one. Error
 * messages gather in scripted prompts and are mostly compared as a whole list, so an unexpected
 * extra message fails the test too. The interrupted-save test swaps in a file layer that counts
 * its steps and breaks chosen ones. The last test needs no record files and checks how keys are
 * loaded from settings.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

#include <set>

#include "data_file_fixture.h"
#include "base/developer_log.h"
#include "paneldata/data_file.h"
#include "base/file_ops.h"
#include "qt_print.h"
#include "base/user_prompts.h"

namespace varnika {
namespace {

using namespace varnika::test;
namespace rec = record;

// gtest builds a new fixture for each test, so the directory, the collected errors and the context
// settings never carry over from one test to the next.
class DataFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    // Reads with error reporting on, so a failure adds to prompts.errors. Each call reuses `out`;
    // compare its contents before the next read.
    bool read(const QString& name, const QByteArray& key, KeyUsed* used = nullptr) {
        return readDataFile(path(name), out, key, ctx, true, used);
    }
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    // Starts with default keys and no extra hooks; tests set saveRight, fileOps or log on it when
    // they need them.
    DataFileContext ctx{RecordKeys{}, &prompts, {}, nullptr, nullptr};
    QByteArray out;
};

TEST_F(DataFileTest, CurrentRecordsOpenWithTheKeyOrItsFallbacks) {
    const QByteArray r = sampleRecord();
    writeBytes(path("A.C04"), packed(r, "sekret"));
    writeBytes(path("B.C04"), packed(r, "4071"));
    writeBytes(path("C.C04"), packed(r, "6925"));
    KeyUsed used;
    ASSERT_TRUE(read("A.C04", "sekret", &used));
    EXPECT_EQ(used, KeyUsed::Given);
    // The comparison starts at byte 4, so the first four bytes of the record are left out of it.
    EXPECT_EQ(out.mid(4), r.mid(4));
    ASSERT_TRUE(read("B.C04", "sekret", &used));
    EXPECT_EQ(used, KeyUsed::Fallback1);
    // After the password changed, a file of the old second key still opens.
    ASSERT_TRUE(read("C.C04", "sekret", &used));
    EXPECT_EQ(used, KeyUsed::Fallback2);
    EXPECT_EQ(out.mid(4), r.mid(4));
    EXPECT_FALSE(read("A.C04", "other", &used));
    EXPECT_EQ(used, KeyUsed::None);
    // A single entry also proves that the three successful reads, fallbacks included, reported
    // nothing.
    EXPECT_EQ(prompts.errors, QStringList{"Nie można odczytać danych."});
}

TEST_F(DataFileTest, Legacy9730IsConvertedButNotOpenedWithTheSecondFallback) {
    QByteArray legacy = patternBytes(rec::legacy9730::kSize, 11);
    for (int slot = 0; slot < 10; ++slot)
        rec::setPstring(legacy, rec::legacy9730::kLines + slot * 51, 50, "line " + QByteArray::number(slot));
    rec::setPstring(legacy, rec::legacy9730::kLines + 9 * 51, 50, "0123456789ABCDEFGHIJ");
    writeBytes(path("OLD.C02"), packed(legacy, "4071"));
    writeBytes(path("OLD6925.C02"), packed(legacy, "6925"));

    ASSERT_TRUE(read("OLD.C02", "sekret"));
    ASSERT_EQ(out.size(), rec::kSize);
    EXPECT_EQ(out.mid(rec::kImage, 1024), legacy.mid(rec::legacy9730::kImage, 1024));
    // The old layout supplies one image, which has to fill both the image and the reference copy.
    EXPECT_EQ(out.mid(rec::kReference, 1024), legacy.mid(rec::legacy9730::kImage, 1024));
    EXPECT_EQ(out.mid(rec::kExtension, 8192), legacy.mid(4, 8192));
    EXPECT_EQ(rec::pstringAt(out, rec::kNotes + 8 * 51, 50), "line 8");
    EXPECT_EQ(rec::byteAt(out, rec::kNotes + 9 * 51), 0);  // slot 9 is not copied
    EXPECT_EQ(rec::pstringAt(out, rec::kTelephone, 16), "0123456789ABCDEF");

    // 6925 is the second fallback, which opened a current record in the test above but must not
    // open this older size.
    EXPECT_FALSE(read("OLD6925.C02", "sekret"));
}

// Builds 26 slots of 61 bytes: a length byte, then up to 60 characters, with zeros behind them.
// Inversion complements the characters but not the length. "Kuchnia" in slot 1 puts 7 at byte 61
// and its text at bytes 62 to 68.
QByteArray labelSlots(const QList<QByteArray>& labels, bool inverted) {
    QByteArray table(26 * 61, '\0');
    for (int i = 0; i < labels.size(); ++i) {
        table[i * 61] = static_cast<char>(labels[i].size());
        for (int j = 0; j < labels[i].size(); ++j)
            table[i * 61 + 1 + j] = inverted ? static_cast<char>(~labels[i][j]) : labels[i][j];
    }
    return table;
}

// Labels 0 to 15 go to inputs at 1174, 16 to 19 to zones at 1094 and 20 to 25 to outputs at 1430,
// each cut to 16 bytes. Label 25 is therefore output 6, at 1430 + 5 * 16 = 1510.
TEST_F(DataFileTest, OldestRecordsTakeLabelsIntoExtensionPageZero) {
    QList<QByteArray> labels;
    for (int i = 0; i < 26; ++i) labels.append("label" + QByteArray::number(i) + "-long-enough-to-be-cut");
    labels[1] = "Kuchnia";  // a short label is followed by zero bytes, not blanks
    labels[17] = "";
    QByteArray plain = patternBytes(rec::plain1536::kSize, 5);
    rec::setPstring(plain, rec::plain1536::kLines, 50, "first line");
    writeBytes(path("DOM.C02"), plain);
    writeBytes(path("DOM.etk"), labelSlots(labels, true) + QByteArray(2, '\0'));
    // Same record and same label bytes as DOM, so only the file name can explain the different
    // result below.
    writeBytes(path("BEZNAZWY.C02"), plain);
    writeBytes(path("BEZNAZWY.etk"), labelSlots(labels, true) + QByteArray(2, '\0'));

    KeyUsed used;
    ASSERT_TRUE(read("DOM.C02", "sekret", &used));
    EXPECT_EQ(used, KeyUsed::Plain);
    EXPECT_EQ(out.mid(rec::kImage, 1024), plain.mid(512, 1024));
    EXPECT_EQ(rec::pstringAt(out, rec::kNotes, 50), "first line");
    EXPECT_EQ(out.mid(rec::kExtension + 1174, 16), "label0-long-enou");   // input 1
    EXPECT_EQ(out.mid(rec::kExtension + 1174 + 15 * 16, 16), "label15-long-eno");
    EXPECT_EQ(out.mid(rec::kExtension + 1094, 16), "label16-long-eno");  // zone 1
    EXPECT_EQ(out.mid(rec::kExtension + 1430 + 5 * 16, 16), "label25-long-eno");  // output 6
    EXPECT_EQ(out.mid(rec::kExtension + 1174 + 16, 16), QByteArray("Kuchnia") + QByteArray(9, '\0'));
    // Label 17 is empty, so the second zone stays all zeros.
    EXPECT_EQ(out.mid(rec::kExtension + 1094 + 16, 16), QByteArray(16, '\0'));
    // Nothing else of the Extension area is set.
    QByteArray rest = out.mid(rec::kExtension, 8192);
    // Blanks the three label ranges before the comparison. Zones end at 1094 + 64 = 1158 and
    // inputs begin at 1174, so the 16 bytes between them are still checked.
    for (const auto& [at, count] : {std::pair{1094, 4}, {1174, 16}, {1430, 6}})
        rest.replace(at, count * 16, QByteArray(count * 16, '\0'));
    EXPECT_EQ(rest, QByteArray(8192, '\0'));

    ASSERT_TRUE(read("BEZNAZWY.C02", "sekret"));  // no labels for this name
    EXPECT_EQ(out.mid(rec::kExtension, 8192), QByteArray(8192, '\0'));

    // A 3,124-byte record carries its labels itself.
    QByteArray mid(rec::legacy3124::kSize, '\0');
    // Here the labels start at byte 4 and are stored without inversion.
    std::copy_n(labelSlots(labels, false).constData(), 26 * 61, mid.begin() + 4);
    writeBytes(path("MID.C03"), packed(mid, "4071"));
    ASSERT_TRUE(read("MID.C03", "sekret"));
    EXPECT_EQ(out.mid(rec::kExtension + 1430, 16), "label20-long-eno");
}

TEST_F(DataFileTest, DamagedAndForeignFilesAreRefused) {
    // The fixed seed gives the same random bytes on every run.
    QRandomGenerator gen(42);
    auto random = [&](int n) {
        QByteArray a(n, '\0');
        for (char& c : a) c = static_cast<char>(gen.bounded(256));
        return a;
    };
    const QByteArray good = packed(sampleRecord(), "4071");
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty.C04", {}},
        {"truncated.C04", good.left(rec::kSize - 1)},
        {"oversized.C04", good + '\0'},
        {"random.C04", random(rec::kSize)},
        {"random.C02", random(rec::legacy9730::kSize)},
        {"random.C03", random(rec::legacy3124::kSize)},
        {"tiny.C04", "VER.04"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path(c.name), c.bytes);
        prompts.errors.clear();
        EXPECT_FALSE(read(c.name, "4071"));
        EXPECT_EQ(prompts.errors, QStringList{"Nie można odczytać danych."});
        EXPECT_FALSE(readDataFile(path(c.name), out, "4071", ctx, false));  // silent
        // Still one entry, left by the reporting read above; the silent read added none.
        EXPECT_EQ(prompts.errors.size(), 1);
    }
    prompts.errors.clear();
    EXPECT_FALSE(read("missing.C04", "4071"));
    // An empty name makes path() return the temporary directory itself, which must be refused as
    // well.
    EXPECT_FALSE(read("", "4071"));
    ASSERT_EQ(prompts.errors.size(), 2);
    EXPECT_EQ(prompts.errors[0], "Nie znaleziono pliku \"" + QDir::toNativeSeparators(path("missing.C04")) + "\".");
}

// The first save has nothing to back up, the second moves "first" to the backup and the third
// replaces that with "second". Hidden files are listed too, so a leftover temporary file would
// show.
TEST_F(DataFileTest, SavingTwiceKeepsOneBackupOfThePreviousContents) {
    const QByteArray first = sampleRecord("VER.04", "first");
    const QByteArray second = sampleRecord("VER.04", "second");
    ASSERT_TRUE(writeDataFile(path("ALFA.C04"), first, "4071", ctx));
    EXPECT_FALSE(QFile::exists(path("ALFA.C04.BAK")));
    ASSERT_TRUE(writeDataFile(path("ALFA.C04"), second, "4071", ctx));
    ASSERT_TRUE(writeDataFile(path("ALFA.C04"), second, "4071", ctx));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"ALFA.C04", "ALFA.C04.BAK"}));

    ASSERT_TRUE(read("ALFA.C04.BAK", "4071"));
    EXPECT_EQ(rec::notesText(out), "second");
    ASSERT_TRUE(read("ALFA.C04", "4071"));
    EXPECT_EQ(out.mid(4), second.mid(4));

    ctx.saveRight = [] { return false; };
    EXPECT_FALSE(writeDataFile(path("ALFA.C04"), first, "4071", ctx));
    EXPECT_FALSE(writeDataFile(path("BETA.C04"), first, "4071", ctx));
    EXPECT_FALSE(QFile::exists(path("BETA.C04")));

    ctx.saveRight = {};
    EXPECT_FALSE(writeDataFile(path("GAMMA.C04"), first, "x", ctx));  // never stored unpacked
    EXPECT_FALSE(QFile::exists(path("GAMMA.C04")));
    // Only the short key is reported; the two saves refused by saveRight left no message here.
    EXPECT_EQ(prompts.errors, QStringList{"CRCpack call error: Password length is not greater then 2 !"});
}

// Fails the given file-system steps (counted from 1).
class FailingOps : public FileOps {
public:
    explicit FailingOps(std::set<int> failing) : failing_(std::move(failing)) {}
    bool writeSynced(const QString& p, const QByteArray& d) override {
        // The step is counted before the work, and a failing write still leaves half of its data
        // on disk.
        if (step()) {
            FileOps::writeSynced(p, d.left(d.size() / 2));  // a torn write
            return false;
        }
        return FileOps::writeSynced(p, d);
    }
    bool replace(const QString& from, const QString& to) override {
        return step() ? false : FileOps::replace(from, to);
    }
    int steps = 0;

private:
    // One counter serves writes and replacements alike, so a step number means its place in the
    // whole save.
    bool step() { return failing_.contains(++steps); }
    std::set<int> failing_;
};

TEST_F(DataFileTest, AnInterruptedSaveAlwaysLeavesACompleteCopy) {
    const QByteArray older = sampleRecord("VER.04", "older");
    const QByteArray previous = sampleRecord("VER.04", "previous");
    const QByteArray next = sampleRecord("VER.04", "next");
    // Gives an empty text for a file that cannot be read, so a damaged copy matches none of the
    // expected notes.
    auto notesOf = [&](const QString& name) {
        return readDataFile(path(name), out, "4071", ctx, false) ? rec::notesText(out) : QByteArray();
    };
    // Steps: write the temporary file, backup copy to its name, temporary to name.
    const std::set<int> plans[] = {{1}, {2}, {3}, {3, 4}, {}};
    for (const std::set<int>& failing : plans) {
        SCOPED_TRACE(failing.empty() ? 0 : *failing.rbegin());
        for (const QString& f : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) QFile::remove(path(f));
        ASSERT_TRUE(writeDataFile(path("ALFA.C04"), older, "4071", ctx));
        // After this save the main file holds "previous" and the backup "older", the starting
        // point for each plan.
        ASSERT_TRUE(writeDataFile(path("ALFA.C04"), previous, "4071", ctx));

        FailingOps ops(failing);
        ctx.fileOps = &ops;
        const bool ok = writeDataFile(path("ALFA.C04"), next, "4071", ctx);
        // ops lives only for this round; a pointer left in ctx would dangle in the next round's
        // setup saves.
        ctx.fileOps = nullptr;
        if (failing.empty()) {
            EXPECT_TRUE(ok);
            EXPECT_EQ(notesOf("ALFA.C04"), "next");
            EXPECT_EQ(notesOf("ALFA.C04.BAK"), "previous");
            continue;
        }
        EXPECT_FALSE(ok);
        const QByteArray main = notesOf("ALFA.C04");
        const QByteArray backup = notesOf("ALFA.C04.BAK");
        // The main file may be missing after a failure between the two replacements, provided the
        // backup then holds "previous".
        EXPECT_TRUE(main == "previous" || main == "next" || backup == "previous")
            << main.toStdString() << " / " << backup.toStdString();
        EXPECT_EQ(QDir(dir.path()).entryList({"*.tmp"}, QDir::Files | QDir::Hidden), QStringList{});
    }
}

TEST_F(DataFileTest, RekeyingRewritesCurrentFilesOnly) {
    writeBytes(path("A.C04"), packed(sampleRecord(), "old"));
    writeBytes(path("B.c62"), packed(sampleRecord("VER.62"), "4071"));
    writeBytes(path("C.C04"), packed(sampleRecord(), "stranger"));
    writeBytes(path("D.C02"), packed(patternBytes(rec::legacy9730::kSize, 1), "old"));
    writeBytes(path("notes.txt"), "x");
    DeveloperLog log;
    ctx.log = &log;
    // Four data files count, notes.txt does not. A opens with the old key and B with a fallback,
    // so both are rewritten; C has an unknown key and D is a legacy record, giving 2/4.
    EXPECT_EQ(rekeyDataFiles(dir.path(), "old", "new", ctx), 2);
    EXPECT_EQ(log.lines(), QStringList{"Re-code: 2/4"});
    KeyUsed used;
    EXPECT_TRUE(read("A.C04", "new", &used));
    // Given rules out a fallback, so the file really carries the new key.
    EXPECT_EQ(used, KeyUsed::Given);
    EXPECT_TRUE(read("B.c62", "new", &used));
    EXPECT_EQ(used, KeyUsed::Given);
    EXPECT_TRUE(read("D.C02", "old"));  // legacy records keep their key
    EXPECT_FALSE(QFile::exists(path("A.C04.BAK")));
}

}  // namespace
}  // namespace varnika

namespace varnika {
namespace {

TEST(RecordKeysTest, SettingsOverrideTheDefaultsUnlessTooShort) {
    QSettings s;
    // QSettings persists between runs, so the group is cleared before the defaults are checked and
    // again at the end.
    s.remove("Keys");
    RecordKeys k = RecordKeys::load(s);
    EXPECT_EQ(k.initial, "4071");
    EXPECT_EQ(k.fallback1, "4071");
    EXPECT_EQ(k.fallback2, "6925");
    s.setValue(RecordKeys::kFallback2Setting, "ZMIANA");
    // One character is too short for a key, so fallback1 keeps its default while fallback2
    // changes.
    s.setValue(RecordKeys::kFallback1Setting, "x");
    k = RecordKeys::load(s);
    EXPECT_EQ(k.fallback2, "ZMIANA");
    EXPECT_EQ(k.fallback1, "4071");
    s.remove("Keys");
}

}  // namespace
}  // namespace varnika

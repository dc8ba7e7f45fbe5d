// Every stored record damaged or of the wrong size gets its handling: the
// defaults where the record is unusable, the rest of the settings untouched,
// and the next save writes a sound record again.

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>

#include "access/program_users.h"
#include "base/layout_memory.h"
#include "modem/modem_profiles.h"
#include "paneldata/record_keys.h"
#include "shell/program_settings.h"

namespace varnika {
namespace {

// Plants damaged values in settings and modem files, loads them through the program's own readers
// and checks which defaults come back and what survives beside them. Most tests then save over the
// damage and read again through a new object, so the result comes from the stored form. The users
// record is handled in memory alone, as bytes passed straight to its loader. Cases within a test
// share one directory, so each has to replace or remove what the case before it left.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// GoogleTest builds a new fixture for each test, so every test starts with an empty directory of
// its own.
class StoredRecords : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString iniPath() const { return dir.filePath("program.ini"); }
    NoSecretStore noSecrets;
};

TEST_F(StoredRecords, ProgramKeyValues) {
    const struct {
        const char* name;
        QVariant value;
        // A std::function, because the DataPath check captures the fixture to build its expected
        // path, which a plain function pointer could not do.
        std::function<void(const ProgramSettings&)> check;
    } cases[] = {
        {"PortRS", QByteArray(3, '\1'), [](const ProgramSettings& s) { EXPECT_TRUE(s.usedDefaults); }},
        {"PortRS", 17, [](const ProgramSettings& s) { EXPECT_TRUE(s.usedDefaults); }},
        {"ModemRS", QByteArray(), [](const ProgramSettings& s) { EXPECT_TRUE(s.usedDefaults); }},
        {"DataPath", 5, [&](const ProgramSettings& s) { EXPECT_EQ(s.dataPath, dir.path() + "/Dane/"); }},
        {"DID", QByteArray("\xff\0\x01", 3), [](const ProgramSettings& s) { EXPECT_TRUE(s.did.isEmpty()); }},
        {"f1", QByteArray("\0\0", 2),
         [](const ProgramSettings& s) { EXPECT_EQ(s.recentFiles, QStringList{"/dane/B.C04"}); }},
        {"SnapshotCount", "dużo", [](const ProgramSettings& s) { EXPECT_EQ(s.snapshotCount, 10); }},
        {"SnapshotCount", 0, [](const ProgramSettings& s) { EXPECT_EQ(s.snapshotCount, 10); }},
        {"SnapshotCount", -3, [](const ProgramSettings& s) { EXPECT_EQ(s.snapshotCount, 10); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed before QSettings opens it, so the damaged value of one case cannot colour the
        // next.
        QFile::remove(iniPath());
        QSettings key(iniPath(), QSettings::IniFormat);
        // A sound neighbour of the damaged value. In the f1 case it must end up as the only recent
        // file, with no empty entry before it.
        key.setValue("f2", "/dane/B.C04");
        key.setValue(c.name, c.value);
        key.sync();
        // A second object after the sync, so loading starts from what was stored, with the types
        // the INI format gives back: a number such as 17 returns as text.
        QSettings reread(iniPath(), QSettings::IniFormat);
        const ProgramSettings s = loadProgramSettings(reread, dir.path(), noSecrets);
        c.check(s);
        EXPECT_EQ(s.portRs.speedIndex(), 4);  // forced fields hold whatever was read

        // The next save leaves a record that reads back without damage.
        saveProgramSettings(reread, s, noSecrets);
        reread.sync();
        QSettings again(iniPath(), QSettings::IniFormat);
        EXPECT_FALSE(loadProgramSettings(again, dir.path(), noSecrets).usedDefaults);
    }
}

TEST_F(StoredRecords, ASettingsFileOfGarbageGivesTheDefaultsAndIsRewritten) {
    const QByteArray garbage[] = {QByteArray(4096, '\xff'), QByteArray("[General\nPortRS=@ByteArray(\\x"),
                                  QByteArray("\0\0\0\0[\0]=\0", 10)};
    for (const QByteArray& bytes : garbage) {
        writeFile(iniPath(), bytes);
        // Declared outside the block because the comparison after it needs the saved values; the
        // block's end destroys the first QSettings, which writes out anything still pending.
        ProgramSettings s;
        {
            QSettings key(iniPath(), QSettings::IniFormat);
            s = loadProgramSettings(key, dir.path(), noSecrets);
            EXPECT_EQ(s.dataPath, dir.path() + "/Dane/");
            s.recentFiles = {"/dane/A.C04"};
            saveProgramSettings(key, s, noSecrets);
        }
        QSettings key(iniPath(), QSettings::IniFormat);
        EXPECT_EQ(loadProgramSettings(key, dir.path(), noSecrets).recentFiles, s.recentFiles);
    }
}

TEST_F(StoredRecords, UsersRecord) {
    ProgramUsers good;
    good.load(std::nullopt, {});
    good.user(1).password = "tajne";
    const QByteArray packed = good.pack({}, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    QByteArray flipped = packed;
    // Turns over a single bit and keeps the length, so only a check of the content can tell this
    // record from the good one.
    flipped[100] = char(flipped[100] ^ 0x40);
    // Covers an empty record, a single byte, one cut to 719 bytes, one with a byte too many, and
    // two whose length alone gives no reason to refuse them.
    const std::optional<QByteArray> damaged[] = {QByteArray(), QByteArray(1, 'x'), packed.left(719),
                                                 packed + 'x', flipped, QByteArray(720, '\0')};
    for (const auto& stored : damaged) {
        ProgramUsers u;
        u.load(stored, {});
        // The good record held another password for user 1, so finding the default here shows that
        // nothing of the damaged record was taken over.
        EXPECT_EQ(u.user(1).password, "4071") << stored->size();
        EXPECT_EQ(u.user(1).rights, kAllRights);
        for (int i = 2; i <= ProgramUsers::kCount; ++i) EXPECT_TRUE(u.user(i).password.isEmpty());
    }
}

TEST_F(StoredRecords, WindowAndGridLayouts) {
    QSettings key(iniPath(), QSettings::IniFormat);
    // The lengths 15 and 17 lie either side of 16, and 79 and 81 either side of 80, so near misses
    // are refused as well; the last two values are not byte arrays at all.
    const QVariant damaged[] = {QByteArray(15, '\1'), QByteArray(17, '\1'), QByteArray(79, '\1'),
                                QByteArray(81, '\1'), QStringLiteral("100,100,200,200"), 7};
    for (const QVariant& v : damaged) {
        key.setValue("pos/TFormDn", v);
        // The window record is read first because both readers use the same key and the grid
        // reader removes it; the other way round, this check would meet a missing value instead of
        // a damaged one.
        EXPECT_FALSE(readWindowRecord(key, "TFormDn"));
        EXPECT_FALSE(readGridRecord(key, "TFormDn"));
        EXPECT_FALSE(key.contains("pos/TFormDn"));  // the unusable grid record goes
        writeWindowRecord(key, "TFormDn", {1, 2, 300, 200});
        EXPECT_EQ(readWindowRecord(key, "TFormDn"), (WindowRect{1, 2, 300, 200}));
    }
}

TEST_F(StoredRecords, RecordKeys) {
    // A value too short to be a key keeps the built-in default.
    const struct {
        // One character or one byte is too short, while the two characters of "ab" are accepted,
        // which puts the limit between them.
        QVariant value;
        QByteArray initial;
    } cases[] = {{QString(), "4071"}, {QStringLiteral("x"), "4071"}, {QByteArray("\0", 1), "4071"}, {QStringLiteral("ab"), "ab"}};
    for (const auto& c : cases) {
        QSettings key(iniPath(), QSettings::IniFormat);
        key.setValue(RecordKeys::kInitialSetting, c.value);
        EXPECT_EQ(RecordKeys::load(key).initial, c.initial);
        // The second fallback keeps its own value whatever was stored for the initial key.
        EXPECT_EQ(RecordKeys::load(key).fallback2, "6925");
    }
}

TEST_F(StoredRecords, ModemProfilesFile) {
    // The entry with NUL bytes is given its length, since a plain C string would stop at the first
    // NUL. Another repeats a section and holds a key with no equals sign.
    const QByteArray damaged[] = {
        QByteArray(2048, '\x80'),
        "BaudRate=7\r\nno section at all\r\n",
        "[Nasz]\r\nBaudRate=dużo\r\nCom=99\r\nReset\r\n[Nasz]\r\nIni1=ATX\r\n",
        QByteArray("[\0\0]\r\n=\r\n[]\r\n", 14),
        "[" + QByteArray(100000, 'A') + "]\r\nIni1=" + QByteArray(100000, 'B') + "\r\n",
    };
    for (const QByteArray& bytes : damaged) {
        const QString path = dir.filePath("modem.ini");
        writeFile(path, bytes);
        ModemProfiles profiles(path);
        // A damaged file may yield no names, and then nothing is checked here. For those it does
        // yield, values are forced into range: Com=99 must come out between 1 and 6.
        for (const QString& name : profiles.names()) {
            const ModemProfile p = profiles.profile(name);
            EXPECT_GE(p.baudRate, 0);
            EXPECT_LE(p.baudRate, 8);
            EXPECT_GE(p.com, 1);
            EXPECT_LE(p.com, 6);
        }
        // A profile written into the damaged file reads back as written.
        ModemProfile mine;
        mine.name = QStringLiteral("Mój modem");
        mine.ini1 = QStringLiteral("ATL0");
        ASSERT_TRUE(profiles.write(mine));
        // A new ModemProfiles on the same path, so the profile has to come from the file and not
        // from the object that wrote it.
        EXPECT_TRUE(ModemProfiles(path).names().contains("Mój modem"));
        EXPECT_EQ(ModemProfiles(path).profile("Mój modem").ini1, "ATL0");
    }
}

}  // namespace
}  // namespace varnika

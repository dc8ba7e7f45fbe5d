/*
 * Exercises loading and saving of program settings against an INI file in a temporary folder,
 * along with the edition table and the recent files list. The settings tests write values through
 * QSettings, load them and compare the fields, which shows what is forced, kept or replaced by
 * defaults. Secret values go through a store passed to each call, so the same settings can be
 * saved with and without one.
 */
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

#include "base/edition.h"
#include "shell/program_settings.h"
#include "shell/recent_files.h"

namespace varnika {
namespace {

// Keeps secrets in a map that tests can inspect directly. A missing key reads as nullopt, and
// writing an existing key replaces its value.
class MemorySecretStore : public SecretStore {
public:
    bool available() const override { return true; }
    std::optional<QString> read(const QString& key) override {
        auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    bool write(const QString& key, const QString& value) override {
        values[key] = value;
        return true;
    }
    std::map<QString, QString> values;
};

class ProgramSettingsTest : public ::testing::Test {
protected:
    // Must stay above key, whose initializer uses it; members are initialized in declaration
    // order.
    QTemporaryDir dir;
    // The same file that key writes, so tests can search its raw bytes.
    QString iniPath() const { return dir.filePath("program.ini"); }
    QSettings key{dir.filePath("program.ini"), QSettings::IniFormat};
    NoSecretStore noSecrets;
};

TEST_F(ProgramSettingsTest, EmptySettingsGiveEmptyPortsAndDefaultDataFolder) {
    const ProgramSettings s = loadProgramSettings(key, dir.path(), noSecrets);
    // Missing values are not treated as damaged: the port names stay empty instead of becoming
    // COM2 and COM4, and usedDefaults remains false.
    EXPECT_TRUE(s.portRs.portName().isEmpty());
    EXPECT_TRUE(s.modemRs.portName().isEmpty());
    EXPECT_EQ(s.dataPath, dir.path() + "/Dane/");
    EXPECT_TRUE(QFileInfo(s.dataPath).isDir());
    EXPECT_FALSE(s.usedDefaults);
    // forced fields
    EXPECT_EQ(s.portRs.speedIndex(), 4);
    EXPECT_EQ(s.portRs.dataBitsIndex(), 4);
    EXPECT_TRUE(s.portRs.dtr());
}

TEST_F(ProgramSettingsTest, DamagedValuesApplyDefaultsSilently) {
    // Each case spoils one value, either by its length or by its type, such as a string where
    // PortRS needs bytes.
    const struct {
        const char* name;
        QVariant value;
    } cases[] = {
        {"PortRS", QByteArray(600, '\1')},
        {"ModemRS", QByteArray(12, '\1')},
        {"PortRS", QStringLiteral("COM1")},
        {"DataPath", QByteArray("x")},
    };
    for (const auto& c : cases) {
        // Without this, the bad ModemRS of the second case would remain in the third and cause the
        // defaults by itself.
        key.clear();
        PortSettingsRecord stored;
        stored.setPortName("/dev/ttyUSB0");
        key.setValue("PortRS", stored.toByteArray());
        key.setValue("DataPath", dir.filePath("mine"));
        key.setValue(c.name, c.value);
        const ProgramSettings s = loadProgramSettings(key, dir.path(), noSecrets);
        EXPECT_TRUE(s.usedDefaults) << c.name;
        // One damaged value discards all of them: the valid port /dev/ttyUSB0 and the folder
        // "mine" are lost even when only ModemRS is bad.
        EXPECT_EQ(s.portRs.portName(), "COM2") << c.name;
        EXPECT_EQ(s.modemRs.portName(), "COM4") << c.name;
        EXPECT_EQ(s.modemRs.rings(), 2);
        EXPECT_EQ(s.modemRs.volume(), 2);
        EXPECT_EQ(s.dataPath, dir.path() + "/Dane/") << c.name;
    }
}

TEST_F(ProgramSettingsTest, RoundTripForcesFieldsAndKeepsTheRest) {
    ProgramSettings s;
    s.portRs.setPortName("/dev/ttyS3");
    // Speed 9 on the port and parity 1 on the modem are there to be overridden: they come back as
    // 4 and 0. Port parity 2 and modem speed 7 must survive, so the forced fields differ between
    // the two records.
    s.portRs.setSpeedIndex(9);
    s.portRs.setParity(2);
    s.modemRs = PortSettingsRecord::modemDefaults();
    s.modemRs.setParity(1);
    s.modemRs.setSpeedIndex(7);
    s.modemRs.setInitString1("AT&F");
    s.dataPath = dir.filePath("dane");
    s.recentFiles = {"/a/A.C04", "/b/B.C64"};
    saveProgramSettings(key, s, noSecrets);

    const ProgramSettings r = loadProgramSettings(key, dir.path(), noSecrets);
    EXPECT_EQ(r.portRs.portName(), "/dev/ttyS3");
    EXPECT_EQ(r.portRs.speedIndex(), 4);  // forced
    EXPECT_EQ(r.portRs.parity(), 2);      // kept
    EXPECT_EQ(r.modemRs.parity(), 0);     // forced
    EXPECT_EQ(r.modemRs.speedIndex(), 7);
    EXPECT_EQ(r.modemRs.initString1(), "AT&F");
    // The path was saved without a trailing slash and gains one on the way back.
    EXPECT_EQ(r.dataPath, dir.filePath("dane") + "/");
    EXPECT_EQ(r.recentFiles, s.recentFiles);
}

TEST_F(ProgramSettingsTest, ComputerPasswordNeverStoredInPlain) {
    ProgramSettings s;
    s.did = "0123456789ABCDEF";
    MemorySecretStore secrets;
    saveProgramSettings(key, s, secrets);
    EXPECT_EQ(secrets.values["DID"], s.did);
    QFile f(iniPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("0123456789ABCDEF"));
    // The settings file does not hold the value, so it can only have come from the secret store.
    EXPECT_EQ(loadProgramSettings(key, dir.path(), secrets).did, s.did);

    // Without a secret store the value lives only for the session.
    saveProgramSettings(key, s, noSecrets);
    // QSettings may hold changes in memory; this writes them out before the raw file is read.
    key.sync();
    QFile g(iniPath());
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_FALSE(g.readAll().contains("0123456789ABCDEF"));
}

TEST_F(ProgramSettingsTest, PlainComputerPasswordOfOlderVersionIsRead) {
    // Written straight into the settings, past saveProgramSettings, which would not store it in
    // plain form.
    key.setValue("DID", "FEDCBA9876543210");
    EXPECT_EQ(loadProgramSettings(key, dir.path(), noSecrets).did, "FEDCBA9876543210");
}

TEST(Edition, TableEntries) {
    EXPECT_EQ(editionFor("PL").helpFile, "Varnika.hlp");
    EXPECT_EQ(editionFor("XX").helpFile, "Varnikae.hlp");
    EXPECT_TRUE(editionFor("GE").closingQuestionWithoutName);
    const Edition enh = editionFor("ENH");
    EXPECT_EQ(enh.modelPrefix, "DV-");
    EXPECT_EQ(enh.organization, "Dunmoral");
    EXPECT_TRUE(enh.hiddenMenuItems.contains("ImportujdaneDOS1"));
    EXPECT_EQ(editionFor("NRX").organization, "");
    // Looks at the last caption, so the order of the ENV entries matters here.
    EXPECT_EQ(editionFor("ENV").menuCaptions.back().second, "TORQ-10v5 (v4.3...)");
    EXPECT_EQ(currentEditionCode(), "PL");
}

TEST(RecentFiles, UpdateRules) {
    QStringList existing = {"/d/1", "/d/2", "/d/3", "/d/4", "/d/5", "/d/6", "/d/7"};
    // Captures the list by reference, so removing a path from existing below acts like deleting
    // the file.
    auto exists = [&](const QString& p) { return existing.contains(p); };
    RecentFiles r({"/d/1", "/d/2", "/d/3", "/d/4"}, exists);
    // A path already in the list moves to the front without being duplicated.
    r.update("/d/3");
    EXPECT_EQ(r.paths(), QStringList({"/d/3", "/d/1", "/d/2", "/d/4"}));
    existing.removeAll("/d/2");
    // Without an argument nothing is added; entries whose file is gone are dropped.
    r.update();
    EXPECT_EQ(r.paths(), QStringList({"/d/3", "/d/1", "/d/4"}));
    // Each new path goes to the front, turning 3, 1, 4 into 7, 6, 5, 3, 1, 4. The last one, /d/2,
    // no longer exists and is not added.
    for (const char* p : {"/d/5", "/d/6", "/d/7", "/d/2"}) r.update(p);
    EXPECT_EQ(r.paths(), QStringList({"/d/7", "/d/6", "/d/5", "/d/3", "/d/1", "/d/4"}));
}

}  // namespace
}  // namespace varnika

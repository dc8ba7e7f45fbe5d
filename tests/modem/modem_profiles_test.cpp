/*
 * Checks how modem profiles are kept as sections of an INI file, using real files in a temporary
 * folder for each test. The tests write a file directly or through ModemProfiles, then compare the
 * parsed profiles and, where layout matters, the raw bytes. They cover default values, limits on
 * numbers, cleaning of names and values, and writing back without change. The last ones deal with
 * a path that cannot be used and with the choice of folder for the file.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "modem/modem_profiles.h"

namespace varnika {
namespace {

void writeFile(const QString& path, const QByteArray& text) {
    QFile f(path);
    // Opened without text mode, so line ends reach the disk exactly as the test gives them. The
    // file is closed when the function returns, before anything reads it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as empty, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ModemProfiles, NoFileGetsTheSixDefaultsWrittenAsTheyStand) {
    QTemporaryDir dir;
    ModemProfiles profiles(dir.filePath("modem.ini"));
    ASSERT_TRUE(profiles.writeDefaults());
    EXPECT_EQ(profiles.names(), (QStringList{"Norba TRV56", "Zoltrix FM-VSP56i3/e3", "Microcom DeskPorte",
                                             "US-Robotics", "Zoltrix COBRA Bell103", "Zoltrix COBRA V.21"}));

    // Literal section names and values (no escaping): the file stays an ordinary INI file.
    const QByteArray text = readFile(profiles.path());
    EXPECT_TRUE(text.startsWith("[Norba TRV56]\r\nReset=ATZ\r\nIni1=E0V1Q0&D2\\N0\\V2\r\n"
                                "Ini2=S0=0S9=1S7=120S10=255\r\nBaudRate=8\r\n\r\n[Zoltrix FM-VSP56i3/e3]\r\n"))
        << text.toStdString();

    const ModemProfile maker = profiles.profile("Norba TRV56");
    EXPECT_EQ(maker.ini1, "E0V1Q0&D2\\N0\\V2");
    EXPECT_EQ(maker.baudRate, 8);
    EXPECT_EQ(maker.com, 5);  // not written: the default
    const ModemProfile usr = profiles.profile("us-robotics");  // sections found without regard to case
    EXPECT_EQ(usr.ini1, "B0E0V1Q0&N1");
    EXPECT_EQ(usr.ini2, "S0=0S9=1S7=120S10=250");
    EXPECT_EQ(usr.baudRate, 6);
    EXPECT_EQ(usr.com, 2);

    // Showing the dialog again rewrites only the maker's profile.
    ASSERT_TRUE(profiles.writeDefaults());
    // Writing the defaults a second time must leave every byte as it was.
    EXPECT_EQ(readFile(profiles.path()), text);
}

TEST(ModemProfiles, AUsersOwnProfileBesideTheMakersKeepsTwoSections) {
    QTemporaryDir dir;
    const QString path = dir.filePath("modem.ini");
    writeFile(path, "; my modems\n[Mine]\nReset=AT&F\nIni1=E0\nCom=3\n");
    ModemProfiles profiles(path);
    ASSERT_TRUE(profiles.writeDefaults());
    // The file already has a profile, so only the maker's own is added and not all six defaults.
    EXPECT_EQ(profiles.names(), (QStringList{"Mine", "Norba TRV56"}));
    const ModemProfile mine = profiles.profile("Mine");
    EXPECT_EQ(mine.reset, "AT&F");
    EXPECT_EQ(mine.ini1, "E0");
    EXPECT_EQ(mine.ini2, "S9=1S7=120S10=255");  // missing keys take the defaults
    EXPECT_EQ(mine.baudRate, 8);
    EXPECT_EQ(mine.com, 3);
    // The comment line survives the rewrite, while the LF line ends become CRLF.
    EXPECT_TRUE(readFile(path).startsWith("; my modems\r\n[Mine]\r\n"));
}

TEST(ModemProfiles, NumbersOutsideTheirRangeAreShownAtTheNearestChoice) {
    QTemporaryDir dir;
    const QString path = dir.filePath("modem.ini");
    // BaudRate is held to 0 to 8 and Com to 1 to 6: 12 becomes 8, -3 becomes 0 and 9 becomes 6. A
    // Com that is not a number ends at 1, not at the default 5, and text after ";" is ignored.
    writeFile(path, "[Fast]\nBaudRate=12\nCom=9\n[Odd]\nBaudRate=-3\nCom=x\n[Spaced]\nBaudRate = 4 ; four\n");
    ModemProfiles profiles(path);
    EXPECT_EQ(profiles.profile("Fast").baudRate, 8);  // shown as 115200
    EXPECT_EQ(profiles.profile("Fast").com, 6);
    EXPECT_EQ(profiles.profile("Odd").baudRate, 0);
    EXPECT_EQ(profiles.profile("Odd").com, 1);
    EXPECT_EQ(profiles.profile("Spaced").baudRate, 4);
    // An unknown name still gives a usable profile, filled with defaults.
    EXPECT_EQ(profiles.profile("Missing").reset, "ATZ");
}

TEST(ModemProfiles, WritingAProfileAddsOrReplacesItsSectionOnly) {
    QTemporaryDir dir;
    ModemProfiles profiles(dir.filePath("modem.ini"));
    ASSERT_TRUE(profiles.writeDefaults());
    ModemProfile p;
    p.name = "  Nowy ] modem \n";
    p.reset = "ATZ0";
    // A line break inside a value must not let the rest of it be read as a new section.
    p.ini1 = "E0\r\n[Evil]";
    p.ini2 = "S0=0";
    p.baudRate = 3;
    p.com = 4;
    ASSERT_TRUE(profiles.write(p));
    // The bracket and the line break are removed and the outer blanks trimmed, but the two blanks
    // left around the bracket stay, hence the double space.
    ASSERT_EQ(ModemProfiles::sectionName(p.name), "Nowy  modem");
    // Six defaults and the new one; the later write under an existing name keeps the count at
    // seven.
    EXPECT_EQ(profiles.names().size(), 7);
    EXPECT_FALSE(profiles.names().contains("Evil"));
    const ModemProfile back = profiles.profile("Nowy  modem");
    EXPECT_EQ(back.reset, "ATZ0");
    EXPECT_EQ(back.baudRate, 3);
    EXPECT_EQ(back.com, 4);

    p.name = "US-Robotics";
    p.ini1 = "E1";
    ASSERT_TRUE(profiles.write(p));
    EXPECT_EQ(profiles.names().size(), 7);
    EXPECT_EQ(profiles.profile("US-Robotics").ini1, "E1");
    EXPECT_FALSE(profiles.write(ModemProfile{}));  // no name, no section
}

// A lone CR ends a line as the platform's INI reader has it, and values whose
// outer blanks or quotes reading would strip are written quoted: what is read
// and written back reads the same.
TEST(ModemProfiles, ReadProfilesWrittenBackReadTheSame) {
    QTemporaryDir dir;
    const QString path = dir.filePath("modem.ini");
    writeFile(path, "[M]\r\nReset=ATZ\rIni1=E0\r\nIni2=\" S0=0 \"\r\n[Q]\nIni1=\"\"X\"\"\n");
    ModemProfiles profiles(path);
    ASSERT_EQ(profiles.names(), (QStringList{"M", "Q"}));
    const ModemProfile m = profiles.profile("M");
    EXPECT_EQ(m.reset, "ATZ");
    EXPECT_EQ(m.ini1, "E0");
    EXPECT_EQ(m.ini2, " S0=0 ");
    const ModemProfile q = profiles.profile("Q");
    // Reading takes off one outer pair of quotes only, so ""X"" is read as "X" with its inner
    // quotes kept.
    EXPECT_EQ(q.ini1, "\"X\"");
    for (const ModemProfile& p : {m, q}) {
        ASSERT_TRUE(profiles.write(p));
        const ModemProfile back = profiles.profile(p.name);
        EXPECT_EQ(back.reset, p.reset);
        EXPECT_EQ(back.ini1, p.ini1);
        EXPECT_EQ(back.ini2, p.ini2);
    }
    EXPECT_TRUE(readFile(path).contains("Ini2=\" S0=0 \"\r\n"));
}

TEST(ModemProfiles, AFileThatCannotBeReadOrWrittenChangesNothing) {
    QTemporaryDir dir;
    // Opening a folder as a file fails for reading and for writing alike, so one setup covers
    // both.
    const QString folder = dir.filePath("modem.ini");  // a folder where the file should be
    ASSERT_TRUE(QDir().mkpath(folder));
    ModemProfiles profiles(folder);
    EXPECT_FALSE(profiles.writeDefaults());
    EXPECT_TRUE(profiles.names().isEmpty());
    EXPECT_EQ(profiles.profile("Norba TRV56").reset, "ATZ");
}

TEST(ModemProfiles, TheFileLiesBesideTheProgramUnlessThatFolderIsReadOnly) {
    QTemporaryDir dir;
    EXPECT_EQ(modemIniPath(dir.path()), dir.filePath("modem.ini"));
    const QString missing = dir.filePath("gone");
    EXPECT_FALSE(modemIniPath(missing).startsWith(missing));
    EXPECT_TRUE(modemIniPath(missing).endsWith("/modem.ini"));

    const QString readOnly = dir.filePath("ro");
    ASSERT_TRUE(QDir().mkpath(readOnly));
    writeFile(readOnly + "/modem.ini", "[Shipped]\n");
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
    // Some accounts, such as root, can write in spite of the permissions; the read-only case
    // cannot be shown there.
    const bool ignored = QFileInfo(readOnly).isWritable();
    const QString path = ignored ? QString() : modemIniPath(readOnly);
    // The rights are given back before the skip or any check can leave the test, so that the
    // temporary folder can be removed.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (ignored) GTEST_SKIP() << "running with rights that ignore permissions";
    EXPECT_NE(path, readOnly + "/modem.ini");
    EXPECT_EQ(ModemProfiles(path).names(), QStringList{"Shipped"});  // started from the program's copy
}

}  // namespace
}  // namespace varnika

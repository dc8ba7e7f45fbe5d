/*
 * Covers two parts of the communication settings: judging a typed data folder, and carrying a
 * modem choice through the session into stored settings. The folder cases run against real
 * directories, because the result depends on what exists on disk. The modem test sets a choice,
 * reads it back from the live session, saves, and then decodes the stored bytes separately.
 */
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "shell/comm_settings.h"
#include "shell/session.h"

namespace varnika {
namespace {

using Result = DataFolderCheck::Result;

TEST(DataFolderCheck, EntriesAreCheckedAgainstTheDiskAndTheCurrentFolder) {
    QTemporaryDir dir;
    const QString program = dir.filePath("prog");
    const QString current = dir.filePath("data") + "/";
    const QString other = dir.filePath("other");
    ASSERT_TRUE(QDir().mkpath(program) && QDir().mkpath(current) && QDir().mkpath(other));
    // Kept means the same place as the current folder, not the same text: data/../data/ resolves
    // to data/ and is kept, yet comes back as typed. Returned folders end in a slash, even for an
    // invalid entry.
    const struct {
        QString entry;
        Result result;
        QString folder;
    } cases[] = {
        {"", Result::Changed, program + "/dane/"},  // created beside the program
        {dir.filePath("data"), Result::Kept, current},
        {current, Result::Kept, current},
        {dir.filePath("data/../data/"), Result::Kept, dir.filePath("data/../data/")},
        {other, Result::Changed, other + "/"},
        {dir.filePath("missing"), Result::Invalid, dir.filePath("missing") + "/"},
    };
    for (const auto& c : cases) {
        const DataFolderCheck got = CheckDataFolder(c.entry, program, current);
        EXPECT_EQ(got.result, c.result) << c.entry.toStdString();
        EXPECT_EQ(got.folder, c.folder) << c.entry.toStdString();
    }
    // The empty entry does more than return a default: it creates the folder on disk.
    EXPECT_TRUE(QDir(program + "/dane").exists());
    EXPECT_EQ(CommSettings::dataFolderError("x/"), "Niepoprawna nazwa katalogu danych: x/");
}

TEST(CommSettings, ModemChoiceGoesIntoTheModemRecordAndTheLink) {
    QTemporaryDir dir;
    SessionOptions o;
    o.programDir = dir.path();
    // The store and the prompts are declared before the session that is given them, so they
    // outlive it.
    NoSecretStore secrets;
    ScriptedPrompts prompts;
    Session session(o, std::make_unique<QSettings>(dir.filePath("p.ini"), QSettings::IniFormat), secrets, prompts);
    CommSettings comm(session);
    ModemChoice c;
    c.name = "US-Robotics";
    c.reset = "ATZ";
    c.ini1 = "B0E0V1Q0&N1";
    c.ini2 = "S0=0S9=1S7=120S10=250";
    c.speedIndex = 7;
    c.portName = "Com2";
    comm.setModemChoice(c);
    // The link's name is the port, Com2. The modem's own name, US-Robotics, goes to the record
    // instead.
    EXPECT_EQ(session.link.modem.name, "Com2");
    EXPECT_EQ(session.link.modem.speed, 7);
    const ModemChoice back = comm.modemChoice();
    EXPECT_EQ(back.name, c.name);
    EXPECT_EQ(back.ini1, c.ini1);
    EXPECT_EQ(back.ini2, c.ini2);
    EXPECT_EQ(back.speedIndex, 7);

    // Written at closing with the rest of the modem port record.
    session.saveSettings();
    PortSettingsRecord stored;
    // Decoding must succeed before the fields mean anything, hence the assertion that stops the
    // test here.
    ASSERT_TRUE(stored.assign(session.programKey().value("ModemRS").toByteArray()));
    EXPECT_EQ(stored.modemName(), "US-Robotics");
    EXPECT_EQ(stored.initString2(), "S0=0S9=1S7=120S10=250");
    EXPECT_EQ(stored.portName(), "Com2");
    EXPECT_EQ(stored.speedIndex(), 7);
}

}  // namespace
}  // namespace varnika

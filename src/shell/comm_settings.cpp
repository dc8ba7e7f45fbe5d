/*
 * Translates between the item numbers of a settings dialog and the values in the session's
 * records, and checks the data folder. CommSettings holds no values, only a reference to the
 * Session, which must outlive it; its setters therefore leave nothing to undo. CheckDataFolder()
 * decides without touching the session, though it may create folders, and applyDataFolder() acts
 * on its answer.
 */
#include "shell/comm_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "base/com_ports.h"
#include "shell/session.h"

namespace varnika {

namespace {

// An empty path would become "/", the root; CheckDataFolder() therefore deals with an empty entry
// first.
QString withSeparator(QString path) {
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    return path;
}

// Makes "/a/b/" and "/a/./b" equal. Symbolic links are not resolved, so two routes to one folder
// still count as different.
QString comparable(const QString& folder) { return QDir::cleanPath(QFileInfo(folder).absoluteFilePath()); }

}  // namespace

DataFolderCheck CheckDataFolder(const QString& entry, const QString& programDir, const QString& current) {
    DataFolderCheck c;
    if (entry.isEmpty()) {
        c.folder = withSeparator(QDir(programDir).filePath(QStringLiteral("dane")));
        // mkpath() also succeeds when the folder already exists. If the fallback fails too,
        // c.folder keeps the program path and the test below reports Invalid.
        if (!QDir().mkpath(c.folder)) {
            // A program folder that cannot be written: the per-user data location.
            const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
            const QString alternative = withSeparator(QDir(user).filePath(QStringLiteral("dane")));
            if (!user.isEmpty() && QDir().mkpath(alternative)) c.folder = alternative;
        }
    } else {
        c.folder = withSeparator(entry);
    }
    // A typed folder is only looked up, never created; just the default one is made above.
    if (!QFileInfo(c.folder).isDir()) {
        c.result = DataFolderCheck::Result::Invalid;
        return c;
    }
    // With no current folder, an existing one counts as Changed.
    const bool same = !current.isEmpty() && comparable(c.folder) == comparable(current);
    c.result = same ? DataFolderCheck::Result::Kept : DataFolderCheck::Result::Changed;
    return c;
}

CommSettings::CommSettings(Session& session) : s_(session) {}

QStringList CommSettings::portChoices(const QString& sysTtyRoot, const QString& byIdDir) {
    QStringList found;
    PortNamesFromRegistry(found, sysTtyRoot);
    QStringList choices = PortChoices(found);
    // Added after PortChoices() has run, so the USB names do not pass through it.
    UsbSerialPortNames(choices, byIdDir);
    return choices;
}

QString CommSettings::rs232Port() const { return s_.link.rs232.name; }
void CommSettings::setRs232Port(const QString& name) { s_.link.rs232.name = name; }

bool CommSettings::parityEditable() const { return s_.data.kind() < 16; }
// Items count from 0 and speed indexes from 1, so index 1 is item 0. The data bits are shifted by
// 2 in the same way, while stop bits and parity are used as they stand.
int CommSettings::speedItem() const { return s_.link.rs232.speed - 1; }
int CommSettings::dataBitsItem() const { return s_.link.rs232.databits - 2; }
int CommSettings::stopBitsItem() const { return s_.link.rs232.stopbits; }
int CommSettings::parityItem() const { return s_.link.rs232.parity; }
void CommSettings::setParityItem(int item) {
    // Values outside 0 to 4 are ignored, among them the -1 that Qt uses for no selection. Whether
    // the parity may be edited is left to the caller.
    if (item >= 0 && item <= 4) s_.link.rs232.parity = item;
}
bool CommSettings::dtr() const { return s_.link.rs232.dtr; }
bool CommSettings::rts() const { return s_.link.rs232.rts; }

PortSettingsRecord& CommSettings::modemRecord() { return s_.settings.modemRs; }
const PortSettingsRecord& CommSettings::modemRecord() const { return s_.settings.modemRs; }

int CommSettings::modemControlItem() const { return s_.settings.modemRs.automaticModemControl() ? 0 : 1; }
// The flag runs opposite to the item number: 0 means automatic, and any other value, even -1,
// means manual.
void CommSettings::setModemControlItem(int item) { s_.settings.modemRs.setAutomaticModemControl(item == 0); }

ModemChoice CommSettings::modemChoice() const {
    const PortSettingsRecord& r = s_.settings.modemRs;
    ModemChoice c;
    c.name = r.modemName();
    c.reset = r.resetCommand();
    c.ini1 = r.initString1();
    c.ini2 = r.initString2();
    // Speed and port are read from the live link, not from the modem record that supplies the name
    // and commands.
    c.speedIndex = s_.link.modem.speed;
    c.portName = s_.link.modem.name;
    return c;
}

void CommSettings::setModemChoice(const ModemChoice& c) {
    PortSettingsRecord& r = s_.settings.modemRs;
    r.setModemName(c.name);
    r.setResetCommand(c.reset);
    r.setInitString1(c.ini1);
    r.setInitString2(c.ini2);
    r.setSpeedIndex(c.speedIndex);
    r.setPortName(c.portName);
    // Speed and port are kept in two places. Both must be written, since modemChoice() reads back
    // only these copies.
    s_.link.modem.speed = c.speedIndex;
    s_.link.modem.name = c.portName;
}

QString CommSettings::dataFolder() const { return s_.data.dataFolder; }

DataFolderCheck CommSettings::applyDataFolder(const QString& entry) {
    DataFolderCheck c = CheckDataFolder(entry, s_.options().programDir, s_.data.dataFolder);
    if (c.result == DataFolderCheck::Result::Changed) {
        // Stores the checked folder, not the raw entry, and does so before the index is rebuilt.
        // Kept and Invalid leave the session alone.
        s_.data.dataFolder = c.folder;
        s_.rebuildDataFileIndex();
    }
    return c;
}

QString CommSettings::dataFolderError(const QString& entry) {
    // The class has no tr() of its own, so the context is named by hand; it has to match the one
    // in the translation files.
    return QCoreApplication::translate("TFormKonf", "Niepoprawna nazwa katalogu danych: ") + entry;
}

}  // namespace varnika

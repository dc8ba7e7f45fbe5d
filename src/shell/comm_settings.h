#pragma once
// The communication settings as the settings dialog edits them: the RS-232
// port record, the modem options of the modem port record and the data
// folder. Every change goes straight into the session's records; they are
// written to the settings store when the program closes.

#include <QString>
#include <QStringList>

#include "modem/modem_profiles.h"

namespace varnika {

class PortSettingsRecord;
class Session;

// The data folder check of the settings dialog.
struct DataFolderCheck {
    enum class Result { Kept, Changed, Invalid };
    Result result = Result::Invalid;
    // The folder with its trailing separator; for an empty entry the default
    // folder that was created (or could not be).
    QString folder;
};

// An empty entry becomes <programDir>/dane/ (created with its parents; in the
// per-user data location when the program folder cannot be written); a
// trailing separator is added; an existing folder is Changed when it is not
// the current one (compared as cleaned absolute paths), else Kept; anything
// else is Invalid.
DataFolderCheck CheckDataFolder(const QString& entry, const QString& programDir, const QString& current);

class CommSettings {
public:
    explicit CommSettings(Session& session);

    // RS-232 page. The ports offered: PortChoices of the machine's serial
    // devices, followed by the USB adapters under their stable names.
    static QStringList portChoices(const QString& sysTtyRoot, const QString& byIdDir);
    QString rs232Port() const;
    void setRs232Port(const QString& name);
    // Only the parity can be changed, and only for ZP10 kinds (below 16).
    bool parityEditable() const;
    int speedItem() const;     // "300" .. "115200": speed index - 1
    int dataBitsItem() const;  // "6 bits" .. "8 bits": data-bit index - 2
    int stopBitsItem() const;
    int parityItem() const;
    void setParityItem(int item);
    bool dtr() const;
    bool rts() const;

    // Modem page: the modem options of the modem port record.
    PortSettingsRecord& modemRecord();
    const PortSettingsRecord& modemRecord() const;
    // Item of "Sterowanie": 0 automatic, 1 manual.
    int modemControlItem() const;
    void setModemControlItem(int item);
    // What the modem dialog chooses: name, commands, speed and port.
    ModemChoice modemChoice() const;
    void setModemChoice(const ModemChoice& choice);

    // Data page.
    QString dataFolder() const;
    // Runs the check; a changed folder becomes the data folder and the Data
    // file index is rebuilt.
    DataFolderCheck applyDataFolder(const QString& entry);
    static QString dataFolderError(const QString& entry);

private:
    Session& s_;
};

}  // namespace varnika

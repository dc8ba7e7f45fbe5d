#pragma once
// The values kept under the Program key: port settings records, the data
// folder, the recent-file list and the protected computer password.

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

#include "base/edition.h"
#include "shell/port_settings.h"
#include "shell/secret_store.h"

namespace varnika {

struct ProgramSettings {
    PortSettingsRecord portRs;   // `PortRS`
    PortSettingsRecord modemRs;  // `ModemRS`
    QString did;                 // `DID`, last computer password typed
    QStringList recentFiles;     // `f1`..`f6`, most recent first
    QString dataPath;            // `DataPath`, always ending in "/"
    bool usedDefaults = false;   // a damaged value replaced ports and data folder by defaults
    int snapshotCount = 10;      // `SnapshotCount`, snapshots kept a panel before writes (at least 1)
};

inline constexpr int kMaxRecentFiles = 6;

// The program's settings store for an edition: organisation = the edition's
// root, application = the program file name without extension.
std::unique_ptr<QSettings> openProgramKey(const Edition& edition, const QString& programName);

// Reads the values with the damage rules: a value of the wrong type or a port
// record of the wrong size stops the reading of ModemRS, PortRS and DataPath and
// applies the defaults, silently. Forced fields are applied afterwards and the
// data folder is created.
ProgramSettings loadProgramSettings(QSettings& key, const QString& programDir, SecretStore& secrets);

// Writes PortRS, ModemRS, DataPath, DID (to the secret store only; a plain value
// left by an older version is removed) and f1..fN for the first N entries.
void saveProgramSettings(QSettings& key, const ProgramSettings& settings, SecretStore& secrets);

}  // namespace varnika

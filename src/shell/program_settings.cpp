/*
 * Moves the program's values between QSettings, the secret store and a ProgramSettings struct.
 * Loading starts from defaults, overlays the stored values, and only then applies the forced port
 * fields and tidies the data folder path, so these last steps hold for stored and default values
 * alike. Saving writes the same names back, except the password, which goes to the secret store.
 */
#include "shell/program_settings.h"

#include <QDir>
#include <QMetaType>

namespace varnika {

namespace {

const QString kPortRs = QStringLiteral("PortRS");
const QString kModemRs = QStringLiteral("ModemRS");
const QString kDataPath = QStringLiteral("DataPath");
const QString kDid = QStringLiteral("DID");
const QString kSnapshotCount = QStringLiteral("SnapshotCount");

bool isBinary(const QVariant& v) { return v.typeId() == QMetaType::QByteArray; }
bool isText(const QVariant& v) { return v.typeId() == QMetaType::QString; }

QString withTrailingSlash(QString path) {
    if (!path.endsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('\\'))) path += QLatin1Char('/');
    return path;
}

// ModemRS, PortRS and DataPath in this order; false on the first damaged value.
bool readPortsAndFolder(QSettings& key, ProgramSettings& s) {
    // A missing value is not damage and leaves the field as the caller set it. A false return can
    // come after earlier values were already copied into s, so the caller has to reset all three.
    if (key.contains(kModemRs)) {
        const QVariant v = key.value(kModemRs);
        if (!isBinary(v) || !s.modemRs.assign(v.toByteArray())) return false;
    }
    if (key.contains(kPortRs)) {
        const QVariant v = key.value(kPortRs);
        if (!isBinary(v) || !s.portRs.assign(v.toByteArray())) return false;
    }
    if (key.contains(kDataPath)) {
        const QVariant v = key.value(kDataPath);
        if (!isText(v)) return false;
        s.dataPath = v.toString();
    }
    return true;
}

}  // namespace

std::unique_ptr<QSettings> openProgramKey(const Edition& edition, const QString& programName) {
    // Without an organisation the program name takes its place and the application name stays
    // empty.
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       edition.organization.isEmpty() ? programName : edition.organization,
                                       edition.organization.isEmpty() ? QString() : programName);
}

ProgramSettings loadProgramSettings(QSettings& key, const QString& programDir, SecretStore& secrets) {
    ProgramSettings s;
    const QString defaultDataPath = withTrailingSlash(programDir) + QStringLiteral("Dane/");
    s.dataPath = defaultDataPath;
    if (!readPortsAndFolder(key, s)) {
        // A good modem record read before the damaged value is replaced too, so ports and folder
        // never mix stored values with defaults.
        s.portRs = PortSettingsRecord::rs232Defaults();
        s.modemRs = PortSettingsRecord::modemDefaults();
        s.dataPath = defaultDataPath;
        s.usedDefaults = true;
    }
    if (s.dataPath.isEmpty()) s.dataPath = defaultDataPath;

    // The protected password wins; the plain one is looked at only when the secret store returns
    // nothing.
    if (auto protectedDid = secrets.read(kDid)) {
        s.did = *protectedDid;
    } else if (key.contains(kDid) && isText(key.value(kDid))) {
        s.did = key.value(kDid).toString();  // plain value of an older installation
    }

    for (int i = 1; i <= kMaxRecentFiles; ++i) {
        // Gaps are skipped and the order is kept: with only f1 and f3 filled the list has two
        // entries.
        const QVariant v = key.value(QStringLiteral("f%1").arg(i));
        if (isText(v) && !v.toString().isEmpty()) s.recentFiles.append(v.toString());
    }

    bool countOk = false;
    const int count = key.value(kSnapshotCount).toInt(&countOk);
    // A missing or non-numeric value leaves countOk false, and 0 or less is refused, so the
    // default of 10 stays.
    if (countOk && count >= 1) s.snapshotCount = count;

    s.portRs.forceRs232Fields();
    s.modemRs.forceModemFields();
    s.dataPath = withTrailingSlash(s.dataPath);
    QDir().mkpath(s.dataPath);
    return s;
}

void saveProgramSettings(QSettings& key, const ProgramSettings& s, SecretStore& secrets) {
    key.setValue(kPortRs, s.portRs.toByteArray());
    key.setValue(kModemRs, s.modemRs.toByteArray());
    key.setValue(kDataPath, s.dataPath);
    key.setValue(kSnapshotCount, s.snapshotCount);
    // The computer password never goes to the settings file in plain text.
    if (secrets.available()) secrets.write(kDid, s.did);
    // Runs with or without a protected store; without one the password lasts only as long as the
    // settings in memory.
    key.remove(kDid);
    const int n = std::min<int>(static_cast<int>(s.recentFiles.size()), kMaxRecentFiles);
    for (int i = 0; i < n; ++i) key.setValue(QStringLiteral("f%1").arg(i + 1), s.recentFiles[i]);
    key.sync();
}

}  // namespace varnika

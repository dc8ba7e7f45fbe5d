/*
 * Builds the text of a desktop entry for the installed program and writes it as an executable
 * file. writeShortcut() does both for the folder its caller passes; desktopFolder() and
 * menuFolder() supply the two usual ones.
 */
#include "setup/shortcuts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace varnika::setup {

namespace {

// Desktop entry values escape blanks and the characters the Exec key reserves.
QString execQuoted(const QString& path) {
    QString q = path;
    // Backslashes are doubled first; done later, this would also double the ones added before
    // quotes, backticks and dollar signs.
    q.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    q.replace(QLatin1Char('`'), QStringLiteral("\\`")).replace(QLatin1Char('$'), QStringLiteral("\\$"));
    // Exec takes a single percent sign as the start of a field code, so a literal one is doubled.
    q.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

}  // namespace

QString desktopEntryText(const QString& programPath, const QString& workingFolder) {
    const QString name = QFileInfo(programPath).completeBaseName();
    QString text;
    text += QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Version=1.0\n");
    // Only the first letter changes: "varnika" is shown as "Varnika".
    text += QStringLiteral("Name=") + name.left(1).toUpper() + name.mid(1) + QLatin1Char('\n');
    text += QStringLiteral("Comment=Service program of the ZP5, ZP6 and ZP10 alarm panels\n");
    text += QStringLiteral("Exec=") + execQuoted(programPath) + QStringLiteral(" \" \"\n");
    text += QStringLiteral("Path=") + workingFolder + QLatin1Char('\n');
    text += QStringLiteral("Terminal=false\n");
    text += QStringLiteral("Categories=Utility;\n");
    return text;
}

bool writeShortcut(const QString& folder, const QString& programPath, const QString& workingFolder) {
    if (!QDir().mkpath(folder)) return false;
    const QString path = QDir(folder).filePath(QFileInfo(programPath).completeBaseName() + QStringLiteral(".desktop"));
    QSaveFile file(path);
    const QByteArray bytes = desktopEntryText(programPath, workingFolder).toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) return false;
    // Set after commit(), when the file is there under its final name. A failure here returns
    // false although the entry has been written.
    return QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser);
}

QString desktopFolder() { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); }

QString menuFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + QStringLiteral("/Norba");
}

}  // namespace varnika::setup

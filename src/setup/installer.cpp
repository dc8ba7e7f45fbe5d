/*
 * Installs the carried files into a target folder and puts the language files in place. install()
 * removes an old program file, extracts the package, deletes the files to be replaced, renames the
 * language files and registers the library. Only a locked program file ends it early; after
 * another failure the remaining steps still run, and the last failure is the one returned.
 * Renaming and registering go through hooks, for which the constructor supplies defaults.
 */
#include "setup/installer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "base/language_library.h"

namespace varnika::setup {

namespace {

QString in(const QString& target, const QString& name) { return QDir(target).filePath(name); }

}  // namespace

QStringList replacedFiles() {
    return {QString::fromLatin1(kLibraryInstalled), QStringLiteral("Varnika.html"), QStringLiteral("zp6v4.wzr"),
            QStringLiteral("zp10v4.wzr"), QStringLiteral("zp10v5.wzr"), QStringLiteral("zp10v6.wzr"),
            QStringLiteral("Zp5v1.wzr")};
}

QList<std::pair<QString, QString>> languageRenames() {
    QList<std::pair<QString, QString>> renames = {{QString::fromLatin1(kLibraryInPackage), QString::fromLatin1(kLibraryInstalled)}};
    // An installed name added here must also be in replacedFiles(), or a file already there would
    // block its rename.
    for (const char* base : {"zp6v4", "zp10v4", "zp10v5", "zp10v6", "Zp5v1"})
        renames.append({QString::fromLatin1(base) + QStringLiteral(".wze"), QString::fromLatin1(base) + QStringLiteral(".wzr")});
    return renames;
}

Installer::Installer(PackageList list, Source source, InstallerHooks hooks)
    : list_(std::move(list)), source_(std::move(source)), hooks_(std::move(hooks)) {
    // Empty hooks are filled in here, so install() calls them without a test. `source` has no
    // default and must be callable.
    if (!hooks_.remove) hooks_.remove = [](const QString& path) { return QFile::remove(path); };
    if (!hooks_.rename) hooks_.rename = [](const QString& from, const QString& to) { return QFile::rename(from, to); };
    if (!hooks_.registerLibrary) hooks_.registerLibrary = [](const QString& program) { return language::registerLibrary(program); };
}

bool Installer::createFolder(const QString& folder) {
    // The result of mkpath() is not used; whether the folder exists afterwards decides.
    QDir().mkpath(folder);
    return QFileInfo(folder).isDir();
}

int Installer::install(const QString& target, const Progress& progress) {
    int result = kSuccess;
    const QString program = in(target, QString::fromLatin1(kProgramFile));
    // A running program keeps its file: stop before anything is written.
    if (QFileInfo::exists(program) && !hooks_.remove(program)) return kOldProgramLocked;

    if (const int extracted = extract(target, progress); extracted != kSuccess) result = extracted;

    // QFile::rename() does not overwrite, so the installed names have to be free first. A failed
    // removal is not reported, since the file may simply not exist.
    for (const QString& name : replacedFiles()) hooks_.remove(in(target, name));
    for (const auto& [from, to] : languageRenames())
        if (!hooks_.rename(in(target, from), in(target, to))) result = kRenameFailed;
    // Being last, this hides an earlier copy, unpack or rename failure.
    if (!hooks_.registerLibrary(program)) result = kRegistryFailed;
    return result;
}

int Installer::extract(const QString& target, const Progress& progress) {
    const int total = static_cast<int>(list_.files.size());
    if (progress) progress(0, total);
    int result = kSuccess;
    int done = 0;
    for (const QString& line : list_.files) {
        const QString path = in(target, targetRelativePath(line));
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
            result = kCopyFailed;
            break;
        }
        const std::optional<QByteArray> bytes = source_(resourceName(line));
        if (!bytes) {
            result = kUnpackFailed;
            break;
        }
        // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write
        // leaves no partial file under the final name.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit()) {
            result = kCopyFailed;
            break;
        }
        // Writing the bytes does not make the file executable, so the run permissions are added to
        // those it has.
        if (line == QLatin1String(kProgramFile))
            QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
        if (progress) progress(++done, total);
    }
    // Runs after a failure too, since the loop is left by break and not by return.
    QFile::remove(in(target, QString::fromLatin1(kListFile)));
    return result;
}

QStringList failureLines(int result) {
    switch (result) {
    case kOldProgramLocked:
        return {QStringLiteral(" "), QStringLiteral("Errors encountered during copying."),
                QStringLiteral("Please exit all other programs and try again!")};
    case kRenameFailed:
        return {QStringLiteral("Errors encountered during installing language files.")};
    case kRegistryFailed:
        return {QStringLiteral("Errors encountered during creating registry keys.")};
    case kCopyFailed:
        return {QStringLiteral("Errors encountered during copying.")};
    // Values not listed above end here as well, even kSuccess, so call this only for a failure.
    default:
        return {QStringLiteral("Errors encountered during unpacking files.")};
    }
}

}  // namespace varnika::setup

#pragma once
// The setup program's work after the agreement: make the target folder, write
// every carried file into it, put the edition's language files in place and
// register the language library. Step results: 1 success so far, negative a
// failure whose message lines `failureLines` gives. Files written stay after
// a failure; nothing is rolled back.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "setup/package_list.h"

namespace varnika::setup {

// The program file and its language library in the package and the target.
inline constexpr char kProgramFile[] = "varnika";
inline constexpr char kLibraryInPackage[] = "varnika.nl";
inline constexpr char kLibraryInstalled[] = "varnika.qm";
inline constexpr char kListFile[] = "file.lst";

enum StepResult : int {
    kSuccess = 1,
    kOldProgramLocked = -555,
    kRenameFailed = -444,
    kCopyFailed = -333,       // a carried file could not be written
    kRegistryFailed = -222,
    kUnpackFailed = -111,     // a carried file is missing from the package
};

// What the installer touches outside plain file writes; tests replace them.
struct InstallerHooks {
    std::function<bool(const QString& path)> remove;
    std::function<bool(const QString& from, const QString& to)> rename;
    std::function<bool(const QString& programPath)> registerLibrary;
};

class Installer {
public:
    using Source = std::function<std::optional<QByteArray>(const QString& resourceName)>;
    using Progress = std::function<void(int done, int total)>;

    Installer(PackageList list, Source source, InstallerHooks hooks = {});

    // Creates the folder with its missing parents; true when it exists afterwards.
    static bool createFolder(const QString& folder);

    // Steps 5 to 9 into an existing target folder: the step result.
    int install(const QString& target, const Progress& progress = {});

    const PackageList& list() const { return list_; }

private:
    int extract(const QString& target, const Progress& progress);

    PackageList list_;
    Source source_;
    InstallerHooks hooks_;
};

// The message lines of a failure (the message area is cleared first for
// kOldProgramLocked), without the closing "Setup failed.".
QStringList failureLines(int result);

// Files deleted before the renames, and the renames (package name → installed
// name) that put the second-language files in place.
QStringList replacedFiles();
QList<std::pair<QString, QString>> languageRenames();

}  // namespace varnika::setup

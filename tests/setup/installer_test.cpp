/*
 * Checks the installer from its package list down to the folder it leaves behind, without a real
 * package or registry. The Install fixture serves package contents from a map and passes hooks
 * that record, refuse or fake a step, so a test prepares the map, the hooks and the target folder
 * first and then runs the installation. Results are judged by file contents on disk, the returned
 * code and the recorded registrations. The plain tests cover list parsing, message texts, library
 * registration and desktop entries.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include "base/language_library.h"
#include "setup/installer.h"
#include "setup/package_list.h"
#include "setup/shortcuts.h"

namespace varnika::setup {
namespace {

TEST(PackageList, LastLineIsTheVersionAndNamesMapToResources) {
    // The text mixes CRLF, LF and a blank line. Blank lines are dropped, so the last remaining
    // line, 1.00.34, becomes the version and the three before it stay files in their order.
    const PackageList list = parsePackageList("zp10v4.wze\r\n\r\ndane/ZP10 - kody monitorowania.prd\nfile.lst\n1.00.34\r\n");
    EXPECT_EQ(list.files, QStringList({"zp10v4.wze", "dane/ZP10 - kody monitorowania.prd", "file.lst"}));
    EXPECT_EQ(list.version, "1.00.34");
    EXPECT_EQ(parsePackageList(packageListText(list)).files, list.files);
    EXPECT_TRUE(parsePackageList("").files.isEmpty());

    // Letters are upper-cased, while slash, backslash, space, dash and dot each become one
    // underscore. The " - " after ZP10 therefore gives three, and both slash directions lead to
    // the same kind of name.
    const std::pair<const char*, const char*> names[] = {
        {"dane\\ZP10 - kody monitorowania.prd", "DANE_ZP10___KODY_MONITOROWANIA_PRD"},
        {"dane/ZP6 - kody monitorowania.prd", "DANE_ZP6___KODY_MONITOROWANIA_PRD"},
        {"Zp5v1.wze", "ZP5V1_WZE"},
        {"file.lst", "FILE_LST"},
        {"varnika", "VARNIKA"}};
    for (const auto& [line, name] : names) EXPECT_EQ(resourceName(line), name) << line;
    EXPECT_EQ(targetRelativePath("dane\\a.prd"), "dane/a.prd");
}

// A package in memory and hooks that record or fail.
class Install : public ::testing::Test {
protected:
    void SetUp() override {
        // The order matters: zp10v4.wze comes second, so a test that removes it can show that one
        // file was unpacked before extraction stopped. The ten entries are also the progress
        // total.
        list.files = {"zp10v2.wzr", "zp10v4.wze", "Zp5v1.wze", "zp6v4.wze", "zp10v5.wze", "zp10v6.wze",
                      "dane/ZP10 - kody monitorowania.prd", "varnika", "varnika.nl", "file.lst"};
        list.version = "1.00.1";
        // The contents carry the packaged name, so after a rename a test can still tell which
        // source a file came from.
        for (const QString& f : list.files) resources.insert(resourceName(f), ("new " + f).toUtf8());
        // Replaces the placeholder contents the loop gave file.lst with the real list text.
        resources.insert("FILE_LST", packageListText(list));
        target = dir.filePath("Norba/Varnika");
        // Reads registryWorks when called, so a test may change the flag after SetUp. The program
        // path is recorded even when the hook reports failure.
        hooks.registerLibrary = [this](const QString& program) {
            registered << program;
            return registryWorks;
        };
    }
    // Builds a new Installer from the current list and hooks on each call, so hooks must be
    // changed before calling it. The lookup goes through the fixture and sees entries removed from
    // resources.
    Installer installer() {
        return Installer(list, [this](const QString& name) -> std::optional<QByteArray> {
            // The explicit check keeps a missing resource distinct from an empty one, as value()
            // would return an empty array for both.
            if (!resources.contains(name)) return std::nullopt;
            return resources.value(name);
        }, hooks);
    }
    // Returns an empty array for a missing file as well as an empty one, so tests for absence use
    // QFileInfo::exists instead.
    QByteArray read(const QString& name) const {
        QFile f(QDir(target).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Creates the target folder if needed. A failed ASSERT_TRUE leaves this helper, but the
    // calling test carries on.
    void put(const QString& name, const QByteArray& bytes) {
        QDir().mkpath(target);
        QFile f(QDir(target).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Lives as long as the fixture object, so calling SetUp again within a test keeps the files
    // already installed.
    QTemporaryDir dir;
    QString target;
    PackageList list;
    QMap<QString, QByteArray> resources;
    InstallerHooks hooks;
    QStringList registered;
    bool registryWorks = true;
};

TEST_F(Install, FreshFolderGetsEveryFileAndTheLanguageFilesInPlace) {
    ASSERT_TRUE(Installer::createFolder(target));  // parents created too
    QList<std::pair<int, int>> steps;
    EXPECT_EQ(installer().install(target, [&](int done, int total) { steps.append({done, total}); }), kSuccess);
    // Progress is reported once before any file is done, then up to the number of list entries,
    // file.lst included.
    EXPECT_EQ(steps.first(), std::make_pair(0, 10));
    EXPECT_EQ(steps.last(), std::make_pair(10, 10));
    // A .wze file is packaged under that name and ends up as .wzr with its contents unchanged. The
    // old name must be gone, and the letter case of Zp5v1 is kept.
    EXPECT_EQ(read("zp10v4.wzr"), "new zp10v4.wze");
    EXPECT_EQ(read("Zp5v1.wzr"), "new Zp5v1.wze");
    EXPECT_FALSE(QFileInfo::exists(QDir(target).filePath("zp10v4.wze")));
    EXPECT_EQ(read("varnika.qm"), "new varnika.nl");
    EXPECT_EQ(read("dane/ZP10 - kody monitorowania.prd"), "new dane/ZP10 - kody monitorowania.prd");
    EXPECT_FALSE(QFileInfo::exists(QDir(target).filePath("file.lst")));  // written, then removed
    EXPECT_TRUE(QFileInfo(QDir(target).filePath("varnika")).isExecutable());
    EXPECT_EQ(registered, QStringList({QDir(target).filePath("varnika")}));
}

TEST_F(Install, OverAnEarlierInstallationTheSecondLanguageReplacesTheFirst) {
    put("varnika", "old program");
    // This file and varnika.qm occupy the names that the renames need. A rename that refused an
    // existing destination would leave the old text in place.
    put("zp10v4.wzr", "first language");
    put("varnika.qm", "old library");
    // Not in the package list, so it disappears only if the installer removes it on its own
    // account.
    put("Varnika.html", "Polish help");
    EXPECT_EQ(installer().install(target), kSuccess);
    EXPECT_EQ(read("zp10v4.wzr"), "new zp10v4.wze");
    EXPECT_EQ(read("varnika.qm"), "new varnika.nl");
    EXPECT_EQ(read("varnika"), "new varnika");
    EXPECT_FALSE(QFileInfo::exists(QDir(target).filePath("Varnika.html")));
}

TEST_F(Install, ARunningProgramStopsItBeforeAnyFileIsWritten) {
    put("varnika", "running");
    // Simulates a program file that cannot be deleted. Unlike the failures in the next test, this
    // one ends the installation at once: nothing is unpacked or registered.
    hooks.remove = [](const QString&) { return false; };
    EXPECT_EQ(installer().install(target), kOldProgramLocked);
    EXPECT_EQ(QDir(target).entryList(QDir::Files), QStringList({"varnika"}));
    EXPECT_TRUE(registered.isEmpty());
}

TEST_F(Install, LaterStepsRunAfterAFailureAndTheLastFailureCounts) {
    // Unpacking fails first, then renaming fails because zp10v4.wze is absent, and the later code
    // replaces the earlier one. Registration still runs, hence one recorded call.
    resources.remove("ZP10V4_WZE");  // missing from the package: the extraction stops there
    EXPECT_EQ(installer().install(target), kRenameFailed);  // zp10v4.wze and the later files were never written
    EXPECT_EQ(read("zp10v2.wzr"), "new zp10v2.wzr");
    EXPECT_EQ(registered.size(), 1);

    // Restores the resources but not the rest: the target folder, registered and any replaced
    // rename hook carry over to the next run.
    SetUp();
    resources.remove("ZP10V4_WZE");
    // Claims success without moving anything, so no rename failure hides the unpacking failure.
    hooks.rename = [](const QString&, const QString&) { return true; };
    EXPECT_EQ(installer().install(target), kUnpackFailed);

    SetUp();
    // The resources are complete again and the faked rename is still in place, which leaves
    // registration as the failing step.
    registryWorks = false;
    EXPECT_EQ(installer().install(target), kRegistryFailed);
}

TEST(InstallMessages, EachFailureHasItsText) {
    const std::pair<int, const char*> cases[] = {
        {kOldProgramLocked, "Please exit all other programs and try again!"},
        {kRenameFailed, "Errors encountered during installing language files."},
        {kRegistryFailed, "Errors encountered during creating registry keys."},
        {kCopyFailed, "Errors encountered during copying."},
        {kUnpackFailed, "Errors encountered during unpacking files."}};
    // Compares the last line, since a code may have more general lines before it.
    for (const auto& [code, text] : cases) EXPECT_EQ(failureLines(code).last(), text) << code;
}

TEST(LanguageLibrary, RegistrationIsPerProgramFile) {
    const QString program = "/opt/Norba/Varnika/varnika";
    EXPECT_EQ(language::libraryPathFor(program), "/opt/Norba/Varnika/varnika.qm");
    EXPECT_FALSE(language::isRegistered(program));
    ASSERT_TRUE(language::registerLibrary(program));
    EXPECT_TRUE(language::isRegistered(program));
    EXPECT_FALSE(language::isRegistered("/opt/Norba/Other/varnika"));
    // Puts back the unregistered state that the first check relies on.
    language::unregisterLibrary(program);
    EXPECT_FALSE(language::isRegistered(program));
}

TEST(Shortcuts, DesktopEntryStartsTheProgramInItsFolder) {
    QTemporaryDir dir;
    // The space and the quotes in the folder name exercise the escaping in the Exec line. The
    // folder itself is never created, so the shortcut does not depend on it.
    const QString program = dir.filePath("My \"Apps\"/varnika");
    ASSERT_TRUE(writeShortcut(dir.filePath("menu/Norba"), program, dir.filePath("My \"Apps\"")));
    QFile f(dir.filePath("menu/Norba/varnika.desktop"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    // The path is wrapped in quotes with each inner quote escaped by a backslash, followed by a
    // second quoted argument holding one space.
    EXPECT_TRUE(text.contains("Exec=\"" + dir.filePath("My \\\"Apps\\\"/varnika") + "\" \" \"\n")) << qPrintable(text);
    EXPECT_TRUE(text.contains("Name=Varnika\n"));
    EXPECT_TRUE(QFileInfo(f.fileName()).isExecutable());
}

}  // namespace
}  // namespace varnika::setup

// The setup program: carries the service program and its files as resources
// and installs them into a folder the user chooses.
#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "setup/installer.h"
#include "setup/shortcuts.h"
#include "setup/ui/form2.h"

using namespace varnika::setup;

namespace {

std::optional<QByteArray> carried(const QString& name) {
    QFile f(QStringLiteral(":/package/") + name);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}

}  // namespace

// "--unattended TARGET": installs without windows (the caller accepts the
// agreement by asking for it) and writes both shortcuts; the step result's
// messages go to the standard error and the exit code is 0 on success.
int unattended(Installer& installer, const QString& target) {
    QTextStream err(stderr);
    if (!Installer::createFolder(target)) {
        err << "Unable to create folder: " << target << '\n';
        return 1;
    }
    const int result = installer.install(target);
    if (result < 0) {
        for (const QString& line : failureLines(result)) err << line << '\n';
        err << "Setup failed.\n";
        return 1;
    }
    const QString program = QDir(target).filePath(QString::fromLatin1(kProgramFile));
    if (!writeShortcut(desktopFolder(), program, target) || !writeShortcut(menuFolder(), program, target)) {
        err << "A shortcut could not be created.\n";
        return 1;
    }
    return 0;
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const PackageList list = parsePackageList(carried(QStringLiteral("FILE_LST")).value_or(QByteArray()));
    Installer installer(list, carried);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--unattended")) return unattended(installer, args[2]);
    const QString target =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Norba/Varnika");
    ui::TForm2 wizard(installer, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(), target);
    wizard.show();
    return app.exec();
}

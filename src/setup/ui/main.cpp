// The setup program: carries the service program and its files as resources
// and installs them into a folder the user chooses.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "setup/installer.h"
#include "setup/ui/form2.h"

using namespace varnika::setup;

namespace {

std::optional<QByteArray> carried(const QString& name) {
    QFile f(QStringLiteral(":/package/") + name);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const PackageList list = parsePackageList(carried(QStringLiteral("FILE_LST")).value_or(QByteArray()));
    Installer installer(list, carried);
    const QString target =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Norba/Varnika");
    ui::TForm2 wizard(installer, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(), target);
    wizard.show();
    return app.exec();
}

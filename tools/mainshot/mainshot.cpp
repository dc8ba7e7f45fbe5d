// Starts the main window as a new user would (fresh settings, default
// password) and saves a picture of it after the first data set is created.

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include "shell/session.h"
#include "shell/ui/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << "Usage: varnika-mainshot OUTPUT.png\n";
        return 2;
    }
    QTemporaryDir home;
    varnika::SessionOptions options;
    options.programDir = QCoreApplication::applicationDirPath();
    options.serviceMode = true;  // the default password logs in without the dialog
    auto key = std::make_unique<QSettings>(home.filePath("varnika.ini"), QSettings::IniFormat);
    key->setValue("DataPath", home.filePath("Dane"));
    varnika::NoSecretStore secrets;
    varnika::ScriptedPrompts prompts;
    varnika::Session session(options, std::move(key), secrets, prompts);
    varnika::ui::TForm1 form(session);
    form.resize(1100, 760);
    form.show();
    form.runIdlePass();
    QApplication::processEvents();
    form.runIdlePass();
    if (auto* sub = form.mdiArea()->currentSubWindow()) sub->showMaximized();
    QApplication::processEvents();
    if (!form.grab().save(args.at(1))) {
        QTextStream(stderr) << "Cannot write " << args.at(1) << "\n";
        return 1;
    }
    return 0;
}

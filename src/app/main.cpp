/*
 * Brings the program up: picks language and edition, admits one instance, checks the colour depth,
 * then builds the session and main window and runs the event loop. Order matters from the start,
 * because the edition code is itself a translated text and can be read only once the language
 * library is installed; the organization name then follows from that code. With "--demo" a
 * simulated panel and separate settings are prepared before the session that uses them.
 */
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>

#include "base/edition.h"
#include "paneldata/record_keys.h"
#include "sim/demo_panel.h"
#include "sim/zp10_launch.h"
#include "sim/zp10_panel.h"
#include "shell/session.h"
#include "base/ui/gui_prompts.h"
#include "shell/ui/keychain_store.h"
#include "shell/ui/main_window.h"
#include "shell/ui/qt_translations.h"
#include "shell/ui/splash_window.h"

using namespace varnika;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // A registered language library replaces the texts (and so the Edition code);
    // without one, Qt's own dialogs speak Polish like the rest.
    if (!ui::installLanguageLibrary(app, QCoreApplication::applicationFilePath())) ui::installQtTranslations(app);
    // Only the last suffix is dropped, so "prog.v2.exe" gives "prog.v2". A renamed copy therefore
    // runs under its own application name and its own lock file.
    const QString programName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const QString editionCode = currentEditionCode();
    const Edition edition = editionFor(editionCode);
    QApplication::setOrganizationName(edition.organization);
    QApplication::setApplicationName(programName);

    // One instance per user: a lock named after the program file.
    QLockFile lock(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                       .filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName() + ".lock"));
    // Zero keeps the lock from expiring by age, however long the program stays open. With a time
    // limit, a long-running instance could lose its lock to a second one.
    lock.setStaleLockTime(0);
    if (!lock.tryLock(100)) {
        const QString text = edition.germanInstanceMessage
                                 ? QStringLiteral("Programm \"%1\" läuft bereits").arg(programName)
                                 : QCoreApplication::translate("main", "Program") + " \"" + programName + "\" " +
                                       QCoreApplication::translate("main", "jest już uruchomiony");
        QMessageBox::information(nullptr, QCoreApplication::translate("main", "Informacja"), text);
        return 0;
    }

    // A depth of 8 bits is 2^8 = 256 colours. Without a primary screen the check is skipped.
    if (QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->depth() < 8) {
        const QString text = QCoreApplication::translate("main", "Program") + " " + programName +
                             QCoreApplication::translate("main", " wymaga grafiki z co najmniej 256 kolorami.\n") +
                             QCoreApplication::translate("main", "Przy obecnych ustawieniach może nastąpić zawieszenie koputera.\n") +
                             QCoreApplication::translate("main", "Kontynuować?");
        if (QMessageBox::warning(nullptr, QCoreApplication::translate("main", "UWAGA!"), text,
                                 QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return 0;
    }

    // Must live on the heap, since closing the window deletes it. The event loop is not running
    // yet, so processEvents gives the splash its first chance to paint.
    auto* splash = new ui::TFormSplash;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    QApplication::processEvents();

    SessionOptions options;
    options.programDir = QCoreApplication::applicationDirPath();
    options.programName = programName;
    options.editionCode = editionCode;
    const QStringList args = QCoreApplication::arguments();
    // Only the first argument counts here, while "--demo" is accepted in any position: "--demo
    // /serw" starts the demo without service mode.
    options.serviceMode = args.size() > 1 && args.at(1).compare("/serw", Qt::CaseInsensitive) == 0;

    // "--demo": a simulated ZP10 panel on the RS-232 link and settings of their own,
    // so a real installation's settings stay untouched.
    const bool demo = args.contains(QStringLiteral("--demo"));
    // Declared before the session and form, so it is destroyed after them and the simulated panel
    // outlives its users.
    std::unique_ptr<sim::Zp10Panel> panel;
    std::unique_ptr<QSettings> programKey;
    if (demo) {
        programKey = openProgramKey(edition, programName + QStringLiteral("-demo"));
        QString error;
        const auto folder = sim::demo::prepareFolder(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/demo"),
            QDateTime::currentDateTime(), RecordKeys::load(*programKey).initial, &error);
        // A failed folder leaves panel null too, so the single test below covers both failures,
        // and past it folder is known to hold a value.
        if (folder) panel = sim::startZp10Substitute(sim::demo::kKind, 4800, folder->memoryFile, &error);
        if (!panel) {
            QMessageBox::critical(nullptr, QCoreApplication::translate("main", "Błąd"),
                                  QCoreApplication::translate("main", "Nie uruchomiono symulatora centrali: ") + error);
            return 1;
        }
        sim::demo::adoptFolder(*programKey, *folder, options.programDir);
        panel->setOnlineCycle(true);  // the keypad windows show a changing panel
    }

    // The session takes references to the store and prompts, so both are built first. The form
    // needs the session, which is why the prompts get their parent only afterwards.
    ui::KeychainSecretStore secrets(QStringLiteral("Varnika"));
    ui::GuiPrompts prompts;
    Session session(options, std::move(programKey), secrets, prompts);
    ui::TForm1 form(session);
    if (panel) {
        session.link.rs232.name = panel->path();
    }
    prompts.setParent(&form);
    form.setSplash(splash);
    splash->centreOver(&form);
    form.show();
    splash->raise();
    return QApplication::exec();
}

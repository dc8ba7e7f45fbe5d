// Pictures of the main window for the documentation, rendered offscreen at the
// window's default size:
//   varnika-mainshot OUTPUT.png            after start, a new user's first data set
//   varnika-mainshot --demo FOLDER         against the demonstration panel: the data
//                                          editor after "Odczyt" (FOLDER/main-window.png)
//                                          and the event list after "Odczyt zdarzeń"
//                                          (FOLDER/demo-events.png)
//   varnika-mainshot --modem FOLDER        the connection window of a modem call to a ZP6:
//                                          dialling, connected and suspended
//                                          (FOLDER/modem-dialling.png, modem-connected.png,
//                                          modem-suspended.png)
//   varnika-mainshot --connection OUTPUT.png
//                                          the connection window in a live local ZP6
//                                          connection after a read over it
//   varnika-mainshot --test-window OUTPUT.png
//                                          the developer test window after a cable read
//                                          of a ZP10 with the wire trace on

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QToolButton>
#include <QCheckBox>

#include "base/user_prompts.h"
#include "link/link_state.h"
#include "paneldata/record_keys.h"
#include "shell/file_commands.h"
#include "shell/session.h"
#include "shell/ui/main_menu.h"
#include "shell/ui/main_window.h"
#include "shell/ui/form_test.h"
#include "modem/modem_call.h"
#include "modem/ui/modem_proc.h"
#include "paneldata/passwords.h"
#include "sim/hayes_modem.h"
#include "sim/service_panel.h"
#include "sim/demo_panel.h"
#include "sim/zp10_launch.h"
#include "sim/zp10_panel.h"

using namespace varnika;

namespace {

// Runs the event loop until the condition holds, and returns false once the time in milliseconds
// is over. The condition is tested before the clock, so one that is already true succeeds at once.
// With a condition that is constantly false it serves as a pause during which timers and windows
// keep working.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 30000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Returns the exit code 1, so a caller can report and leave in one statement.
int fail(const QString& text) {
    QTextStream(stderr) << text << "\n";
    return 1;
}

// Pending events are handled first, so that layout and painting still queued are in the picture.
// The image format follows from the suffix of the path.
bool save(QWidget& w, const QString& path) {
    QApplication::processEvents();
    return w.grab().save(path);
}

// A local ZP6 connection through the menu against the service panel
// substitute, a read over it, then the connection window.
int connectionShot(ui::TForm1& form, Session& session, const QString& output) {
    sim::ServicePanel panel(sim::ServiceFamily::Zp6, 100, 4800);
    if (!panel.ready()) return fail("No service panel substitute");
    panel.setAnnounceInterval(200);
    // The port name has to be in place before the menu action below opens the connection.
    session.link.rs232.name = panel.path();
    form.runIdlePass();
    form.menu().action("ZP6v4RS2321")->trigger();
    // Read only after the ZP6 action has been triggered, so that it comes from the data set now in
    // use. The password is hexadecimal text and the substitute wants bytes. It gets them before it
    // starts, as both sides must hold the same password to connect.
    panel.setComputerPassword(QByteArray::fromHex(
        passwords::ReadPassword(session.data, session.data.image, passwords::Which::Computer).toLatin1()));
    panel.start();
    if (!waitFor([&] { return session.connection.connected(); })) return fail("The panel did not connect");
    form.runIdlePass();
    form.menu().button("ToolButtonRd")->click();
    if (!waitFor([&] { return !session.connectionTransfers.running(); })) return fail("The read did not end");
    session.newPasswords.pending = false;
    form.menu().action("RS2321")->trigger();  // shows the connection window during a local connection
    ui::TFormModProc* window = form.connectionWindow();
    waitFor([] { return false; }, 1200);  // the connection time caption ticks
    // A failed save becomes exit code 1 through fail, a good one 0.
    return save(*window, output) ? 0 : fail("Cannot write " + output);
}

// "Testy" with the wire trace on, then a cable read of a ZP10 substitute.
int testWindowShot(ui::TForm1& form, Session& session, const QString& output) {
    QString error;
    auto panel = sim::startZp10Substitute(6, 0, {}, &error);
    if (!panel) return fail("No ZP10 substitute: " + error);
    session.link.rs232.name = panel->path();
    if (!session.link.OpenLink(session.link.rs232, false)) return fail("The port did not open");
    form.menu().button("ToolButton5")->click();
    auto* window = form.findChild<ui::TFormTest*>(QStringLiteral("FormTest"));
    if (!window) return fail("No test window");
    window->findChild<QCheckBox*>(QStringLiteral("CheckBoxTrace"))->click();
    form.runIdlePass();
    form.menu().button("ToolButtonRd")->click();
    if (!waitFor([&] { return session.linkState() == linkstate::Stop && !session.zp10Reader().running(); }))
        return fail("The read did not end");
    session.newPasswords.pending = false;
    form.runIdlePass();
    return save(*window, output) ? 0 : fail("Cannot write " + output);
}

// "Modem" against the Hayes modem substitute with a ZP6 on its line: the window
// while dialling, connected, and after "Zawieś".
int modemShots(ui::TForm1& form, Session& session, const QDir& out) {
    QString error;
    sim::HayesModem modem;
    if (!modem.ready()) return fail("No modem substitute");
    sim::ServicePanel* panel = modem.createPanel(sim::ServiceFamily::Zp6, 100, 2400, &error);
    if (!panel) return fail("No panel behind the modem: " + error);
    panel->setAnnounceInterval(300);
    // Keeps the call in the dialling stage long enough for the first picture, which is taken 500
    // ms after dial().
    modem.setDialDelay(1500);
    form.menu().action("ZP6V4plus1")->trigger();
    panel->setComputerPassword(QByteArray::fromHex(
        passwords::ReadPassword(session.data, session.data.image, passwords::Which::Computer).toLatin1()));
    modem.start();
    // A reference into the session's settings: the strings are stored there before the "Modem1"
    // action starts the preparation of the modem.
    PortSettingsRecord& r = session.settings.modemRs;
    r.setResetCommand(QStringLiteral("ATZ"));
    // Hayes settings: echo off, result codes sent, and as words. The second string, S0=0, turns
    // automatic answering off.
    r.setInitString1(QStringLiteral("E0V1Q0"));
    r.setInitString2(QStringLiteral("S0=0"));
    session.link.modem.name = modem.path();
    form.menu().action("Modem1")->trigger();
    // Dialling is possible only from the Ready step. On a timeout the modem log goes into the
    // message, since it shows how far the preparation got.
    if (!waitFor([&] { return session.modemCall.step() == ModemCall::Ready; })) return fail("The modem did not get ready: " + session.modemLog.text());
    ui::TFormModProc* window = form.connectionWindow();
    session.modemCall.dial(QStringLiteral("0221234567"));
    // A pause, not a check: the event loop runs so that the window can show the dialling before it
    // is saved.
    waitFor([] { return false; }, 500);
    if (!save(*window, out.filePath("modem-dialling.png"))) return fail("Cannot write modem-dialling.png");
    if (!waitFor([&] { return session.connection.connected(); })) return fail("The panel did not connect");
    // Lets the window run on for a little over a second, so the picture shows a settled connection
    // and not its first moment.
    waitFor([] { return false; }, 1200);
    if (!save(*window, out.filePath("modem-connected.png"))) return fail("Cannot write modem-connected.png");
    session.modemCall.suspend();
    // suspend() only starts the suspension. The connection has to stop running before the third
    // picture is taken.
    if (!waitFor([&] { return !session.connection.running(); })) return fail("The suspension was not confirmed");
    waitFor([] { return false; }, 1200);
    if (!save(*window, out.filePath("modem-suspended.png"))) return fail("Cannot write modem-suspended.png");
    session.modemCall.close();
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const bool demo = args.size() == 3 && args.at(1) == QLatin1String("--demo");
    const bool connection = args.size() == 3 && args.at(1) == QLatin1String("--connection");
    const bool modem = args.size() == 3 && args.at(1) == QLatin1String("--modem");
    const bool testWindow = args.size() == 3 && args.at(1) == QLatin1String("--test-window");
    if (args.size() != 2 && !demo && !connection && !modem && !testWindow) {
        QTextStream(stderr) << "Usage: varnika-mainshot OUTPUT.png | varnika-mainshot --demo FOLDER | "
                               "varnika-mainshot --connection OUTPUT.png | varnika-mainshot --modem FOLDER | "
                               "varnika-mainshot --test-window OUTPUT.png\n";
        return 2;
    }
    QTemporaryDir home;
    SessionOptions options;
    options.programDir = QCoreApplication::applicationDirPath();
    options.serviceMode = true;  // the default password logs in without the dialog
    auto key = std::make_unique<QSettings>(home.filePath("varnika.ini"), QSettings::IniFormat);
    key->setValue("DataPath", home.filePath("Dane"));

    std::unique_ptr<sim::Zp10Panel> panel;
    if (demo) {
        QString error;
        const auto folder = sim::demo::prepareFolder(home.filePath("demo"), QDateTime::currentDateTime(),
                                                     RecordKeys::load(*key).initial, &error);
        if (folder) panel = sim::startZp10Substitute(sim::demo::kKind, 0, folder->memoryFile, &error);
        if (!panel) return fail("No demonstration panel: " + error);
        key->setValue("DataPath", folder->dataFolder);
        sim::demo::adoptFolder(*key, *folder, options.programDir);
    }

    NoSecretStore secrets;
    ScriptedPrompts prompts;
    Session session(options, std::move(key), secrets, prompts);
    ui::TForm1 form(session);
    if (panel) session.link.rs232.name = panel->path();
    form.show();
    form.runIdlePass();
    QApplication::processEvents();
    form.runIdlePass();

    if (connection) return connectionShot(form, session, args.at(2));
    if (modem) return modemShots(form, session, QDir(args.at(2)));
    if (testWindow) return testWindowShot(form, session, args.at(2));
    if (!demo) {
        if (auto* sub = form.mdiArea()->currentSubWindow()) sub->showMaximized();
        return save(form, args.at(1)) ? 0 : fail("Cannot write " + args.at(1));
    }

    const QDir out(args.at(2));
    if (!session.rs232Open()) return fail("The RS-232 port did not open");
    if (!form.fileCommands().openRecent(session.recentFiles.paths().value(0))) return fail("No demonstration data file");
    auto runExchange = [&](const char* button) {
        prompts.informations.clear();
        form.menu().button(button)->click();
        return waitFor([&] { return session.linkState() == linkstate::Stop && !prompts.informations.isEmpty(); });
    };
    if (!runExchange("ToolButtonRd")) return fail("The read did not end: " + prompts.errors.join("; "));
    form.Dane1Click();
    if (!save(form, out.filePath("main-window.png"))) return fail("Cannot write main-window.png");
    if (!runExchange("ToolButtonRdEv")) return fail("The event read did not end: " + prompts.errors.join("; "));
    form.showEventWindow();
    if (auto* sub = form.mdiArea()->currentSubWindow()) sub->showMaximized();
    if (!save(form, out.filePath("demo-events.png"))) return fail("Cannot write demo-events.png");
    return 0;
}

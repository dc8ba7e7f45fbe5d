// Pictures of the radio controller window after a keyfob-list read from the
// substitute (with a few edits waiting to be written), of the write preview of
// those edits and of the new-keyfob dialog after a learned keyfob.
//   varnika-radioshot FOLDER

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextStream>

#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/ui/form_write_preview.h"
#include "base/user_prompts.h"
#include "devices/radio/radio_preview.h"
#include "devices/radio/radio_route.h"
#include "devices/radio/radio_transfer.h"
#include "devices/radio/ui/form_new_plt.h"
#include "devices/radio/ui/form_radio.h"
#include "link/async64.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "sim/radio_controller.h"

using namespace varnika;
using namespace varnika::ui;

namespace {

// Pending events are run first, so that layout and painting still queued reach the widget before
// it is grabbed. The result goes back to main, which folds it into the exit code.
bool save(QWidget& w, const QString& path) {
    QApplication::processEvents();
    const bool ok = w.grab().save(path);
    QTextStream(stdout) << (ok ? "written: " : "failed: ") << path << "\n";
    return ok;
}

// Keeps the event loop turning instead of sleeping, because the conditions passed in are changed
// by work that runs from that loop. The condition is tested before the clock, so one that already
// holds returns true at once.
bool waitFor(const std::function<bool()>& done, int ms = 30000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: varnika-radioshot FOLDER\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir names;

    auto controller = sim::startRadioSubstitute(4, 0, 12);
    if (!controller) return 1;
    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts(Answer::Yes);
    ModemConnectionLog modemLog;
    SerialLink link(&port, &log, &pending, &prompts, &modemLog);
    RadioRoute route;
    const RouteRegistration registration = link.addRoute(route);
    link.port().setSleeper([](int) {});
    link.rs232.name = controller->path();
    if (!link.OpenLink(link.rs232, false)) return 1;

    TFormRadio w({link, route, pending, &log, &prompts, names.filePath(QStringLiteral("Plt.lst")), names.path(), false});
    w.resize(900, 620);
    w.show();
    bool ok = true;
    bool done = false;
    QObject::connect(&w.transfer(), &Exchange::finished, [&] { done = true; });
    w.findChild<QPushButton*>("BitBtnOdczyt")->click();
    if (!waitFor([&] { return done; })) return 1;
    RadioTransfer& radio = w.transfer();
    radio.setName(1, QStringLiteral("Brama wjazdowa"));
    radio.setName(2, QStringLiteral("Garaż - Kowalski"));
    radio.setName(3, QStringLiteral("Furtka"));
    radio.setChannelOption(4, 3);
    auto* times = w.findChild<QTableWidget*>("SG_kan");
    times->item(2, 1)->setText(QStringLiteral("45"));

    {
        TFormNewPlt dialog(radio, &w);
        const std::uint32_t serial = 0x0123456;
        controller->press(serial, 0x0040);
        dialog.show();
        waitFor([&] {
            if (radio.learning().state() == KeyfobLearning::Asking2 && controller->pendingPresses() == 0)
                controller->press(serial, 0x0041);
            return radio.learning().result() > 0 && !radio.learning().running();
        });
        dialog.findChild<QLineEdit*>("Edit1")->setText(QStringLiteral("Pilot biuro"));
        dialog.findChild<QAbstractButton*>("RadioItem2")->setChecked(true);
        ok &= save(dialog, out.filePath(QStringLiteral("radio-new-keyfob.png")));
        dialog.findChild<QPushButton*>("BitBtnEnd")->click();
    }
    radio.deleteKeyfob(9);
    w.refreshList();
    ok &= save(w, out.filePath(QStringLiteral("radio-window.png")));
    {
        // What "&Zapis pitotów" would change in the controller.
        TFormWritePreview preview;
        preview.setChanges(radio::previewList(radio.held(), radio.table(), radio.channels()));
        preview.show();
        ok &= save(preview, out.filePath(QStringLiteral("radio-write-preview.png")));
    }
    w.close();
    return ok ? 0 : 1;
}

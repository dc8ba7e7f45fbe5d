// Pictures of the WLK-100 windows: the controller window after a read from the
// substitute, the write preview of an edit, the registration dialog with a
// device's report, the signal level chart (line and bar) and the raw stream.
//   varnika-wlkshot FOLDER

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextStream>

#include <cmath>

#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/ui/form_write_preview.h"
#include "base/user_prompts.h"
#include "devices/wlk100/signal_history.h"
#include "devices/wlk100/ui/form_lvlst.h"
#include "devices/wlk100/ui/form_nowa_cz.h"
#include "devices/wlk100/ui/form_rbz.h"
#include "devices/wlk100/wlk100_controller.h"
#include "devices/wlk100/wlk100_preview.h"
#include "devices/wlk100/wlk100_routes.h"
#include "link/async64.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "paneldata/panel_data_set.h"
#include "sim/wlk100_unit.h"

using namespace varnika;

namespace {

// Pending events are handled first so that layout and painting caught up with the last change
// before the grab. The result is false when the picture cannot be written, and main counts that
// instead of stopping.
bool save(QWidget& w, const QString& path) {
    QApplication::processEvents();
    const bool ok = w.grab().save(path);
    QTextStream(stdout) << (ok ? "written: " : "failed: ") << path << "\n";
    return ok;
}

// The event loop has to keep turning during the wait, because the link and the windows do their
// work in this same thread.
void runFor(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The condition is tested before the clock, so one that already holds returns true without
// handling any events, and one met in the last slice still counts as success.
template <typename Done>
bool runUntil(Done done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    QString error;
    auto unit = sim::startWlk100Substitute(0, {}, &error);
    if (!unit) {
        QTextStream(stderr) << "no substitute: " << error << "\n";
        return 1;
    }
    // This is a copy: the edits below reach the unit only through setMemory.
    QByteArray mem = unit->memory();
    // Records of 8 bytes start at 256, so this is byte 5 of record 4, at 256 + 32 + 5 = 293.
    mem[256 + 8 * 4 + 5] = char(0x10 | 0x02);  // active, was absent
    mem[256 + 8 * 5 + 5] = char(0x40 | 0x08);  // tamper now, was low battery
    mem[112] = char(0x20);                     // there was a synchronisation problem
    unit->setMemory(mem);
    unit->setLevel(1, 27);
    unit->setLevel(4, 22);
    // The link keeps pointers to these objects. They are declared before it, so they are destroyed
    // after it.
    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    PanelDataSet data;
    data.selectPanelKind(225);
    SerialLink link(&port, &log, &pending, &prompts, &modemLog);
    link.setPanelKind(225);
    Wlk100Route frames;
    Wlk100SignalRoute stream;
    // Kept in named variables so that both registrations last until main ends and go before the
    // routes and the link.
    RouteRegistration r1 = link.addRoute(frames);
    RouteRegistration r2 = link.addRoute(stream);
    Wlk100Controller controller(link, data, pending, prompts, &log);
    controller.attach(frames, stream);
    controller.memory().setIdentifier(QStringLiteral("0102030405060708"));
    link.rs232.name = unit->path();
    if (!link.OpenLink(link.rs232, false)) return 1;

    TFormRbz form(controller, prompts);
    // The form lives on the stack, so close() at the end must not delete it.
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.resize(1280, 900);
    form.show();
    bool done = false;
    // Connected before the event loop runs again, since an end signalled earlier would be missed.
    // The outcome is not looked at: whatever ends the transfer sets the flag.
    QObject::connect(&controller, &Wlk100Controller::transferEnded, [&] { done = true; });
    if (!runUntil([&] { return done; }, 30000)) return 1;
    runFor(6000);  // a few poll cycles: levels, counters, Count
    controller.memory().setName(1, QStringLiteral("Drzwi tarasowe"));
    form.reload();
    int failures = 0;
    // A failed save adds 1, so the remaining pictures are still made and the exit code reports the
    // failure at the end.
    failures += !save(form, QDir(folder).filePath(QStringLiteral("wlk-rbz.png")));
    {
        // What a write would change: the new name, not yet written.
        ui::TFormWritePreview preview;
        preview.setChanges(wlk::previewWrite(data, false));
        preview.show();
        failures += !save(preview, QDir(folder).filePath(QStringLiteral("wlk-write-preview.png")));
    }

    TFormNowaCz* dialog = form.registration();
    dialog->show();
    dialog->findChild<QLineEdit*>(QStringLiteral("E_nrser"))->setText(QStringLiteral("700001"));
    // The report carries the same number that was typed into the field above.
    unit->scheduleReport(700001, 11, 100);
    for (int i = 0; i < 10; ++i) dialog->tick();
    // A timeout is not counted as a failure; the picture then shows the dialog as it stands.
    runUntil([&] { return dialog->accepted(); }, 5000);
    failures += !save(*dialog, QDir(folder).filePath(QStringLiteral("wlk-nowa-cz.png")));
    dialog->hide();

    // A day's morning of samples: the levels wander, the jamming lines stay low.
    wlk::SignalHistory& h = controller.history();
    const QDateTime t0(QDate(2026, 12, 15), QTime(8, 0));
    // 900 steps of 12 s run from 08:00:00 to 10:59:48.
    for (int i = 0; i < 900; ++i) {
        const QDateTime t = t0.addSecs(12 * i);
        // Number of the ten-minute block within the day: 08:09:48 gives 489 / 10 = 48 and 08:10:00
        // gives 49, so the marker falls on every 50th sample. Sample 0 also differs from the one
        // before it (47 against 48), which is why i > 0 is required.
        const int block = (t.time().hour() * 60 + t.time().minute()) / 10;
        const bool marker =
            i > 0 &&
            block != (t.addSecs(-12).time().hour() * 60 + t.addSecs(-12).time().minute()) / 10;
        for (int s = 0; s < 6; ++s) {
            // The waves stay between 15 and 95, and the period grows with s so that the curves
            // separate.
            int level = static_cast<int>(55 + 30 * std::sin(i / (40.0 + 9 * s)) +
                                         10 * std::sin(i / 7.0 + s));
            if (s == 1 && i % 97 < 6) level = 127;  // no value
            // The upper bound is raised to 127 for that value alone; a bound of 100 would turn "no
            // value" into a full level.
            h.add(s, std::clamp(level, 0, 127 == level ? 127 : 100), true, marker, t);
        }
        h.add(48, 12, true, marker, t);
        h.add(49, 6, true, marker, t);
    }
    TFormLVLST* chart = form.chart();
    chart->resize(900, 460);
    chart->show();
    chart->selectChannel(0);
    failures += !save(*chart, QDir(folder).filePath(QStringLiteral("wlk-chart.png")));
    chart->findChild<QRadioButton*>(QStringLiteral("RB_slupkowy"))->setChecked(true);
    // Channel 1 is the one with gaps, 6 samples in every 97, so the bars show them too.
    chart->selectChannel(1);
    failures += !save(*chart, QDir(folder).filePath(QStringLiteral("wlk-chart-bars.png")));
    chart->findChild<QRadioButton*>(QStringLiteral("RB_liniowy"))->setChecked(true);
    chart->selectChannel(-1);
    // The loop above puts nothing into channel 50, so its samples have to arrive while events are
    // handled here. After 10 s the picture is taken with whatever has come.
    runUntil([&] { return h.samples(50).size() > 700; }, 10000);
    failures += !save(*chart, QDir(folder).filePath(QStringLiteral("wlk-stream.png")));
    chart->close();
    form.close();
    port.close();
    return failures == 0 ? 0 : 1;
}

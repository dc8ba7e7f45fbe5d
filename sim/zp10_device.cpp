// varnika-sim zp10: a ZP10 panel on the direct cable as a process.

#include <QCommandLineParser>
#include <QDateTime>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include "sim/demo_panel.h"
#include "sim/device_registry.h"
#include "sim/zp10_panel.h"
#include "sim/sim_options.h"

namespace varnika::sim {

namespace {

// Checks all options before touching any file, then prepares the panel fully before starting it.
// Returns 2 for bad options, 1 for a file or pseudo-terminal failure and 0 after a normal end.
int runZp10(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    QCommandLineParser p;
    p.addOption({"kind", "Panel kind 1..15.", "K", "6"});
    p.addOption({"memory", "Memory file: 1,024 configuration bytes, optionally 1,024 event bytes.", "FILE"});
    p.addOption({"demo", "The demonstration panel (kind 6) with its event history; with --memory, "
                         "only a missing memory file is made from it."});
    p.addOption({"online-cycle", "On-line state changes by itself while polled (zone, alarm, trouble)."});
    addFaultOptions(p);
    if (!p.parse(QStringList{"zp10"} + args)) {
        err << "varnika-sim zp10: " << p.errorText() << '\n';
        return 2;
    }
    bool ok = false;
    const int kind = p.value("kind").toInt(&ok);
    // ok tells text that is not a number from a number out of range; both are refused.
    if (!ok || kind < 1 || kind > 15) {
        err << "varnika-sim zp10: --kind must be 1..15\n";
        return 2;
    }
    const bool demo = p.isSet("demo");
    // isSet is false for a default value, so --demo alone passes, and only an explicit different
    // kind is a conflict.
    if (demo && p.isSet("kind") && kind != demo::kKind) {
        err << "varnika-sim zp10: the demonstration panel is kind " << demo::kKind << '\n';
        return 2;
    }
    FaultPlan faults;
    int bitRate = 0;
    QString error;
    if (!readFaultOptions(p, faults, bitRate, 4800, &error)) {
        err << "varnika-sim zp10: " << error << '\n';
        return 2;
    }

    blockTerminationSignals();  // before any thread starts

    // An existing file is left alone, so changes kept in it survive another run with --demo. A new
    // one is loaded further down like any other memory file.
    if (demo && p.isSet("memory") && !QFileInfo::exists(p.value("memory"))) {
        QSaveFile f(p.value("memory"));
        const QByteArray memory = demo::memory(QDateTime::currentDateTime());
        // The length check catches a partial write, and without commit() QSaveFile would discard
        // the data.
        if (!f.open(QIODevice::WriteOnly) || f.write(memory) != memory.size() || !f.commit()) {
            err << "varnika-sim zp10: " << p.value("memory") << ": " << f.errorString() << '\n';
            return 1;
        }
    }

    Zp10Panel panel(demo ? demo::kKind : kind, bitRate);
    if (!panel.ready()) {
        err << "varnika-sim zp10: no pseudo-terminal: " << panel.endpoint().error() << '\n';
        return 1;
    }
    // Without a file the demonstration memory is built anew for the current time on each run, then
    // split into configuration bytes and the event bytes behind them.
    if (demo && !p.isSet("memory")) {
        const QByteArray memory = demo::memory(QDateTime::currentDateTime());
        panel.setConfig(memory.left(Zp10Panel::kConfigSize));
        panel.setEvents(memory.mid(Zp10Panel::kConfigSize));
    }
    // Loaded before start(), so no request can meet a half-filled memory.
    if (p.isSet("memory") && !panel.loadMemory(p.value("memory"), &error)) {
        err << "varnika-sim zp10: " << p.value("memory") << ": " << error << '\n';
        return 1;
    }
    panel.setFaults(faults);
    panel.setOnlineCycle(p.isSet("online-cycle"));
    panel.start();
    // Printed only once the panel is running, so whoever reads the path can connect at once.
    out << panel.path() << '\n';
    out.flush();
    waitForTermination();
    panel.stop();
    return 0;
}

const DeviceRegistrar registrar({QStringLiteral("zp10"),
                                 QStringLiteral("[--kind K | --demo] [--memory FILE] [--online-cycle] [faults]"),
                                 QStringLiteral("ZP10 panel, Text frames on the direct cable"), &runZp10});

}  // namespace

}  // namespace varnika::sim

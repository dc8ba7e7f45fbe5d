// varnika-sim service: a ZP5, ZP6 or ZP10 panel on the service protocol as a process.

#include <QCommandLineParser>
#include <QTextStream>

#include "sim/device_registry.h"
#include "sim/service_options.h"
#include "sim/service_panel.h"
#include "sim/sim_options.h"

namespace varnika::sim {

namespace {

int runService(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    auto fail = [&](const QString& text) {
        err << "varnika-sim service: " << text << '\n';
        return 2;
    };
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("A panel on the service protocol: it announces itself, "
                                               "takes the start frame and serves reads and writes."));
    p.addHelpOption();
    addServicePanelOptions(p, QStringLiteral("family"));
    addFaultOptions(p);
    if (!p.parse(QStringList{"service"} + args)) return fail(p.errorText());
    if (p.isSet("help")) {
        QString help = p.helpText();
        help.replace(0, help.indexOf('\n'), QStringLiteral("Usage: varnika-sim service [options]"));
        out << help;
        return 0;
    }
    ServicePanelOptions options;
    QString error;
    if (!readServicePanelOptions(p, QStringLiteral("family"), options, &error)) return fail(error);
    FaultPlan faults;
    int bitRate = 0;
    if (!readFaultOptions(p, faults, bitRate, options.speed, &error)) return fail(error);

    blockTerminationSignals();  // before any thread starts

    ServicePanel panel(options.family, options.kind, options.speed);
    if (!panel.ready()) {
        err << "varnika-sim service: no pseudo-terminal: " << panel.endpoint().error() << '\n';
        return 1;
    }
    panel.endpoint().setBitRate(bitRate);
    if (!configureServicePanel(panel, options, &error)) {
        err << "varnika-sim service: " << error << '\n';
        return 1;
    }
    panel.setFaults(faults);
    panel.start();
    out << panel.path() << '\n';
    out.flush();
    waitForTermination();
    panel.stop();
    return 0;
}

const DeviceRegistrar registrar({QStringLiteral("service"),
                                 QStringLiteral("--family F --kind N [--speed BPS] [--identity HEX] ..."),
                                 QStringLiteral("ZP5/ZP6/ZP10 panel on the service protocol"), &runService});

}  // namespace

}  // namespace varnika::sim

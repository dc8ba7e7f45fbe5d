// varnika-sim modem: a Hayes-compatible modem as a process.

#include <QCommandLineParser>
#include <QTextStream>

#include "sim/device_registry.h"
#include "sim/hayes_modem.h"
#include "sim/sim_options.h"

namespace varnika::sim {

namespace {

int runModem(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    QCommandLineParser p;
    p.addOption({"echo", "Echo every command line before the answer."});
    p.addOption({"refuse", "Answer this command line with ERROR (repeatable).", "CMD"});
    addFaultOptions(p);
    if (!p.parse(QStringList{"modem"} + args)) {
        err << "varnika-sim modem: " << p.errorText() << '\n';
        return 2;
    }
    FaultPlan faults;
    int bitRate = 0;
    QString error;
    if (!readFaultOptions(p, faults, bitRate, 0, &error)) {
        err << "varnika-sim modem: " << error << '\n';
        return 2;
    }

    blockTerminationSignals();  // before any thread starts

    HayesModem modem(bitRate);
    if (!modem.ready()) {
        err << "varnika-sim modem: no pseudo-terminal: " << modem.endpoint().error() << '\n';
        return 1;
    }
    modem.setEcho(p.isSet("echo"));
    modem.setRefusedCommands(p.values("refuse"));
    modem.setFaults(faults);
    modem.start();
    out << modem.path() << '\n';
    out.flush();
    waitForTermination();
    modem.stop();
    return 0;
}

const DeviceRegistrar registrar({QStringLiteral("modem"), QStringLiteral("[--echo] [--refuse CMD]... [faults]"),
                                 QStringLiteral("Hayes modem answering AT command lines"), &runModem});

}  // namespace

}  // namespace varnika::sim

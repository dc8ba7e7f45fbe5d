// varnika-sim radio: a VT-2K/VT-4K/VS-4K radio controller as a process.

#include <QCommandLineParser>
#include <QTextStream>

#include "sim/device_registry.h"
#include "sim/radio_controller.h"
#include "sim/sim_options.h"

namespace varnika::sim {

namespace {

// Checks all options before a controller exists, so a bad command line ends with exit code 2 and
// opens no terminal. Code 1 means the pseudo-terminal could not be had, and 0 follows a
// termination request. Standard output carries nothing but the terminal's path; errors go to
// standard error.
int runRadio(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    QCommandLineParser p;
    p.addOption({"channels", "Output channels: 2 (VT-2K) or 4 (VT-4K, VS-4K).", "N", "4"});
    p.addOption({"keyfobs", "Keyfobs learned in positions 1..N.", "N", "5"});
    p.addOption({"press", "A keyfob pressed twice when the program first asks for a new keyfob.", "SERIAL"});
    p.addOption({"listen", "Milliseconds a new-keyfob request keeps the controller listening.", "MS", "10000"});
    p.addOption({"no-line-check", "Answer requests whatever the terminal's speed and parity."});
    addFaultOptions(p);
    // The parser takes the first list element as the program name and skips it, hence the extra
    // "radio".
    if (!p.parse(QStringList{"radio"} + args)) {
        err << "varnika-sim radio: " << p.errorText() << '\n';
        return 2;
    }
    bool ok = false;
    const int channels = p.value("channels").toInt(&ok);
    if (!ok || (channels != 2 && channels != 4)) {
        err << "varnika-sim radio: --channels takes 2 or 4\n";
        return 2;
    }
    const int keyfobs = p.value("keyfobs").toInt(&ok);
    // The bound is kPositions, but the message spells out 340, so a change of the constant must
    // reach the text too.
    if (!ok || keyfobs < 0 || keyfobs > VtController::kPositions) {
        err << "varnika-sim radio: --keyfobs takes 0..340\n";
        return 2;
    }
    const int listen = p.value("listen").toInt(&ok);
    if (!ok || listen < 0) {
        err << "varnika-sim radio: --listen takes milliseconds\n";
        return 2;
    }
    std::uint32_t pressSerial = 0;
    if (p.isSet("press")) {
        // The mask keeps the low 28 bits, and a result of 0 is refused: 268435456 (0x10000000)
        // masks to 0 and fails, while 268435457 is taken as 1.
        pressSerial = p.value("press").toUInt(&ok) & 0x0FFFFFFF;
        if (!ok || pressSerial == 0) {
            err << "varnika-sim radio: --press takes a serial number\n";
            return 2;
        }
    }
    FaultPlan faults;
    int bitRate = 0;
    QString error;
    if (!readFaultOptions(p, faults, bitRate, 1200, &error)) {
        err << "varnika-sim radio: " << error << '\n';
        return 2;
    }

    blockTerminationSignals();  // before any thread starts

    VtController controller(channels, bitRate);
    if (!controller.ready()) {
        err << "varnika-sim radio: no pseudo-terminal: " << controller.endpoint().error() << '\n';
        return 1;
    }
    controller.fillKeyfobs(keyfobs);
    controller.setListenTime(listen);
    controller.setLineCheck(!p.isSet("no-line-check"));
    controller.setFaults(faults);
    if (pressSerial != 0) controller.pressTwice(pressSerial, 500);
    controller.start();
    out << controller.path() << '\n';
    // The stream buffers its text; without the flush, a process reading the path from a pipe would
    // wait until this one ends.
    out.flush();
    waitForTermination();
    controller.stop();
    return 0;
}

// Constructing this object at program start hands the name, usage, description and entry function
// to the registry, so nothing here calls runRadio directly.
const DeviceRegistrar registrar({QStringLiteral("radio"),
                                 QStringLiteral("[--channels 2|4] [--keyfobs N] [--press SERIAL] [--listen MS] "
                                                "[--no-line-check] [faults]"),
                                 QStringLiteral("VT-2K/VT-4K/VS-4K radio controller, 0x55 requests, 1200 bit/s"),
                                 &runRadio});

}  // namespace

}  // namespace varnika::sim

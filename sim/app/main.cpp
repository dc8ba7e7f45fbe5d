/*
 * Command-line entry that finds a device substitute by its name and runs it with the remaining
 * arguments. Help and the version are answered before the lookup, and the result of run() becomes
 * the exit status.
 */
#include <QCoreApplication>
#include <QTextStream>

#include "base/version_text.h"
#include "sim/device_registry.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = QCoreApplication::arguments().mid(1);
    const auto& devices = varnika::sim::simDevices();
    if (args.isEmpty() || args.first() == "--help" || args.first() == "-h") {
        out << "Usage: varnika-sim DEVICE [OPTIONS...]\n"
            << "Runs a device substitute on a pseudo-terminal and prints the terminal path.\n\n"
            << "Devices:\n";
        if (devices.empty()) out << "  (none yet)\n";
        for (const auto& d : devices)
            out << "  " << (d.name + ' ' + d.usage).leftJustified(40) << ' ' << d.summary << '\n';
        // Help that was asked for is a success; a call without arguments is a usage error.
        return args.isEmpty() ? 2 : 0;
    }
    if (args.first() == "--version") {
        out << "varnika-sim " << varnika::versionText() << '\n';
        return 0;
    }
    // Taken off the list so that run() receives just the device's own options.
    const QString name = args.takeFirst();
    for (const auto& d : devices)
        if (d.name == name) return d.run(args);
    err << "varnika-sim: unknown device \"" << name << "\"\n";
    return 2;
}

// varnika-sim lcd: an LCD keypad on the RS-232 link as a process.

#include <QCommandLineParser>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include "sim/device_registry.h"
#include "sim/lcd_keypad.h"
#include "sim/sim_options.h"

namespace varnika::sim {

namespace {

// Loads the page, serves it until a termination signal, then saves it. Returns 2 for a bad command
// line and 1 when the terminal or the page file fails.
int runLcd(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    QCommandLineParser p;
    p.addOption({"page", "Page file (up to 2,048 bytes); the page is saved back to it on exit.", "FILE"});
    p.addOption({"version", "Firmware version characters, page bytes 1..3.", "VVV", "312"});
    addFaultOptions(p);
    if (!p.parse(QStringList{"lcd"} + args)) {
        err << "varnika-sim lcd: " << p.errorText() << '\n';
        return 2;
    }
    const QByteArray version = p.value("version").toLatin1();
    // Latin-1 gives one byte per character, so exactly three fill page bytes 1..3 and the
    // replace() further down keeps the page length.
    if (version.size() != 3) {
        err << "varnika-sim lcd: --version takes three characters\n";
        return 2;
    }
    FaultPlan faults;
    int bitRate = 0;
    QString error;
    if (!readFaultOptions(p, faults, bitRate, 4800, &error)) {
        err << "varnika-sim lcd: " << error << '\n';
        return 2;
    }
    const QString pagePath = p.value("page");
    QByteArray page = LcdKeypad::samplePage(version);
    if (!pagePath.isEmpty() && QFile::exists(pagePath)) {
        QFile f(pagePath);
        if (!f.open(QIODevice::ReadOnly)) {
            err << "varnika-sim lcd: " << pagePath << ": " << f.errorString() << '\n';
            return 1;
        }
        // Both counts stop at the page size, so the length stays the same: a 100-byte file
        // replaces bytes 0..99 and the sample pattern remains behind them.
        page.replace(0, std::min<qsizetype>(f.size(), LcdKeypad::kPageSize), f.read(LcdKeypad::kPageSize));
        // isSet() is false for a default value, so the version stored in the file stays unless
        // --version was given.
        if (p.isSet("version")) page.replace(1, 3, version);
    }

    blockTerminationSignals();  // before any thread starts

    LcdKeypad keypad(bitRate);
    if (!keypad.ready()) {
        err << "varnika-sim lcd: no pseudo-terminal: " << keypad.endpoint().error() << '\n';
        return 1;
    }
    keypad.setPage(page);
    keypad.setFaults(faults);
    keypad.start();
    out << keypad.path() << '\n';
    out.flush();
    waitForTermination();
    // Stopped before the page is copied, so that no later write request is missing from the saved
    // file.
    keypad.stop();
    if (!pagePath.isEmpty()) {
        // QSaveFile writes to a temporary file and replaces the old one in commit(), so a failed
        // save leaves the previous page file as it was.
        QSaveFile f(pagePath);
        const QByteArray bytes = keypad.page();
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
            err << "varnika-sim lcd: " << pagePath << ": " << f.errorString() << '\n';
            return 1;
        }
    }
    return 0;
}

const DeviceRegistrar registrar({QStringLiteral("lcd"), QStringLiteral("[--page FILE] [--version VVV] [faults]"),
                                 QStringLiteral("LCD keypad page, 255-prefixed frames on the RS-232 link"), &runLcd});

}  // namespace

}  // namespace varnika::sim

// varnika-sim wlk: the WLK-100 wireless system controller as a process.

#include <QCommandLineParser>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include "sim/device_registry.h"
#include "sim/sim_options.h"
#include "sim/wlk100_unit.h"

namespace varnika::sim {

namespace {

// Builds the memory in layers, each overriding the one before: the sample, then the file, then
// --identifier. Returns 2 for bad options, 1 for a file or pseudo-terminal failure and 0 after a
// normal end.
int runWlk(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    QCommandLineParser p;
    p.addOption({"memory", "Records 0..176 (1,416 bytes); saved back on exit.", "FILE"});
    p.addOption({"identifier", "Access identifier, 16 hexadecimal digits.", "HEX"});
    p.addOption({"version", "Controller version, e.g. 1.08.", "V", "1.08"});
    p.addOption({"bus-mode", "Bus mode 0..14.", "N", "0"});
    p.addOption(
        {"report", "A device that reports to registration: SERIAL:TYPE:DELAY_MS.", "S:T:MS"});
    addFaultOptions(p);
    if (!p.parse(QStringList{"wlk"} + args)) {
        err << "varnika-sim wlk: " << p.errorText() << '\n';
        return 2;
    }
    FaultPlan faults;
    int bitRate = 0;
    QString error;
    if (!readFaultOptions(p, faults, bitRate, 9600, &error)) {
        err << "varnika-sim wlk: " << error << '\n';
        return 2;
    }
    const QString v = p.value("version");
    // The fixed form lets the digits be picked by position further down: 1.08 gives 1, 0 and 8
    // from places 0, 2 and 3.
    if (v.size() != 4 || v.at(1) != QLatin1Char('.')) {
        err << "varnika-sim wlk: --version takes the form 1.08\n";
        return 2;
    }
    QByteArray memory = Wlk100Unit::sampleMemory();
    const QString memoryPath = p.value("memory");
    // A file that does not exist yet is no error: the run starts from the sample and creates the
    // file on exit.
    if (!memoryPath.isEmpty() && QFile::exists(memoryPath)) {
        QFile f(memoryPath);
        if (!f.open(QIODevice::ReadOnly)) {
            err << "varnika-sim wlk: " << memoryPath << ": " << f.errorString() << '\n';
            return 1;
        }
        // Reads at most the memory size. A shorter file replaces only the start and leaves sample
        // bytes behind it.
        const QByteArray bytes = f.read(Wlk100Unit::kMemorySize);
        memory.replace(0, bytes.size(), bytes);
    }
    if (p.isSet("identifier")) {
        const QByteArray id = QByteArray::fromHex(p.value("identifier").toLatin1());
        // Sixteen digits decode to 8 bytes, the length of one record.
        if (id.size() != 8) {
            err << "varnika-sim wlk: --identifier takes 16 hexadecimal digits\n";
            return 2;
        }
        // Byte 224 is the start of record 28 (28 * 8), which Wlk100Unit::identifier() reads.
        memory.replace(224, 8, id);
    }

    // Threads inherit the signal mask of the thread that creates them, so this has to come before
    // the unit can start one.
    blockTerminationSignals();

    Wlk100Unit unit(bitRate);
    if (!unit.ready()) {
        err << "varnika-sim wlk: no pseudo-terminal: " << unit.endpoint().error() << '\n';
        return 1;
    }
    unit.setMemory(memory);
    unit.setVersion(v.at(0).digitValue(), v.at(2).digitValue(), v.at(3).digitValue());
    unit.setBusMode(p.value("bus-mode").toInt());
    if (p.isSet("report")) {
        const QStringList parts = p.value("report").split(QLatin1Char(':'));
        // 123456:1:2000 means serial 123456, type 1, due 2000 ms from this call rather than from
        // the program's request.
        if (parts.size() == 3)
            unit.scheduleReport(parts[0].toUInt(), parts[1].toInt(), parts[2].toInt());
    }
    unit.setFaults(faults);
    unit.start();
    out << unit.path() << '\n';
    out.flush();
    waitForTermination();
    // Stopped before the memory is read, so that no later write is missing from the saved file.
    unit.stop();
    if (!memoryPath.isEmpty()) {
        // QSaveFile replaces the target only on commit, so a failed write leaves the previous file
        // intact.
        QSaveFile f(memoryPath);
        const QByteArray bytes = unit.memory();
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
            err << "varnika-sim wlk: " << memoryPath << ": " << f.errorString() << '\n';
            return 1;
        }
    }
    return 0;
}

const DeviceRegistrar registrar(
    {QStringLiteral("wlk"),
     QStringLiteral("[--memory FILE] [--identifier HEX] [--version V] [--bus-mode N] "
                    "[--report S:T:MS] [faults]"),
     QStringLiteral("WLK-100 wireless system controller, 0xFF 0xFF frames"), &runWlk});

}  // namespace

}  // namespace varnika::sim

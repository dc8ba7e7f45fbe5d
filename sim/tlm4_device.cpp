// varnika-sim tlm4: a TLM-4 GSM module (or LT-1 / LT-2) on the RS-232 link as a process.

#include <QCommandLineParser>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include "devices/tlm4/tlm4_version.h"
#include "sim/device_registry.h"
#include "sim/sim_options.h"
#include "sim/tlm4_substitute.h"

namespace varnika::sim {

namespace {

// Checks the options, prepares the memory, runs the module until a termination signal and saves
// the memory. Returns 2 for bad arguments, 1 when a file or the pseudo-terminal fails, and 0 after
// an orderly end.
int runTlm4(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    QCommandLineParser p;
    p.addOption({"version", "Module version (1.00..1.12, 2.09..2.12, 4.00..4.12).", "V.VV", "4.09"});
    p.addOption({"speed", "The module's line speed: 4800, 9600 or 19200.", "N", "4800"});
    p.addOption({"no-ident-text", "Identification reply without the 49-character text."});
    p.addOption({"engine", "GSM engine code.", "N", "29"});
    p.addOption({"refuse-login", "Refuse every log in."});
    p.addOption({"memory", "Memory file (up to 2,048 bytes); the memory is saved back to it on exit.", "FILE"});
    addFaultOptions(p);
    // QCommandLineParser takes the first entry as the program name, so one is put in front;
    // otherwise the first real option would be swallowed.
    if (!p.parse(QStringList{"tlm4"} + args)) {
        err << "varnika-sim tlm4: " << p.errorText() << '\n';
        return 2;
    }
    Tlm4Options o;
    o.version = p.value("version").toLatin1();
    o.speed = p.value("speed").toInt();
    o.identText = !p.isSet("no-ident-text");
    o.engine = p.value("engine").toInt();
    o.refuseLogin = p.isSet("refuse-login");
    // The length is tested before the character at index 1 is read. "4.09" passes, "4.9" is too
    // short.
    if (o.version.size() != 4 || o.version.at(1) != '.') {
        err << "varnika-sim tlm4: --version takes a version like 4.09\n";
        return 2;
    }
    // toInt() gives 0 for text that is not a number, so this test refuses that too.
    if (o.speed != 4800 && o.speed != 9600 && o.speed != 19200) {
        err << "varnika-sim tlm4: --speed takes 4800, 9600 or 19200\n";
        return 2;
    }
    FaultPlan faults;
    int bitRate = 0;
    QString error;
    // Without --baud the pacing follows the module's line speed; --baud 0 turns pacing off.
    if (!readFaultOptions(p, faults, bitRate, o.speed, &error)) {
        err << "varnika-sim tlm4: " << error << '\n';
        return 2;
    }
    const QString memoryPath = p.value("memory");
    QByteArray memory = Tlm4Substitute::sampleMemory(o.version);
    // A memory file that does not exist yet is no error: the module starts from the sample memory
    // and the file is created on exit.
    if (!memoryPath.isEmpty() && QFile::exists(memoryPath)) {
        QFile f(memoryPath);
        if (!f.open(QIODevice::ReadOnly)) {
            err << "varnika-sim tlm4: " << memoryPath << ": " << f.errorString() << '\n';
            return 1;
        }
        // The file overlays the start of the sample, so a 100-byte file replaces bytes 0..99 and
        // the rest keeps the sample values.
        memory.replace(0, std::min<qsizetype>(f.size(), Tlm4Substitute::kMemorySize), f.read(Tlm4Substitute::kMemorySize));
    }

    blockTerminationSignals();  // before any thread starts

    Tlm4Substitute module(o, bitRate);
    if (!module.ready()) {
        err << "varnika-sim tlm4: no pseudo-terminal: " << module.endpoint().error() << '\n';
        return 1;
    }
    // Memory and faults are in place before start(), so the first request already meets them.
    module.setMemory(memory);
    module.setFaults(faults);
    module.start();
    out << module.path() << '\n';
    // Without the flush the path could sit in the stream's buffer for the whole run, and a program
    // waiting to read it would hang.
    out.flush();
    waitForTermination();
    // The module is stopped before its memory is read for saving.
    module.stop();
    if (!memoryPath.isEmpty()) {
        QSaveFile f(memoryPath);
        const QByteArray bytes = module.memory();
        // QSaveFile replaces the old file only at commit(), so a failed write leaves the previous
        // memory file intact.
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
            err << "varnika-sim tlm4: " << memoryPath << ": " << f.errorString() << '\n';
            return 1;
        }
    }
    return 0;
}

// Constructed during static initialization, this object hands over the command's name, usage text,
// description and entry function.
const DeviceRegistrar registrar(
    {QStringLiteral("tlm4"),
     QStringLiteral("[--version V.VV] [--speed N] [--no-ident-text] [--engine N] [--refuse-login] [--memory FILE] [faults]"),
     QStringLiteral("TLM-4 GSM module, \"$\"-framed hexadecimal text on the RS-232 link"), &runTlm4});

}  // namespace

}  // namespace varnika::sim

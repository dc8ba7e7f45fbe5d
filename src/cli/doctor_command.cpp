// varnika-cli doctor --port P: why a port cannot be used and what answers on it.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

#include "cli/cli_command.h"
#include "cli/data_file_cli.h"
#include "link/port_doctor.h"

namespace varnika::cli {
namespace {

// These words are the "finding" value in the JSON output, so scripts may depend on them. The
// switch has no default, which lets a compiler warn when a new Finding is left out; a value
// outside the list gives "?".
const char* findingName(doctor::Finding f) {
    switch (f) {
    case doctor::Finding::Ok: return "ok";
    case doctor::Finding::Missing: return "missing";
    case doctor::Finding::PermissionDenied: return "permission-denied";
    case doctor::Finding::Busy: return "busy";
    case doctor::Finding::NotSerial: return "not-serial";
    case doctor::Finding::Silent: return "silent";
    case doctor::Finding::Garbled: return "garbled";
    case doctor::Finding::OtherSpeed: return "other-speed";
    case doctor::Finding::OtherDevice: return "other-device";
    }
    return "?";
}

// All options are checked before the port is touched, so a mistyped value ends in a usage error
// without any traffic on the line.
int runDoctor(const QStringList& raw, CliIo& io) {
    const ParsedArgs args = parseArgs(raw, {"--port", "--speed", "--expect", "--listen"}, {"--json", "--no-probe"});
    if (const QString why = argsProblem(args, 0, 0, {"--port"}); !why.isEmpty()) return usageError(io, why);
    doctor::ProbeOptions options;
    // Starts as true so that a missing --speed passes. The default speed in ProbeOptions then goes
    // through the same list test as a given one.
    bool ok = true;
    if (args.options.contains("--speed")) options.speed = args.value("--speed").toInt(&ok);
    // options.speeds is the list that decides; the text of the error message repeats it by hand
    // and must be changed along with it.
    if (!ok || std::find(options.speeds.begin(), options.speeds.end(), options.speed) == options.speeds.end())
        return usageError(io, QStringLiteral("--speed takes 1200, 2400, 4800, 9600 or 19200"));
    if (args.options.contains("--listen")) {
        options.listenMs = args.value("--listen").toInt(&ok);
        // Both limits are accepted: 50 and 10000 pass, 49 and 10001 do not. Text that is no number
        // clears ok.
        if (!ok || options.listenMs < 50 || options.listenMs > 10000)
            return usageError(io, QStringLiteral("--listen takes 50..10000 ms"));
    }
    const QString expect = args.value("--expect");
    // The comparison is case-sensitive, so "zp10" is refused. An empty value means that no
    // particular device is expected.
    if (!expect.isEmpty() && expect != "ZP10" && expect != "ZP6" && expect != "ZP5")
        return usageError(io, QStringLiteral("--expect takes ZP10, ZP6 or ZP5"));
    options.expected = expect;
    // With --no-probe only the port name is passed on, so --speed, --listen and --expect are still
    // checked but have no effect on the result.
    const doctor::Diagnosis d = args.options.contains("--no-probe") ? doctor::checkPort(args.value("--port"))
                                                                   : doctor::probeLine(args.value("--port"), options);
    if (args.options.contains("--json")) {
        QJsonObject o{{"port", args.value("--port")},
                      {"finding", findingName(d.finding)},
                      {"message", d.message},
                      {"advice", d.advice},
                      {"details", QJsonArray::fromStringList(d.details)}};
        // A speed of 0 or an empty device name means nothing to report, and the key is then absent
        // from the JSON. Readers must not count on either key.
        if (d.answeringSpeed) o.insert("speed", d.answeringSpeed);
        if (!d.answeringDevice.isEmpty()) o.insert("device", d.answeringDevice);
        io.out << QJsonDocument(o).toJson(QJsonDocument::Indented);
    } else {
        io.out << d.text() << '\n';
    }
    // Only Finding::Ok gives success, so a silent line or an unexpected device also ends with
    // kExitFailure.
    return d.finding == doctor::Finding::Ok ? kExitOk : kExitFailure;
}

const CliRegistrar registrar({QStringLiteral("doctor"),
                              QStringLiteral("--port P [--speed N] [--expect ZP10|ZP6|ZP5] [--listen MS] [--no-probe] [--json]"),
                              QStringLiteral("check a port: node, rights, other programs, and what answers at which speed"),
                              &runDoctor});

}  // namespace
}  // namespace varnika::cli

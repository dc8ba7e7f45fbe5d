// varnika-sim service: a ZP5, ZP6 or ZP10 panel on the service protocol as a process.

#include <QCommandLineParser>
#include <QTextStream>

#include <algorithm>
#include <cctype>

#include "sim/device_registry.h"
#include "sim/service_panel.h"
#include "sim/sim_options.h"

namespace varnika::sim {

namespace {

// Accepts exactly `size` bytes written as two digits each and leaves `out` untouched otherwise.
// With size 3, "123456" gives 12 34 56, while "12345" and "12345G" are refused. The digit check is
// needed because QByteArray::fromHex skips characters that are not hexadecimal instead of failing.
bool hexBytes(const QString& text, int size, QByteArray& out) {
    const QByteArray hex = text.toLatin1();
    // std::isxdigit is undefined for negative values, and a Latin-1 character from 0x80 up can be
    // negative as a plain char, hence the cast.
    if (hex.size() != 2 * size ||
        !std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return false;
    out = QByteArray::fromHex(hex);
    return true;
}

// Goes from option text to checked values, then to a configured panel, then waits for the
// termination request. Exit code 2 stands for a bad option, 1 for a missing terminal or an
// unreadable memory file, and 0 for help or a normal end.
int runService(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Returns the exit code, so a failed check can print its message and leave in one statement.
    auto fail = [&](const QString& text) {
        err << "varnika-sim service: " << text << '\n';
        return 2;
    };
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("A panel on the service protocol: it announces itself, "
                                               "takes the start frame and serves reads and writes."));
    p.addHelpOption();
    p.addOption({"family", "Panel family: zp5, zp6 or zp10.", "F"});
    p.addOption({"kind", "Panel kind: 80 (zp5), 98 or 100..111 (zp6), 1..15 (zp10).", "N"});
    p.addOption({"speed", "Line speed of the panel: 2400 or 4800.", "BPS", "2400"});
    p.addOption({"identity", "Panel password in hexadecimal (3 bytes; zp5: 8 bytes).", "HEX"});
    p.addOption({"computer-password", "Computer password the panel accepts (3 bytes; zp5: 8 bytes).", "HEX"});
    p.addOption({"sub-version", "ZP5 sub-version (release row) 0..11.", "R", "0"});
    p.addOption({"announce", "Announcement: normal, armed (zp5 a5), refusing (zp5 b5) or zp64.", "KIND", "normal"});
    p.addOption({"interval", "Milliseconds between announcements.", "MS", "500"});
    p.addOption({"any-speed", "Answer whatever speed the program sets on the line."});
    p.addOption({"memory", "Memory file: the configuration (512 bytes; zp10: 832) then 1,024 event bytes.", "FILE"});
    p.addOption({"garbled", "Change one data byte in the first N read replies.", "N"});
    p.addOption({"preamble", "Send N extra 0x01 bytes in front of every reply.", "N"});
    p.addOption({"ignore-start", "Leave the first N start frames unanswered.", "N"});
    p.addOption({"online-cycle", "On-line state changes by itself while polled (zone, alarm, trouble)."});
    addFaultOptions(p);
    if (!p.parse(QStringList{"service"} + args)) return fail(p.errorText());
    // parse() does not act on --help as process() would, so it is handled here, before the checks
    // that would otherwise complain about a missing --family.
    if (p.isSet("help")) {
        QString help = p.helpText();
        // Swaps the first line of the generated help, up to its line break, for one that names the
        // subcommand.
        help.replace(0, help.indexOf('\n'), QStringLiteral("Usage: varnika-sim service [options]"));
        out << help;
        return 0;
    }

    // There is no default family: an option left out gives an empty string, which ends in the
    // refusal below. Lower-casing lets "ZP6" pass as well.
    const QString familyText = p.value("family").toLower();
    ServiceFamily family;
    if (familyText == "zp5")
        family = ServiceFamily::Zp5;
    else if (familyText == "zp6")
        family = ServiceFamily::Zp6;
    else if (familyText == "zp10")
        family = ServiceFamily::Zp10;
    else
        return fail(QStringLiteral("--family must be zp5, zp6 or zp10"));
    bool ok = false;
    const int kind = p.value("kind").toInt(&ok);
    // --kind has no default either, so leaving it out makes toInt fail and is reported here.
    if (!ok || !ServicePanel::validKind(family, kind))
        return fail(QStringLiteral("--kind does not fit the family (zp5: 80, zp6: 98 or 100..111, zp10: 1..15)"));
    const int speed = p.value("speed").toInt(&ok);
    if (!ok || (speed != 2400 && speed != 4800)) return fail(QStringLiteral("--speed must be 2400 or 4800"));
    // The password length depends on the family, so the family has to be settled before either
    // password is converted.
    const int size = ServicePanel::passwordSize(family);
    // Both stay empty unless their option is given; the isEmpty() tests further down then keep the
    // panel's built-in passwords.
    QByteArray identity, computer;
    if (p.isSet("identity") && !hexBytes(p.value("identity"), size, identity))
        return fail(QStringLiteral("--identity needs %1 hexadecimal bytes").arg(size));
    if (p.isSet("computer-password") && !hexBytes(p.value("computer-password"), size, computer))
        return fail(QStringLiteral("--computer-password needs %1 hexadecimal bytes").arg(size));
    const int row = p.value("sub-version").toInt(&ok);
    if (!ok || row < 0 || row > 11) return fail(QStringLiteral("--sub-version must be 0..11"));
    const QString announceText = p.value("announce").toLower();
    ServicePanel::Announcement announcement = ServicePanel::Announcement::Normal;
    if (announceText == "armed")
        announcement = ServicePanel::Announcement::Zp5Armed;
    else if (announceText == "refusing")
        announcement = ServicePanel::Announcement::Zp5Refuses;
    else if (announceText == "zp64")
        announcement = ServicePanel::Announcement::Zp64;
    else if (announceText != "normal")
        return fail(QStringLiteral("--announce must be normal, armed, refusing or zp64"));
    const int interval = p.value("interval").toInt(&ok);
    if (!ok || interval < 10) return fail(QStringLiteral("--interval needs 10 ms or more"));
    ServiceFaults serviceFaults;
    // The three counters share one check, with each option name paired with the field it fills.
    for (auto [name, target] : {std::pair{"garbled", &serviceFaults.garbledReads},
                                std::pair{"preamble", &serviceFaults.preambleRepeats},
                                std::pair{"ignore-start", &serviceFaults.ignoreStart}}) {
        // An absent option keeps the field's initial value; converting its empty text would fail
        // the number check.
        if (!p.isSet(name)) continue;
        *target = p.value(name).toInt(&ok);
        if (!ok || *target < 0) return fail(QStringLiteral("--%1 needs a number of 0 or more").arg(QLatin1String(name)));
    }
    FaultPlan faults;
    int bitRate = 0;
    QString error;
    if (!readFaultOptions(p, faults, bitRate, speed, &error)) return fail(error);

    blockTerminationSignals();  // before any thread starts

    ServicePanel panel(family, kind, speed);
    if (!panel.ready()) {
        err << "varnika-sim service: no pseudo-terminal: " << panel.endpoint().error() << '\n';
        return 1;
    }
    panel.endpoint().setBitRate(bitRate);

    panel.setSubVersion(row);
    panel.setAnnouncement(announcement);
    panel.setAnnounceInterval(interval);
    panel.setSpeedMatching(!p.isSet("any-speed"));
    panel.setServiceFaults(serviceFaults);
    panel.setOnlineCycle(p.isSet("online-cycle"));
    // The memory file has to come before the two passwords: loading it replaces the panel's
    // passwords with those found in the image, so passwords from the command line would be lost if
    // they were set first.
    if (p.isSet("memory") && !panel.loadMemory(p.value("memory"), &error)) {
        err << "varnika-sim service: " << p.value("memory") << ": " << error << '\n';
        return 1;
    }
    if (!identity.isEmpty()) panel.setIdentity(identity);
    if (!computer.isEmpty()) panel.setComputerPassword(computer);
    panel.setFaults(faults);
    // The panel starts after its settings are complete, and the path is printed after that, so
    // whoever reads the path finds a running panel.
    panel.start();
    out << panel.path() << '\n';
    out.flush();
    waitForTermination();
    panel.stop();
    return 0;
}

// The unnamed namespace keeps this `registrar` and the helper hexBytes private to the file, so the
// same names elsewhere do not clash when linking.
const DeviceRegistrar registrar({QStringLiteral("service"),
                                 QStringLiteral("--family F --kind N [--speed BPS] [--identity HEX] ..."),
                                 QStringLiteral("ZP5/ZP6/ZP10 panel on the service protocol"), &runService});

}  // namespace

}  // namespace varnika::sim

/*
 * Turns the command-line options of a service panel into a checked ServicePanelOptions record and
 * applies that record to a panel. A caller registers the options, lets the parser run, reads the
 * record, constructs the panel from its family, kind and speed, and then applies the rest. The
 * family option's name is the caller's choice, so the same name must go to both the registering
 * and the reading call. Errors travel back as text through an optional pointer, and nothing is
 * printed here.
 */
#include "sim/service_options.h"

#include <algorithm>
#include <cctype>

namespace varnika::sim {

namespace {

// Writes `out` on success alone, so a refused value leaves the record's field as it was. A ZP5
// password needs 16 digits; the 6 digits of a ZP6 password fail the length test there.
bool hexBytes(const QString& text, int size, QByteArray& out) {
    const QByteArray hex = text.toLatin1();
    // Length and digits are both tested first, because fromHex would silently skip a wrong
    // character and return fewer bytes.
    if (hex.size() != 2 * size ||
        !std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return false;
    out = QByteArray::fromHex(hex);
    return true;
}

// Always returns false, so a check can set the text and leave in one statement. A null `error` is
// allowed and drops the text.
bool fail(QString* error, const QString& text) {
    if (error) *error = text;
    return false;
}

}  // namespace

// Speed, sub-version, announcement and interval carry defaults and can be left out. Family and
// kind have none, so the reading step refuses a command line without them.
void addServicePanelOptions(QCommandLineParser& p, const QString& familyOption) {
    p.addOption({familyOption, "Panel family: zp5, zp6 or zp10.", "F"});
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
}

// Fills the record field by field and stops at the first bad value, so after false the record is
// partly filled and should not be used. The family comes first because the kind check and the
// password length depend on it.
bool readServicePanelOptions(const QCommandLineParser& p, const QString& familyOption, ServicePanelOptions& o,
                             QString* error) {
    const QString familyText = p.value(familyOption).toLower();
    if (familyText == "zp5")
        o.family = ServiceFamily::Zp5;
    else if (familyText == "zp6")
        o.family = ServiceFamily::Zp6;
    else if (familyText == "zp10")
        o.family = ServiceFamily::Zp10;
    else
        return fail(error, QStringLiteral("--%1 must be zp5, zp6 or zp10").arg(familyOption));
    bool ok = false;
    o.kind = p.value("kind").toInt(&ok);
    if (!ok || !ServicePanel::validKind(o.family, o.kind))
        return fail(error, QStringLiteral("--kind does not fit the family (zp5: 80, zp6: 98 or 100..111, zp10: 1..15)"));
    o.speed = p.value("speed").toInt(&ok);
    if (!ok || (o.speed != 2400 && o.speed != 4800)) return fail(error, QStringLiteral("--speed must be 2400 or 4800"));
    const int size = ServicePanel::passwordSize(o.family);
    if (p.isSet("identity") && !hexBytes(p.value("identity"), size, o.identity))
        return fail(error, QStringLiteral("--identity needs %1 hexadecimal bytes").arg(size));
    if (p.isSet("computer-password") && !hexBytes(p.value("computer-password"), size, o.computerPassword))
        return fail(error, QStringLiteral("--computer-password needs %1 hexadecimal bytes").arg(size));
    o.subVersion = p.value("sub-version").toInt(&ok);
    if (!ok || o.subVersion < 0 || o.subVersion > 11) return fail(error, QStringLiteral("--sub-version must be 0..11"));
    // Normal is assigned explicitly as well, so a record that held another announcement is
    // corrected.
    const QString announceText = p.value("announce").toLower();
    if (announceText == "armed")
        o.announcement = ServicePanel::Announcement::Zp5Armed;
    else if (announceText == "refusing")
        o.announcement = ServicePanel::Announcement::Zp5Refuses;
    else if (announceText == "zp64")
        o.announcement = ServicePanel::Announcement::Zp64;
    else if (announceText == "normal")
        o.announcement = ServicePanel::Announcement::Normal;
    else
        return fail(error, QStringLiteral("--announce must be normal, armed, refusing or zp64"));
    o.interval = p.value("interval").toInt(&ok);
    if (!ok || o.interval < 10) return fail(error, QStringLiteral("--interval needs 10 ms or more"));
    for (auto [name, target] : {std::pair{"garbled", &o.faults.garbledReads},
                                std::pair{"preamble", &o.faults.preambleRepeats},
                                std::pair{"ignore-start", &o.faults.ignoreStart}}) {
        // A counter whose option is absent keeps the value the record came with.
        if (!p.isSet(name)) continue;
        *target = p.value(name).toInt(&ok);
        // toInt gives 0 for text such as "abc", so without the `ok` test a typing error would pass
        // as a valid 0.
        if (!ok || *target < 0)
            return fail(error, QStringLiteral("--%1 needs a number of 0 or more").arg(QLatin1String(name)));
    }
    o.anySpeed = p.isSet("any-speed");
    o.onlineCycle = p.isSet("online-cycle");
    // Empty when the option is absent, which configureServicePanel takes as no memory file.
    o.memory = p.value("memory");
    return true;
}

// When the memory file fails, the settings made before it have already reached the panel; the
// passwords have not.
bool configureServicePanel(ServicePanel& panel, const ServicePanelOptions& o, QString* error) {
    panel.setSubVersion(o.subVersion);
    panel.setAnnouncement(o.announcement);
    panel.setAnnounceInterval(o.interval);
    panel.setSpeedMatching(!o.anySpeed);
    panel.setServiceFaults(o.faults);
    panel.setOnlineCycle(o.onlineCycle);
    if (!o.memory.isEmpty()) {
        QString why;
        if (!panel.loadMemory(o.memory, &why)) return fail(error, o.memory + QStringLiteral(": ") + why);
    }
    // Applied after the memory file, whose own passwords would otherwise replace these.
    if (!o.identity.isEmpty()) panel.setIdentity(o.identity);
    if (!o.computerPassword.isEmpty()) panel.setComputerPassword(o.computerPassword);
    return true;
}

}  // namespace varnika::sim

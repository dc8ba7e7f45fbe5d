#include "sim/sim_options.h"

#include <pthread.h>

#include <csignal>

#include <algorithm>
#include <cctype>

namespace varnika::sim {

void addFaultOptions(QCommandLineParser& p) {
    p.addOption({"baud", "Pacing bit rate (0: unpaced).", "BPS"});
    p.addOption({"noise", "Hex bytes sent before every reply, e.g. 0055.", "HEX"});
    p.addOption({"silent", "Leave the first N replies unsent.", "N"});
    p.addOption({"corrupt", "Invert the check byte of the first N replies.", "N"});
    p.addOption({"ng", "Answer the first N requests negatively.", "N"});
    p.addOption({"close-after", "Close the device side after N bytes of the first reply.", "N"});
    p.addOption({"short", "Send only the first half of the first N replies.", "N"});
    p.addOption({"line-speed", "The device's own bit rate: requests at another speed go unheard.", "BPS"});
}

bool readFaultOptions(const QCommandLineParser& p, FaultPlan& f, int& bitRate, int defaultBitRate, QString* error) {
    auto number = [&](const char* name, int& target) {
        if (!p.isSet(name)) return true;
        bool ok = false;
        const int v = p.value(name).toInt(&ok);
        if (!ok || v < 0) {
            if (error) *error = QStringLiteral("--%1 needs a number of 0 or more").arg(QLatin1String(name));
            return false;
        }
        target = v;
        return true;
    };
    bitRate = defaultBitRate;
    if (!number("baud", bitRate) || !number("silent", f.silentReplies) || !number("corrupt", f.corruptReplies) ||
        !number("ng", f.ngReplies) || !number("close-after", f.closeAfterBytes) ||
        !number("short", f.shortReplies) || !number("line-speed", f.lineSpeed))
        return false;
    if (p.isSet("noise")) {
        const QByteArray hex = p.value("noise").toLatin1();
        const bool allHex = std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
        const QByteArray bytes = QByteArray::fromHex(hex);
        if (!allHex || hex.size() % 2 != 0) {
            if (error) *error = QStringLiteral("--noise needs hexadecimal byte pairs");
            return false;
        }
        f.noise = bytes;
    }
    return true;
}

namespace {
sigset_t terminationSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}
}  // namespace

void blockTerminationSignals() {
    const sigset_t set = terminationSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void waitForTermination() {
    const sigset_t set = terminationSignals();
    int sig = 0;
    // sigwait needs the signals blocked beforehand. One that arrived earlier stays pending and
    // ends the wait at once.
    sigwait(&set, &sig);
}

}  // namespace varnika::sim

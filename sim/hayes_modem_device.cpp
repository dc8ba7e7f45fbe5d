// varnika-sim modem: a Hayes-compatible modem as a process; with --panel, the
// telephone line behind it leads to a service-protocol panel.

#include <QCommandLineParser>
#include <QTextStream>

#include <pthread.h>

#include <csignal>
#include <memory>

#include "sim/device_registry.h"
#include "sim/hayes_modem.h"
#include "sim/service_options.h"
#include "sim/sim_options.h"

namespace varnika::sim {

namespace {

// SIGINT/SIGTERM end the process, SIGUSR1 makes the panel call, SIGUSR2 drops the line.
sigset_t controlSignals() {
    // runModem() blocks and waits on this one set, so a signal added here must also get a branch
    // in its final loop, where whatever is not SIGUSR1 or SIGUSR2 ends the process.
    sigset_t set;
    sigemptyset(&set);
    for (int s : {SIGINT, SIGTERM, SIGUSR1, SIGUSR2}) sigaddset(&set, s);
    return set;
}

// Returns 0 after help or a normal stop, 2 for a command line it cannot use, and 1 when the
// terminal or the panel cannot be set up. The modem is built only once the options have been read,
// so a bad command line opens no pseudo-terminal.
int runModem(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    auto fail = [&](const QString& text) {
        err << "varnika-sim modem: " << text << '\n';
        return 2;
    };
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "A Hayes modem on a pseudo-terminal. Alone it answers AT command lines (a dial finds no dial tone). "
        "With --panel the line leads to a service-protocol panel: dialling it, its rings, the data relay, "
        "its call-back and double-call options. SIGUSR1 makes the panel call, SIGUSR2 drops the line."));
    p.addHelpOption();
    p.addOption({"echo", "Echo command lines after reset (the stored profile's E1)."});
    p.addOption({"refuse", "Answer this command line with ERROR (repeatable).", "CMD"});
    p.addOption({"modem-silent", "Answer nothing at all."});
    p.addOption({"number", "The panel's telephone number (default: every number reaches it).", "N"});
    p.addOption({"connect-speed", "Speed of CONNECT and of the relayed data.", "BPS", "2400"});
    p.addOption({"dial-delay", "Dial to answer, in ms.", "MS", "2000"});
    p.addOption({"answer-delay", "ATA to CONNECT, in ms.", "MS", "1000"});
    p.addOption({"ring-interval", "Between RING reports, in ms.", "MS", "3000"});
    p.addOption({"patience", "Rings before the calling panel gives up.", "N", "10"});
    p.addOption({"callback", "The panel answers the start with its call-back reply and calls back."});
    p.addOption({"callback-delay", "The panel's hang-up to its call-back, in ms.", "MS", "5000"});
    p.addOption({"double-call", "The panel answers only a second call within the window."});
    p.addOption({"double-call-window", "The double-call window, in ms.", "MS", "60000"});
    p.addOption({"local", "The modem is cabled to the panel: ATA connects without a ring."});
    p.addOption({"call-in", "The panel calls this many ms after start.", "MS"});
    p.addOption({"dial-outcome", "What a dial meets: panel, no-dialtone, busy, no-answer or no-carrier.", "WHAT",
                 "panel"});
    p.addOption({"drop-after", "Drop the line after N relayed bytes of the first call.", "N"});
    addServicePanelOptions(p, QStringLiteral("panel"));
    addFaultOptions(p);
    // parse() takes the first list element as the program name, so "modem" fills that place and
    // the real options follow. Unlike process(), it neither exits on an error nor acts on --help,
    // which is why both are handled here.
    if (!p.parse(QStringList{"modem"} + args)) return fail(p.errorText());
    if (p.isSet("help")) {
        QString help = p.helpText();
        // Replaces the text before the first newline, which is Qt's own usage line; the newline
        // itself stays.
        help.replace(0, help.indexOf('\n'), QStringLiteral("Usage: varnika-sim modem [options]"));
        out << help;
        return 0;
    }
    FaultPlan faults;
    int bitRate = 0;
    QString error;
    if (!readFaultOptions(p, faults, bitRate, 0, &error)) return fail(error);
    const bool withPanel = p.isSet("panel");
    ServicePanelOptions panelOptions;
    if (withPanel && !readServicePanelOptions(p, QStringLiteral("panel"), panelOptions, &error)) return fail(error);

    // The target is written even on failure (text that is no number stores 0), so a caller has to
    // return when this gives false. With a least value of 1, "0" parses but is refused.
    auto number = [&](const char* name, int& target, int least) {
        bool ok = false;
        target = p.value(name).toInt(&ok);
        return ok && target >= least;
    };
    // callIn and dropAfter start at -1 for "not given", because 0 is a valid value for both.
    int connectSpeed = 0, dialDelay = 0, answerDelay = 0, ringInterval = 0, patience = 0, callBackDelay = 0,
        window = 0, callIn = -1, dropAfter = -1;
    // The tuples hold pointers so that the loop fills the locals above. These options have
    // defaults, so they are checked whether given or not: "--ring-interval 5" fails with "needs a
    // number of 10 or more".
    for (auto [name, target, least] :
         {std::tuple{"connect-speed", &connectSpeed, 0}, std::tuple{"dial-delay", &dialDelay, 0},
          std::tuple{"answer-delay", &answerDelay, 0}, std::tuple{"ring-interval", &ringInterval, 10},
          std::tuple{"patience", &patience, 1}, std::tuple{"callback-delay", &callBackDelay, 0},
          std::tuple{"double-call-window", &window, 0}}) {
        if (!number(name, *target, least))
            return fail(QStringLiteral("--%1 needs a number of %2 or more").arg(QLatin1String(name)).arg(least));
    }
    // These two have no default value, and an empty text would fail the conversion, so they are
    // read only when set.
    if (p.isSet("call-in") && !number("call-in", callIn, 0)) return fail(QStringLiteral("--call-in needs ms"));
    if (p.isSet("drop-after") && !number("drop-after", dropAfter, 0))
        return fail(QStringLiteral("--drop-after needs a number of bytes"));
    const QString outcomeText = p.value("dial-outcome").toLower();
    // Has no initial value: each branch below either assigns it or returns, and a new branch must
    // do the same.
    HayesModem::DialOutcome outcome;
    if (outcomeText == "panel")
        outcome = HayesModem::DialOutcome::Panel;
    else if (outcomeText == "no-dialtone")
        outcome = HayesModem::DialOutcome::NoDialTone;
    else if (outcomeText == "busy")
        outcome = HayesModem::DialOutcome::Busy;
    else if (outcomeText == "no-answer")
        outcome = HayesModem::DialOutcome::NoAnswer;
    else if (outcomeText == "no-carrier")
        outcome = HayesModem::DialOutcome::NoCarrier;
    else
        return fail(QStringLiteral("--dial-outcome must be panel, no-dialtone, busy, no-answer or no-carrier"));

    const sigset_t control = controlSignals();
    // New threads inherit this mask. Without it a signal could reach a device thread and end the
    // process by its default action; blocked, it stays pending until the waits below collect it.
    pthread_sigmask(SIG_BLOCK, &control, nullptr);  // before any thread starts

    HayesModem modem(bitRate);
    if (!modem.ready()) {
        err << "varnika-sim modem: no pseudo-terminal: " << modem.endpoint().error() << '\n';
        return 1;
    }
    // All settings are made before start(), so the first command line already meets them. Without
    // --number the value is empty, which lets every number reach the panel.
    modem.setEcho(p.isSet("echo"));
    modem.setRefusedCommands(p.values("refuse"));
    modem.setSilent(p.isSet("modem-silent"));
    modem.setDialOutcome(outcome);
    modem.setNumber(p.value("number"));
    modem.setConnectSpeed(connectSpeed);
    modem.setDialDelay(dialDelay);
    modem.setAnswerDelay(answerDelay);
    modem.setRingInterval(ringInterval);
    modem.setCallerPatience(patience);
    modem.setCallBackDelay(callBackDelay);
    modem.setDoubleCall(p.isSet("double-call"), window);
    modem.setLocalLine(p.isSet("local"));
    modem.setFaults(faults);
    if (withPanel) {
        // The modem owns this panel, so the pointer is good for as long as the modem and must not
        // be deleted here. The panel is also configured before start(), ahead of the first call.
        // Without --panel this block is skipped and --callback has no effect.
        ServicePanel* panel = modem.createPanel(panelOptions.family, panelOptions.kind, panelOptions.speed, &error);
        if (!panel) {
            err << "varnika-sim modem: no line to the panel: " << error << '\n';
            return 1;
        }
        if (!configureServicePanel(*panel, panelOptions, &error)) {
            err << "varnika-sim modem: " << error << '\n';
            return 1;
        }
        panel->setCallBack(p.isSet("callback"));
    }
    // Planned before start(), so that the count begins with the first relayed byte.
    if (dropAfter >= 0) modem.dropLineAfter(dropAfter);
    modem.start();
    out << modem.path() << '\n';
    // The stream buffers its text; without the flush a parent process reading the path through a
    // pipe could wait until exit.
    out.flush();
    if (callIn >= 0) {
        // The first call comes from the panel's side; later ones on SIGUSR1.
        struct timespec wait{callIn / 1000, (callIn % 1000) * 1000000L};
        siginfo_t info{};
        // Returns -1 when the time runs out and the signal number when one arrives, so SIGUSR1
        // during the wait places the call early. For --call-in 2500 the wait is 2 s plus 500 *
        // 1,000,000 ns; the remainder keeps the nanoseconds below one second, as the call
        // requires.
        const int sig = sigtimedwait(&control, &info, &wait);
        // No stop() is needed on this path, since the modem's destructor ends its threads.
        if (sig == SIGINT || sig == SIGTERM) return 0;
        modem.incomingCall();
    }
    // Takes one pending signal per turn. Equal signals do not queue: two SIGUSR1 that arrive
    // before the next sigwait() count as one.
    for (;;) {
        int sig = 0;
        sigwait(&control, &sig);
        if (sig == SIGUSR1)
            modem.incomingCall();
        else if (sig == SIGUSR2)
            modem.dropLine();
        else
            break;
    }
    modem.stop();
    return 0;
}

// Constructed during static initialisation; no other code here refers to it. The name is the word
// that runModem() puts back in front of its arguments.
const DeviceRegistrar registrar({QStringLiteral("modem"),
                                 QStringLiteral("[--echo] [--refuse CMD]... [--panel zp5|zp6|zp10 --kind N "
                                                "[--number N] [--callback] [--double-call] ...] [faults]"),
                                 QStringLiteral("Hayes modem, alone or with a panel on its line"), &runModem});

}  // namespace

}  // namespace varnika::sim

// varnika-cli radio read / radio write: a VT-2K/VT-4K/VS-4K radio controller on
// the RS-232 link, to and from its data files (.VT2/.VT4).

#include <QEventLoop>
#include <QTimer>

#include <optional>

#include "cli/wire_trace_env.h"
#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "cli/cli_command.h"
#include "cli/data_file_cli.h"
#include "cli/write_preview_cli.h"
#include "devices/radio/radio_preview.h"
#include "devices/radio/radio_route.h"
#include "devices/radio/radio_snapshot.h"
#include "devices/radio/radio_transfer.h"
#include "link/async64.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "paneldata/snapshots.h"

namespace varnika::cli {
namespace {

using namespace radio;

// Reads and writes the keyfob list and channel times of a radio controller. runRadio parses the
// options and picks runRead or runWrite; the write and rollbackRadio meet in writeList, which
// reads the controller before it changes anything. A session goes through a fixed order: openPort
// attaches the radio, runToEnd carries out one run at a time, and finishSession detaches, closes
// the port and prints the messages. The session's table holds the controller's list after a read
// and the list to be written after takeList.
struct RadioSession {
    explicit RadioSession(const QString& namesPath)
        : prompts(Answer::Yes),
          link(&port, &log, &pending, &prompts, &modemLog),
          registration(link.addRoute(route)),
          radio(link, route, pending, &log, &prompts, namesPath) {
        radio.setManualPoll(true);  // no polling of record 0 between the runs
    }

    // Members are built in this order and destroyed in reverse. The link needs the objects above
    // it, the registration needs link and route, and radio uses all of these, so moving a line can
    // leave a reference to something not yet built or already gone.
    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;  // "Zapisać całą listę do sterownika?": yes
    ModemConnectionLog modemLog;
    SerialLink link;
    RadioRoute route;
    RouteRegistration registration;
    RadioTransfer radio;
};

QString oneLine(QString text) { return text.replace(QLatin1Char('\r'), QLatin1Char(' ')); }

// Attaches the radio only once the port is open. After a false result there is nothing to detach,
// so callers return without finishSession.
bool openPort(RadioSession& s, const QString& name, CliIo& io) {
    s.link.rs232.name = name;
    traceFromEnvironment(s.link);
    if (!s.link.OpenLink(s.link.rs232, false)) {
        io.err << "error: Port:" << name << " niedostępny lub już w użyciu!\n";
        return false;
    }
    s.radio.attach();
    return true;
}

// Runs one run to its end; a run still open after `waitMs` ends as
// "&Przerwij" ends it (the runs themselves never give up).
std::optional<Outcome> runToEnd(RadioSession& s, const std::function<bool()>& start, int waitMs) {
    QEventLoop loop;
    std::optional<Outcome> outcome;
    auto c = QObject::connect(&s.radio, &Exchange::finished, &loop, [&](Outcome o) {
        outcome = o;
        loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] { s.radio.stopRun(); });
    // A run that did not start will send no finished signal, so waiting for one would not end. The
    // empty result differs from Outcome::Done, and callers therefore treat it as a failure.
    if (!start()) {
        QObject::disconnect(c);
        return std::nullopt;
    }
    // The time limit does not leave the loop itself: it stops the run, and the finished signal
    // that follows ends the wait.
    limit.start(waitMs);
    if (!outcome) loop.exec();
    // The handler refers to local variables, while s.radio lives on and may do another run in the
    // same session.
    QObject::disconnect(c);
    return outcome;
}

// The radio is detached while the port is still open, and the messages are printed last so that
// those raised by detaching are included. `ok` decides whether information goes to io.out or
// io.err.
void finishSession(RadioSession& s, CliIo& io, bool ok) {
    s.radio.detach();  // 4800/even for the panel link, the Name book saved
    s.port.close();
    for (const QString& e : s.prompts.errors) io.err << "error: " << oneLine(e) << '\n';
    if (const QString e = s.pending.takeError(); !e.isEmpty()) io.err << "error: " << oneLine(e) << '\n';
    if (const QString i = s.pending.takeInformation(); !i.isEmpty()) (ok ? io.out : io.err) << oneLine(i) << '\n';
}

// Turns seconds into milliseconds: the default "180" gives 180000. Zero, negative numbers and text
// give nullopt. The limit applies to each run by itself, so a write that reads, writes the list
// and writes the times may take three times as long.
std::optional<int> waitOption(const ParsedArgs& args) {
    bool ok = false;
    const int s = args.value("--wait", QStringLiteral("180")).toInt(&ok);
    if (!ok || s < 1) return std::nullopt;
    return s * 1000;
}

// Record 0 of the table carries the channel settings, and channels count from 1. The keyfob lines
// follow in number order, with columns padded to fixed widths: number 7 is printed as two spaces
// and "7".
void printController(const RadioTransfer& radio, CliIo& io) {
    const KeyfobRecord& r0 = radio.table()[0];
    io.out << "channels: " << radio.channels() << '\n';
    for (int c = 1; c <= radio.channels(); ++c)
        io.out << "channel " << c << ": " << ChannelSettings::time(r0, c) << " s "
               << ChannelSettings::modeText(ChannelSettings::mode(r0, c)) << '\n';
    for (int n : displayOrder(radio.table(), SortColumn::Number)) {
        const KeyfobRecord& r = radio.table()[n];
        io.out << QString::number(n).rightJustified(3) << "  " << QString::number(r.serial()).rightJustified(9) << "  "
               << channelOptionText(r.channelOption(), radio.channels()).leftJustified(16) << "  " << r.name() << '\n';
    }
}

int runRead(const ParsedArgs& args, CliIo& io) {
    if (const QString why = argsProblem(args, 1, 1, {"--port"}); !why.isEmpty()) return usageError(io, why);
    const auto wait = waitOption(args);
    if (!wait) return usageError(io, QStringLiteral("--wait takes seconds"));
    RadioSession s(args.value("--names"));
    if (!openPort(s, args.value("--port"), io)) return kExitFailure;
    const bool timesOnly = args.has("--times");
    const auto outcome = runToEnd(s, [&] {
        // readTimes gives no result to pass on, so the run counts as started.
        if (timesOnly) {
            s.radio.readTimes();
            return true;
        }
        return s.radio.readList();
    }, *wait);
    const bool ok = outcome == Outcome::Done;
    if (!ok) io.err << "error: the controller did not answer\n";
    else printController(s.radio, io);
    QString saved;
    // Saving is tried only after a complete read, so a failed one does not replace the output
    // file. An empty path from saveFile means it failed; that is reported after finishSession,
    // when the port has been released.
    if (ok && args.has("-o")) {
        saved = s.radio.saveFile(args.value("-o"));
        s.prompts.informations.clear();
    }
    finishSession(s, io, ok);
    if (!ok) return kExitFailure;
    if (args.has("-o")) {
        if (saved.isEmpty()) {
            io.err << "error: " << args.value("-o") << ": Nie zapisano danych.\n";
            return kExitFailure;
        }
        io.out << "saved to " << saved << '\n';
    }
    return kExitOk;
}

// The controller is read first; only the positions and times that differ from
// the file are written (each confirmed by its read-back).
// Writes the list in `source` (the file itself, or a snapshot of it); the
// snapshots belong to `path`.
int writeList(const QString& path, const QString& source, const ParsedArgs& args, CliIo& io) {
    const auto wait = waitOption(args);
    if (!wait) return usageError(io, QStringLiteral("--wait takes seconds"));
    const int keep = snapshotCountOf(args);
    if (keep < 0) return usageError(io, QStringLiteral("--snapshots takes a count"));
    RadioSession s(args.value("--names"));
    KeyfobTable file;
    // The file is loaded before the port is opened, so an unreadable one ends the command without
    // contacting the controller.
    if (!file.loadFile(source, s.radio.names())) {
        io.err << "error: " << source << ": Nie odczytano danych.\n";
        return kExitFailure;
    }
    CliIo status = statusStreams(args.has("--dry-run") && args.has("--json"), io);
    if (!openPort(s, args.value("--port"), status)) return kExitFailure;
    auto outcome = runToEnd(s, [&] { return s.radio.readList(); }, *wait);
    KeyfobTable& table = s.radio.table();
    int changed = 0;
    std::array<int, 4> seconds{};
    // Channel c is kept at index c - 1, so channel 1 is seconds[0]. All four times are taken from
    // record 0 of the file.
    for (int c = 1; c <= 4; ++c) seconds[static_cast<std::size_t>(c - 1)] = ChannelSettings::time(file[0], c);
    const bool withTimes = !args.has("--no-times");
    if (outcome == Outcome::Done) {
        // From here the table holds the list to be written, while held() still gives the one read
        // from the controller; the preview and the snapshot depend on that difference.
        changed = s.radio.takeList(file);
        if (args.has("--dry-run")) {
            auto changes = previewList(s.radio.held(), table, s.radio.channels());
            if (withTimes)
                for (const auto& c : previewTimes(s.radio.held()[0], seconds, s.radio.channels())) changes.push_back(c);
            printDryRun(changes, args.has("--json"), io);
            // Takes the pending information away unprinted, so that finishSession does not add it
            // to the preview.
            s.pending.takeInformation();
            finishSession(s, status, true);
            return kExitOk;
        }
        // The first four bytes of record 0 are compared before any write, because a change of
        // times alone also calls for a snapshot.
        const bool timesDiffer =
            withTimes && !std::equal(file[0].bytes.begin(), file[0].bytes.begin() + 4, table[0].bytes.begin());
        if (changed > 0 || timesDiffer) {
            // Nothing has been written yet, so a snapshot that fails ends the command with the
            // controller unchanged. When list and times already match, this is skipped and no
            // snapshot is added.
            const HeldSnapshot snap = keepHeldSnapshot(s.radio, path, keep);
            if (snap.result == HeldSnapshot::Failed) {
                io.err << "error: " << snapshotFolder(path) << ": the snapshot cannot be written\n";
                finishSession(s, io, false);
                return kExitFailure;
            }
            if (snap.result == HeldSnapshot::Kept) io.out << "snapshot: " << snap.path << '\n';
        }
        // With no changed position the outcome stays Done from the read, which lets the times
        // still be written. A failed list write skips them.
        if (changed > 0) outcome = runToEnd(s, [&] { return s.radio.writeList(); }, *wait);
    }
    bool timesChanged = false;
    if (outcome == Outcome::Done && withTimes) {
        timesChanged = !std::equal(file[0].bytes.begin(), file[0].bytes.begin() + 4, table[0].bytes.begin());
        if (timesChanged)
            outcome = runToEnd(s, [&] {
                s.radio.writeTimes(seconds);
                return true;
            }, *wait);
    }
    const bool ok = outcome == Outcome::Done;
    if (!ok) io.err << "error: the controller did not answer\n";
    s.pending.takeInformation();
    finishSession(s, io, ok);
    if (!ok) return kExitFailure;
    io.out << "positions written: " << changed << ", channel times " << (timesChanged ? "written" : "unchanged")
           << "; keyfobs in the controller: " << table.used() << '\n';
    return kExitOk;
}

int runWrite(const ParsedArgs& args, CliIo& io) {
    // The word "write" is itself the first positional argument, so the file is the second and the
    // count must be exactly two.
    if (const QString why = argsProblem(args, 2, 2, {"--port"}); !why.isEmpty()) return usageError(io, why);
    if (snapshotCountOf(args) < 0) return usageError(io, QStringLiteral("--snapshots takes a count"));
    return writeList(args.positional.at(1), args.positional.at(1), args, io);
}

int runRadio(const QStringList& raw, CliIo& io) {
    // The options of both subcommands are parsed in one go, because the subcommand is known only
    // once the positional arguments have been separated.
    const ParsedArgs args = parseArgs(raw, {"--port", "-o", "--names", "--wait", "--snapshots"},
                                      {"--times", "--no-times", "--dry-run", "--json"});
    if (!args.error.isEmpty() || args.positional.isEmpty()) return usageError(io, args.error);
    const QString what = args.positional.first();
    if (what == QLatin1String("read")) return runRead(args, io);
    if (what == QLatin1String("write")) return runWrite(args, io);
    return usageError(io, QStringLiteral("read or write"));
}

const CliRegistrar registrar(
    {QStringLiteral("radio"),
     QStringLiteral("read --port P [--times] [-o FILE] [--names Plt.lst] [--wait S] | "
                    "write FILE --port P [--no-times] [--names Plt.lst] [--wait S] [--snapshots N] [--dry-run [--json]]"),
     QStringLiteral("read or write a VT-2K/VT-4K/VS-4K radio controller's keyfobs and channel times (.VT2/.VT4 files); "
                    "a write keeps the controller's list as read first as a snapshot beside the file (the newest N, "
                    "default 10, 0: none); --dry-run prints what the write would change, writing nothing"),
     &runRadio});

}  // namespace

// Writes the snapshot's list but files new snapshots under `path`, so the state before the
// rollback is kept too and can be returned to. The port is checked here because this way in does
// not pass through runWrite.
int rollbackRadio(const QString& path, const QString& snapshot, const ParsedArgs& args, CliIo& io) {
    if (!args.has("--port")) return usageError(io, QStringLiteral("--port is required"));
    io.out << "rollback to " << snapshot << '\n';
    return writeList(path, snapshot, args, io);
}

}  // namespace varnika::cli

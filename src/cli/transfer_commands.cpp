// varnika-cli read / write / read-events: ZP10 transfers over the direct cable,
// ZP5/ZP6 transfers over a local service connection (--service), or transfers
// with a panel the modem dials (--modem).

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <memory>

#include "cli/data_file_cli.h"
#include "cli/transfer_session.h"
#include "cli/write_preview_cli.h"
#include "events/event_file.h"
#include "modem/modem_profiles.h"
#include "paneldata/snapshots.h"
#include "transfer/write_check.h"

namespace varnika::cli {
namespace {

// Every command adds these to its own valued options through withService, so an option added here
// is accepted by read, write, rollback and read-events at once. It also needs a check in
// modemRouteOf or takeServiceOptions, or it is accepted without effect.
const QStringList kServiceOptions{"--service", "--wait", "--password", "--modem", "--number", "--init"};

// How long initialising, dialling and the start may take through the modem.
constexpr int kModemWaitMs = 120000;

QStringList withService(QStringList valued) { return valued + kServiceOptions; }

// The port the route opens: the modem's or the cable's.
QString portOf(const ParsedArgs& args) { return args.value(args.has("--modem") ? "--modem" : "--port"); }

// The modem route of --modem, --number and --init; the problem, empty when none.
QString modemRouteOf(const ParsedArgs& args, std::optional<ModemRoute>* route) {
    // Without --modem the route is left untouched, and an empty route is what later sends the
    // session to the cable or to a service connection. Both of those need --port, so it is asked
    // for even when --service is given.
    const bool modem = args.has("--modem");
    if (!modem) {
        if (args.has("--number") || args.has("--init")) return QStringLiteral("--number and --init need --modem");
        if (!args.has("--port")) return QStringLiteral("--port or --modem is required");
        return {};
    }
    if (args.has("--port") || args.has("--service")) return QStringLiteral("--modem excludes --port and --service");
    if (args.value("--modem").isEmpty()) return QStringLiteral("--modem takes the modem's port");
    ModemRoute r;
    // A missing --number and one in which digitsOf finds nothing to keep end in the same message,
    // so dial() is not handed an empty number.
    r.number = ModemCall::digitsOf(args.value("--number"));
    if (r.number.isEmpty()) return QStringLiteral("--modem needs --number with the panel's telephone number");
    // The profile's settings come first and --init then replaces ini1 alone; the reset string and
    // ini2 stay those of the default profile.
    r.settings = defaultModemSettings();
    if (args.has("--init")) {
        const QString init = args.value("--init");
        // A carriage return ends a command on the modem's side, so one inside the string would
        // split it in two; an empty or overlong string is refused as well.
        if (init.isEmpty() || init.size() > ModemProfile::kMaxIni || init.contains(QLatin1Char('\r')))
            return QStringLiteral("--init takes the initialisation string (at most %1 characters)")
                .arg(ModemProfile::kMaxIni);
        r.settings.init.ini1 = init;
    }
    *route = r;
    // The route is filled in just before this point, after the checks, so a caller that gets a
    // problem back still holds an empty route.
    return {};
}

// The session the arguments ask for: the cable, a service connection or a
// modem call, with its wait and password. Empty with `problem` set on a bad option.
std::unique_ptr<TransferSession> sessionFor(const ParsedArgs& args, QString* problem) {
    std::optional<ModemRoute> modem;
    *problem = modemRouteOf(args, &modem);
    // An empty text means no problem throughout these helpers; a null session comes with the text
    // the command prints as its usage error.
    if (!problem->isEmpty()) return nullptr;
    std::optional<LocalServiceStart::Panel> service;
    if (!modem && args.has("--service")) {
        const QString family = args.value("--service").toLower();
        if (family == "zp6") service = LocalServiceStart::Panel::Zp6;
        else if (family == "zp5") service = LocalServiceStart::Panel::Zp5;
        else {
            *problem = QStringLiteral("--service takes zp5 or zp6");
            return nullptr;
        }
    } else if (!modem && (args.has("--wait") || args.has("--password"))) {
        *problem = QStringLiteral("--wait and --password need --service or --modem");
        // The cable route has no connection to wait for and no password to give, so these options
        // are refused there instead of being silently ignored.
        return nullptr;
    }
    // Building the session does not open the port, open() does, so an option refused below has not
    // yet touched the modem or the panel.
    auto s = std::make_unique<TransferSession>(recordKeyOption(args), service, modem);
    // Has to come before takeServiceOptions, which overwrites waitMs when --wait is given: --wait
    // 60 leaves 60000, no --wait leaves 120000.
    if (modem) s->waitMs = kModemWaitMs;
    *problem = takeServiceOptions(args, *s);
    if (!problem->isEmpty()) return nullptr;
    return s;
}

int runRead(const QStringList& raw, CliIo& io) {
    const ParsedArgs args = parseArgs(raw, withService({"--port", "-o", "--key", "--data-folder"}), {});
    if (const QString why = argsProblem(args, 0, 0, {"-o"}); !why.isEmpty()) return usageError(io, why);
    QString problem;
    const auto s = sessionFor(args, &problem);
    if (!s) return usageError(io, problem);
    const QString out = args.value("-o");
    // Set before the transfer because the session builds its index of data files from this folder
    // while the panel is being read. With -o /a/b/x and no --data-folder it becomes /a/b.
    s->data.dataFolder = args.value("--data-folder", QFileInfo(out).absolutePath());
    if (!s->open(portOf(args), io)) return kExitFailure;
    const int code = s->run(Transfer::Read, io);
    // A failed read returns before writeDataFile, so an output file from an earlier read keeps its
    // contents.
    if (code != kExitOk) return code;
    // The session's file chooser fills the matches while the transfer runs; they are reported
    // only, and the record still goes to the -o file.
    for (const QString& m : s->matches) io.out << "panel file: " << m << '\n';
    if (s->matches.isEmpty()) io.out << "panel file: none in " << s->data.dataFolder << '\n';
    if (s->request.pending) io.out << "warning: factory or duplicate communication passwords\n";
    if (!writeDataFile(out, s->data.assembleRecord(), s->key, s->fileCtx)) {
        io.err << "error: " << out << ": cannot be written\n";
        return kExitFailure;
    }
    io.out << "kind " << s->data.kind() << " written to " << out << '\n';
    return kExitOk;
}

// The Polish line says that the data in the computer and in the panel are identical. writeLoaded
// looks for the same sentence among the session's questions, so the wording there and here belongs
// together.
void reportNothingToWrite(CliIo& io) {
    io.out << "Dane w komputerze i w centrali są identyczne.\n"
           << "nothing written; --all writes every block\n";
}

// --dry-run: reads the panel and prints what writing the loaded image would change.
int previewAgainstPanel(TransferSession& s, const ParsedArgs& args, CliIo& io) {
    // Has to be taken before the read: run(Transfer::Read) fills s.data with the panel's contents,
    // and the image loaded from the file would be gone by the time of the comparison.
    const preview::Content sent = writtenContent(s.data);
    CliIo status = statusStreams(args.has("--json"), io);
    if (!s.open(portOf(args), status)) return kExitFailure;
    const int code = s.run(Transfer::Read, status);
    if (code != kExitOk) return code;
    // By now s.data holds what the panel sent, so the comparison runs from the panel's contents to
    // the file's, the direction a write would take.
    const auto changes = preview::compare(s.data, preview::imageOf(s.data), sent,
                                          {.showPasswords = args.has("--show-passwords")});
    printDryRun(changes, args.has("--json"), io);
    return kExitOk;
}

// Writes the loaded data set into the panel and saves it back to `path`; the
// panel's contents (the reference copy) are kept as a snapshot first.
int writeLoaded(TransferSession& s, const QString& path, const ParsedArgs& args, CliIo& io) {
    const bool all = args.has("--all");
    // Decided from the file alone, before the port is opened: an image equal to its reference copy
    // has no changed block. With --all the question does not arise and the write goes on.
    if (!all && s.data.image == s.data.reference) {
        reportNothingToWrite(io);
        return kExitOk;
    }
    // Over a service connection: --all is the Yes to "write all data?"; without
    // it only the blocks that differ from the file's reference copy go.
    if (s.overService()) {
        if (all) s.prompts.answers.push_back(Answer::Yes);
        // Has to be set before run(), which copies it into the data set's panelRead mark once the
        // connection is up.
        s.keepReference = !all;
    }
    if (!s.open(portOf(args), io)) return kExitFailure;
    // The snapshot has to precede the write, since the reference copy it is made from is updated
    // as the panel acknowledges blocks. If it cannot be saved the command stops with nothing sent;
    // a count of 0 skips it. It follows open(), so a port that does not open leaves no new
    // snapshot.
    if (const int keep = snapshotCountOf(args); keep > 0) {
        const QString snap = saveSnapshot(path, panelContentsRecord(s.data), s.key, s.fileCtx, keep);
        if (snap.isEmpty()) {
            io.err << "error: " << snapshotFolder(path) << ": the snapshot cannot be written\n";
            return kExitFailure;
        }
        io.out << "snapshot: " << snap << '\n';
    }
    const int code = s.run(Transfer::Write, io);
    // The image differed only where the write does not reach: nothing was sent.
    const QStringList& asked = s.prompts.questions;
    // The transfer's exit code does not tell this case apart, so the last question put to the
    // prompts does. The emptiness test has to stay first, because last() must not be called on an
    // empty list.
    if (!all && !asked.isEmpty() && asked.last().startsWith("Dane w komputerze i w centrali są identyczne.")) {
        reportNothingToWrite(io);
        return kExitOk;
    }
    // The reference copy now holds what the panel acknowledged.
    if (!writeDataFile(path, s.data.assembleRecord(), s.key, s.fileCtx)) {
        io.err << "error: " << path << ": cannot be written\n";
        return kExitFailure;
    }
    // The code is returned this late on purpose of the order above: a write that failed midway
    // still saves the file, so its reference copy keeps the blocks that did arrive, and the
    // command nevertheless reports the failure.
    return code;
}

int runWrite(const QStringList& raw, CliIo& io) {
    const ParsedArgs args = parseArgs(raw, withService({"--port", "--key", "--snapshots"}),
                                      {"--all", "--dry-run", "--json", "--show-passwords"});
    if (const QString why = argsProblem(args, 1, 1); !why.isEmpty()) return usageError(io, why);
    // A negative count stands for an unusable --snapshots value; it is caught here, before the
    // file is loaded or the port opened.
    if (snapshotCountOf(args) < 0) return usageError(io, QStringLiteral("--snapshots takes a count"));
    QString problem;
    const auto s = sessionFor(args, &problem);
    if (!s) return usageError(io, problem);
    const QString path = args.positional.first();
    if (!s->load(path, io)) return kExitFailure;
    // The preview branches off before writeLoaded, so it neither takes a snapshot nor saves the
    // file.
    if (args.has("--dry-run")) return previewAgainstPanel(*s, args, io);
    return writeLoaded(*s, path, args, io);
}

// rollback FILE: writes a snapshot of FILE's panel back (1: the newest).
int runRollback(const QStringList& raw, CliIo& io) {
    const ParsedArgs args =
        parseArgs(raw, withService({"--port", "--key", "--snapshot", "--snapshots"}), {"--list", "--all"});
    if (const QString why = argsProblem(args, 1, 1); !why.isEmpty()) return usageError(io, why);
    const QString path = args.positional.first();
    const QStringList snaps = snapshotsOf(path);
    // Listing ends before a session is built, so it needs neither --port nor --modem. The number
    // printed is the index plus one, the same number --snapshot takes.
    if (args.has("--list")) {
        for (int i = 0; i < snaps.size(); ++i)
            io.out << i + 1 << "  " << snapshotTimeText(snaps[i]) << "  "
                   << snaps[i] << '\n';
        return kExitOk;
    }
    bool ok = false;
    const int n = args.value("--snapshot", QStringLiteral("1")).toInt(&ok);
    if (!ok || n < 1) return usageError(io, QStringLiteral("--snapshot takes a number from 1 (the newest)"));
    // Numbers start at 1 and indexes at 0: with 3 snapshots, --snapshot 3 takes snaps[2] and 4 is
    // refused. With none kept even the default of 1 is refused here, so snaps[n - 1] below stays
    // in range.
    if (n > snaps.size()) {
        io.err << "error: " << path << ": no snapshot " << n << " (" << snaps.size() << " kept)\n";
        return kExitFailure;
    }
    if (snapshotCountOf(args) < 0) return usageError(io, QStringLiteral("--snapshots takes a count"));
    // The side devices' data files go back through their own writes.
    if (QFileInfo(path).suffix().startsWith(QLatin1String("VT"), Qt::CaseInsensitive))
        return rollbackRadio(path, snaps[n - 1], args, io);
    // Opened ahead of the session just to learn the record's kind, because kind 244 and kinds 225
    // to 239 leave through their own rollback functions and a panel session would reject them in
    // load().
    const auto file = openDataFile(path, args, io);
    if (!file) return kExitFailure;
    if (const int kind = recordKind(file->record); kind == 244) return rollbackTlm4(path, snaps[n - 1], args, io);
    else if (kind >= 225 && kind <= 239) return rollbackWlk(path, snaps[n - 1], args, io);
    QString problem;
    const auto s = sessionFor(args, &problem);
    if (!s) return usageError(io, problem);
    if (!s->load(path, io)) return kExitFailure;
    QByteArray record;
    // An unreadable snapshot and one of another kind end alike; without the kind test an image
    // laid out for a different panel could be sent.
    if (!readDataFile(snaps[n - 1], record, s->key, s->fileCtx, false) || recordKind(record) != s->data.kind()) {
        io.err << "error: " << snaps[n - 1] << ": not a snapshot of this panel\n";
        return kExitFailure;
    }
    const preview::Content back = preview::contentOfRecord(record);
    // Only the image is replaced. The reference copy stays the one from FILE, so writeLoaded
    // compares the snapshot with what the panel was last known to hold and finds nothing to do
    // when they are equal.
    s->data.image = back.image;
    io.out << "rollback to " << snaps[n - 1] << '\n';
    // This goes the whole way of a normal write, including a new snapshot of the present contents
    // unless the count is 0, so a rollback can be rolled back too. The chosen snapshot is already
    // in memory by then.
    return writeLoaded(*s, path, args, io);
}

int runReadEvents(const QStringList& raw, CliIo& io) {
    const ParsedArgs args = parseArgs(raw, withService({"--port", "--data", "--key"}), {});
    if (const QString why = argsProblem(args, 0, 0, {"--data"}); !why.isEmpty()) return usageError(io, why);
    QString problem;
    const auto s = sessionFor(args, &problem);
    if (!s) return usageError(io, problem);
    if (!s->load(args.value("--data"), io)) return kExitFailure;
    // The event file's name is derived from the loaded data set's folder, file name and kind,
    // which is why load() has to come first.
    const QString file = eventFileName(QDir(s->data.dataFolder).filePath(s->data.currentFileName),
                                       s->data.kind(), s->data.dataFolder);
    // Events stored, without the gap markers between read histories.
    const auto count = [&s] {
        const EventList& list = s->events.entries();
        return std::count_if(list.begin(), list.end(), [](const EventEntry& e) { return !e.isMarker(); });
    };
    // The stored events are loaded before the first count, so the difference after the transfer is
    // what this read added: 120 before and 135 after prints 135 events, 15 new.
    s->events.load(file);
    const auto before = count();
    if (!s->open(portOf(args), io)) return kExitFailure;
    const int code = s->run(Transfer::ReadEvents, io);
    if (code == kExitOk)
        io.out << file << ": " << count() << " events, " << count() - before << " new\n";
    return code;
}

// Defined above the registrars because objects in one source file are initialised in order of
// definition; moved below them, it would still be unconstructed when they build their usage texts.
const QString kServiceUsage =
    QStringLiteral(" [--service zp5|zp6 | --modem P --number N [--init S]] [--wait SECONDS] [--password HEX]");
const QString kModemHelp = QStringLiteral(
    "; --modem P in place of --port: the modem on P dials N (first default modem profile, --init its "
    "initialisation string 1, --wait default 120 s), the call ends and the port closes afterwards");

// Constructed at program start, each registrar hands over the command's name, usage, help text and
// handler. The usage text is written by hand, so a change to the options in the handler's
// parseArgs call has to be repeated here.
const CliRegistrar readReg(
    {QStringLiteral("read"), QStringLiteral("--port P -o FILE [--data-folder DIR] [--key KEY]") + kServiceUsage,
     QStringLiteral("read a panel into a data file: ZP10 over the cable, or ZP5/ZP6 over a local service "
                    "connection (--service: start the panel's service function within --wait, default 30 s)") +
         kModemHelp,
     &runRead});
const CliRegistrar writeReg(
    {QStringLiteral("write"),
     QStringLiteral("FILE --port P [--all] [--key KEY] [--snapshots N] [--dry-run [--json] [--show-passwords]]") +
         kServiceUsage,
     QStringLiteral("write a data file into a panel: ZP10 over the cable, or ZP5/ZP6 over a local service "
                    "connection (--service), there only the blocks that differ from the file's reference "
                    "copy unless --all (the same through --modem); what the panel held is kept first as a "
                    "snapshot beside the file (the newest N, default 10, 0: none); --dry-run reads the panel "
                    "and prints what the write would change, writing nothing") +
         kModemHelp,
     &runWrite});
const CliRegistrar rollbackReg(
    {QStringLiteral("rollback"),
     QStringLiteral("FILE --port P [--snapshot N] [--all] [--key KEY] [--snapshots N] | FILE --list") + kServiceUsage,
     QStringLiteral("write a snapshot of FILE's panel back (N: 1 the newest, --list shows them); the file then "
                    "holds it; a TLM-4 or WLK-100 data file or a radio controller's .VT2/.VT4 file goes back to its "
                    "device on --port") +
         kModemHelp,
     &runRollback});
const CliRegistrar eventsReg(
    {QStringLiteral("read-events"), QStringLiteral("--port P --data FILE [--key KEY]") + kServiceUsage,
     QStringLiteral("read a panel's events into the data file's event file: ZP10 over the cable, or ZP5/ZP6 "
                    "over a local service connection (--service)") +
         kModemHelp,
     &runReadEvents});

}  // namespace
}  // namespace varnika::cli

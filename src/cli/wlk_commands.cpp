// varnika-cli wlk read / wlk write: the WLK-100 wireless system controller on
// the RS-232 link, to and from a data file of kind 225.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <optional>

#include "cli/wire_trace_env.h"
#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "cli/cli_command.h"
#include "cli/data_file_cli.h"
#include "cli/write_preview_cli.h"
#include "devices/wlk100/wlk100_controller.h"
#include "devices/wlk100/wlk100_preview.h"
#include "devices/wlk100/wlk100_routes.h"
#include "link/async64.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "paneldata/data_file.h"
#include "paneldata/data_file_index.h"
#include "paneldata/new_from_template.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/record_keys.h"
#include "paneldata/snapshots.h"

namespace varnika::cli {
namespace {

// The one panel kind handled here; a data file that loads but holds another kind is refused with
// "not WLK-100 data".
constexpr int kWlkKind = 225;

// Holds everything one command needs for one connection. The order of the fields matters: the link
// is built from pointers to the port, logs and prompts above it, and the controller from the link
// and the data, so each must exist before what uses it; destruction runs the other way and drops
// the route registrations before the routes and the link.
struct WlkSession {
    explicit WlkSession(const QByteArray& k)
        : key(k),
          link(&port, &log, &pending, &prompts, &modemLog),
          controller(link, data, pending, prompts, &log) {
        fileCtx.keys = RecordKeys::load();
        fileCtx.prompts = &prompts;
        data.setProgramFolder(QCoreApplication::applicationDirPath());
        data.selectPanelKind(kWlkKind);
        // Asked through a lambda rather than passed as a number, so the link sees the kind the
        // data set has at that moment, even after a file has been loaded.
        link.setPanelKindSource([this] { return int(data.kind()); });
        frameReg = link.addRoute(frames);
        streamReg = link.addRoute(stream);
        controller.attach(frames, stream);
        WlkHooks hooks;
        // Captures this, as the other hooks do, so the session must not be copied or moved once
        // built. The index is made from data.dataFolder at the time of the call, which is why
        // callers set that folder before connecting.
        hooks.indexLines = [this] { return buildDataFileIndex(data.dataFolder, key, fileCtx); };
        // No one to ask: the matching files are reported, none is opened.
        hooks.chooseFile = [this](const FileIdentificationList& list) -> std::optional<int> {
            for (int i = 0; i < list.items().size(); ++i)
                matches.append(FileIdentificationList::fileNameOf(list.ChosenLine(i)));
            return std::nullopt;
        };
        // Refuses whatever file it is offered: the data set here changes only through the
        // commands' own code and the controller's transfers.
        hooks.openDataFile = [](const QString&) { return false; };
        controller.setHooks(hooks);
    }
    ~WlkSession() {
        // Must run in the destructor's body: the hooks use fileCtx and matches, which are declared
        // after the controller and so are destroyed before it. The port is closed only once the
        // controller has been told to stop.
        controller.setShown(false);
        port.close();
    }

    bool open(const QString& name, CliIo& io) {
        link.rs232.name = name;
        traceFromEnvironment(link);
        // On failure the controller is not shown, so no transfer begins and the caller can leave
        // at once.
        if (!link.OpenLink(link.rs232, false)) {
            io.err << "error: Port:" << name << " niedostępny lub już w użyciu!\n";
            return false;
        }
        // This is what sets the connection and its read going; connectAndRead() makes no separate
        // read call and just waits for the outcome.
        controller.setShown(true);
        return true;
    }

    // Waits for the end of a read or write (or the time-out: nullopt).
    std::optional<Outcome> waitForTransfer(int ms) {
        // Stays empty if the timer ends the loop first, which is how the caller tells a time-out
        // from an outcome.
        std::optional<Outcome> outcome;
        QEventLoop loop;
        // The connection exists only from here on, so a transferEnded emitted before the call is
        // missed: call this straight after starting a transfer, without running an event loop in
        // between.
        const auto c =
            QObject::connect(&controller, &Wlk100Controller::transferEnded, &loop, [&](Outcome o) {
                outcome = o;
                loop.quit();
            });
        // Bound to the loop object, so a timer still pending when the transfer ends early is
        // dropped with the loop. Running out of time does not stop the transfer itself; that is
        // left to the session's destructor.
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
        QObject::disconnect(c);
        return outcome;
    }

    // Prints the collected errors and clears them, so the report after a write does not repeat
    // those of the read before it. Carriage returns inside a message become blanks, which keeps
    // each error on one line.
    void report(CliIo& io) {
        for (const QString& e : prompts.errors)
            io.err << "error: " << QString(e).replace(QLatin1Char('\r'), QLatin1Char(' ')) << '\n';
        prompts.errors.clear();
        if (QString e = pending.takeError(); !e.isEmpty())
            io.err << "error: " << e.replace(QLatin1Char('\r'), QLatin1Char(' ')) << '\n';
    }

    QByteArray key;
    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    PanelDataSet data;
    SerialLink link;
    Wlk100Route frames;
    Wlk100SignalRoute stream;
    RouteRegistration frameReg;
    RouteRegistration streamReg;
    Wlk100Controller controller;
    DataFileContext fileCtx;
    QStringList matches;
};

// Returns -1 for text, fractions, zero and negative numbers, which callers turn into a usage
// error; "90" gives 90, "1.5" gives -1, and no option gives 60.
int waitSeconds(const ParsedArgs& args) {
    bool ok = false;
    const int s = args.value("--wait", QStringLiteral("60")).toInt(&ok);
    return ok && s > 0 ? s : -1;
}

// Connects and lets the connection's read run: true once it has completed.
bool connectAndRead(WlkSession& s, const QString& port, int seconds, CliIo& io) {
    if (!s.open(port, io)) return false;
    const std::optional<Outcome> outcome = s.waitForTransfer(seconds * 1000);
    s.report(io);
    if (!outcome) {
        // A time-out has two causes: with a connection up the read was too slow, without one the
        // controller was never reached.
        io.err << "error: " << (s.controller.connected() ? "the read did not end" : "Nie połączono")
               << " within " << seconds << " s\n";
        return false;
    }
    if (*outcome != Outcome::Done) {
        // File names gathered by the chooseFile hook during identification. They are listed so the
        // user can pass the right one with --data.
        for (const QString& m : s.matches) io.out << "controller file: " << m << '\n';
        if (*outcome == Outcome::NoReply) io.err << "error: the controller stopped answering\n";
        return false;
    }
    // Goes to the stream the caller passed: for a JSON dry run that is the error stream, so this
    // line does not spoil the document.
    io.out << "WLK-100 " << s.controller.version() << ", identifier "
           << s.controller.identifierRead() << '\n';
    return true;
}

int runRead(const ParsedArgs& args, CliIo& io) {
    // The counts include the subcommand word itself: one positional here is just "read", while a
    // write has two, "write" and the file.
    if (const QString why = argsProblem(args, 1, 1, {"--port", "-o"}); !why.isEmpty())
        return usageError(io, why);
    const int seconds = waitSeconds(args);
    if (seconds < 0) return usageError(io, QStringLiteral("--wait takes seconds"));
    WlkSession s(recordKeyOption(args));
    const QString out = args.value("-o");
    // --data wins over --identifier: when both are given the identifier is not looked at.
    if (args.has("--data")) {
        QString error;
        // A file can load properly and still be of another kind; then error is empty and the text
        // below names the reason instead.
        if (!loadDataFile(s.data, args.value("--data"), s.key, s.fileCtx, false, &error) ||
            s.data.kind() != kWlkKind) {
            io.err << "error: " << args.value("--data") << ": "
                   << (error.isEmpty() ? QStringLiteral("not WLK-100 data") : error) << '\n';
            return kExitFailure;
        }
    } else if (args.has("--identifier")) {
        const QString id = args.value("--identifier").toUpper();
        // fromHex skips characters that are not hexadecimal, so the byte count alone is not
        // enough: "0123 4567 89AB CDEF" decodes to 8 bytes but has 19 characters and is refused.
        if (QByteArray::fromHex(id.toLatin1()).size() != 8 || id.size() != 16)
            return usageError(io, QStringLiteral("--identifier takes 16 hexadecimal digits"));
        s.controller.memory().setIdentifier(id);
    }
    // Set before connecting, because the identification builds its file index from this folder. By
    // default it is the folder of the output file.
    s.data.dataFolder = args.value("--data-folder", QFileInfo(out).absolutePath());
    if (!connectAndRead(s, args.value("--port"), seconds, io)) return kExitFailure;
    s.data.currentFileName.clear();
    // Reached only after a completed read, so a failed or timed-out one leaves an existing output
    // file as it was.
    if (!writeDataFile(out, s.data.assembleRecord(), s.key, s.fileCtx)) {
        io.err << "error: " << out << ": cannot be written\n";
        return kExitFailure;
    }
    io.out << "kind 225 written to " << out << '\n';
    return kExitOk;
}

// Writes the image and names of `file` into the controller on --port: it is
// read first (its identifier must be the file's) and what it holds becomes the
// reference, so only the differences go; what it held is kept as a snapshot
// of `path` (--snapshots N) unless --dry-run, which prints the changes.
// `saveBack`: `path` then holds what the controller acknowledged.
int writeToController(const QString& path, const PanelDataSet& file, const ParsedArgs& args, CliIo& io,
                      bool saveBack) {
    // The numeric options are checked before the session is built, so a typing error never touches
    // the port.
    const int seconds = waitSeconds(args);
    if (seconds < 0) return usageError(io, QStringLiteral("--wait takes seconds"));
    const int keep = snapshotCountOf(args);
    if (keep < 0) return usageError(io, QStringLiteral("--snapshots takes a count"));
    WlkSession s(recordKeyOption(args));
    // Put in before connecting so that the controller is identified against this file; the read
    // then replaces what it covers, and the image is set again below.
    s.data.image = file.image;
    s.data.dataFolder = QFileInfo(path).absolutePath();
    CliIo status = statusStreams(args.has("--dry-run") && args.has("--json"), io);
    if (!connectAndRead(s, args.value("--port"), seconds, status)) return kExitFailure;
    s.data.dataRecord = file.dataRecord;  // notes and the rest of the file's record
    wlk::Memory m(s.data);
    const auto namesRef = m.namesReference();
    // A deep copy of the names just read, taken before the assignments below change the data set;
    // it is put back through the same span once they are done.
    const QByteArray deviceNames(reinterpret_cast<const char*>(namesRef.data()),
                                 wlk::kNameAreaSize);
    const auto deviceRef = s.data.reference;
    // From here to the last copy the two sides are set up for comparison: image and names come
    // from the file, both references from the controller. Leaving a reference out would make the
    // write compare against the wrong contents.
    s.data.image = file.image;
    std::copy_n(file.extension.begin(), wlk::kNameAreaSize, s.data.extension.begin());
    s.data.reference = deviceRef;
    std::copy(deviceNames.begin(), deviceNames.end(), namesRef.begin());
    // Leaves before the snapshot and the write, and returns success even when there are changes to
    // print.
    if (args.has("--dry-run")) {
        printDryRun(wlk::previewWrite(s.data, args.has("--show-passwords")), args.has("--json"), io);
        return kExitOk;
    }
    // The snapshot comes before the write, and failing to save it stops the command, so the
    // controller is not changed without the copy that was asked for.
    if (keep > 0) {
        const QString snap = saveSnapshot(path, wlk::contentsRecord(s.data), s.key, s.fileCtx, keep);
        if (snap.isEmpty()) {
            io.err << "error: " << snapshotFolder(path) << ": the snapshot cannot be written\n";
            return kExitFailure;
        }
        io.out << "snapshot: " << snap << '\n';
    }
    // Queues the reply to the question whether to write everything; without --all it is No.
    s.prompts.answers = {args.has("--all") ? Answer::Yes : Answer::No};
    if (!s.controller.write()) {
        s.report(io);
        // write() returns false both when it is declined and when it cannot start. A recorded
        // question is taken as the sign of the first, which is a normal end with exit code 0.
        if (!s.prompts.questions.isEmpty()) {
            io.out << "Nie zmieniono danych.\nnothing written; --all writes every record\n";
            return kExitOk;
        }
        return kExitFailure;
    }
    // write() only starts the transfer; the result arrives later through the signal.
    const std::optional<Outcome> outcome = s.waitForTransfer(seconds * 1000);
    s.report(io);
    // An empty optional also differs from Done, so a time-out ends here too.
    if (outcome != Outcome::Done) {
        io.err << "error: the write did not complete\n";
        return kExitFailure;
    }
    io.out << "written to the controller\n";
    // Asked for by a rollback only. The file is rewritten after the controller has confirmed, so a
    // failed write leaves it unchanged.
    if (saveBack) {
        s.data.currentFileName.clear();
        if (!writeDataFile(path, s.data.assembleRecord(), s.key, s.fileCtx)) {
            io.err << "error: " << path << ": cannot be written\n";
            return kExitFailure;
        }
    }
    return kExitOk;
}

// Loads with a context of its own, because it runs before any session exists: a bad file is
// reported without opening the port.
bool loadWlkFile(PanelDataSet& file, const QString& path, const QByteArray& key, CliIo& io) {
    DataFileContext ctx;
    ctx.keys = RecordKeys::load();
    ScriptedPrompts prompts;
    ctx.prompts = &prompts;
    QString error;
    if (!loadDataFile(file, path, key, ctx, false, &error) || file.kind() != kWlkKind) {
        io.err << "error: " << path << ": "
               << (error.isEmpty() ? QStringLiteral("not WLK-100 data") : error) << '\n';
        return false;
    }
    return true;
}

int runWrite(const ParsedArgs& args, CliIo& io) {
    if (const QString why = argsProblem(args, 2, 2, {"--port"}); !why.isEmpty())
        return usageError(io, why);
    // Checked early to fail before the file is loaded; writeToController() checks again because a
    // rollback reaches it without passing here.
    if (snapshotCountOf(args) < 0) return usageError(io, QStringLiteral("--snapshots takes a count"));
    const QString path = args.positional.at(1);
    PanelDataSet file;
    if (!loadWlkFile(file, path, recordKeyOption(args), io)) return kExitFailure;
    return writeToController(path, file, args, io, false);
}

int runWlk(const QStringList& raw, CliIo& io) {
    const ParsedArgs args = parseArgs(
        raw, {"--port", "-o", "--identifier", "--data", "--data-folder", "--key", "--wait", "--snapshots"},
        {"--all", "--dry-run", "--json", "--show-passwords"});
    // A first, loose count that guarantees positional.first() exists; each subcommand then applies
    // its exact count.
    if (const QString why = argsProblem(args, 1, 2); !why.isEmpty()) return usageError(io, why);
    const QString sub = args.positional.first();
    if (sub == QLatin1String("read")) return runRead(args, io);
    if (sub == QLatin1String("write")) return runWrite(args, io);
    return usageError(io, QStringLiteral("read or write?"));
}

// Constructed during static initialisation, which is how the command becomes known without a call
// from elsewhere in this code.
const CliRegistrar registrar(
    {QStringLiteral("wlk"),
     QStringLiteral(
         "read --port P -o FILE [--identifier HEX | --data FILE] [--data-folder D] [--wait S] | "
         "write --port P FILE [--all] [--wait S] [--snapshots N] [--dry-run [--json] [--show-passwords]]"),
     QStringLiteral(
         "WLK-100 controller: read all records into a data file, or write a data file's changes; what the "
         "controller held is kept first as a snapshot beside the file (the newest N, default 10, 0: none); "
         "--dry-run reads the controller and prints what the write would change, writing nothing"),
     &runWlk});

}  // namespace

// Takes the contents from the snapshot and leaves the rest of the record, such as notes, as the
// file has it. The state before the rollback is itself saved as a snapshot unless --snapshots 0 or
// --dry-run is given.
int rollbackWlk(const QString& path, const QString& snapshot, const ParsedArgs& args, CliIo& io) {
    if (!args.has("--port")) return usageError(io, QStringLiteral("--port is required"));
    PanelDataSet file;
    if (!loadWlkFile(file, path, recordKeyOption(args), io)) return kExitFailure;
    QByteArray record;
    // The order matters: the contents are taken over only from a record that could be read.
    if (!readDataFile(snapshot, record, recordKeyOption(args), {}, false) || !wlk::takeContents(file, record)) {
        io.err << "error: " << snapshot << ": not a snapshot of this controller\n";
        return kExitFailure;
    }
    io.out << "rollback to " << snapshot << '\n';
    return writeToController(path, file, args, io, true);
}

}  // namespace varnika::cli

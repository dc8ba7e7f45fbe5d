// varnika-cli tlm4 read|write: backup and restore of a TLM-4 module (or LT-1 /
// LT-2) on the RS-232 link, to and from a TLM-4 data file.

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <optional>

#include "cli/wire_trace_env.h"
#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "cli/cli_command.h"
#include "cli/data_file_cli.h"
#include "cli/write_preview_cli.h"
#include "devices/tlm4/tlm4_file.h"
#include "devices/tlm4/tlm4_module.h"
#include "devices/tlm4/tlm4_preview.h"
#include "devices/tlm4/tlm4_route.h"
#include "devices/tlm4/tlm4_version.h"
#include "link/async64.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "paneldata/data_file.h"
#include "paneldata/data_record.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/snapshots.h"

namespace varnika::cli {
namespace {

// Backs up a module's memory to a data file and writes a data file back to the module. Both
// directions start with connectAndRead, which logs in and reads the memory, so a write can compare
// the file with what the module holds. writeToModule serves runWrite and rollbackTlm4: it checks
// the version, then either prints a preview or keeps a snapshot and sends the differing blocks.
// The session's moduleImage is what should be in the module and moduleReference is what is known
// to be there. The login password is taken from moduleImage, so that must be set before
// connecting.
constexpr int kBlockTicks = 10;  // unanswered ticks before a block read or write gives up

// Members are built in the order declared, so link and route exist before they are registered and
// before the module uses them. The destructor closes the module first and the port after it, which
// lets the commands return early at any point without closing anything themselves.
struct Tlm4Session {
    Tlm4Session()
        : link(&port, &log, &pending, &prompts, &modemLog),
          registration(link.addRoute(route)),
          module(link, route, data, pending, &log) {
        link.setPanelKind(244);
        module.transfer().setTickLimit(kBlockTicks);
    }
    ~Tlm4Session() {
        module.close();
        port.close();
    }

    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    PanelDataSet data;
    SerialLink link;
    Tlm4Route route;
    RouteRegistration registration;
    Tlm4Module module;
};

// Opens the port and waits until the module is connected and its memory read
// (the read that follows every login); nullopt: that outcome, or NoReply when
// no module answered within `waitMs`.
Outcome connectAndRead(Tlm4Session& s, const QString& portName, int waitMs, CliIo& io) {
    s.link.rs232.name = portName;
    traceFromEnvironment(s.link);
    if (!s.link.OpenLink(s.link.rs232, false)) {
        io.err << "error: Port:" << portName << " niedostępny lub już w użyciu!\n";
        return Outcome::Refused;
    }
    QEventLoop loop;
    std::optional<Outcome> outcome;
    // The loop is the receiver, so this connection ends when the function returns and its
    // references to local variables are not used later. writeToModule makes its own connection for
    // the write.
    QObject::connect(&s.module, &Tlm4Module::transferEnded, &loop, [&](Outcome o) {
        outcome = o;
        loop.quit();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        if (!s.module.transferRunning()) loop.quit();  // a read under way has its own limit
    });
    // Opened after the handler is connected, so that an end reported at once is not missed.
    s.module.open();
    deadline.start(waitMs);
    if (!outcome) loop.exec();
    // No transfer ended before the deadline. The causes are tried from the most specific to the
    // least: a version was received but is not supported, logins were refused, or nothing answered
    // at all.
    if (!outcome) {
        const QByteArray v = s.module.moduleVersion();
        if (!v.isEmpty() && !tlm4::isSupported(v))
            io.err << "error: module version " << v << ": program nie obsługuje tej wersji.\n";
        else if (s.module.refusedLogins() > 0)
            io.err << "error: module refuses the log in (sprawdzam hasło komunikacji...)\n";
        else
            io.err << "error: no module answers on " << portName << '\n';
        return Outcome::NoReply;
    }
    if (*outcome != Outcome::Done) io.err << "error: the module stopped answering during the read\n";
    return *outcome;
}

// Prints the usage error itself, so callers just return kExitUsage when `ok` is false; the
// returned number counts only when `ok` is true. "20" gives 20000 ms, and "0", "601" and "abc" are
// refused.
int waitOption(const ParsedArgs& args, CliIo& io, bool& ok) {
    const int seconds = args.value("--wait", QStringLiteral("20")).toInt(&ok);
    ok = ok && seconds > 0 && seconds <= 600;
    if (!ok) usageError(io, QStringLiteral("--wait takes 1..600 seconds"));
    return seconds * 1000;
}

int runRead(const QStringList& raw, CliIo& io) {
    const ParsedArgs args = parseArgs(raw, {"--port", "-o", "--key", "--password", "--wait"}, {});
    if (const QString why = argsProblem(args, 0, 0, {"--port", "-o"}); !why.isEmpty()) return usageError(io, why);
    bool ok = false;
    const int waitMs = waitOption(args, io, ok);
    if (!ok) return kExitUsage;
    Tlm4Session s;
    // The login password of a TLM-4 lives in the image: --password puts it there.
    if (args.has("--password")) {
        // The text is cut to six bytes before it is copied into the image, so "12345678" goes in
        // as "123456".
        const QByteArray pw = args.value("--password").toLatin1().left(6);
        std::copy(pw.begin(), pw.end(), s.data.moduleImage.begin() + s.module.layout().offset(tlm4::Field::LoginPassword));
    }
    s.data.moduleReference = s.data.moduleImage;  // nothing unwritten: the login reads
    if (connectAndRead(s, args.value("--port"), waitMs, io) != Outcome::Done) return kExitFailure;
    // Starts from an empty record because a backup has no earlier file to build on; the write
    // command starts from the file's own record instead.
    QByteArray record = record::emptyRecord();
    tlm4::storeInRecord(record, s.data,
                        {s.module.dataVersion(), s.module.engine(), s.module.monitoringShown()});
    DataFileContext ctx;
    if (!writeDataFile(args.value("-o"), record, recordKeyOption(args), ctx)) {
        io.err << "error: " << args.value("-o") << ": cannot write\n";
        return kExitFailure;
    }
    // lastBlock counts from 0, so a last block of 63 means 64 blocks.
    io.out << "module " << s.module.moduleVersion() << ": " << (s.module.lastBlock() + 1) << " blocks read into "
           << args.value("-o") << '\n';
    return kExitOk;
}

// Writes the Module image of `image` (a TLM-4 record) into the module on
// --port: the module is read first (its memory becomes the Reference copy,
// only the blocks that differ go), what it held is kept as a snapshot of
// `path` (--snapshots N) unless --dry-run, which prints the changes instead.
// `saveBack`: `path` then holds what the module acknowledged.
int writeToModule(const QString& path, const QByteArray& fileRecord, const QByteArray& image, const ParsedArgs& args,
                  CliIo& io, bool saveBack) {
    bool ok = false;
    const int waitMs = waitOption(args, io, ok);
    if (!ok) return kExitUsage;
    const int keep = snapshotCountOf(args);
    if (keep < 0) return usageError(io, QStringLiteral("--snapshots takes a count"));
    // The file's data is loaded into a data set of its own, because the read after login replaces
    // the session's image. It is needed twice: for the login and again for the write.
    PanelDataSet fromFile;
    const auto values = tlm4::loadFromRecord(image, fromFile);
    if (!values) {
        io.err << "error: " << path << " holds no TLM-4 data\n";
        return kExitFailure;
    }
    Tlm4Session s;
    s.data.moduleImage = fromFile.moduleImage;  // its login password logs in
    s.data.moduleReference = s.data.moduleImage;
    CliIo status = statusStreams(args.has("--dry-run") && args.has("--json"), io);
    if (connectAndRead(s, args.value("--port"), waitMs, status) != Outcome::Done) return kExitFailure;
    // Data of another version would land at the wrong offsets: refused.
    if (s.module.moduleVersion() != values->dataVersion) {
        io.err << "error: the file holds data of version " << values->dataVersion << ", the module is "
               << s.module.moduleVersion() << "; nothing written\n";
        return kExitFailure;
    }
    // Puts the file's image back after the read. The blocks in which it now differs from the
    // reference are the ones to be written.
    s.data.moduleImage = fromFile.moduleImage;  // the Reference copy stays the module's memory
    // Describes the module's current contents, for the preview and the snapshot. Taken from the
    // module and not from the file, since the snapshot must record what was really there.
    const tlm4::FileData held{s.module.dataVersion(), s.module.engine(), s.module.monitoringShown()};
    if (args.has("--dry-run")) {
        printDryRun(tlm4::previewWrite(s.data.moduleReference, s.data.moduleImage,
                                       {held.dataVersion, held.engine, args.has("--show-passwords")}),
                    args.has("--json"), io);
        return kExitOk;
    }
    const QByteArray key = recordKeyOption(args);
    DataFileContext ctx;
    if (keep > 0) {
        // The file's record serves as the base and the module's contents are put into it. This
        // must come before startWrite; an empty path means the save failed, and the command then
        // stops with the module untouched.
        const QString snap = saveSnapshot(path, tlm4::contentsRecord(fileRecord, s.data, held), key, ctx, keep);
        if (snap.isEmpty()) {
            io.err << "error: " << snapshotFolder(path) << ": the snapshot cannot be written\n";
            return kExitFailure;
        }
        io.out << "snapshot: " << snap << '\n';
    }
    QEventLoop loop;
    std::optional<Outcome> outcome;
    QObject::connect(&s.module, &Tlm4Module::transferEnded, &loop, [&](Outcome o) {
        outcome = o;
        loop.quit();
    });
    if (!s.module.startWrite()) {
        io.err << "error: the write could not start\n";
        return kExitFailure;
    }
    // The wait is skipped if the write has already ended, since a quit() sent before exec() would
    // be lost.
    if (!outcome) loop.exec();
    // Returning here leaves the file at `path` as it was, so it never claims contents from a write
    // that did not complete.
    if (outcome != Outcome::Done) {
        io.err << "error: the module stopped answering during the write\n";
        return kExitFailure;
    }
    io.out << "module " << s.module.moduleVersion() << ": " << s.module.transfer().blocksWritten()
           << " changed blocks written\n";
    if (saveBack) {
        QByteArray record = fileRecord;
        // Built on a copy of the file's record and stored with the monitoring value of the image
        // that was written, while version and engine are the module's.
        tlm4::storeInRecord(record, s.data, {held.dataVersion, held.engine, values->monitoring});
        if (!writeDataFile(path, record, key, ctx)) {
            io.err << "error: " << path << ": cannot be written\n";
            return kExitFailure;
        }
    }
    return kExitOk;
}

int runWrite(const QStringList& raw, CliIo& io) {
    const ParsedArgs args =
        parseArgs(raw, {"--port", "--key", "--wait", "--snapshots"}, {"--dry-run", "--json", "--show-passwords"});
    if (const QString why = argsProblem(args, 1, 1, {"--port"}); !why.isEmpty()) return usageError(io, why);
    // Checked before the file is opened, so a wrong option is reported first.
    if (snapshotCountOf(args) < 0) return usageError(io, QStringLiteral("--snapshots takes a count"));
    const auto file = openDataFile(args.positional.first(), args, io);
    if (!file) return kExitFailure;
    return writeToModule(args.positional.first(), file->record, file->record, args, io, false);
}

}  // namespace

int rollbackTlm4(const QString& path, const QString& snapshot, const ParsedArgs& args, CliIo& io) {
    if (!args.has("--port")) return usageError(io, QStringLiteral("--port is required"));
    // The current file is needed although its image is not written: its record is the base for
    // both the new snapshot and the file saved after the rollback.
    const auto file = openDataFile(path, args, io);
    if (!file) return kExitFailure;
    QByteArray record;
    PanelDataSet check;
    // The snapshot must open with the key and also hold TLM-4 data. `check` exists just for this
    // test; writeToModule loads the record again for its own use.
    if (!readDataFile(snapshot, record, recordKeyOption(args), {}, false) || !tlm4::loadFromRecord(record, check)) {
        io.err << "error: " << snapshot << ": not a snapshot of this module\n";
        return kExitFailure;
    }
    io.out << "rollback to " << snapshot << '\n';
    return writeToModule(path, file->record, record, args, io, true);
}

namespace {

int runTlm4(const QStringList& raw, CliIo& io) {
    // The subcommand word is removed before parsing, so the positional counts in runRead and
    // runWrite cover file names alone.
    if (!raw.isEmpty() && raw.first() == QLatin1String("read")) return runRead(raw.mid(1), io);
    if (!raw.isEmpty() && raw.first() == QLatin1String("write")) return runWrite(raw.mid(1), io);
    // Reached when the first argument is neither "read" nor "write". Parsing here serves to name a
    // bad option or surplus argument first; every path from this point ends in a usage error.
    const ParsedArgs args = parseArgs(raw, {"--port", "-o", "--key", "--password", "--wait"}, {});
    if (const QString why = argsProblem(args, 0, 2); !why.isEmpty()) return usageError(io, why);
    return usageError(io, QStringLiteral("read or write?"));
}

const CliRegistrar registrar({QStringLiteral("tlm4"),
                              QStringLiteral("read --port P -o FILE [--password TEXT] [--wait S] [--key K] | "
                                             "write --port P FILE [--wait S] [--key K] [--snapshots N] "
                                             "[--dry-run [--json] [--show-passwords]]"),
                              QStringLiteral("read a TLM-4 module into a data file, or write a data file's changed "
                                             "blocks to the module; what the module held is kept first as a snapshot "
                                             "beside the file (the newest N, default 10, 0: none); --dry-run reads the "
                                             "module and prints what the write would change, writing nothing"),
                              &runTlm4});

}  // namespace
}  // namespace varnika::cli

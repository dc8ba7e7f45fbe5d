// varnika-cli read / write / read-events: ZP10 transfers over the direct cable.

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "cli/data_file_cli.h"
#include "cli/zp10_cable_session.h"
#include "events/event_file.h"
#include "paneldata/new_from_template.h"
#include "paneldata/panel_catalogue.h"

namespace varnika::cli {
namespace {

// The file is written only after the exchange ends with Done, so a failed read leaves an existing
// output file as it was.
int runRead(const QStringList& raw, CliIo& io) {
    const ParsedArgs args = parseArgs(raw, {"--port", "-o", "--key", "--data-folder"}, {});
    if (const QString why = argsProblem(args, 0, 0, {"--port", "-o"}); !why.isEmpty()) return usageError(io, why);
    Zp10CableSession s(recordKeyOption(args));
    const QString out = args.value("-o");
    // Without --data-folder, the folder of the output file is searched: -o panels/a.dat looks for
    // matching files in the absolute path of panels.
    s.data.dataFolder = args.value("--data-folder", QFileInfo(out).absolutePath());
    if (!s.open(args.value("--port"), io)) return kExitFailure;
    const int code = s.run([](CableExchange& c) { return c.read(); }, io);
    if (code != kExitOk) return code;
    // The chooseFile hook gathered these names during run(). They are only listed; the data goes
    // to the -o path whether or not one matched.
    for (const QString& m : s.matches) io.out << "panel file: " << m << '\n';
    if (s.matches.isEmpty()) io.out << "panel file: none in " << s.data.dataFolder << '\n';
    if (s.request.pending) io.out << "warning: factory or duplicate communication passwords\n";
    if (!writeDataFile(out, s.data.assembleRecord(), s.key, s.fileCtx)) {
        io.err << "error: " << out << ": cannot be written\n";
        return kExitFailure;
    }
    io.out << "kind " << s.data.kind() << " written to " << out << '\n';
    return kExitOk;
}

// Shared by the commands that start from existing data. For a path that is not a regular file the
// || skips loadDataFile, so error stays empty and the general text is printed instead.
bool loadFile(Zp10CableSession& s, const QString& path, CliIo& io) {
    QString error;
    if (!QFileInfo(path).isFile() || !loadDataFile(s.data, path, s.key, s.fileCtx, false, &error)) {
        io.err << "error: " << path << ": "
               << (error.isEmpty() ? QStringLiteral("cannot be opened") : error) << '\n';
        return false;
    }
    if (!isZp10(s.data.kind())) {
        io.err << "error: " << path << ": not ZP10 data\n";
        return false;
    }
    // From here on the index and the event file name refer to the folder the file lies in.
    s.data.dataFolder = QFileInfo(path).absolutePath();
    return true;
}

// The file is loaded and compared before the port is opened, so an unreadable or unchanged file
// ends the command without using the cable.
int runWrite(const QStringList& raw, CliIo& io) {
    const ParsedArgs args = parseArgs(raw, {"--port", "--key"}, {"--all"});
    if (const QString why = argsProblem(args, 1, 1, {"--port"}); !why.isEmpty()) return usageError(io, why);
    Zp10CableSession s(recordKeyOption(args));
    const QString path = args.positional.first();
    if (!loadFile(s, path, io)) return kExitFailure;
    // Equal image and reference leave no difference to send. With --all the comparison is skipped
    // and the exchange starts anyway.
    if (!args.has("--all") && s.data.image == s.data.reference) {
        io.out << "Dane w komputerze i w centrali są identyczne.\n"
               << "nothing written; --all writes every block\n";
        return kExitOk;
    }
    if (!s.open(args.value("--port"), io)) return kExitFailure;
    // The code is held until the file is saved. A write that broke off halfway may already have
    // acknowledged blocks to record, so an early return here, as in runRead, would lose them. A
    // failed save gives kExitFailure even after a Done exchange.
    const int code = s.run([](CableExchange& c) { return c.write(); }, io);
    // The reference copy now holds what the panel acknowledged.
    if (!writeDataFile(path, s.data.assembleRecord(), s.key, s.fileCtx)) {
        io.err << "error: " << path << ": cannot be written\n";
        return kExitFailure;
    }
    return code;
}

int runReadEvents(const QStringList& raw, CliIo& io) {
    const ParsedArgs args = parseArgs(raw, {"--port", "--data", "--key"}, {});
    if (const QString why = argsProblem(args, 0, 0, {"--port", "--data"}); !why.isEmpty()) return usageError(io, why);
    Zp10CableSession s(recordKeyOption(args));
    if (!loadFile(s, args.value("--data"), io)) return kExitFailure;
    // loadFile has to come first: the name depends on the folder it sets and on the kind of the
    // loaded data.
    const QString file = eventFileName(QDir(s.data.dataFolder).filePath(s.data.currentFileName),
                                       s.data.kind(), s.data.dataFolder);
    // Events stored, without the gap markers between read histories.
    const auto count = [&s] {
        const EventList& list = s.events.entries();
        return std::count_if(list.begin(), list.end(), [](const EventEntry& e) { return !e.isMarker(); });
    };
    s.events.load(file);
    // Taken after the load and before the exchange, so the difference is what this run added: 120
    // before and 135 after prints "135 events, 15 new".
    const auto before = count();
    if (!s.open(args.value("--port"), io)) return kExitFailure;
    const int code = s.run([](CableExchange& c) { return c.readEvents(); }, io);
    if (code == kExitOk)
        io.out << file << ": " << count() << " events, " << count() - before << " new\n";
    return code;
}

// The usage text is not derived from the handler, so an option added to the parseArgs list in
// runRead has to be added here as well.
const CliRegistrar readReg({QStringLiteral("read"),
                            QStringLiteral("--port P -o FILE [--data-folder DIR] [--key KEY]"),
                            QStringLiteral("read a ZP10 panel over the cable into a data file"),
                            &runRead});
const CliRegistrar writeReg({QStringLiteral("write"),
                             QStringLiteral("FILE --port P [--all] [--key KEY]"),
                             QStringLiteral("write a data file into a ZP10 panel over the cable"),
                             &runWrite});
const CliRegistrar eventsReg(
    {QStringLiteral("read-events"), QStringLiteral("--port P --data FILE [--key KEY]"),
     QStringLiteral("read a ZP10 panel's events into the data file's event file"), &runReadEvents});

}  // namespace
}  // namespace varnika::cli

// varnika-cli read / write / read-events: ZP10 transfers over the direct cable.

#include <QDir>
#include <QFileInfo>

#include "cli/data_file_cli.h"
#include "cli/zp10_cable_session.h"
#include "events/event_file.h"
#include "paneldata/new_from_template.h"
#include "paneldata/panel_catalogue.h"

namespace varnika::cli {
namespace {

bool badArgs(const ParsedArgs& args, int positional, const QStringList& required, const char* usage,
             CliIo& io) {
    bool bad = !args.error.isEmpty() || args.positional.size() != positional;
    for (const QString& r : required) bad = bad || args.value(r).isEmpty();
    if (!bad) return false;
    io.err << "usage: varnika-cli " << usage << '\n';
    if (!args.error.isEmpty()) io.err << "error: " << args.error << '\n';
    return true;
}

int runRead(const QStringList& raw, CliIo& io) {
    const ParsedArgs args = parseArgs(raw, {"--port", "-o", "--key", "--data-folder"}, {});
    if (badArgs(args, 0, {"--port", "-o"}, "read --port P -o FILE [--data-folder DIR] [--key KEY]",
                io))
        return kExitUsage;
    Zp10CableSession s(recordKeyOption(args));
    const QString out = args.value("-o");
    s.data.dataFolder = args.value("--data-folder", QFileInfo(out).absolutePath());
    if (!s.open(args.value("--port"), io)) return kExitFailure;
    s.reader->startRead();
    const int code = s.wait(io);
    if (code != kExitOk) return code;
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
    s.data.dataFolder = QFileInfo(path).absolutePath();
    return true;
}

int runWrite(const QStringList& raw, CliIo& io) {
    const ParsedArgs args = parseArgs(raw, {"--port", "--key"}, {"--all"});
    if (badArgs(args, 1, {"--port"}, "write FILE --port P [--all] [--key KEY]", io))
        return kExitUsage;
    Zp10CableSession s(recordKeyOption(args));
    const QString path = args.positional.first();
    if (!loadFile(s, path, io)) return kExitFailure;
    if (!args.has("--all") && s.data.image == s.data.reference) {
        io.out << "Dane w komputerze i w centrali są identyczne.\n";
        return kExitOk;
    }
    if (!s.open(args.value("--port"), io)) return kExitFailure;
    s.writer->start();
    const int code = s.wait(io);
    // The reference copy now holds what the panel acknowledged.
    if (!writeDataFile(path, s.data.assembleRecord(), s.key, s.fileCtx)) {
        io.err << "error: " << path << ": cannot be written\n";
        return kExitFailure;
    }
    return code;
}

int runReadEvents(const QStringList& raw, CliIo& io) {
    const ParsedArgs args = parseArgs(raw, {"--port", "--data", "--key"}, {});
    if (badArgs(args, 0, {"--port", "--data"}, "read-events --port P --data FILE [--key KEY]", io))
        return kExitUsage;
    Zp10CableSession s(recordKeyOption(args));
    if (!loadFile(s, args.value("--data"), io)) return kExitFailure;
    const QString file = eventFileName(QDir(s.data.dataFolder).filePath(s.data.currentFileName),
                                       s.data.kind(), s.data.dataFolder);
    s.events.load(file);
    const std::size_t before = s.events.entries().size();
    if (!s.open(args.value("--port"), io)) return kExitFailure;
    s.reader->startEvents();
    const int code = s.wait(io);
    if (code == kExitOk)
        io.out << file << ": " << s.events.entries().size() << " events, "
               << qint64(s.events.entries().size()) - qint64(before) << " new\n";
    return code;
}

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

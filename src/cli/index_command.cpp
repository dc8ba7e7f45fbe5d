// varnika-cli index [FOLDER]: the Data file index of a folder.

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include "cli/data_file_cli.h"
#include "paneldata/data_file_index.h"
#include "paneldata/record_keys.h"

namespace varnika::cli {
namespace {

int runIndex(const QStringList& rawArgs, CliIo& io) {
    const ParsedArgs args = parseArgs(rawArgs, {"--key"}, {"--json"});
    if (const QString why = argsProblem(args, 0, 1); !why.isEmpty()) return usageError(io, why);
    // QList::value gives an empty string when no folder was named, where an index operator would
    // be out of range.
    QString folder = args.positional.value(0);
    // The default QSettings finds its store through the organization and application names that
    // main sets before it runs a command.
    if (folder.isEmpty()) folder = QSettings().value(QStringLiteral("DataPath")).toString();
    if (folder.isEmpty()) folder = QDir::currentPath();
    // Tests the folder wherever it came from, so a stored DataPath that no longer exists is
    // reported here too.
    if (!QFileInfo(folder).isDir()) {
        io.err << "error: " << folder << ": no such folder\n";
        return kExitFailure;
    }
    DataFileContext ctx;
    ctx.keys = RecordKeys::load();
    const QStringList lines = buildDataFileIndex(folder, recordKeyOption(args), ctx);
    if (args.has("--json")) {
        QJsonArray a;
        for (const QString& l : lines) {
            // An index line has fixed columns: 2 characters of kind, two keys of 16 each, and the
            // file name from 2 + 16 + 16 = 34 on. These positions must follow the lines that
            // buildDataFileIndex makes.
            QJsonObject o;
            o["kind"] = l.left(2);
            o["firstKey"] = l.mid(2, 16);
            o["secondKey"] = l.mid(18, 16);
            o["file"] = l.mid(34);
            a.append(o);
        }
        io.out << QJsonDocument(a).toJson(QJsonDocument::Indented);
    } else {
        for (const QString& l : lines) io.out << l << '\n';
    }
    return kExitOk;
}

const CliRegistrar registrar({QStringLiteral("index"), QStringLiteral("[FOLDER] [--key KEY] [--json]"),
                              QStringLiteral("the data file index lines of a folder"), &runIndex});

}  // namespace
}  // namespace varnika::cli

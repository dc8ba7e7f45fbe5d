// varnika-cli diff A B: what writing B into a panel holding A changes.

#include <QCoreApplication>
#include <QJsonDocument>

#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "cli/data_file_cli.h"
#include "cli/write_preview_cli.h"
#include "editors/write_preview.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/snapshots.h"

namespace varnika::cli {

// Works out what would change in a panel holding data file A if B were written to it. runDiff
// opens both files, checks that they are of one known kind, fills a PanelDataSet from B and passes
// the differences to printChanges. An empty list gives kExitOk and a non-empty one kExitFailure,
// so for diff the failure code means "there are changes". The dry runs of the write commands reuse
// the same printing, and they share the --snapshots rule kept here.
int printChanges(const std::vector<preview::Change>& changes, bool json, CliIo& io) {
    if (json) {
        io.out << QJsonDocument(preview::toJson(changes)).toJson(QJsonDocument::Indented);
    } else if (changes.empty()) {
        io.out << "no changes\n";
    } else {
        for (const QString& line : preview::lines(changes)) io.out << line << '\n';
    }
    io.out.flush();
    return changes.empty() ? kExitOk : kExitFailure;
}

// Drops the result of printChanges: in a dry run a difference is an answer, not a failure, so the
// callers return kExitOk themselves. The closing line is left out with json, where text after the
// document would break parsing.
void printDryRun(const std::vector<preview::Change>& changes, bool json, CliIo& io) {
    printChanges(changes, json, io);
    if (!json) io.out << "dry run: nothing written\n";
}

// Callers must refuse a negative result: "0" gives 0 (no snapshots), while "-3" and "abc" both
// give -1.
int snapshotCountOf(const ParsedArgs& args) {
    if (!args.has("--snapshots")) return kDefaultSnapshotCount;
    bool ok = false;
    const int n = args.value("--snapshots").toInt(&ok);
    return ok && n >= 0 ? n : -1;
}

namespace {

// Errors return kExitUsage here, since kExitFailure would read as "changes found".
int runDiff(const QStringList& rawArgs, CliIo& io) {
    const ParsedArgs args =
        parseArgs(rawArgs, {"--key", "--program-folder"}, {"--json", "--show-passwords", "--extension"});
    if (const QString why = argsProblem(args, 2, 2); !why.isEmpty()) return usageError(io, why);
    const auto a = openDataFile(args.positional[0], args, io);
    if (!a) return kExitUsage;
    const auto b = openDataFile(args.positional[1], args, io);
    if (!b) return kExitUsage;
    const int kindA = recordKind(a->record);
    const int kindB = recordKind(b->record);
    if (kindA != kindB) {
        io.err << "error: the files are of different kinds\n";
        return kExitUsage;
    }
    PanelDataSet data;
    ScriptedPrompts prompts;
    PendingMessages pending;
    data.setProgramFolder(args.value(QStringLiteral("--program-folder"), QCoreApplication::applicationDirPath()));
    data.setPrompts(&prompts);
    data.setPendingMessages(&pending);
    // Two files of unknown kind both give -1 and pass the comparison above, so they are stopped
    // here, before a layout is selected.
    if (kindA < 0 || !data.selectPanelKind(kindA)) {
        io.err << "error: no editor layout for the files' kind (definition file missing?)\n";
        return kExitUsage;
    }
    data.fillFromRecord(b->record);
    const auto changes = preview::compare(data, preview::contentOfRecord(a->record), preview::contentOfRecord(b->record),
                                          {.withExtension = args.has(QStringLiteral("--extension")),
                                           .showPasswords = args.has(QStringLiteral("--show-passwords"))});
    return printChanges(changes, args.has(QStringLiteral("--json")), io);
}

const CliRegistrar registrar({QStringLiteral("diff"),
                              QStringLiteral("A B [--key KEY] [--program-folder DIR] [--json] [--extension] [--show-passwords]"),
                              QStringLiteral("what writing B into a panel holding A changes (exit 1: changes)"),
                              &runDiff});

}  // namespace
}  // namespace varnika::cli

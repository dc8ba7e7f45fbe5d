#pragma once
// The write preview on the command line: `diff` and `write --dry-run`.

#include <vector>

#include <QString>

#include "cli/cli_command.h"
#include "base/write_changes.h"

namespace varnika::cli {

// Prints the changes as lines (or a JSON array); "no changes" when empty.
// Returns kExitOk when nothing changes, kExitFailure otherwise.
int printChanges(const std::vector<preview::Change>& changes, bool json, CliIo& io);
// A dry run's result: the changes, then (without --json) that nothing was written.
void printDryRun(const std::vector<preview::Change>& changes, bool json, CliIo& io);
// Where a command's progress and status lines go: to the error stream for a
// --json dry run, so standard output holds the one JSON document.
inline CliIo statusStreams(bool jsonDryRun, CliIo& io) { return jsonDryRun ? CliIo{io.err, io.err} : io; }

struct ParsedArgs;
// --snapshots N: how many snapshots to keep (0: none; default 10); -1 when not a count.
int snapshotCountOf(const ParsedArgs& args);

// rollback of a side device's data file (`snapshot` the chosen one): TLM-4 and WLK-100.
int rollbackTlm4(const QString& file, const QString& snapshot, const ParsedArgs& args, CliIo& io);
int rollbackWlk(const QString& file, const QString& snapshot, const ParsedArgs& args, CliIo& io);
// A radio controller's .VT2/.VT4 file: the snapshot's keyfob list and channel times.
int rollbackRadio(const QString& file, const QString& snapshot, const ParsedArgs& args, CliIo& io);

}  // namespace varnika::cli

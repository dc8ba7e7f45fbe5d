#pragma once
// The write preview on the command line: `diff` and `write --dry-run`.

#include <vector>

#include "cli/cli_command.h"
#include "base/write_changes.h"

namespace varnika::cli {

// Prints the changes as lines (or a JSON array); "no changes" when empty.
// Returns kExitOk when nothing changes, kExitFailure otherwise.
int printChanges(const std::vector<preview::Change>& changes, bool json, CliIo& io);

}  // namespace varnika::cli

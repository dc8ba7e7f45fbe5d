#pragma once
// An in-process ZP10 substitute for the program itself (main job by default,
// demonstrations): started on its own pseudo-terminal, ready for OpenLink.

#include <QString>

#include <memory>

#include "sim/zp10_panel.h"

namespace varnika::sim {

// Starts a ZP10 panel of `kind` paced at `bitRate` (0: unpaced), optionally
// loading a memory file. Returns null with `error` set when it cannot start.
// The terminal path is panel->path(); destroying the object stops it.
std::unique_ptr<Zp10Panel> startZp10Substitute(int kind, int bitRate = 4800,
                                               const QString& memoryFile = {},
                                               QString* error = nullptr);

}  // namespace varnika::sim

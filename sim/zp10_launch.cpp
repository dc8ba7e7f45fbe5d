/*
 * Checks the kind, builds the panel substitute, fills its memory when a file is named, and starts
 * it last, so a failure returns null before the panel has run.
 */
#include "sim/zp10_launch.h"

namespace varnika::sim {

std::unique_ptr<Zp10Panel> startZp10Substitute(int kind, int bitRate, const QString& memoryFile,
                                               QString* error) {
    if (kind < 1 || kind > 15) {
        if (error) *error = QStringLiteral("kind must be 1..15");
        return nullptr;
    }
    auto panel = std::make_unique<Zp10Panel>(kind, bitRate);
    if (!panel->ready()) {
        if (error) *error = panel->endpoint().error();
        return nullptr;
    }
    // An empty path keeps the pattern generated by the constructor.
    if (!memoryFile.isEmpty() && !panel->loadMemory(memoryFile, error)) return nullptr;
    panel->start();
    return panel;
}

}  // namespace varnika::sim

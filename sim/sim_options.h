#pragma once
// Command-line options every substitute process shares: bit rate and faults.

#include <QCommandLineParser>

#include "sim/device_substitute.h"

namespace varnika::sim {

void addFaultOptions(QCommandLineParser& parser);
// Fills the plan and the bit rate; false with an error text for bad values.
// Blocks SIGINT and SIGTERM in the calling thread (and every thread started after
// it), so that waitForTermination() can take them; call before any thread starts.
void blockTerminationSignals();
// Waits until SIGINT or SIGTERM arrives.
void waitForTermination();

bool readFaultOptions(const QCommandLineParser& parser, FaultPlan& faults, int& bitRate, int defaultBitRate,
                      QString* error);

}  // namespace varnika::sim

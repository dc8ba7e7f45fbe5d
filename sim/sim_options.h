#pragma once
// Command-line options every substitute process shares: bit rate and faults.

#include <QCommandLineParser>

#include "sim/device_substitute.h"

namespace varnika::sim {

void addFaultOptions(QCommandLineParser& parser);
// Fills the plan and the bit rate; false with an error text for bad values.
bool readFaultOptions(const QCommandLineParser& parser, FaultPlan& faults, int& bitRate, int defaultBitRate,
                      QString* error);

}  // namespace varnika::sim

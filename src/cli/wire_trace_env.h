#pragma once
// VARNIKA_WIRE_TRACE=FILE: a command's wire trace is appended to FILE as well
// (a record of the exchange for bug reports and the fuzz targets' seeds).

#include <QString>

#include "link/serial_link.h"

namespace varnika::cli {

inline void traceFromEnvironment(SerialLink& link) {
    const QString path = qEnvironmentVariable("VARNIKA_WIRE_TRACE");
    if (!path.isEmpty()) link.trace().setTraceFile(path);
}

}  // namespace varnika::cli

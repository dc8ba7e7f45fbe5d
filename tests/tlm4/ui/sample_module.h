#pragma once
// The module the main window's TLM-4 tests talk to: version 4.09 with the
// sample memory and no password, so the template's opens it.

#include <QString>

#include <memory>

#include "sim/tlm4_substitute.h"

namespace varnika::test {

inline std::unique_ptr<sim::Tlm4Substitute> startSampleModule(QString* error) {
    sim::Tlm4Options o;
    o.version = "4.09";
    QByteArray memory = sim::Tlm4Substitute::sampleMemory(o.version);
    memory.replace(756, 6, QByteArray(6, '\0'));
    return sim::startTlm4Substitute(o, 0, memory, error);
}

}  // namespace varnika::test

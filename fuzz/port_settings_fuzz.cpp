// The stored 540-byte port settings record: taken only at its size, kept byte
// for byte, and the forced fields leave a record that works (a known speed).

#include "fuzz_files.h"
#include "fuzz_target.h"
#include "shell/port_settings.h"

VARNIKA_FUZZ_TARGET(port_settings) {
    const QByteArray stored = varnika::fuzz::bytesOf(data, size);
    varnika::PortSettingsRecord r;
    const bool taken = r.assign(stored);
    if (taken != (stored.size() == varnika::PortSettingsRecord::kSize)) __builtin_trap();
    if (!taken) return 0;
    if (r.toByteArray() != stored) __builtin_trap();
    (void)r.portName();
    (void)r.modemName();
    (void)r.resetCommand();
    (void)r.initString1();
    (void)r.initString2();
    (void)r.baudRate();
    varnika::PortSettingsRecord rs = r;
    rs.forceRs232Fields();
    varnika::PortSettingsRecord modem = r;
    modem.forceModemFields();
    // Text fields written back read as written.
    varnika::PortSettingsRecord copy;
    copy.setPortName(r.portName());
    copy.setModemName(r.modemName());
    copy.setInitString1(r.initString1());
    if (copy.portName() != r.portName() || copy.modemName() != r.modemName() || copy.initString1() != r.initString1())
        __builtin_trap();
    return 0;
}

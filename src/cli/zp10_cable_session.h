#pragma once
// A ZP10 cable session for the CLI: the port and the parts the cable exchanges
// are built from, and a run that waits for the outcome.

#include <QString>

#include <functional>

#include "cli/cli_command.h"
#include "events/event_log.h"
#include "link/async64.h"
#include "base/developer_log.h"
#include "link/modem_log.h"
#include "paneldata/data_file.h"
#include "paneldata/panel_data_set.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "transfer/cable_exchange.h"

namespace varnika::cli {

// Done: 0; every other outcome: 1.
int exitCodeOf(Outcome outcome);

class Zp10CableSession {
public:
    explicit Zp10CableSession(const QByteArray& key);
    ~Zp10CableSession();

    // Opens the port; prints the reason on failure.
    bool open(const QString& port, CliIo& io);
    // Starts an exchange with `start` and runs the event loop until its outcome;
    // prints its message. Returns the exit code.
    int run(const std::function<bool(CableExchange&)>& start, CliIo& io);
    // Data file index of the data folder.
    QStringList indexLines() const;

    QByteArray key;
    DataFileContext fileCtx;
    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    PanelDataSet data;
    EventLog events;
    NewPasswordsRequest request;
    CableExchange cable;
    QStringList matches;  // files offered by the identification
};

}  // namespace varnika::cli

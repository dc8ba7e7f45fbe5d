#pragma once
// A ZP10 cable session for the CLI: the port, the link with its real
// Response timer, the Panel data set and the reader and writer.

#include <QString>

#include <memory>

#include "cli/cli_command.h"
#include "events/event_log.h"
#include "link/async64.h"
#include "base/developer_log.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "paneldata/data_file.h"
#include "paneldata/panel_data_set.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "transfer/zp10_reader.h"
#include "transfer/zp10_writer.h"

namespace varnika::cli {

class Zp10CableSession {
public:
    explicit Zp10CableSession(const QByteArray& key);
    ~Zp10CableSession();

    // Opens the port; prints the reason on failure.
    bool open(const QString& port, CliIo& io);
    // Runs the event loop until the transfer ends; prints its message. Returns the exit code.
    int wait(CliIo& io);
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
    std::unique_ptr<SerialLink> link;
    std::unique_ptr<Zp10Reader> reader;
    std::unique_ptr<Zp10Writer> writer;
    QStringList matches;  // files offered by the identification
    int result = -1;      // -1 running, 0 failed, 1 done
};

}  // namespace varnika::cli

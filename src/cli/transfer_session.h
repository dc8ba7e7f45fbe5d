#pragma once
// A transfer session of the CLI: the port and the parts the transfers are built
// from, and a run that waits for the outcome. The panel is reached over the
// ZP10 direct cable, over a local ZP5/ZP6 service connection, or through a
// modem that dials the panel; the run brings a connection up before the
// transfer and ends it (and, for the modem, closes the port) after it.

#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "cli/cli_command.h"
#include "cli/data_file_cli.h"
#include "events/event_log.h"
#include "link/async64.h"
#include "link/modem_log.h"
#include "modem/local_service_start.h"
#include "modem/modem_call.h"
#include "paneldata/data_file.h"
#include "paneldata/panel_data_set.h"
#include "transfer/cable_exchange.h"

namespace varnika {
class ConnectionTransfers;
class LocalServiceLink;
class ModemCall;
class ServiceConnection;
}  // namespace varnika

namespace varnika::cli {

// Done: 0; every other outcome: 1.
int exitCodeOf(Outcome outcome);

enum class Transfer { Read, ReadEvents, Write };

// A modem route: the panel's number and the modem's settings.
struct ModemRoute {
    QString number;
    ModemCallSettings settings;
};

// The settings of the first default modem profile (reset and both
// initialisation strings), dialling tone, answering automatically.
ModemCallSettings defaultModemSettings();

class TransferSession {
public:
    // No `service` and no `modem`: the ZP10 cable; `service`: a local service
    // connection to that panel; `modem`: a call through the modem.
    TransferSession(const QByteArray& key, std::optional<LocalServiceStart::Panel> service,
                    std::optional<ModemRoute> modem = std::nullopt);
    ~TransferSession();

    // A service connection carries the transfer (local or through the modem).
    bool overService() const { return service_.has_value() || modem_.has_value(); }
    bool overModem() const { return modem_.has_value(); }
    // Kinds the route reaches: ZP10 on the cable, the family's kinds on a
    // service connection, every panel kind through the modem.
    bool reaches(int kind) const;
    // "ZP10", "ZP6" or "ZP5"; "ZP5, ZP6 or ZP10" through the modem.
    QString familyText() const;

    // Opens a data file of the route's family into the data set (its folder
    // becomes the Data folder); prints why not.
    bool load(const QString& path, CliIo& io);
    // Opens the port (the modem's through the modem); prints the reason on failure.
    bool open(const QString& port, CliIo& io);
    // Runs the transfer until its outcome and prints its messages; over a service
    // connection the connection comes up first (within waitMs) and is ended
    // afterwards whatever the outcome. Returns the exit code.
    int run(Transfer transfer, CliIo& io);
    // Service connection: shows the prompt and waits up to waitMs for the panel
    // to connect; prints why not.
    bool connectService(CliIo& io);
    // Service connection: ends it (when still up) and waits for the panel's
    // confirmation; false, with the reason printed, when it did not end properly.
    bool endService(CliIo& io);
    // Modem: initialises the modem, dials and waits up to waitMs for the panel
    // to connect; prints the connection log and, on failure, why.
    bool connectModem(CliIo& io);
    // Modem: ends the connection (when still up), waits for the panel's
    // confirmation and closes the port; false when it did not end properly.
    bool endModem(CliIo& io);
    ServiceConnection& serviceConnection();
    ModemCall& modemCall() { return *modemCall_; }
    // Data file index of the data folder.
    QStringList indexLines() const;

    int waitMs = 30000;   // service connection: how long the panel may take to announce itself
                          // (through the modem: initialising, dialling and the start)
    QString password;     // service connection: computer password to start with (plain hex); none: the data's
    // Service connection: the data's reference copy stands for what the panel
    // holds (as a read in this connection would), so a write sends only the
    // blocks that differ instead of asking to write everything.
    bool keepReference = false;

    QByteArray key;
    DataFileContext fileCtx;
    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;  // answers No unless the command queues answers
    ModemConnectionLog modemLog;
    PanelDataSet data;
    EventLog events;
    NewPasswordsRequest request;
    QStringList matches;  // files offered by the identification

private:
    bool start(Transfer transfer);
    bool running() const;
    int runService(Transfer transfer, CliIo& io);
    int runModem(Transfer transfer, CliIo& io);
    // Modem: waits until `done` holds, a failure line reached the connection
    // log, an error is pending or the time is up; the failure text (empty when
    // `done` held).
    QString awaitModem(const std::function<bool()>& done, int timeoutMs);
    // The announced panel and the data agree (a read takes the announced kind).
    bool acceptAnnouncedKind(Transfer transfer, CliIo& io);
    // Waits for the transfer started by `start`; nullopt when nothing started.
    std::optional<Outcome> await(Transfer transfer);
    void printMessages(std::optional<Outcome> outcome, CliIo& io);
    SerialLink& link();

    std::optional<LocalServiceStart::Panel> service_;
    std::optional<ModemRoute> modem_;
    bool loaded_ = false;  // a data file was loaded (its kind stands)
    // The cable's exchanges, or the service connection's link, connection and
    // transfers (local: LocalServiceLink; modem: the connection and the call).
    std::unique_ptr<CableExchange> cable_;
    std::unique_ptr<SerialLink> serviceLink_;
    std::unique_ptr<LocalServiceLink> connection_;
    std::unique_ptr<ServiceConnection> modemConnection_;
    std::unique_ptr<ModemCall> modemCall_;
    std::unique_ptr<ConnectionTransfers> transfers_;
};

// --wait SECONDS and --password HEX onto a service or modem session; the
// problem with them, empty when none.
QString takeServiceOptions(const ParsedArgs& args, TransferSession& s);

}  // namespace varnika::cli

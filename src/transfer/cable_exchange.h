#pragma once
// The ZP10 exchanges on the direct cable, wired once: the SerialLink on a line,
// the reader and the writer on one Panel data set, with the developer and modem
// logs, the pending messages, the prompts and the event log. The program, the
// command line, the tests and the benchmarks all build this one.

#include <QObject>

#include "link/exchange.h"
#include "link/serial_link.h"
#include "transfer/transfer_context.h"
#include "transfer/zp10_reader.h"
#include "transfer/zp10_writer.h"

namespace varnika {

class DeveloperLog;
class EventLog;
class ModemConnectionLog;
class PanelDataSet;
class PendingMessages;
class SerialLine;
class UserPrompts;
struct NewPasswordsRequest;

// What the wiring is built from; every part must outlive the CableExchange.
struct CableParts {
    SerialLine& line;
    PanelDataSet& data;
    PendingMessages& pending;
    UserPrompts& prompts;
    DeveloperLog& log;
    ModemConnectionLog& modemLog;
    NewPasswordsRequest& passwordsRequest;  // raised by a read that finds factory passwords
    EventLog* events = nullptr;             // where event reads are merged (none: not kept)
};

class CableExchange : public QObject {
    Q_OBJECT
public:
    // Also points the data set and the event log at the same logs, messages and
    // prompts, so the exchanges report alike in every front end.
    explicit CableExchange(const CableParts& parts, QObject* parent = nullptr);
    ~CableExchange() override;

    SerialLink& link() { return link_; }
    Zp10Reader& reader() { return reader_; }
    Zp10Writer& writer() { return writer_; }
    // The front end's parts (main window, command line, test) for both exchanges.
    void setHooks(const TransferHooks& hooks);

    // Start an exchange; false when nothing started (see Zp10Reader / Zp10Writer).
    bool read() { return reader_.startRead(); }
    bool readEvents() { return reader_.startEvents(); }
    bool write() { return writer_.start(); }
    bool running() const { return reader_.running() || writer_.running(); }
    // Stops the running exchange (finished(Cancelled)).
    void cancel();

signals:
    // The end of a read, an event read or a write (once each).
    void finished(Outcome outcome);

private:
    SerialLink link_;
    Zp10Reader reader_;
    Zp10Writer writer_;
};

}  // namespace varnika

#pragma once
// The transfers over a service connection, wired once on the connection's
// SerialLink: the ZP5 reader and writer for kinds 80..95, the service reader
// and writer for ZP6 and ZP10 kinds. They start only while the connection is
// up and idle (Link state 9) and return to it at the end.

#include <QObject>

#include <functional>

#include "link/exchange.h"
#include "transfer/service_reader.h"
#include "transfer/service_writer.h"
#include "transfer/transfer_context.h"
#include "transfer/zp5_reader.h"
#include "transfer/zp5_writer.h"

namespace varnika {

class DeveloperLog;
class EventLog;
class PanelDataSet;
class PendingMessages;
class SerialLink;
class UserPrompts;
struct NewPasswordsRequest;

// What the wiring is built from; every part must outlive the ConnectionTransfers.
// The modem connection log is the link's own (SerialLink::modemLog()).
struct ConnectionParts {
    SerialLink& link;  // not owned: the connection's link
    PanelDataSet& data;
    PendingMessages& pending;
    UserPrompts& prompts;
    DeveloperLog& log;
    NewPasswordsRequest& passwordsRequest;  // raised by transfers that find unacceptable passwords
    EventLog* events = nullptr;             // where event reads are merged (none: not kept)
};

class ConnectionTransfers : public QObject {
    Q_OBJECT
public:
    explicit ConnectionTransfers(const ConnectionParts& parts, QObject* parent = nullptr);
    ~ConnectionTransfers() override;

    // The front end's parts (main window, command line, test) for all four.
    void setHooks(const TransferHooks& hooks);
    // The computer password the ZP6/ZP10 requests carry (plain hexadecimal);
    // none: the Panel image's.
    void setPasswordSource(std::function<QString()> source);

    // Start a transfer for the current Panel kind; false when nothing started
    // (not in Link state 9, another kind, a transfer running, an event read
    // without a Current file name).
    bool read();
    bool readEvents();
    bool write();
    bool running() const;
    // Stops the running transfer (finished(Cancelled)); the connection stays (Link state 9).
    void cancel();

    Zp5Reader& zp5Reader() { return zp5Reader_; }
    Zp5Writer& zp5Writer() { return zp5Writer_; }
    ServiceReader& serviceReader() { return serviceReader_; }
    ServiceWriter& serviceWriter() { return serviceWriter_; }

signals:
    // The end of a read, an event read or a write (once each).
    void finished(Outcome outcome);

private:
    bool zp5Kind() const;
    bool serviceKind() const;
    bool idle() const;

    SerialLink& link_;
    PanelDataSet& data_;
    Zp5Reader zp5Reader_;
    Zp5Writer zp5Writer_;
    ServiceReader serviceReader_;
    ServiceWriter serviceWriter_;
};

}  // namespace varnika

/*
 * Carries out a transfer between a data set and a panel over one of three routes: the cable, a
 * local service connection or a modem call. The constructor builds the objects of the chosen route
 * and ties them to the session's own port, data, messages, prompts and logs. A caller loads a file
 * if it needs one, opens the port and then calls run(). That brings the connection up where the
 * route has one, starts the transfer, waits in a local event loop for its outcome, prints the
 * collected messages and ends the connection. Failures come back as exit codes, with the reason on
 * the error stream.
 */
#include "cli/transfer_session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include "base/panel_kind.h"
#include "link/link_state.h"
#include "modem/local_service_link.h"
#include "modem/modem_profiles.h"
#include "modem/service_connection.h"
#include "paneldata/data_file_index.h"
#include "paneldata/new_from_template.h"
#include "paneldata/passwords.h"
#include "transfer/connection_transfers.h"
#include "cli/wire_trace_env.h"

namespace varnika::cli {

namespace {
// How long the panel may take to confirm the end of the connection.
constexpr int kEndWaitMs = 15000;

// Messages may carry carriage returns as line breaks; as spaces they keep one message on one
// output line, so "A\rB" prints as "A B".
QString oneLine(QString text) { return text.replace(QLatin1Char('\r'), QLatin1Char(' ')); }

// Connection log lines with which the modem or the call gave up.
const QStringList& modemFailureLines() {
    // awaitModem compares these with whole log lines, so they have to match the log's text letter
    // for letter; a line that differs in one character would let the wait run to its timeout.
    static const QStringList lines{
        QStringLiteral("*** MODEM NIE ODPOWIADA ***"), QStringLiteral("*** BŁĘDNE POLECENIE ***"),
        QStringLiteral("BRAK SYGNAŁÓW CENTRALI"),      QStringLiteral("BRAK ZGŁOSZENIA CENTRALI"),
        QStringLiteral("BRAK ODPOWIEDZI CENTRALI"),    QStringLiteral("Centrala nie odpowiada!"),
    };
    return lines;
}
}  // namespace

ModemCallSettings defaultModemSettings() {
    // first() needs a list that is not empty. open() takes the port speed from the same profile,
    // so the strings and the speed belong together.
    const ModemProfile& profile = defaultModemProfiles().first();
    ModemCallSettings s;
    s.init.modemName = profile.name;
    s.init.reset = profile.reset;
    s.init.ini1 = profile.ini1;
    s.init.ini2 = profile.ini2;
    return s;
}

// Outcomes other than Done all become the failure code; a caller that needs to tell them apart has
// to look at the outcome itself.
int exitCodeOf(Outcome outcome) { return outcome == Outcome::Done ? kExitOk : kExitFailure; }

TransferSession::TransferSession(const QByteArray& k, std::optional<LocalServiceStart::Panel> service,
                                 std::optional<ModemRoute> modem)
    : key(k), service_(service), modem_(std::move(modem)) {
    fileCtx.keys = RecordKeys::load();
    fileCtx.prompts = &prompts;
    data.setProgramFolder(QCoreApplication::applicationDirPath());
    TransferHooks hooks;
    hooks.indexLines = [this] { return indexLines(); };
    // No one to ask: the matching files are reported, none is opened.
    const FileChooser report = [this](const FileIdentificationList& list) -> std::optional<int> {
        // Collects the names for runRead to print. Returning no choice afterwards tells the
        // transfer that no file was picked, however many matched.
        for (int i = 0; i < list.items().size(); ++i)
            matches.append(FileIdentificationList::fileNameOf(list.ChosenLine(i)));
        return std::nullopt;
    };
    hooks.chooseFile = report;
    // The cable route is the one with neither option and returns early, leaving serviceLink_,
    // transfers_ and both connections null. That is why later methods test cable_ before touching
    // them.
    if (!service_ && !modem_) {
        cable_ = std::make_unique<CableExchange>(
            CableParts{port, data, pending, prompts, log, modemLog, request, &events});
        cable_->setHooks(hooks);
        traceFromEnvironment(cable_->link());
        data.selectPanelKind(4);
        return;
    }
    data.setPendingMessages(&pending);
    data.setPrompts(&prompts);
    data.setDeveloperLog(&log);
    serviceLink_ = std::make_unique<SerialLink>(&port, &log, &pending, &prompts, &modemLog);
    traceFromEnvironment(*serviceLink_);
    // Asks for the kind at each call instead of storing it, because load() or the kind a panel
    // announces can change it after the constructor.
    serviceLink_->setPanelKindSource([this] { return static_cast<int>(data.kind()); });
    if (service_) {
        connection_ = std::make_unique<LocalServiceLink>(*serviceLink_, data, pending, &prompts);
    } else {
        // The modem call is built on the link and the connection, so both have to exist first; the
        // destructor takes them down the other way round.
        modemConnection_ = std::make_unique<ServiceConnection>(*serviceLink_, data, pending, &prompts);
        modemCall_ = std::make_unique<ModemCall>(*serviceLink_, *modemConnection_, data, &prompts);
        modemCall_->setSettings(modem_->settings);
    }
    transfers_ = std::make_unique<ConnectionTransfers>(
        ConnectionParts{*serviceLink_, data, pending, prompts, log, request, &events});
    transfers_->setHooks(hooks);
    // The requests carry the password the connection started with (a read
    // replaces the image's on the way).
    // The connection gives the password its call started with.
    transfers_->setPasswordSource(
        [this] { return QString::fromLatin1(serviceConnection().computerPassword().toHex().toUpper()); });
    ConnectionHooks connectionHooks;
    connectionHooks.indexLines = hooks.indexLines;
    connectionHooks.chooseFile = report;
    // Lets the connection ask about, and stop, a transfer that is owned by a different object;
    // both hooks look transfers_ up when they are called.
    connectionHooks.transferBusy = [this] { return transfers_->running(); };
    connectionHooks.cancelTransfers = [this] { transfers_->cancel(); };
    if (modemConnection_) {
        // The call keeps the modem hooks it installs; the front end's are added.
        ConnectionHooks merged = modemConnection_->hooks();
        merged.indexLines = connectionHooks.indexLines;
        merged.chooseFile = connectionHooks.chooseFile;
        merged.transferBusy = connectionHooks.transferBusy;
        merged.cancelTransfers = connectionHooks.cancelTransfers;
        modemConnection_->setHooks(merged);
        // A transfer the link gave up on: the panel is gone, the call is dropped.
        QObject::connect(transfers_.get(), &ConnectionTransfers::finished, modemConnection_.get(), [this](Outcome o) {
            if (o == Outcome::NoReply) modemConnection_->transferGaveUp();
        });
    } else {
        connection_->connection().setHooks(connectionHooks);
    }
    // A starting kind for when no file is loaded. The modem route starts with the ZP6 one as well,
    // and acceptAnnouncedKind changes it for a read once the panel has said what it is.
    data.selectPanelKind(service_ && *service_ == LocalServiceStart::Panel::Zp5 ? LocalServiceStart::kZp5NewKind
                                                                                 : LocalServiceStart::kZp6NewKind);
}

// Users go before what they use: the transfers, then the call, then the connection it was built
// on, and the port last. endModem may have closed the port already, hence the test.
TransferSession::~TransferSession() {
    transfers_.reset();
    modemCall_.reset();
    modemConnection_.reset();
    if (port.isOpen()) port.close();
}

bool TransferSession::reaches(int kind) const {
    if (modem_) return isPanel(kind);
    if (!service_) return isZp10(kind);
    // The kinds a local service start accepts.
    if (*service_ == LocalServiceStart::Panel::Zp6) return kind >= 100 && kind <= 111;
    return kind >= 80 && kind <= 95;
}

// Not just message text: takeServiceOptions compares it with "ZP5" to choose the password length,
// so a change of wording here changes what --password accepts.
QString TransferSession::familyText() const {
    if (modem_) return QStringLiteral("ZP5, ZP6 or ZP10");
    if (!service_) return QStringLiteral("ZP10");
    return *service_ == LocalServiceStart::Panel::Zp6 ? QStringLiteral("ZP6") : QStringLiteral("ZP5");
}

SerialLink& TransferSession::link() { return cable_ ? cable_->link() : *serviceLink_; }

QStringList TransferSession::indexLines() const {
    // Without a folder there is nothing to index. The folder is read when the hook runs, so it may
    // be set after construction but has to be set before the transfer.
    if (data.dataFolder.isEmpty()) return {};
    return buildDataFileIndex(data.dataFolder, key, fileCtx);
}

bool TransferSession::open(const QString& name, CliIo& io) {
    // A reference into the link's own settings, so the name stays there after the call;
    // connectModem later starts the modem with this same record.
    PortSettings& record = modem_ ? link().modem : link().rs232;
    record.name = name;
    // The modem port at the default profile's speed, 8 data bits, no parity.
    if (modem_) record.speed = defaultModemProfiles().first().baudRate + 1;
    if (!link().OpenLink(record, false)) {
        io.err << "error: Port:" << name << " niedostępny lub już w użyciu!\n";
        return false;
    }
    return true;
}

// False means the transfer did not begin and no outcome should be waited for. cable_ decides
// between the two transfer objects, since just one of them exists.
bool TransferSession::start(Transfer transfer) {
    switch (transfer) {
        case Transfer::Read: return cable_ ? cable_->read() : transfers_->read();
        case Transfer::ReadEvents: return cable_ ? cable_->readEvents() : transfers_->readEvents();
        case Transfer::Write: return cable_ ? cable_->write() : transfers_->write();
    }
    return false;
}

// An empty result means the transfer could not start, which callers report differently from a
// transfer that ran and failed.
std::optional<Outcome> TransferSession::await(Transfer transfer) {
    QEventLoop loop;
    std::optional<Outcome> outcome;
    const auto done = [&](Outcome o) {
        outcome = o;
        loop.quit();
    };
    // Connected before start() so that an outcome signalled from inside it is not missed. quit()
    // has no effect on a loop that is not running yet, so the stored outcome is what prevents an
    // endless exec() below.
    const QMetaObject::Connection c = cable_ ? QObject::connect(cable_.get(), &CableExchange::finished, &loop, done)
                                             : QObject::connect(transfers_.get(), &ConnectionTransfers::finished,
                                                                &loop, done);
    const bool started = start(transfer);
    // The outcome may come before the loop runs (an exchange that ends at once).
    if (started && !outcome) loop.exec();
    QObject::disconnect(c);
    if (!started) return std::nullopt;
    return outcome;
}

void TransferSession::printMessages(std::optional<Outcome> outcome, CliIo& io) {
    // Taking the messages also clears them, as is done with the prompts' errors below, so a later
    // call does not print them again. Callers that need to know whether there was an error have to
    // look before calling this.
    const QString error = pending.takeError();
    const QString info = pending.takeInformation();
    for (const QString& e : prompts.errors) io.err << "error: " << oneLine(e) << '\n';
    prompts.errors.clear();
    if (!error.isEmpty()) io.err << "error: " << oneLine(error) << '\n';
    // Information goes to the normal output only for Done. An empty outcome does not compare equal
    // to Done, so text from a failed connection goes to the error stream.
    if (!info.isEmpty()) (outcome == Outcome::Done ? io.out : io.err) << oneLine(info) << '\n';
}

int TransferSession::run(Transfer transfer, CliIo& io) {
    if (modem_) return runModem(transfer, io);
    if (service_) return runService(transfer, io);
    // Over the cable there is no connection to set up or end, so the transfer starts straight on
    // the port that open() opened.
    const std::optional<Outcome> outcome = await(transfer);
    if (!outcome) {
        io.err << "error: the exchange could not start\n";
        return kExitFailure;
    }
    printMessages(outcome, io);
    return exitCodeOf(*outcome);
}

// Called after the session is built, because the password length depends on its route. An option
// that is absent leaves its field as it was.
QString takeServiceOptions(const ParsedArgs& args, TransferSession& s) {
    if (args.has("--wait")) {
        bool ok = false;
        const int seconds = args.value("--wait").toInt(&ok);
        // The upper limit keeps the product below small: 3600 s gives 3600000 ms, well within an
        // int.
        if (!ok || seconds < 1 || seconds > 3600) return QStringLiteral("--wait takes seconds, 1..3600");
        s.waitMs = seconds * 1000;
    }
    if (args.has("--password")) {
        // The family text "ZP5" asks for 16 hexadecimal digits, which is 8 bytes; any other text
        // asks for 6, which is 3 bytes.
        const int digits = s.familyText() == QLatin1String("ZP5") ? 16 : 6;
        const QString password = args.value("--password");
        if (!QRegularExpression(QStringLiteral("^[0-9A-Fa-f]{%1}$").arg(digits)).match(password).hasMatch())
            return QStringLiteral("--password takes %1 hexadecimal digits").arg(digits);
        s.password = password.toUpper();
    }
    return {};
}

// The kind can be checked only after loading, so on a mismatch the data set already holds the
// refused file and the caller has to stop. The folder and the loaded_ mark are set on success
// alone.
bool TransferSession::load(const QString& path, CliIo& io) {
    QString error;
    if (!QFileInfo(path).isFile() || !loadDataFile(data, path, key, fileCtx, false, &error)) {
        io.err << "error: " << path << ": " << (error.isEmpty() ? QStringLiteral("cannot be opened") : error)
               << '\n';
        return false;
    }
    if (!reaches(data.kind())) {
        io.err << "error: " << path << ": not " << familyText() << " data\n";
        return false;
    }
    data.dataFolder = QFileInfo(path).absolutePath();
    loaded_ = true;
    return true;
}

// Only for the service and modem routes; over the cable both pointers are null and this must not
// be called.
ServiceConnection& TransferSession::serviceConnection() {
    return modemConnection_ ? *modemConnection_ : connection_->connection();
}

bool TransferSession::connectService(CliIo& io) {
    // Goes into the data set before connecting, because the connection uses the computer password
    // it starts with and the transfers later ask for that one.
    if (!password.isEmpty()) passwords::WritePassword(data, passwords::Which::Computer, password.toUpper());
    io.out << LocalServiceStart::promptTextFor(*service_) << '\n';
    // connect() blocks for up to waitMs, and the user has to read the prompt and act at the panel
    // during that time, so it cannot stay in the buffer.
    io.out.flush();
    if (!connection_->connect(*service_, waitMs)) {
        // Has to be worked out before printMessages, which empties both sources. The timeout
        // message is added only when nothing more exact was reported.
        const bool silent = pending.error().isEmpty() && prompts.errors.isEmpty();
        printMessages(std::nullopt, io);
        if (silent) io.err << "error: no " << familyText() << " panel connected within " << waitMs / 1000 << " s\n";
        return false;
    }
    printMessages(Outcome::Done, io);  // the panel's announcement
    return true;
}

bool TransferSession::endService(CliIo& io) {
    // The connection may have ended during the transfer; its last outcome then decides, and no
    // second end is asked for.
    if (!serviceConnection().running()) return connection_->lastOutcome() == Outcome::Done;
    if (connection_->end(kEndWaitMs) == Outcome::Done) return true;
    const bool silent = pending.error().isEmpty() && prompts.errors.isEmpty();
    printMessages(std::nullopt, io);
    if (silent) io.err << "error: the connection did not end properly\n";
    return false;
}

int TransferSession::runService(Transfer transfer, CliIo& io) {
    if (!connectService(io)) return kExitFailure;
    // Set for a write without --all: with the data marked as read from the panel, the file's
    // reference copy serves to pick the blocks to send.
    if (keepReference) data.panelRead = true;
    const std::optional<Outcome> outcome = await(transfer);
    if (!outcome) io.err << "error: the exchange could not start\n";
    else printMessages(outcome, io);
    // The connection ends whatever the transfer's outcome.
    endService(io);
    return outcome ? exitCodeOf(*outcome) : kExitFailure;
}

}  // namespace varnika::cli

namespace varnika::cli {

// Returns an empty text once done() holds, otherwise the reason. The wait ends early on a failure
// line in the log, a pending error or a call that is no longer active, so a dead modem does not
// use up the whole timeout.
QString TransferSession::awaitModem(const std::function<bool()>& done, int timeoutMs) {
    // Only lines added after this point are searched, so a failure line already in the log does
    // not end this wait.
    const qsizetype from = modemLog.lines().size();
    QString failure;
    const auto failed = [&] {
        const QStringList& lines = modemLog.lines();
        for (qsizetype i = from; i < lines.size(); ++i)
            if (modemFailureLines().contains(lines.at(i))) {
                failure = lines.at(i);
                return true;
            }
        if (!pending.error().isEmpty()) return true;
        return !modemCall_->active();
    };
    const bool ok = LocalServiceLink::waitUntil([&] { return done() || failed(); }, timeoutMs);
    // waitUntil also succeeds when failed() ended it, so done() is asked again. The reasons below
    // go from the most exact to the least: the log line, the pending error, the closed port, and
    // last the timeout, where 120000 ms prints as 120 s.
    if (ok && failure.isEmpty() && done()) return {};
    if (!failure.isEmpty()) return failure;
    if (!pending.error().isEmpty()) return pending.takeError();
    if (!modemCall_->active()) return QStringLiteral("the modem port was closed");
    return QStringLiteral("no connection within %1 s").arg(timeoutMs / 1000);
}

bool TransferSession::connectModem(CliIo& io) {
    if (!password.isEmpty()) passwords::WritePassword(data, passwords::Which::Computer, password.toUpper());
    // The connection log is the progress report while the call comes up.
    qsizetype printed = modemLog.lines().size();
    // Prints lines as they are added; printed is the count already shown. If it stood at 12 and
    // the log shrinks to 1 line, it goes back to 0 and that line is printed.
    const QMetaObject::Connection echo = QObject::connect(&modemLog, &ModemConnectionLog::changed, [&] {
        const QStringList& lines = modemLog.lines();
        if (printed > lines.size()) printed = 0;  // the call clears the log when it starts
        for (; printed < lines.size(); ++printed) io.out << lines.at(printed) << '\n';
        io.out.flush();
    });
    QElapsedTimer clock;
    clock.start();
    QString failure;
    if (!modemCall_->start(link().modem)) {
        failure = QStringLiteral("the modem port is not open");
    } else {
        // Initialising has to finish before a number can be dialled, so the call is awaited in two
        // stages, and a failure in the first skips dialling.
        failure = awaitModem([this] { return modemCall_->step() == ModemCall::Ready && modemCall_->connectionMode() == 2; },
                             waitMs);
        if (failure.isEmpty()) {
            modemCall_->dial(modem_->number);
            // Both stages share one time limit: if initialising took 20 s of 120 s, 100 s remain
            // for the call. The lower bound of 1 keeps the timeout positive when nothing is left.
            const int left = std::max(1, waitMs - static_cast<int>(clock.elapsed()));
            failure = awaitModem([this] { return serviceConnection().connected(); }, left);
        }
    }
    // The echo refers to local variables of this function, so it has to be disconnected on success
    // and failure alike before returning.
    QObject::disconnect(echo);
    for (const QString& e : prompts.errors) io.err << "error: " << oneLine(e) << '\n';
    prompts.errors.clear();
    if (!failure.isEmpty()) {
        io.err << "error: " << oneLine(failure) << '\n';
        return false;
    }
    // Drops what the connection reported while coming up; otherwise printMessages would print it
    // with the transfer's own messages.
    pending.takeInformation();
    return true;
}

bool TransferSession::acceptAnnouncedKind(Transfer transfer, CliIo& io) {
    const int announced = serviceConnection().announcedKind();
    if (announced == static_cast<int>(data.kind())) return true;
    // Only a read with no file loaded may take over the announced kind. Once a file is loaded,
    // switching would put its contents under a kind they were not made for, so a difference is an
    // error.
    if (transfer == Transfer::Read && !loaded_ && data.selectPanelKind(announced)) return true;
    io.err << "error: the panel announced kind " << announced << ", the data are kind " << data.kind() << '\n';
    return false;
}

// Also called after a failed connection, so it asks for an orderly end only if the connection is
// running. Closing the call and the port happens in every case, even when the panel does not
// confirm in time.
bool TransferSession::endModem(CliIo& io) {
    bool ended = true;
    if (serviceConnection().running()) {
        modemCall_->endButton();
        ended = LocalServiceLink::waitUntil([this] { return !serviceConnection().running(); }, kEndWaitMs);
        if (!ended) {
            // After the time limit the connection is cancelled first, so the call is not closed
            // with it still running.
            serviceConnection().cancel();
            io.err << "error: the connection did not end properly\n";
        }
    }
    modemCall_->close();
    if (port.isOpen()) port.close();
    return ended;
}

int TransferSession::runModem(Transfer transfer, CliIo& io) {
    if (!connectModem(io)) {
        endModem(io);
        return kExitFailure;
    }
    std::optional<Outcome> outcome;
    // A refused kind leaves the outcome empty: no transfer starts, the call is still ended below,
    // and the command returns the failure code.
    if (acceptAnnouncedKind(transfer, io)) {
        if (keepReference) data.panelRead = true;
        outcome = await(transfer);
        if (!outcome) io.err << "error: the exchange could not start\n";
        else printMessages(outcome, io);
    }
    // The connection ends and the port closes whatever the transfer's outcome.
    endModem(io);
    return outcome ? exitCodeOf(*outcome) : kExitFailure;
}

}  // namespace varnika::cli

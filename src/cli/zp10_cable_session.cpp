/*
 * Lets a command run one asynchronous cable exchange as a plain call that returns an exit code.
 * The session owns the port, the panel data and the message stores that the exchange is built
 * from, so a command picks up the results there after run(). open() has to succeed before run(),
 * which blocks in a local event loop until finished arrives and then prints the collected
 * messages.
 */
#include "cli/zp10_cable_session.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <optional>

#include "paneldata/data_file_index.h"

namespace varnika::cli {

int exitCodeOf(Outcome outcome) { return outcome == Outcome::Done ? kExitOk : kExitFailure; }

// The header declares cable after the parts passed to it here, so they are constructed before it
// and destroyed after it; keep that order.
Zp10CableSession::Zp10CableSession(const QByteArray& k)
    : key(k), cable(CableParts{port, data, pending, prompts, log, modemLog, request, &events}) {
    fileCtx.keys = RecordKeys::load();
    fileCtx.prompts = &prompts;
    data.setProgramFolder(QCoreApplication::applicationDirPath());
    data.selectPanelKind(4);
    TransferHooks hooks;
    hooks.indexLines = [this] { return indexLines(); };
    // No one to ask: the matching files are reported, none is opened.
    hooks.chooseFile = [this](const FileIdentificationList& list) -> std::optional<int> {
        for (int i = 0; i < list.items().size(); ++i)
            matches.append(FileIdentificationList::fileNameOf(list.ChosenLine(i)));
        return std::nullopt;
    };
    cable.setHooks(hooks);
}

Zp10CableSession::~Zp10CableSession() {
    if (port.isOpen()) port.close();
}

QStringList Zp10CableSession::indexLines() const {
    if (data.dataFolder.isEmpty()) return {};
    return buildDataFileIndex(data.dataFolder, key, fileCtx);
}

bool Zp10CableSession::open(const QString& name, CliIo& io) {
    cable.link().rs232.name = name;
    if (!cable.link().OpenLink(cable.link().rs232, false)) {
        io.err << "error: Port:" << name << " niedostępny lub już w użyciu!\n";
        return false;
    }
    return true;
}

int Zp10CableSession::run(const std::function<bool(CableExchange&)>& start, CliIo& io) {
    QEventLoop loop;
    std::optional<Outcome> outcome;
    // Connected before start() so that an exchange ending inside it still records its outcome. A
    // quit() on a loop that is not yet running has no effect, so the recorded outcome decides
    // whether to wait.
    const auto done = QObject::connect(&cable, &CableExchange::finished, &loop, [&](Outcome o) {
        outcome = o;
        loop.quit();
    });
    const bool started = start(cable);
    // The outcome may come before the loop runs (an exchange that ends at once).
    if (started && !outcome) loop.exec();
    QObject::disconnect(done);
    if (!started) {
        io.err << "error: the exchange could not start\n";
        return kExitFailure;
    }
    const QString error = pending.takeError();
    const QString info = pending.takeInformation();
    for (const QString& e : prompts.errors) io.err << "error: " << e << '\n';
    if (!error.isEmpty())
        io.err << "error: " << QString(error).replace(QLatin1Char('\r'), QLatin1Char(' ')) << '\n';
    if (!info.isEmpty())
        (*outcome == Outcome::Done ? io.out : io.err)
            << QString(info).replace(QLatin1Char('\r'), QLatin1Char(' ')) << '\n';
    return exitCodeOf(*outcome);
}

}  // namespace varnika::cli

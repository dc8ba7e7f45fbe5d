#include "cli/zp10_cable_session.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "link/link_state.h"
#include "paneldata/data_file_index.h"

namespace varnika::cli {

Zp10CableSession::Zp10CableSession(const QByteArray& k) : key(k) {
    fileCtx.keys = RecordKeys::load();
    fileCtx.prompts = &prompts;
    data.setProgramFolder(QCoreApplication::applicationDirPath());
    data.setPrompts(&prompts);
    data.setPendingMessages(&pending);
    data.selectPanelKind(4);
    link = std::make_unique<SerialLink>(&port, &log, &pending, &prompts, &modemLog);
    link->setPanelKindSource([this] { return int(data.kind()); });
    events.setContextProvider(panelEventContextProvider(data));
    TransferContext ctx{*link, data, pending, log, &events};
    reader = std::make_unique<Zp10Reader>(ctx, request);
    writer = std::make_unique<Zp10Writer>(ctx, *reader);
    TransferHooks hooks;
    hooks.indexLines = [this] { return indexLines(); };
    // No one to ask: the matching files are reported, none is opened.
    hooks.chooseFile = [this](const FileIdentificationList& list) -> std::optional<int> {
        for (int i = 0; i < list.items().size(); ++i)
            matches.append(FileIdentificationList::fileNameOf(list.ChosenLine(i)));
        return std::nullopt;
    };
    reader->setHooks(hooks);
    writer->setHooks(hooks);
    QObject::connect(reader.get(), &Zp10Reader::finished, [this](bool ok) { result = ok ? 1 : 0; });
    QObject::connect(writer.get(), &Zp10Writer::finished, [this](bool ok) { result = ok ? 1 : 0; });
}

Zp10CableSession::~Zp10CableSession() {
    reader.reset();
    writer.reset();
    if (port.isOpen()) port.close();
}

QStringList Zp10CableSession::indexLines() const {
    if (data.dataFolder.isEmpty()) return {};
    return buildDataFileIndex(data.dataFolder, key, fileCtx);
}

bool Zp10CableSession::open(const QString& name, CliIo& io) {
    link->rs232.name = name;
    if (!link->OpenLink(link->rs232, false)) {
        io.err << "error: Port:" << name << " niedostępny lub już w użyciu!\n";
        return false;
    }
    return true;
}

int Zp10CableSession::wait(CliIo& io) {
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Six time-outs end the exchange in the link itself.
        if (result < 0 && link->linkState() == linkstate::Stop && !pending.error().isEmpty())
            result = 0;
        if (result >= 0) loop.quit();
    });
    poll.start();
    loop.exec();
    const QString error = pending.takeError();
    const QString info = pending.takeInformation();
    for (const QString& e : prompts.errors) io.err << "error: " << e << '\n';
    if (!error.isEmpty())
        io.err << "error: " << QString(error).replace(QLatin1Char('\r'), QLatin1Char(' ')) << '\n';
    if (!info.isEmpty())
        (result == 1 ? io.out : io.err)
            << QString(info).replace(QLatin1Char('\r'), QLatin1Char(' ')) << '\n';
    return result == 1 ? kExitOk : kExitFailure;
}

}  // namespace varnika::cli

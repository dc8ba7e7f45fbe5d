// varnika-cli connect: the local ZP5/ZP6 service connection on the RS-232
// (TTL) cable: waits for the panel, connects, keeps the connection alive for a
// while and ends it, printing the connection log.

#include <QCoreApplication>
#include <QFileInfo>

#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "cli/data_file_cli.h"
#include "link/async64.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "modem/local_service_link.h"
#include "paneldata/new_from_template.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/record_keys.h"
#include "paneldata/passwords.h"

namespace varnika::cli {
namespace {

int runConnect(const QStringList& raw, CliIo& io) {
    const ParsedArgs args =
        parseArgs(raw, {"--port", "--data", "--key", "--password", "--wait", "--keep"}, {"--zp6", "--zp5"});
    if (const QString why = argsProblem(args, 0, 0, {"--port"}); !why.isEmpty()) return usageError(io, why);
    if (args.has("--zp6") == args.has("--zp5")) return usageError(io, QStringLiteral("one of --zp6, --zp5"));
    const auto panel = args.has("--zp6") ? LocalServiceStart::Panel::Zp6 : LocalServiceStart::Panel::Zp5;
    const int waitMs = args.value("--wait", QStringLiteral("30")).toInt() * 1000;
    const int keepAlives = args.value("--keep", QStringLiteral("1")).toInt();

    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    PanelDataSet data;
    data.setProgramFolder(QCoreApplication::applicationDirPath());
    data.setPendingMessages(&pending);
    data.setPrompts(&prompts);
    if (!args.has("--data")) {
        data.selectPanelKind(panel == LocalServiceStart::Panel::Zp6 ? LocalServiceStart::kZp6NewKind
                                                                    : LocalServiceStart::kZp5NewKind);
    } else {
        DataFileContext ctx;
        ctx.keys = RecordKeys::load();
        ctx.prompts = &prompts;
        QString error;
        const QString path = args.value("--data");
        if (!QFileInfo(path).isFile() || !loadDataFile(data, path, recordKeyOption(args), ctx, false, &error)) {
            io.err << "error: " << path << ": " << (error.isEmpty() ? QStringLiteral("cannot be opened") : error)
                   << '\n';
            return kExitFailure;
        }
    }
    SerialLink link(&port, &log, &pending, &prompts, &modemLog);
    link.setPanelKindSource([&data] { return static_cast<int>(data.kind()); });
    link.rs232.name = args.value("--port");
    LocalServiceLink service(link, data, pending, &prompts);
    service.start().setNewDataSet([&data](int kind) { data.selectPanelKind(kind); });
    if (!link.OpenLink(link.rs232, false)) {
        io.err << "error: Port:" << link.rs232.name << " niedostępny lub już w użyciu!\n";
        return kExitFailure;
    }
    // The computer password goes in once the data set is of the family.
    if (!service.start().start(panel)) {
        io.err << "error: the connection could not start\n";
        return kExitFailure;
    }
    if (args.has("--password"))
        passwords::WritePassword(data, passwords::Which::Computer, args.value("--password").toUpper());
    io.out << service.start().promptText() << '\n';
    ServiceConnection& connection = service.connection();
    std::optional<Outcome> outcome;
    QObject::connect(&connection, &Exchange::finished, [&outcome](Outcome o) { outcome = o; });
    LocalServiceLink::waitUntil([&] { return connection.connected() || outcome.has_value(); }, waitMs);
    bool connected = connection.connected();
    if (!connected && service.start().prompting()) service.start().abort();
    if (connected) {
        connection.setManualTimers(true);
        for (int i = 0; i < keepAlives && connection.connected(); ++i) {
            connection.keepAliveTick();
            LocalServiceLink::waitUntil([&] { return connection.keepAliveCount() == 0 || !connection.connected(); },
                                        ServiceConnection::kKeepAliveMs);
        }
        connected = connection.connected();
        if (connected) outcome = service.end(waitMs);
    }
    for (const QString& line : modemLog.lines()) io.out << line << '\n';
    const QString error = pending.takeError();
    if (!error.isEmpty()) io.err << "error: " << QString(error).replace(QLatin1Char('\r'), QLatin1Char(' ')) << '\n';
    link.CloseLink(link.rs232);
    if (!connected) {
        if (error.isEmpty()) io.err << "error: no connection\n";
        return kExitFailure;
    }
    return outcome == Outcome::Done ? kExitOk : kExitFailure;
}

const CliRegistrar connectCommand({QStringLiteral("connect"),
                                   QStringLiteral("--port P (--zp6|--zp5) [--data FILE [--key KEY]] "
                                                  "[--password HEX] [--wait SECONDS] [--keep N]"),
                                   QStringLiteral("local ZP5/ZP6 service connection: connect, keep alive, end"),
                                   &runConnect});

}  // namespace
}  // namespace varnika::cli

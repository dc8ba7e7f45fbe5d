// varnika-cli connect: the local ZP5/ZP6 service connection on the RS-232
// (TTL) cable: waits for the panel, connects, keeps the connection alive for a
// while and ends it, printing the connection log.

#include "cli/data_file_cli.h"
#include "cli/transfer_session.h"
#include "modem/local_service_link.h"

namespace varnika::cli {
namespace {

// Runs a whole local service connection in one call: the options are checked, an optional data
// file is loaded, the port is opened, and TransferSession connects, is kept alive for --keep ticks
// and ends the service. Once the port is open the log is printed whether or not the connection
// came about. The exit code is success when both connecting and ending succeeded.
int runConnect(const QStringList& raw, CliIo& io) {
    const ParsedArgs args =
        parseArgs(raw, {"--port", "--data", "--key", "--password", "--wait", "--keep"}, {"--zp6", "--zp5"});
    if (const QString why = argsProblem(args, 0, 0, {"--port"}); !why.isEmpty()) return usageError(io, why);
    // Equal means both or neither were given; exactly one must name the panel family.
    if (args.has("--zp6") == args.has("--zp5")) return usageError(io, QStringLiteral("one of --zp6, --zp5"));
    TransferSession s(recordKeyOption(args),
                      args.has("--zp6") ? LocalServiceStart::Panel::Zp6 : LocalServiceStart::Panel::Zp5);
    if (const QString why = takeServiceOptions(args, s); !why.isEmpty()) return usageError(io, why);
    bool keepOk = false;
    const int keepAlives = args.value("--keep", QStringLiteral("1")).toInt(&keepOk);
    if (!keepOk || keepAlives < 0) return usageError(io, QStringLiteral("--keep takes a count"));
    if (args.has("--data") && !s.load(args.value("--data"), io)) return kExitFailure;
    if (!s.open(args.value("--port"), io)) return kExitFailure;

    bool done = s.connectService(io);
    if (done) {
        ServiceConnection& connection = s.serviceConnection();
        // With manual timers the loop below sends the keep-alives itself, so --keep sets their
        // number; 0 goes straight to the end of the service.
        connection.setManualTimers(true);
        for (int i = 0; i < keepAlives && connection.connected(); ++i) {
            connection.keepAliveTick();
            // Waits until the count is back at 0 or the connection is lost, at most kKeepAliveMs.
            // The result is not used: a tick that times out does not end the loop, a lost
            // connection does.
            LocalServiceLink::waitUntil([&] { return connection.keepAliveCount() == 0 || !connection.connected(); },
                                        ServiceConnection::kKeepAliveMs);
        }
        done = s.endService(io);
    }
    for (const QString& line : s.modemLog.lines()) io.out << line << '\n';
    return done ? kExitOk : kExitFailure;
}

const CliRegistrar connectCommand({QStringLiteral("connect"),
                                   QStringLiteral("--port P (--zp6|--zp5) [--data FILE [--key KEY]] "
                                                  "[--password HEX] [--wait SECONDS] [--keep N]"),
                                   QStringLiteral("local ZP5/ZP6 service connection: connect, keep alive, end"),
                                   &runConnect});

}  // namespace
}  // namespace varnika::cli

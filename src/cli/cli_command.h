#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <vector>

namespace varnika::cli {

// Output streams of one command run; tests hand in string-backed streams.
struct CliIo {
    QTextStream& out;
    QTextStream& err;
};

// One subcommand of varnika-cli. Each command file registers itself with a
// static CliRegistrar, so adding a command touches no shared file.
struct CliCommand {
    QString name;
    QString usage;    // arguments after the name, e.g. "FILE [--json]"
    QString summary;  // one line for --help
    int (*run)(const QStringList& args, CliIo& io);
};

const std::vector<CliCommand>& registeredCommands();

struct CliRegistrar {
    explicit CliRegistrar(CliCommand command);
};

// Exit codes shared by all commands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // the operation failed (file unreadable, device silent, ...)
inline constexpr int kExitUsage = 2;    // wrong arguments

}  // namespace varnika::cli

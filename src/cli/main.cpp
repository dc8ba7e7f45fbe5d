/*
 * Starts the command-line tool and hands control to the command named by the first argument.
 * Commands enter one shared list through CliRegistrar objects, which the command files define as
 * static constants, so the list is filled before main begins. main answers help and version
 * requests itself, then looks for an exact name and calls that command with the remaining
 * arguments and both text streams. The command's return value becomes the exit code of the
 * process.
 */
#include <QCoreApplication>

#include <algorithm>

#include "cli/cli_command.h"
#include "base/version_text.h"

namespace varnika::cli {
namespace {

// A static inside a function is built on first use. The registrars of different files run in no
// fixed order, and this way the first of them finds a ready list.
std::vector<CliCommand>& commandStore() {
    static std::vector<CliCommand> commands;
    return commands;
}

QString usageLine(const CliCommand& c) { return QStringLiteral("usage: varnika-cli ") + c.name + ' ' + c.usage; }

// The flag counts anywhere after the command name and is tested before the command parses its
// arguments, so help works even with required options left out.
bool asksForHelp(const QStringList& args) {
    return args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"));
}

void printHelp(QTextStream& out) {
    out << "Usage: varnika-cli COMMAND [ARGS...]\n"
        << "       varnika-cli --help | --version\n\n"
        << "Commands:\n";
    // leftJustified pads but does not cut, so a usage text longer than 44 characters just moves
    // its summary to the right.
    for (const CliCommand& c : registeredCommands())
        out << "  " << (c.name + ' ' + c.usage).leftJustified(44) << ' ' << c.summary << '\n';
}

}  // namespace

// Sorts the shared list in place on each call, since registration order is not fixed. A command
// registered later could invalidate the returned reference.
const std::vector<CliCommand>& registeredCommands() {
    auto& commands = commandStore();
    std::sort(commands.begin(), commands.end(),
              [](const CliCommand& a, const CliCommand& b) { return a.name < b.name; });
    return commands;
}

CliRegistrar::CliRegistrar(CliCommand command) { commandStore().push_back(std::move(command)); }

}  // namespace varnika::cli

int main(int argc, char* argv[]) {
    using namespace varnika::cli;
    QCoreApplication app(argc, argv);
    // Both names must be set before a command runs, because a default QSettings object uses them
    // to find its store.
    QCoreApplication::setOrganizationName(QStringLiteral("Norba"));
    QCoreApplication::setApplicationName(QStringLiteral("Varnika"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    CliIo io{out, err};

    QStringList args = QCoreApplication::arguments().mid(1);
    // A call without arguments is an error, so the help goes to standard error. Help that was
    // asked for goes to standard output with kExitOk.
    if (args.isEmpty()) {
        printHelp(err);
        return kExitUsage;
    }
    if (args.first() == "--help" || args.first() == "-h" || args.first() == "help") {
        printHelp(out);
        return kExitOk;
    }
    if (args.first() == "--version") {
        out << "varnika-cli " << varnika::versionText() << '\n';
        return kExitOk;
    }
    const QString name = args.takeFirst();
    for (const CliCommand& c : registeredCommands()) {
        if (c.name != name) continue;
        if (asksForHelp(args)) {
            out << usageLine(c) << "\n\n" << c.summary << '\n';
            return kExitOk;
        }
        const int code = c.run(args, io);
        // The command's output is flushed before the usage line is written to the other stream,
        // which keeps them in order.
        out.flush();
        if (code == kExitUsage) err << usageLine(c) << '\n';
        return code;
    }
    err << "varnika-cli: unknown command \"" << name << "\"; see varnika-cli --help\n";
    return kExitUsage;
}

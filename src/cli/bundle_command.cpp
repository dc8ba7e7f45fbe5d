// varnika-cli bundle OUT.zip: the support bundle of the program's settings,
// data folder and wire traces, with every password removed.

#include <QCoreApplication>
#include <QFileInfo>

#include "base/user_prompts.h"
#include "cli/cli_command.h"
#include "cli/data_file_cli.h"
#include "shell/secret_store.h"
#include "shell/session.h"
#include "shell/support_bundle.h"

namespace varnika::cli {
namespace {

// Checks the arguments first, so a usage error returns before a session is built or a file
// written. Then it loads the session's settings, users and data file index, hands them to the
// bundle writer and turns the outcome into an exit code.
int runBundle(const QStringList& raw, CliIo& io) {
    const ParsedArgs args = parseArgs(raw, {"--traces"}, {});
    if (const QString why = argsProblem(args, 1, 1); !why.isEmpty()) return usageError(io, why);
    bool ok = true;
    const int traces = args.value("--traces", QStringLiteral("3")).toInt(&ok);
    // ok catches text that is not a number; 0 is a valid count.
    if (!ok || traces < 0 || traces > 100) return usageError(io, QStringLiteral("--traces takes 0..100"));

    SessionOptions options;
    options.programDir = QCoreApplication::applicationDirPath();
    // The program's own settings and data folders, not the command line tool's.
    QCoreApplication::setApplicationName(options.programName);
    NoSecretStore secrets;
    // No answers are queued, so a question gets No at once and the command does not wait for a
    // user. Declared before the session, the prompts and the secret store outlive it.
    ScriptedPrompts prompts;
    Session session(options, nullptr, secrets, prompts);
    session.loadSettings();
    session.loadUsers();
    session.rebuildDataFileIndex();

    const QString out = args.positional.first();
    QString error;
    if (!writeSupportBundle(supportBundleInput(session, traces), out, &error)) {
        io.err << "error: cannot write " << out << ": " << error << '\n';
        return kExitFailure;
    }
    // Only the path goes to the output stream; messages about failure go to the error stream, so a
    // script can read the result directly.
    io.out << QFileInfo(out).absoluteFilePath() << '\n';
    return kExitOk;
}

// Nothing else here calls runBundle; the pointer registered at program start is how it is reached.
const CliRegistrar registrar({QStringLiteral("bundle"), QStringLiteral("OUT.zip [--traces N]"),
                              QStringLiteral("write a support bundle: version, settings, the N newest wire traces "
                                             "(default 3), every password removed"),
                              &runBundle});

}  // namespace
}  // namespace varnika::cli

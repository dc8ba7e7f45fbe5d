/*
 * Runs a built program as a child process and collects its exit code and both outputs, read as
 * UTF-8.
 */
#include "support/cli_runner.h"

#include <QCoreApplication>
#include <QProcess>

namespace varnika::test {

QString binDir() {
    const QString dir = qEnvironmentVariable("VARNIKA_BIN_DIR");
    return dir.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../bin") : dir;
}

CliRun runProgram(const QString& program, const QStringList& args, const QString& workingDir, int timeoutMs) {
    QProcess p;
    p.setWorkingDirectory(workingDir);
    p.start(binDir() + QLatin1Char('/') + program, args);
    CliRun r;
    // Also false when the program could not be started. The result then keeps its -1 and empty
    // texts; the second wait lets the killed process end.
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

}  // namespace varnika::test

#pragma once

#include <QString>
#include <QStringList>

namespace varnika::test {

// The folder of the built executables; beside the test folder when the environment does not say.
QString binDir();

struct CliRun {
    int exitCode = -1;  // -1 when the program crashed or did not finish
    QString out;
    QString err;
};

// Runs a built program of the project (e.g. "varnika-cli") in `workingDir`.
CliRun runProgram(const QString& program, const QStringList& args, const QString& workingDir,
                  int timeoutMs = 30000);

}  // namespace varnika::test

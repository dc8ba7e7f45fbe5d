/*
 * Gives the tests a temporary home, and finds the program and source folders from the environment
 * or else from compiled-in defaults.
 */
#include "support/test_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace varnika::test {

// Call it before the first QSettings is made, whose file location follows from these variables and
// names.
void isolateSettings() {
    static QTemporaryDir home;  // lives for the whole test run
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
    QCoreApplication::setOrganizationName(QStringLiteral("Norba"));
    QCoreApplication::setApplicationName(QStringLiteral("Varnika"));
}

QString programDir() { return qEnvironmentVariable("VARNIKA_PROGRAM_DIR", QStringLiteral(VARNIKA_DEFAULT_PROGRAM_DIR)); }

QString sourceDir() { return qEnvironmentVariable("VARNIKA_SOURCE_DIR", QStringLiteral(VARNIKA_DEFAULT_SOURCE_DIR)); }

}  // namespace varnika::test

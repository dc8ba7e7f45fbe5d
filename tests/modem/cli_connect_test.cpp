// varnika-cli connect against the service panel substitute.

#include <gtest/gtest.h>

#include "sim/service_panel.h"
#include "support/cli_runner.h"
#include "support/test_env.h"

using namespace varnika;

namespace {

// Runs the command line program as a separate process against a service panel substitute, once per
// table row, and judges it by exit code, output text and what the panel saw. A row sets up the
// panel's family, kind, speed and password, then passes the panel's path and a password to the
// program. Exit code 0 means the connection was made and ended; otherwise the refusal has to be in
// the error output.
TEST(CliConnect, ConnectsKeepsAliveAndEndsOrReportsTheRefusal) {
    const struct {
        const char* what;
        sim::ServiceFamily family;
        int kind;
        int speed;
        QString option;
        // The panel takes raw bytes, the command line hex text: C0FFEE and c0ffee are the same
        // three bytes. The wrong 123456 is three bytes long too, so it differs in value and not in
        // length.
        QByteArray panelPassword;
        QString password;
        int exitCode;
        QString expected;  // in the output (exit 0) or the errors
    } cases[] = {
        {"ZP6 at 4800", sim::ServiceFamily::Zp6, 100, 4800, QStringLiteral("--zp6"), QByteArray::fromHex("C0FFEE"),
         QStringLiteral("c0ffee"), 0, QStringLiteral("Zakończono połączenie.")},
        {"ZP5", sim::ServiceFamily::Zp5, 80, 2400, QStringLiteral("--zp5"), QByteArray::fromHex("0102030405060708"),
         QStringLiteral("0102030405060708"), 0, QStringLiteral("Zakończono połączenie.")},
        {"ZP6 wrong password", sim::ServiceFamily::Zp6, 100, 2400, QStringLiteral("--zp6"),
         QByteArray::fromHex("C0FFEE"), QStringLiteral("123456"), 1, QStringLiteral("Błędne hasło komputera.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new substitute per row, so keepAlives() and connected() tell about this run alone. The
        // speed is set here and is not passed on the command line.
        sim::ServicePanel panel(c.family, c.kind, c.speed);
        ASSERT_TRUE(panel.ready());
        panel.setComputerPassword(c.panelPassword);
        panel.setAnnounceInterval(200);
        panel.start();
        const test::CliRun run = test::runProgram(
            QStringLiteral("varnika-cli"),
            {QStringLiteral("connect"), QStringLiteral("--port"), panel.path(), c.option, QStringLiteral("--password"),
             c.password, QStringLiteral("--wait"), QStringLiteral("10"), QStringLiteral("--keep"), QStringLiteral("2")},
            test::programDir());
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out.toStdString() << run.err.toStdString();
        if (c.exitCode == 0) {
            EXPECT_TRUE(run.out.contains(QStringLiteral("Jest połączenie."))) << run.out.toStdString();
            EXPECT_TRUE(run.out.contains(c.expected)) << run.out.toStdString();
            if (c.family == sim::ServiceFamily::Zp6) {
                EXPECT_EQ(panel.keepAlives(), 2);
            }
        } else {
            EXPECT_TRUE(run.err.contains(c.expected)) << run.err.toStdString();
        }
        // Holds for both endings: after a finished connection and after a refused password.
        EXPECT_FALSE(panel.connected());
    }
}

}  // namespace

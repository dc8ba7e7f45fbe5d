/*
 * Checks how a serial port is diagnosed in two steps: checkPort looks at the node and who may use
 * or holds it, and probeLine listens and asks at several speeds to tell what is connected. The
 * environment passed to checkPort has replaceable paths and functions, so missing ports and
 * refused access can be staged without real hardware. Line tests use pseudo-terminals, either bare
 * or with a simulated panel behind them. Results are compared by finding first, then by the
 * message and details shown to the user.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

#include "link/port_doctor.h"
#include "sim/pty_endpoint.h"
#include "sim/service_panel.h"
#include "support/cli_runner.h"

namespace varnika::doctor {
namespace {

using sim::ServiceFamily;
using sim::ServicePanel;

// Options for short probes: 150 ms of listening and two speeds instead of the default set. The
// speed argument is the one the port is supposed to be configured for, which a finding such as
// OtherSpeed is measured against.
ProbeOptions quick(int speed) {
    ProbeOptions o;
    o.speed = speed;
    o.listenMs = 150;
    o.speeds = {4800, 2400};  // a silent speed costs the line's read time-out
    return o;
}

TEST(PortDoctor, MissingNodeListsThePortsOnOffer) {
    QTemporaryDir sys;
    // A made-up system tree with one port that has a driver. The by-id directory does not exist,
    // so the offer must fall back to the plain node name, /dev/ttyUSB0.
    QDir(sys.path()).mkpath("ttyUSB0/device/driver");
    Environment env = Environment::system();
    env.sysTtyRoot = sys.path();
    env.byIdDir = sys.filePath("none");
    const Diagnosis d = checkPort("/dev/varnika-no-such-port", env);
    EXPECT_EQ(d.finding, Finding::Missing);
    EXPECT_EQ(d.message, "Port /dev/varnika-no-such-port nie istnieje.");
    EXPECT_EQ(d.details, QStringList({"/dev/ttyUSB0"}));
}

TEST(PortDoctor, PermissionDeniedNamesTheGroupAndTheCommand) {
    sim::PtyEndpoint pty;
    Environment env = Environment::system();
    // The node exists and only the access check is replaced, so the result must be
    // PermissionDenied and not Missing.
    env.canOpen = [](const QString&) { return false; };
    env.userName = [] { return QStringLiteral("jan"); };
    const Diagnosis d = checkPort(pty.path(), env);
    EXPECT_EQ(d.finding, Finding::PermissionDenied);
    EXPECT_TRUE(d.message.startsWith("Brak uprawnień do portu " + pty.path()));
    ASSERT_EQ(d.details.size(), 1);
    // Only the start and the end of the command are compared, because the group between them
    // depends on the machine.
    EXPECT_TRUE(d.details[0].startsWith("sudo usermod -aG ")) << qPrintable(d.details[0]);
    EXPECT_TRUE(d.details[0].endsWith(" jan"));
}

// The real case: a user without rights on a root's terminal (needs root to switch user).
TEST(PortDoctor, CommandLineAsAnotherUserIsRefusedTheNode) {
    if (::geteuid() != 0 || QStandardPaths::findExecutable("runuser").isEmpty())
        GTEST_SKIP() << "needs root and runuser";
    sim::PtyEndpoint pty;
    // Leaves the node to its owner alone, so that the user nobody is refused by the system itself
    // and not by a stub.
    QFile::setPermissions(pty.path(), QFile::ReadOwner | QFile::WriteOwner);
    QProcess p;
    p.start("runuser", {"-u", "nobody", "--", test::binDir() + "/varnika-cli", "doctor", "--port", pty.path(), "--no-probe"});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 1);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(out.contains("Brak uprawnień do portu")) << qPrintable(out);
    EXPECT_TRUE(out.contains("sudo usermod -aG")) << qPrintable(out);
}

TEST(PortDoctor, APortHeldByAnotherProgramNamesIt) {
    sim::PtyEndpoint pty;
    QProcess holder;
    // The shell opens the port as descriptor 3 and keeps it open. The sleep it starts inherits
    // that descriptor, so either program may be named as the holder.
    holder.start("bash", {"-c", QStringLiteral("exec 3<>%1; sleep 30").arg(pty.path())});
    ASSERT_TRUE(holder.waitForStarted());
    Diagnosis d;
    // Gives the shell about a second, 50 rounds of 20 ms, since being started does not mean it has
    // opened the port yet.
    for (int i = 0; i < 50 && d.finding != Finding::Busy; ++i) {  // until the shell has opened it
        QThread::msleep(20);
        d = checkPort(pty.path());
    }
    // The diagnosis is already stored in d, so the holder is stopped before the assertions, where
    // a fatal one would leave the test early.
    holder.kill();
    holder.waitForFinished();
    EXPECT_EQ(d.finding, Finding::Busy);
    ASSERT_EQ(d.details.size(), 1);
    EXPECT_TRUE(d.details[0].contains(QString::number(holder.processId())) || d.details[0].contains("sleep") ||
                d.details[0].contains("bash"))
        << qPrintable(d.details[0]);
}

TEST(PortDoctor, WhatAnswersOnTheLine) {
    // Nobody on the line: no byte at any speed.
    {
        sim::PtyEndpoint pty;
        const Diagnosis d = probeLine(pty.path(), quick(4800));
        EXPECT_EQ(d.finding, Finding::Silent);
        EXPECT_EQ(d.details, QStringList({"Sprawdzone prędkości: 4800, 2400"}));
    }
    // A ZP6 announcing at 2400 while the port is set to 4800: garbled at 4800, found at 2400.
    ServicePanel panel(ServiceFamily::Zp6, 100, 2400);
    ASSERT_TRUE(panel.ready());
    // Shorter than the 150 ms listening time, so an announcement should start within each
    // listening period.
    panel.setAnnounceInterval(100);
    panel.start();
    Diagnosis d = probeLine(panel.path(), quick(4800));
    EXPECT_EQ(d.finding, Finding::OtherSpeed) << qPrintable(d.text());
    EXPECT_EQ(d.answeringSpeed, 2400);
    EXPECT_EQ(d.answeringDevice, "ZP6/ZP10");
    EXPECT_EQ(d.message, "Na porcie " + panel.path() + " ZP6/ZP10 odpowiada przy 2400 bit/s, a port ustawiono na 4800 bit/s.");
    d = probeLine(panel.path(), quick(2400));
    EXPECT_EQ(d.finding, Finding::Ok);
    ProbeOptions zp5 = quick(2400);
    // The same panel at the right speed is still a mismatch when another device is expected: the
    // speed is settled first, then the identity.
    zp5.expected = "ZP5";
    EXPECT_EQ(probeLine(panel.path(), zp5).finding, Finding::OtherDevice);
    panel.stop();
}

// A reply is recognised by its opening bytes, even behind noise, as the second example with two
// stray bytes shows. A start byte alone is not enough, as the third one shows.
TEST(PortDoctor, GarbledBytesAreToldFromSilence) {
    EXPECT_EQ(recogniseReply(QByteArray("\x01OK.PCF", 7)), "ZP10");
    EXPECT_EQ(recogniseReply(QByteArray("\x13\x7f\x01NG.", 7)), "ZP10");
    EXPECT_TRUE(recogniseReply(QByteArray("\x01HZ\x33garbage", 10)).isEmpty());
    sim::PtyEndpoint pty;
    std::unique_ptr<QThread> noise(QThread::create([&] {
        // 60 writes with 15 ms between them keep noise on the line for about 900 ms, well beyond
        // two listening periods of 150 ms.
        for (int i = 0; i < 60; ++i) {
            pty.write(QByteArray("\x55\xaa\x13\x7f", 4));
            QThread::msleep(15);
        }
    }));
    noise->start();
    const Diagnosis d = probeLine(pty.path(), quick(4800));
    // The thread writes through a reference to pty, and a QThread must not be destroyed while it
    // runs, so it has to end before this scope does.
    noise->wait();
    EXPECT_EQ(d.finding, Finding::Garbled) << qPrintable(d.text());
}

}  // namespace
}  // namespace varnika::doctor

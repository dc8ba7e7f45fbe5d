// varnika-cli read / write / read-events against the ZP10 substitute on a pseudo-terminal.

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "sim/zp10_launch.h"
#include "support/test_env.h"

using namespace varnika;

namespace {

// An exitCode of -1 marks a run without a normal exit. After a time-out, out and err are empty
// too, because run() returns before reading them.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class CliTransfer : public ::testing::Test {
protected:
    // The return type has to stay void, because ASSERT_TRUE ends the function with a bare return.
    void startPanel(int kind, int bitRate = 4800) {
        QString error;
        panel = sim::startZp10Substitute(kind, bitRate, {}, &error);
        ASSERT_TRUE(panel) << error.toStdString();
    }
    // waitForFinished blocks this thread and runs no event loop, so the panel substitute has to
    // answer without help from the test. The working directory is the temporary folder, the same
    // one the -o and --data paths point into.
    CliRun run(const QStringList& args) {
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(test::programDir() + "/varnika-cli", args);
        CliRun r;
        if (!p.waitForFinished(60000)) return r;
        // QProcess::exitCode() means something only after a normal exit, so a crash is mapped to
        // -1 and cannot pass for exit code 0.
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }
    QStringList commands() const {
        QStringList c;
        // mid(1, 7) drops the first byte of a request and keeps seven characters, such as
        // "RD.PCF0". The list covers the whole life of the panel, so a test that wants one run
        // cuts the earlier part off.
        for (const QByteArray& r : panel->requests()) c.append(QString::fromLatin1(r.mid(1, 7)));
        return c;
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    // Declared before panel, so the panel is destroyed first and the folder with its files is
    // removed after it.
    QTemporaryDir dir;
    std::unique_ptr<sim::Zp10Panel> panel;
};

}  // namespace

TEST_F(CliTransfer, ReadWriteAndEventsThroughTheCommandLine) {
    startPanel(6);
    const QString file = path("SKLEP.C06");
    CliRun r = run({"read", "--port", panel->path(), "-o", file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("Odczytano dane centrali.")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("kind 6 written")) << r.out.toStdString();
    // Four blocks, asked once each in rising order; a repeated request would make the list longer
    // and fail here.
    EXPECT_EQ(commands(), (QStringList{"RD.PCF0", "RD.PCF1", "RD.PCF2", "RD.PCF3"}));

    // A second read finds the file of this panel in the data folder.
    r = run({"read", "--port", panel->path(), "-o", path("COPY.C06")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("panel file: SKLEP.C06")) << r.out.toStdString();

    // Nothing changed: nothing is sent unless --all.
    const int before = static_cast<int>(panel->requests().size());
    r = run({"write", file, "--port", panel->path()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("identyczne"));
    EXPECT_TRUE(r.out.contains("nothing written; --all writes every block")) << r.out.toStdString();
    // No request at all went out, so the comparison behind "identyczne" was made without asking
    // the panel.
    EXPECT_EQ(panel->requests().size(), before);
    r = run({"write", file, "--port", panel->path(), "--all"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("Zapisano dane."));
    // mid(before) leaves out the requests of the two reads. With --all one block is still read
    // first, then the four are written in order and WM.RSTX ends the write.
    EXPECT_EQ(commands().mid(before),
              (QStringList{"RD.PCF0", "WR.PCF0", "WR.PCF1", "WR.PCF2", "WR.PCF3", "WM.RSTX"}));

    panel->recordEvent(QByteArray("\x21\x03\x45\x10", 4));
    panel->recordEvent(QByteArray("\x22\x03\x46\x11", 4));
    r = run({"read-events", "--port", panel->path(), "--data", file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("Odczytano listę zdarzeń centrali."));
    // The event list lands beside the panel file under the same name, with E in place of C in the
    // extension.
    EXPECT_TRUE(QFile::exists(path("SKLEP.E06")));
    // The same command again, with no event recorded in between: both events must now be known
    // from the stored list.
    r = run({"read-events", "--port", panel->path(), "--data", file});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The leading space matters: without it "10 new" would match as well.
    EXPECT_TRUE(r.out.contains(" 0 new")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("Centrala nie ma nowych zdarzeń.")) << r.out.toStdString();
}

TEST_F(CliTransfer, FailuresExitWithTheirMessages) {
    startPanel(4, 0);
    sim::FaultPlan faults;
    // Eleven refusals in a row are enough to make the read give up.
    faults.ngReplies = 11;
    panel->setFaults(faults);
    CliRun r = run({"read", "--port", panel->path(), "-o", path("X.C04")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("Błędy transmisji (TX) - odczyt przerwano.")) << r.err.toStdString();
    // A read that breaks off must leave no partly filled file behind.
    EXPECT_FALSE(QFile::exists(path("X.C04")));

    r = run({"read", "--port", path("no-such-port"), "-o", path("X.C04")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("niedostępny lub już w użyciu!"));

    r = run({"read-events", "--port", panel->path(), "--data", path("missing.C04")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("missing.C04")) << r.err.toStdString();

    // A write the panel refuses: the program's text, exit 1.
    panel.reset();
    // A new panel carries no fault plan, so the read that prepares Y.C04 can succeed before the
    // refusals are switched on again.
    startPanel(4, 0);
    ASSERT_EQ(run({"read", "--port", panel->path(), "-o", path("Y.C04")}).exitCode, 0);
    faults.ngReplies = 11;
    panel->setFaults(faults);
    // --all is needed: the file equals what was just read, and without it nothing would be sent
    // and no refusal would come.
    r = run({"write", path("Y.C04"), "--port", panel->path(), "--all"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("error: Błędy transmisji")) << r.err.toStdString();

    r = run({"write", "--port", panel->path()});
    // A missing file argument gives 2, apart from the 1 of a transfer that failed.
    EXPECT_EQ(r.exitCode, 2);
}

// A panel that never answers: "read" and "write" (run side by side, each on its
// own panel) give up after six attempts of 2 s with the message and exit 1, and
// each process ends promptly once its last attempt has run out.
TEST_F(CliTransfer, ASilentPanelEndsReadAndWriteWithExitOne) {
    startPanel(4, 0);
    // The write needs a file to send, so it is read while the panel still answers.
    ASSERT_EQ(run({"read", "--port", panel->path(), "-o", path("Y.C04")}).exitCode, 0);
    sim::FaultPlan faults;
    // Far more than the six attempts, so the panel stays silent to the end.
    faults.silentReplies = 1000;
    panel->setFaults(faults);
    QString error;
    auto other = sim::startZp10Substitute(4, 0, {}, &error);
    ASSERT_TRUE(other) << error.toStdString();
    other->setFaults(faults);

    // Times are milliseconds on one clock shared by both jobs; -1 means not seen yet.
    struct Job {
        sim::Zp10Panel* panel;
        QStringList args;
        int requestsBefore;
        QProcess* process;
        qint64 lastRequestAt = -1;
        qint64 exitAt = -1;
    };
    QProcess processes[2];
    // The panel of the write has already served the preparing read, so its count so far is taken
    // as the base; the other panel is new and starts at 0.
    Job jobs[] = {{other.get(), {"read", "--port", other->path(), "-o", path("X.C04")}, 0, &processes[0]},
                  {panel.get(), {"write", path("Y.C04"), "--port", panel->path(), "--all"},
                   static_cast<int>(panel->requests().size()), &processes[1]}};
    QElapsedTimer clock;
    clock.start();
    for (Job& j : jobs) {
        j.process->setWorkingDirectory(dir.path());
        j.process->start(test::programDir() + "/varnika-cli", j.args);
        ASSERT_TRUE(j.process->waitForStarted());
    }
    // Six attempts of 2 s make about 12 s, so 40 s is reached only when a process hangs.
    while (clock.elapsed() < 40000) {
        bool running = false;
        for (Job& j : jobs) {
            if (j.lastRequestAt < 0 && j.panel->requests().size() >= j.requestsBefore + 6)
                j.lastRequestAt = clock.elapsed();
            // The short wait also paces the loop, about 5 ms for a process still running, which is
            // the precision of both times. The check on exitAt keeps the first time seen.
            if (j.exitAt < 0 && j.process->waitForFinished(5)) j.exitAt = clock.elapsed();
            running = running || j.exitAt < 0;
        }
        if (!running) break;
    }
    for (Job& j : jobs) {
        SCOPED_TRACE(j.args.first().toStdString());
        ASSERT_GE(j.exitAt, 0) << "still running";
        const QString err = QString::fromUtf8(j.process->readAllStandardError());
        EXPECT_EQ(j.process->exitCode(), 1);
        EXPECT_TRUE(err.contains("error: Centrala alarmowa nie odpowiada.")) << err.toStdString();
        // Exactly six: a seventh request would show up here even if the message and exit code were
        // right.
        EXPECT_EQ(j.panel->requests().size(), j.requestsBefore + 6);
        // The outcome comes about 1.95 s after the sixth request (its send waited 50 ms
        // of the 2 s interval); the exit follows it at once.
        ASSERT_GE(j.lastRequestAt, 0);
        // 1950 ms for the last attempt leave about 650 ms for the process to end and for polling.
        EXPECT_LT(j.exitAt - j.lastRequestAt, 2600);
    }
    EXPECT_FALSE(QFile::exists(path("X.C04")));
}

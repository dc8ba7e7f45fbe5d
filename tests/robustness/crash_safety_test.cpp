// A process killed at any step of a save leaves the old or the new file whole,
// for every writer of the program; the next save then succeeds.

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

#include "base/developer_log.h"
#include "base/file_ops.h"
#include "base/text_format.h"
#include "devices/radio/keyfob_table.h"
#include "events/event_file.h"
#include "modem/modem_profiles.h"
#include "paneldata/data_file.h"
#include "paneldata/data_record.h"
#include "paneldata/definition_file.h"
#include "paneldata/snapshots.h"
#include "devices/wlk100/signal_history.h"
#include "shell/program_settings.h"
#include "shell/support_bundle.h"

namespace varnika {
namespace {

// Kills child processes in the middle of saves and checks in the parent what is left on disk. A
// table of writers gives each kind of file a small first and a larger or different second
// generation; an undisturbed run records the bytes of both, then each save step gets its own
// directory, a killed second save, a comparison and a repeated save. Settings have no step hook
// here, so their child saves in an endless loop and is killed after varying delays. Content must
// depend on the generation alone, or the comparisons with the reference bytes would fail.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One writer: saves generation `v` (1, 2) of its file in `dir`; returns the
// path written, empty on failure.
struct Writer {
    const char* name;
    QString backupSuffix;  // the writer's backup, if it keeps one
    std::function<QString(const QString& dir, int v)> save;
    bool newFile = false;  // each save makes a new file (the old state is its absence)
};

// Generation 1 is all '1' bytes and generation 2 all '2', of equal length, so a file mixing the
// two matches neither.
QByteArray recordOf(int v) { return QByteArray(record::kSize, char('0' + v)); }

// Fills every record with 0xFF, then sets the first 3 * v: three for generation 1, six for
// generation 2. A larger v must keep 3 * v within the size of records, as the index is not
// checked.
EventBatch batch(int v) {
    EventBatch b;
    for (auto& e : b.records) e.record.b.fill(0xFF);
    for (int i = 0; i < 3 * v; ++i) b.records[static_cast<std::size_t>(i)] = {{{std::uint8_t(v), std::uint8_t(i), 1, 2}}, std::uint16_t(i)};
    return b;
}

// Static, so the reference handed out stays valid after the call.
const DataFileContext& plainContext() {
    static const DataFileContext ctx;
    return ctx;
}

// The save lambdas outlive this function inside the returned table, hence the [=] captures: at and
// written are copied, where references to them would dangle.
std::vector<Writer> writers() {
    const auto at = [](const QString& dir, const QString& name) { return QDir(dir).filePath(name); };
    const auto written = [](bool ok, const QString& path) { return ok ? path : QString(); };
    return {
        {"data file", ".BAK",
         [=](const QString& d, int v) {
             return written(writeDataFile(at(d, "ALFA.C04"), recordOf(v), "4071", plainContext()), at(d, "ALFA.C04"));
         }},
        {"event file", ".BAK",
         [=](const QString& d, int v) { return written(saveEventBatch(at(d, "ALFA.E04"), batch(v)), at(d, "ALFA.E04")); }},
        {"snapshot", "",
         [=](const QString& d, int v) {
             // The date comes from v, not from the clock, so the name found in the reference
             // directory can be looked up again in another one. The path is returned by the writer
             // itself, so written() is not needed.
             return saveSnapshot(at(d, "ALFA.C04"), recordOf(v), "4071", plainContext(), 5,
                                 QDateTime(QDate(2026, 1, v), QTime(12, 0), Qt::UTC));
         },
         true},
        {"definition file", "",
         [=](const QString& d, int v) {
             const QString path = at(d, "ZP10.def");
             return written(writeDefinitionFile(path, {{"Wejscie", std::uint32_t(v), v}, {"Strefa", 300, 2}}), path);
         }},
        {"modem.ini", "",
         [=](const QString& d, int v) {
             ModemProfile p;
             p.name = QStringLiteral("Profil %1").arg(v);
             return written(ModemProfiles(at(d, "modem.ini")).write(p), at(d, "modem.ini"));
         }},
        {"keyfob file", ".BAK",
         [=](const QString& d, int v) {
             radio::KeyfobTable t;
             t.reset();
             t[1].setSerial(std::uint32_t(1000 + v));
             return written(t.saveFile(at(d, "pilot.VT2")), at(d, "pilot.VT2"));
         }},
        {"keyfob names", "",
         [=](const QString& d, int v) {
             radio::NameBook book;
             // The bound is inclusive: generation 1 stores two names, generation 2 three.
             for (int i = 0; i <= v; ++i) book.store(std::uint32_t(100 + i), QStringLiteral("Pilot ą%1").arg(i));
             return written(book.save(at(d, "Plt.lst")), at(d, "Plt.lst"));
         }},
        {"developer log", "",
         [=](const QString& d, int v) {
             DeveloperLog log;
             for (int i = 0; i < 50 * v; ++i) log.addLine(QStringLiteral("linia %1").arg(i));
             return written(log.saveTo(at(d, "log.txt")), at(d, "log.txt"));
         }},
        {"support bundle", "",
         [=](const QString& d, int v) {
             SupportBundleInput in;
             in.version = QStringLiteral("1.0.%1").arg(v);
             in.developerLog = QStringList(30 * v, QStringLiteral("linia"));
             const QString path = at(d, "pakiet.zip");
             return written(writeSupportBundle(in, path), path);
         }},
        {"signal log", "",
         [=](const QString& d, int v) {
             wlk::SignalHistory history;
             const QDateTime t(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);
             // Samples are 12 seconds apart from a fixed start, which keeps the bytes the same
             // from run to run; 40 of them make generation 1 and 80 generation 2.
             for (int i = 0; i < 40 * v; ++i) history.add(0, i % 100, i == 0, false, t.addSecs(12 * i));
             return written(saveFile(at(d, "poziomy.log"), history.toFile()), at(d, "poziomy.log"));
         }},
        {"text lines", "",
         [=](const QString& d, int v) {
             return written(writeTextLines(at(d, "zdarzenia.txt"), QStringList(20 * v, "zdarzenie")), at(d, "zdarzenia.txt"));
         }},
    };
}

// Runs `save` in a child that dies at `step`; true when the child was killed there.
bool killedAt(SaveStep step, const std::function<bool()>& save) {
    // The hook is set after the fork, so it exists in the child alone and the parent's own saves
    // run undisturbed. A child that never meets the step leaves through _exit, which skips
    // destructors and exit handlers; otherwise its copies of the parent's objects could act on
    // shared files, such as the temporary directories.
    const pid_t pid = ::fork();
    if (pid == 0) {
        setSaveStepHook([step](SaveStep s) {
            if (s == step) ::raise(SIGKILL);
        });
        ::_exit(save() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Both conditions matter: a child that exits normally, with 0 or 1, or dies of another signal
    // such as a segmentation fault is not counted as killed at the step.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST(CrashSafety, AKillAtEveryStepOfEverySaveLeavesTheOldOrTheNewFileWhole) {
    const SaveStep steps[] = {SaveStep::TemporaryHalfWritten, SaveStep::TemporaryWritten, SaveStep::BackupNamed,
                              SaveStep::Replaced};
    for (const Writer& w : writers()) {
        SCOPED_TRACE(w.name);
        // What each generation looks like when nothing goes wrong.
        QTemporaryDir reference;
        const QString firstPath = w.save(reference.path(), 1);
        // For a writer that makes a new file each time, the old state is no file, which contents()
        // reads as empty bytes.
        const QByteArray first = w.newFile ? QByteArray() : contents(firstPath);
        const QString secondPath = w.save(reference.path(), 2);
        ASSERT_FALSE(secondPath.isEmpty());
        // Kept relative to the reference directory, so the same name can be looked for in the
        // directory of each step.
        const QString file = QDir(reference.path()).relativeFilePath(secondPath);
        const QByteArray second = contents(secondPath);
        ASSERT_FALSE(second.isEmpty());
        // The two states have to differ, or the comparison after a kill would prove nothing.
        ASSERT_NE(first, second);

        for (SaveStep step : steps) {
            SCOPED_TRACE(int(step));
            QTemporaryDir dir;
            // Generation 1 is put in place without a hook, so the killed save below has an old
            // file to replace.
            ASSERT_FALSE(w.save(dir.path(), 1).isEmpty());
            const QString path = QDir(dir.path()).filePath(file);
            const bool killed = killedAt(step, [&] { return !w.save(dir.path(), 2).isEmpty(); });
            if (step == SaveStep::BackupNamed && w.backupSuffix.isEmpty()) {
                EXPECT_FALSE(killed);  // no backup step: the save ran to its end
            } else {
                EXPECT_TRUE(killed);
            }
            const QByteArray now = contents(path);
            EXPECT_TRUE(now == second || now == first) << "size " << now.size();
            if (!w.backupSuffix.isEmpty() && QFile::exists(path + w.backupSuffix)) {
                // The save that was cut short was replacing generation 1, so a backup found now
                // must hold exactly that, not a part of it or generation 2.
                EXPECT_EQ(contents(path + w.backupSuffix), first);
            }

            // Leftovers of the killed save do not stand in the way of the next one.
            const QString again = w.save(dir.path(), 2);
            EXPECT_EQ(contents(again), second);
            // A writer of new files may pick another name when the killed save already left its
            // file, so the path is compared for the others only.
            if (!w.newFile) {
                EXPECT_EQ(again.toStdString(), path.toStdString());
            }
        }
    }
}

// The settings records go through the settings store's own writer (a synced
// temporary file and a rename); a process killed while saving them, at any
// moment, leaves a store that reads whole.
TEST(CrashSafety, SettingsKilledWhileSavingReadWhole) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("program.ini");
    NoSecretStore noSecrets;
    // Port, data path and recent files all carry v, so a store mixing two generations shows up as
    // a mismatch between fields.
    auto generation = [&](int v) {
        ProgramSettings s;
        s.portRs.setPortName(QStringLiteral("/dev/ttyUSB%1").arg(v));
        s.dataPath = dir.filePath(QStringLiteral("dane%1").arg(v));
        for (int i = 0; i < kMaxRecentFiles; ++i) s.recentFiles.append(QStringLiteral("/dane/%1/P%2.C04").arg(v).arg(i));
        return s;
    };
    {
        // The scope ends before the first fork: QSettings writes its pending changes when
        // destroyed, so the store is on disk before any child starts.
        QSettings key(ini, QSettings::IniFormat);
        saveProgramSettings(key, generation(0), noSecrets);
    }
    // The delay grows by 1.5 ms a round, from 2 ms to 18.5 ms in the twelfth, to land the kill at
    // different moments. Each round starts from the store the previous one left.
    for (int round = 0; round < 12; ++round) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            // 3 - v alternates 1, 2, 1, 2. The loop has no exit, so the child never reaches the
            // checks below and ends only by the parent's SIGKILL.
            for (int v = 1;; v = 3 - v) {
                QSettings key(ini, QSettings::IniFormat);
                saveProgramSettings(key, generation(v), noSecrets);
                key.sync();
            }
        }
        ::usleep(useconds_t(2000 + round * 1500));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);

        QSettings key(ini, QSettings::IniFormat);
        const ProgramSettings s = loadProgramSettings(key, dir.path(), noSecrets);
        EXPECT_FALSE(s.usedDefaults);
        const QString port = s.portRs.portName();
        ASSERT_TRUE(port.startsWith("/dev/ttyUSB")) << port.toStdString();
        // The last character of the port name tells which generation survived: "/dev/ttyUSB2"
        // stands for 2, and 0 remains if the kill came before the first finished save. This works
        // for one-digit generations only.
        const ProgramSettings expected = generation(port.right(1).toInt());
        EXPECT_EQ(s.recentFiles, expected.recentFiles);
        // Loading gives the data path with a closing slash, which generation() leaves out.
        EXPECT_EQ(s.dataPath, expected.dataPath + "/");
    }
}

}  // namespace
}  // namespace varnika

// Snapshots of what a panel held: names, order, the count kept, and a save
// killed half-way.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "paneldata/data_record.h"
#include "base/file_ops.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/snapshots.h"

namespace varnika {
namespace {

namespace rec = record;

QByteArray recordWithNotes(const QByteArray& notes) {
    QByteArray r = rec::emptyRecord();
    r.replace(rec::kImage, 6, "VER.06");
    rec::setNotesText(r, notes);
    return r;
}

QByteArray notesOf(const QString& path) {
    QByteArray r;
    return readDataFile(path, r, "4071", {}, false) ? rec::notesText(r) : QByteArray("<damaged>");
}

TEST(SnapshotsTest, KeptNewestFirstUpToTheCount) {
    QTemporaryDir dir;
    const QString file = dir.filePath("OBIEKT.C06");
    const QDateTime t0(QDate(2026, 3, 1), QTime(10, 0));
    for (int i = 0; i < 5; ++i)
        ASSERT_FALSE(saveSnapshot(file, recordWithNotes(QByteArray::number(i)), "4071", {}, 3, t0.addSecs(i)).isEmpty());
    // Two in the same millisecond are both kept.
    ASSERT_FALSE(saveSnapshot(file, recordWithNotes("5"), "4071", {}, 3, t0.addSecs(4)).isEmpty());
    const QStringList kept = snapshotsOf(file);
    ASSERT_EQ(kept.size(), 3);
    QByteArrayList notes;
    for (const QString& p : kept) notes << notesOf(p);
    EXPECT_EQ(notes, (QByteArrayList{"5", "4", "3"}));
    EXPECT_EQ(snapshotTime(kept[2]), t0.addSecs(3));
    EXPECT_EQ(QFileInfo(kept[0]).dir().dirName(), QStringLiteral("OBIEKT.C06.kopie"));
    EXPECT_TRUE(snapshotsOf(dir.filePath("INNY.C06")).isEmpty());  // a folder per panel
}

TEST(SnapshotsTest, PanelContentsAreTheReferenceCopy) {
    PanelDataSet data;
    data.image.fill(0x11);
    data.reference.fill(0x22);
    const QByteArray r = panelContentsRecord(data);
    ASSERT_EQ(r.size(), rec::kSize);
    EXPECT_EQ(rec::byteAt(r, rec::kImage), 0x22);
    EXPECT_EQ(rec::byteAt(r, rec::kImage + rec::kImageSize - 1), 0x22);
    EXPECT_EQ(rec::byteAt(r, rec::kReference), 0x22);
}

// A failed step of the save keeps the snapshots there were and adds no damaged one.
TEST(SnapshotsTest, AFailedSaveAddsNothing) {
    struct Failing : FileOps {
        bool replace(const QString&, const QString&) override { return false; }
    } ops;
    QTemporaryDir dir;
    const QString file = dir.filePath("A.C06");
    ASSERT_FALSE(saveSnapshot(file, recordWithNotes("old"), "4071", {}).isEmpty());
    DataFileContext ctx;
    ctx.fileOps = &ops;
    EXPECT_TRUE(saveSnapshot(file, recordWithNotes("new"), "4071", ctx, 1).isEmpty());
    const QStringList kept = snapshotsOf(file);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(notesOf(kept[0]), "old");
}

// A process killed while saving snapshots leaves only complete ones.
TEST(SnapshotsTest, AKillDuringTheSaveLeavesNoDamagedSnapshot) {
    QTemporaryDir dir;
    const QString file = dir.filePath("K.C06");
    const QByteArray big = recordWithNotes(QByteArray(400, 'k'));
    for (int round = 0; round < 3; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) saveSnapshot(file, big, "4071", {}, 5);
        }
        // Let it save a few, then kill it wherever it is.
        for (int wait = 0; wait < 10000 && snapshotsOf(file).size() < 2; ++wait) usleep(1000);
        usleep(static_cast<useconds_t>(700 * (round + 1)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        for (const QString& p : snapshotsOf(file)) EXPECT_EQ(notesOf(p), QByteArray(400, 'k')) << p.toStdString();
    }
}

}  // namespace
}  // namespace varnika

#include "paneldata/snapshots.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "paneldata/data_record.h"
#include "base/file_ops.h"
#include "paneldata/panel_data_set.h"

namespace varnika {

namespace {
const QString kStampFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");
// 8 + 1 + 6 + 1 + 3 characters; it must change together with the format, or snapshotTime() rejects
// every name.
constexpr int kStampLength = 19;

QString extensionOf(const QString& dataFile) {
    const QString suffix = QFileInfo(dataFile).suffix();
    return suffix.isEmpty() ? QStringLiteral("dat") : suffix;
}
}  // namespace

QString snapshotFolder(const QString& dataFile) {
    const QFileInfo fi(dataFile);
    return fi.absoluteDir().filePath(fi.fileName() + QStringLiteral(".kopie"));
}

QStringList snapshotsOf(const QString& dataFile) {
    const QDir dir(snapshotFolder(dataFile));
    QStringList out;
    for (const QString& name : dir.entryList({QStringLiteral("*.") + extensionOf(dataFile)}, QDir::Files))
        if (snapshotTime(name).isValid()) out << dir.filePath(name);
    // Fixed-width stamps with the largest unit first make descending text order the same as newest
    // first.
    std::sort(out.begin(), out.end(), std::greater<>());
    return out;
}

QDateTime snapshotTime(const QString& snapshotPath) {
    const QString base = QFileInfo(snapshotPath).completeBaseName();
    if (base.size() != kStampLength) return {};
    return QDateTime::fromString(base, kStampFormat);
}

QString snapshotTimeText(const QString& snapshotPath) {
    return snapshotTime(snapshotPath).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QByteArray panelContentsRecord(const PanelDataSet& data) {
    QByteArray record = data.assembleRecord();
    // assembleRecord() returned a separate record, so the data set's own image is untouched.
    for (int i = 0; i < record::kImageSize; ++i) record::setByte(record, record::kImage + i, data.reference[i]);
    return record;
}

namespace {
// A fresh time-stamped name in the snapshot folder (made first); empty when it cannot be made.
QString freshSnapshotPath(const QString& file, const QDateTime& when) {
    const QString folder = snapshotFolder(file);
    if (!QDir().mkpath(folder)) return {};
    QString path = QDir(folder).filePath(when.toString(kStampFormat) + QLatin1Char('.') + extensionOf(file));
    // Two snapshots in one millisecond: the later one a millisecond on.
    for (QDateTime t = when; QFileInfo::exists(path);) {
        t = t.addMSecs(1);
        path = QDir(folder).filePath(t.toString(kStampFormat) + QLatin1Char('.') + extensionOf(file));
    }
    return path;
}

void keepNewest(const QString& file, int keep, FileOps& ops) {
    const QStringList all = snapshotsOf(file);
    for (int i = std::max(keep, 1); i < all.size(); ++i) ops.remove(all[i]);
}
}  // namespace

QString saveSnapshot(const QString& dataFile, const QByteArray& record, const QByteArray& key,
                     const DataFileContext& ctx, int keep, const QDateTime& when) {
    const QString path = freshSnapshotPath(dataFile, when);
    if (path.isEmpty()) return {};
    DataFileContext plain = ctx;
    plain.saveRight = {};  // a snapshot is kept whatever the user may save
    if (!writeDataFile(path, record, key, plain)) return {};
    keepNewest(dataFile, keep, ctx.fileOps ? *ctx.fileOps : FileOps::real());
    return path;
}

QString saveFileSnapshot(const QString& file, const QByteArray& bytes, int keep, const QDateTime& when,
                         FileOps* ops) {
    const QString path = freshSnapshotPath(file, when);
    if (path.isEmpty()) return {};
    if (!saveFile(path, bytes, SaveOptions{{}, ops})) return {};
    keepNewest(file, keep, ops ? *ops : FileOps::real());
    return path;
}

}  // namespace varnika

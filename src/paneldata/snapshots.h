#pragma once
// Snapshots: what a panel held before a write, kept as time-stamped data files
// in a folder per panel beside its data file ("<file>.kopie/"), the newest
// `keep` of them. Written through the data-file save path (synced temporary
// file and one rename), so a snapshot is either complete or absent.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "paneldata/data_file.h"

namespace varnika {

class FileOps;
class PanelDataSet;

inline constexpr int kDefaultSnapshotCount = 10;

// The snapshot folder of a data file.
QString snapshotFolder(const QString& dataFile);
// The snapshots of a data file, newest first (full paths).
QStringList snapshotsOf(const QString& dataFile);
// The time a snapshot was taken, from its name; invalid for other names.
QDateTime snapshotTime(const QString& snapshotPath);
// That time as the choosers and listings show it ("2027-01-04 18:45:17").
QString snapshotTimeText(const QString& snapshotPath);

// The Data record of what the panel holds: the data set's record with the
// reference copy as its image (the writers' view of the panel's contents).
QByteArray panelContentsRecord(const PanelDataSet& data);

// Saves `record` as the snapshot of `dataFile` taken at `when` and removes
// the oldest beyond `keep` (at least 1). Returns the snapshot's path, empty
// on failure (nothing removed then).
QString saveSnapshot(const QString& dataFile, const QByteArray& record, const QByteArray& key,
                     const DataFileContext& ctx, int keep = kDefaultSnapshotCount,
                     const QDateTime& when = QDateTime::currentDateTime());

// The same for a file that is no data record (a radio controller's .VT2/.VT4):
// `bytes` saved whole through the one save path, same names and keep rule.
QString saveFileSnapshot(const QString& file, const QByteArray& bytes, int keep = kDefaultSnapshotCount,
                         const QDateTime& when = QDateTime::currentDateTime(), FileOps* ops = nullptr);

}  // namespace varnika

/*
 * Settles which file a controller's snapshots belong to and hands the list last read to the
 * snapshot store, where an empty path back means Failed.
 */
#include "devices/radio/radio_snapshot.h"

#include <QDir>

#include "devices/radio/radio_transfer.h"
#include "paneldata/snapshots.h"

namespace varnika::radio {

QString snapshotFileOf(const QString& file, const QString& dataFolder, int channels) {
    if (!file.isEmpty()) return dataFileName(file, channels);
    return QDir(dataFolder).filePath(dataFileName(QStringLiteral("BEZNAZWY"), channels));
}

HeldSnapshot keepHeldSnapshot(const RadioTransfer& transfer, const QString& snapshotFile, int keep) {
    // A `keep` of 0 ends as NotKnown, not as Failed.
    if (!transfer.heldRead() || keep <= 0) return {};
    const QString path = saveFileSnapshot(snapshotFile, transfer.held().fileBytes(), keep);
    return {path.isEmpty() ? HeldSnapshot::Failed : HeldSnapshot::Kept, path};
}

}  // namespace varnika::radio

#pragma once
// Snapshots of a radio controller's keyfob list: what it held as last read,
// kept before a write beside the window's file (".VT2"/".VT4" by channels).

#include <QString>

namespace varnika {

class RadioTransfer;

namespace radio {

// The file a controller's snapshots belong to: `file` (the window's, with the
// extension of `channels`), or "BEZNAZWY" in `dataFolder` when there is none.
QString snapshotFileOf(const QString& file, const QString& dataFolder, int channels);

struct HeldSnapshot {
    enum Result { Kept, NotKnown, Failed } result = NotKnown;
    QString path;  // the snapshot kept
};
// Keeps the list `transfer` holds as read as a snapshot of `snapshotFile`, the
// newest `keep`; NotKnown when no list was read (or `keep` is 0): nothing to keep.
HeldSnapshot keepHeldSnapshot(const RadioTransfer& transfer, const QString& snapshotFile, int keep);

}  // namespace radio
}  // namespace varnika

#pragma once
// What a write of the session's data set changes (the write preview) and what
// the device holds before it (the snapshot to keep), for every family the main
// window writes: ZP10, ZP6, ZP5, TLM-4 and WLK-100.

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

#include "base/write_changes.h"

namespace varnika {

class PanelDataSet;
class Session;

struct WritePlan {
    std::vector<preview::Change> changes;
    QByteArray held;  // Data record of what the device holds; empty: not known
};

// Empty for kinds without a preview, and for a TLM-4 module not connected (its write refuses).
std::optional<WritePlan> planWrite(Session& session, bool showSecrets);

// The data file the snapshots of the data belong to ("BEZNAZWY.Cnn" in the data folder before a name).
QString snapshotDataFile(const PanelDataSet& data);

// Keeps `record` as the newest snapshot of the session's data; false (logged) when it cannot be written.
bool keepSnapshot(Session& session, const QByteArray& record);

}  // namespace varnika

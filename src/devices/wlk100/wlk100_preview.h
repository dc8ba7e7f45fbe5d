#pragma once
// What a write changes in the WLK-100: record by record in the wireless
// devices window's words (a device slot's name, type, serial number,
// configuration, output, control input and filter; the system settings),
// from the reference copy and name-area reference (what the controller holds)
// to the image and name area. Changed bytes no cell shows come back as raw
// bytes (name-area bytes at their record address, 8 · 81 on).

#include <QByteArray>

#include <vector>

#include "base/write_changes.h"

namespace varnika {
class PanelDataSet;
}

namespace varnika::wlk {

// The data set is borrowed (its buffers swapped and restored).
std::vector<preview::Change> previewWrite(PanelDataSet& data, bool showSecrets = false);

// The Data record of what the controller holds: the data set's record with
// the reference copy as its image and the name-area reference as its names.
QByteArray contentsRecord(PanelDataSet& data);

// Puts a snapshot's record into the image and name area (references kept);
// false for a record of another kind.
bool takeContents(PanelDataSet& data, const QByteArray& record);

}  // namespace varnika::wlk

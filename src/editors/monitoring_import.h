#pragma once
// Copying the monitoring settings of another data file into the panel image.

#include <QByteArray>
#include <QString>

namespace varnika {

class PanelDataSet;

enum class MonitoringImport { Done, OtherFamily };

// `record` is the other file's Data record (already read). Checks its kind
// against the current one (same high four bits), then copies the monitoring
// ranges of its image into the current image. A record of ZP10 kind 1..3
// going into a kind above 3 gives its system, user and transmission codes
// from the positions of its own layout (`programFolder` holds its definition
// file); the current Field map is left as it was.
// ZP6 and ZP5 copy their formats, station enables and event codes (not the
// telephone numbers and identifiers).
MonitoringImport importMonitoringSettings(PanelDataSet& data, const QByteArray& record);

}  // namespace varnika

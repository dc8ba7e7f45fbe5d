#pragma once
// What the ZP10 cable transfers work with, and the main window's parts they call.

#include <QString>
#include <QStringList>

#include <functional>

#include "paneldata/passwords.h"
#include "paneldata/file_identification.h"

namespace varnika {

class DeveloperLog;
class EventLog;
class PanelDataSet;
class PendingMessages;
class SerialLink;

struct TransferContext {
    SerialLink& link;
    PanelDataSet& data;
    PendingMessages& pending;
    DeveloperLog& log;
    EventLog* events = nullptr;
};

// Calls back into the main window; every member is optional.
struct TransferHooks {
    std::function<void()> refreshPanelLabel;  // RefreshPanelLabel
    std::function<QStringList()> indexLines;  // the Data file index
    FileChooser chooseFile;  // the identification list shown modally (none: Cancel)
    std::function<bool(const QString& path)> openDataFile;  // Open of a chosen data file
    std::function<void(const QString& path)> addRecentFile;
    // Runs `then` after `ms` milliseconds (default: a single-shot timer).
    std::function<void(int ms, std::function<void()> then)> delay;
};

}  // namespace varnika

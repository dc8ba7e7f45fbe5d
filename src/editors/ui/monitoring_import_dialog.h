#pragma once
// "Wczytaj dane monitorowania" of every editor's monitoring tab.

#include <QString>

namespace varnika::ui {

class DnTab;

// The question, then a file of `mask` ("Dane " and the model prefix, e.g.
// "ZP6|*.c6?;*.prd"), then the import.
void askMonitoringImport(DnTab* tab, const QString& mask);
// Imports the monitoring settings of the file at `path` into the tab's data,
// reports through the host's prompts and reloads the tab.
bool importMonitoringFile(DnTab* tab, const QString& path);

}  // namespace varnika::ui

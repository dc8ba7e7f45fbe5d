#pragma once
// The Field map of the current kind (list LPDT): an ordered list of
// references to the process-wide entries.

#include <QString>
#include <QStringList>

#include <vector>

#include "paneldata/field_entries.h"
#include "base/panel_kind.h"

namespace varnika {

class DeveloperLog;

class FieldMap {
public:
    // Build map: clears the list and adds the family's entries in order, setting
    // each entry's name and built-in offset. Families without a map leave it empty.
    void build(PanelFamily family);

    // Load definition file: every listed entry gets the Undefined offset, then
    // the file's declarations set the offsets of entries of the same name (any
    // letter case). Lists the map into `log` (when given) on success. Returns
    // false when the file cannot be opened or read.
    bool loadDefinitionFile(const QString& path, DeveloperLog* log = nullptr);

    PanelFamily family() const { return family_; }
    const std::vector<Dl_Dt*>& entries() const { return entries_; }
    bool contains(const Dl_Dt& entry) const;
    // Usable for the current kind: in the list and not at the Undefined offset.
    bool usable(const Dl_Dt& entry) const { return entry.defined() && contains(entry); }

    // Find entry: case-insensitive, within the list; nullptr when absent.
    Dl_Dt* find(const QString& name) const;

    // The developer listing: name padded to 12, " : $", hex offset, "  ******" when undefined.
    QStringList listing() const;
    void writeListing(DeveloperLog& log) const;

private:
    PanelFamily family_ = PanelFamily::None;
    std::vector<Dl_Dt*> entries_;
};

}  // namespace varnika

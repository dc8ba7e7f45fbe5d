/*
 * Keeps the ordered list of entries the current panel family uses and sets their names and
 * offsets. The list holds pointers to process-wide entries, so build() and loadDefinitionFile()
 * change what other holders of an entry see. build() must come first, because loading a file only
 * touches entries already listed.
 */
#include "paneldata/field_map.h"

#include <algorithm>

#include "base/developer_log.h"
#include "paneldata/definition_file.h"
#include "paneldata/field_map_tables.h"
#include "base/text_format.h"

namespace varnika {

void FieldMap::build(PanelFamily family) {
    family_ = family;
    entries_.clear();
    for (const MapRow& row : builtInMapRows(family)) {
        row.entry->name = QLatin1String(row.name);
        row.entry->a = row.offset;
        entries_.push_back(row.entry);
    }
}

bool FieldMap::loadDefinitionFile(const QString& path, DeveloperLog* log) {
    // Offsets are reset before the file is read, so a failed read leaves the listed entries
    // undefined.
    for (Dl_Dt* e : entries_) e->a = kUndefinedOffset;
    const auto declarations = readDefinitionFile(path);
    if (!declarations) return false;
    for (const DefinitionDeclaration& d : *declarations) {
        if (d.name.isEmpty()) continue;
        // Clamping keeps a large address from wrapping: 0x10005 becomes 0xFFFF, not 5.
        const auto offset = static_cast<std::uint16_t>(std::min<std::uint32_t>(d.address, 0xFFFF));
        for (Dl_Dt* e : entries_) {
            // The search goes on after a match, and a later declaration of the same name wins.
            if (e->name.compare(d.name, Qt::CaseInsensitive) == 0) e->a = offset;
        }
    }
    if (log) writeListing(*log);
    return true;
}

bool FieldMap::contains(const Dl_Dt& entry) const {
    return std::find(entries_.begin(), entries_.end(), &entry) != entries_.end();
}

Dl_Dt* FieldMap::find(const QString& name) const {
    for (Dl_Dt* e : entries_) {
        if (e->name.compare(name, Qt::CaseInsensitive) == 0) return e;
    }
    return nullptr;
}

QStringList FieldMap::listing() const {
    QStringList lines;
    for (const Dl_Dt* e : entries_) {
        QString line = PadRight(e->name, 12) + QStringLiteral(" : $") + HexText(e->a);
        if (!e->defined()) line += QStringLiteral("  ******");
        lines.append(line);
    }
    return lines;
}

void FieldMap::writeListing(DeveloperLog& log) const {
    for (const QString& line : listing()) log.addLine(line);
}

}  // namespace varnika

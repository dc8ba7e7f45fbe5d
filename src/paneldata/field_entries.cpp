/*
 * Defines the global field entries and the table that pairs each name with its entry. Both expand
 * from the same name list, so they cannot drift apart, and field() searches the table in list
 * order.
 */
#include "paneldata/field_entries.h"

namespace varnika {

namespace fields {
#define VARNIKA_FIELD(id, text) Dl_Dt id{QString(), kUndefinedOffset};
#include "paneldata/field_names.inc"
#undef VARNIKA_FIELD
}  // namespace fields

const std::vector<FieldEntryRef>& allFieldEntries() {
    static const std::vector<FieldEntryRef> entries = {
#define VARNIKA_FIELD(id, text) {text, &fields::id},
#include "paneldata/field_names.inc"
#undef VARNIKA_FIELD
    };
    return entries;
}

Dl_Dt* field(const QString& name) {
    for (const FieldEntryRef& e : allFieldEntries()) {
        if (name.compare(QLatin1String(e.name), Qt::CaseInsensitive) == 0) return e.entry;
    }
    return nullptr;
}

}  // namespace varnika

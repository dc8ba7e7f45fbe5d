#pragma once
// Field map entries (Dl_Dt): one process-wide object per field name of the
// panel memory, created once. Code holds a reference to its entry and reads
// `a` at the time of use; Build map and Load definition file set the offsets.

#include <QString>

#include <cstdint>
#include <vector>

namespace varnika {

// Offset of a field the current kind lacks.
inline constexpr std::uint16_t kUndefinedOffset = 1023;

struct Dl_Dt {
    QString name;                       // as the last built map names it
    std::uint16_t a = kUndefinedOffset;  // image offset

    bool defined() const { return a != kUndefinedOffset; }
};

namespace fields {
#define VARNIKA_FIELD(id, text) extern Dl_Dt id;
#include "paneldata/field_names.inc"
#undef VARNIKA_FIELD

// The ZP5 and ZP6 maps spell the ZP10 entry kor_RTC with a capital letter.
inline Dl_Dt& Kor_RTC = kor_RTC;
}  // namespace fields

// Every entry, case-insensitive by name (either spelling of kor_RTC; names as
// the maps give them, e.g. "_TrTestPoArmed"). nullptr for an unknown name.
Dl_Dt* field(const QString& name);

// All entries with their canonical names, in a fixed order.
struct FieldEntryRef {
    const char* name;
    Dl_Dt* entry;
};
const std::vector<FieldEntryRef>& allFieldEntries();

}  // namespace varnika

#pragma once
// Factory configurations of the templates, kept as readable sources under
// data/templates (one "<template base>.defaults" per template). They name
// fields, never offsets: applying one resolves every field through the field
// map of the template's kind.
//
// Syntax ("#" starts a comment; a quoted text may hold "#"):
//   include FILE                      another source of the same folder, in place
//   version TEXT                      ZP5 version string of the Data record ("1.01")
//   set FIELD = BYTES                 bytes from the field's offset; each byte two
//                                     hexadecimal digits, "XX*N" repeats it N times
//   names FIELD COUNT "PATTERN"       image name table: entry n at FIELD + 16(n-1)
//   page-names PAGE OFFSET COUNT "PATTERN"
//                                     Extension-area name table of keypad page PAGE
// A PATTERN's "{n}" is the entry number (1..COUNT), "{A}" its letter (A, B, ...).
// Names are 16 characters in the panel's code page, padded with blanks.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace varnika {

struct TemplateSetting {
    enum class Kind { Bytes, ImageNames, PageNames };
    Kind kind = Kind::Bytes;
    QString field;       // Bytes, ImageNames
    int page = 0;        // PageNames
    int pageOffset = 0;  // PageNames
    int count = 0;       // name tables
    QByteArray bytes;    // Bytes
    QString pattern;     // name tables
    QString where;       // "file:line" for messages
};

struct TemplateDefaults {
    QString zp5Version;
    std::vector<TemplateSetting> settings;
};

// Reads a source and its includes; nullopt with `error` ("file:line: ...").
std::optional<TemplateDefaults> readTemplateDefaults(const QString& path, QString* error = nullptr);

inline constexpr int kNameSize = 16;
inline constexpr int kPageSize = 2048;

// Name table entry `n` (1-based) of a pattern.
QString expandNamePattern(const QString& pattern, int n);

// The panel image and Extension area a source makes.
struct TemplateContent {
    std::array<std::uint8_t, 1024> image{};
    std::array<std::uint8_t, 8192> extension{};
};

// Image offset of a field in the template kind's map; nullopt when the map
// has no such field or the kind lacks it (Undefined offset).
using FieldOffsetLookup = std::function<std::optional<int>(const QString& field)>;

// Applies the settings in order. Fails (naming the setting) when a field is
// not usable for the kind or a value reaches past its buffer.
bool applyTemplateDefaults(const TemplateDefaults& defaults, const FieldOffsetLookup& offsetOf,
                           TemplateContent& content, QString* error = nullptr);

}  // namespace varnika

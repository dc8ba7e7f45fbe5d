#pragma once
// Readable memory-layout sources (data/layouts/*.layout): one field per line
// with its name, image offset and size. The shipped-data generator turns each
// into a definition file; the tests check them against the transfer blocks.
//
// Syntax: "#" starts a comment; blank lines are ignored;
//   definition FILE      the definition file written from it ("builtin": none)
//   family zp10|zp5|zp6
//   NAME OFFSET SIZE     offset and size in decimal, size at least 1

#include <QString>

#include <optional>
#include <vector>

#include "base/panel_kind.h"

namespace varnika {

struct LayoutField {
    QString name;
    int address = 0;
    int size = 1;
    QString comment;
    int line = 0;  // 1-based line of the source
};

struct LayoutSource {
    QString definitionFile;  // "zp3.dfc"; "builtin" for a layout with no file
    PanelFamily family = PanelFamily::None;
    std::vector<LayoutField> fields;

    bool isBuiltIn() const { return definitionFile == QLatin1String("builtin"); }
    const LayoutField* find(const QString& name) const;  // case-insensitive
};

// nullopt with `error` set ("line N: ...") when the text is malformed.
std::optional<LayoutSource> parseLayoutSource(const QString& text, QString* error = nullptr);
std::optional<LayoutSource> readLayoutSource(const QString& path, QString* error = nullptr);

}  // namespace varnika

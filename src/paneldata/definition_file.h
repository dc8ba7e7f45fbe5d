#pragma once
// Definition files: scrambled lines of a panel firmware's assembler listing
// whose " ds " declarations give field offsets (addresses modulo 256).

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace varnika {

// One declaration as the loader sees it; the address is the restored one.
struct DefinitionDeclaration {
    QString name;  // empty when the line has no ":"
    std::uint32_t address = 0;
};

// Exclusive-or of every byte with the definition-file mask, line ends left plain.
QByteArray scrambleDefinitionText(const QByteArray& text);

// One unscrambled line: nullopt unless it declares a field (" ds " after tab
// expansion); the address is the raw listing address (not yet restored).
std::optional<DefinitionDeclaration> parseDefinitionLine(const QString& line);

// All declarations of a scrambled file text, addresses restored: while an
// address is below the previous declared one (0 at the start), 256 is added.
std::vector<DefinitionDeclaration> parseDefinitionText(const QByteArray& scrambled);

// Reads and parses a file; nullopt when it cannot be opened or read.
std::optional<std::vector<DefinitionDeclaration>> readDefinitionFile(const QString& path);

// Writer: rows with name, image offset and size in bytes.
struct DefinitionRow {
    QString name;
    std::uint32_t address = 0;
    int size = 1;
};

// The scrambled listing text of `rows`, sorted by address, addresses written
// modulo 256; gaps of 256 bytes or more get unnamed filler declarations so the
// loader restores every address. Rows at the Undefined offset are left out.
QByteArray definitionFileText(std::vector<DefinitionRow> rows);
bool writeDefinitionFile(const QString& path, const std::vector<DefinitionRow>& rows);

}  // namespace varnika

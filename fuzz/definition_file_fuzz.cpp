// Definition file text: parsing arbitrary lines never crashes or hangs.

#include <QByteArray>

#include "fuzz_target.h"
#include "paneldata/definition_file.h"

VARNIKA_FUZZ_TARGET(definition_file) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto declarations = varnika::parseDefinitionText(text);
    std::uint32_t previous = 0;
    for (const auto& d : declarations) {
        if (d.address < previous) __builtin_trap();  // restored addresses never go down
        previous = d.address;
    }
    return 0;
}

// Definition file text: parsing arbitrary lines never crashes or hangs.

#include <QByteArray>

#include <cstddef>
#include <cstdint>

#include "paneldata/definition_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto declarations = varnika::parseDefinitionText(text);
    std::uint32_t previous = 0;
    for (const auto& d : declarations) {
        if (d.address < previous) __builtin_trap();  // restored addresses never go down
        previous = d.address;
    }
    return 0;
}

// Template defaults sources (data/templates/*.defaults): read with their
// includes and applied through the ZP5 field map; either step may refuse the
// text, neither may crash, hang or write outside the image and Extension area.

#include <QString>

#include "fuzz_files.h"
#include "fuzz_target.h"
#include "paneldata/field_map.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/template_defaults.h"

VARNIKA_FUZZ_TARGET(template_defaults) {
    static const varnika::PanelDataSet set;  // ZP5 with its built-in map
    const QString path = varnika::fuzz::writeScratch(QStringLiteral("fuzz.defaults"), varnika::fuzz::bytesOf(data, size));
    if (path.isEmpty()) return 0;
    QString error;
    const auto defaults = varnika::readTemplateDefaults(path, &error);
    if (!defaults) {
        if (error.isEmpty()) __builtin_trap();  // a refusal says why
        return 0;
    }
    const varnika::FieldMap& map = set.fieldMap();
    const auto offsetOf = [&map](const QString& field) -> std::optional<int> {
        const varnika::Dl_Dt* entry = map.find(field);
        if (!entry || !map.usable(*entry)) return std::nullopt;
        return entry->a;
    };
    varnika::TemplateContent content;
    if (!varnika::applyTemplateDefaults(*defaults, offsetOf, content, &error) && error.isEmpty()) __builtin_trap();
    return 0;
}

// The event decoders (ZP10, ZP6, ZP5 and the kinds without one): the first
// byte picks the kind, the next 2,048 fill the names of the panel data, the
// rest are 4-byte event records. Every line is date and time, a blank and the
// description; an all-zero record is the discontinuity line.

#include <QString>

#include <algorithm>

#include "events/event_decoder.h"
#include "events/event_names.h"
#include "fuzz_target.h"
#include "paneldata/panel_data_set.h"

namespace {

constexpr int kKinds[] = {80, 1, 2, 4, 5, 6, 10, 15, 97, 98, 100, 102, 104, 111, 0, 225};
constexpr std::size_t kNamesBytes = 2048;

}  // namespace

VARNIKA_FUZZ_TARGET(event_decoder) {
    if (size < 1) return 0;
    const int kind = kKinds[data[0] % std::size(kKinds)];
    ++data, --size;
    static varnika::PanelDataSet set;
    static int selected = -1;
    if (kind != selected) set.selectPanelKind(kind);  // a kind without a map keeps the last one
    selected = kind;
    set.image.fill(0);
    set.extension.fill(0);
    const std::size_t names = std::min(size, kNamesBytes);
    for (std::size_t i = 0; i < names; ++i) {
        set.image[i % set.image.size()] = data[i];
        set.extension[i] = data[i];
    }
    data += names, size -= names;
    const varnika::PanelEventNames source(set);
    for (std::size_t at = 0; at + 4 <= size; at += 4) {
        varnika::EventRecord r;
        std::copy_n(data + at, 4, r.b.begin());
        const QString line = varnika::decodeEvent(kind, r, source);
        if (r.isZero()) {
            if (line != varnika::discontinuityLine()) __builtin_trap();
            continue;
        }
        const QString when = varnika::eventDateTime(r);
        if (when.size() != 11 || !line.startsWith(when + QLatin1Char(' '))) __builtin_trap();
    }
    return 0;
}

/*
 * Passes waiting bytes to the window's parser and supplies the port settings for its kinds.
 */
#include "devices/tlm4/tlm4_route.h"

#include "base/panel_kind.h"
#include "link/serial_link.h"

namespace varnika {

Tlm4Route::Tlm4Route() : LinkRoute(QStringLiteral("TLM-4"), RouteStage::BeforeCleaning, kRank) {}

bool Tlm4Route::take(SerialLink& link) {
    ReceiveRing& ring = link.port().ring();
    const int dollar = ring.RxFindOffset("$");
    // Without a "$" everything waiting is dropped, as no frame can begin in it.
    ring.RxSkip(dollar < 0 ? ring.RxCount() : dollar);
    if (ring.RxCount() > 3 && frame_) frame_();
    return true;
}

std::optional<LineSettings> Tlm4Route::lineSettings(int kind) const {
    // No value means that this route has no settings for the kind.
    if (!isTlm(kind)) return std::nullopt;
    return LineSettings{speed_, 0, false};
}

}  // namespace varnika

/*
 * Connects received bytes to the handlers the window installs. Both routes work on the port's
 * ring: one lines it up on a frame header and leaves consumption to its handler, the other empties
 * it itself once its handler has run.
 */
#include "devices/wlk100/wlk100_routes.h"

#include "base/developer_log.h"
#include "base/panel_kind.h"
#include "base/text_format.h"
#include "link/serial_link.h"

namespace varnika {

namespace {
constexpr int kSignalLevelKind = 225;
}  // namespace

Wlk100Route::Wlk100Route() : LinkRoute(QStringLiteral("WLK-100"), RouteStage::BeforeCleaning, kRank) {}

bool Wlk100Route::take(SerialLink& link) {
    ReceiveRing& ring = link.port().ring();
    while (ring.RxCount() >= 3 && !(ring.RxByteAt(1) == 0xFF && ring.RxByteAt(2) == 0xFF)) ring.RxSkip(1);
    if (DeveloperLog* log = link.developerLog()) log->addLine(logline::received(HexDump(bytesOf(ring.unread()))));
    // The shortest frame has 5 bytes: two header bytes, LEN, a code and the check byte.
    if (ring.RxCount() > 4 && frame_) frame_();
    return true;
}

std::optional<LineSettings> Wlk100Route::lineSettings(int kind) const {
    if (!isWlk(kind)) return std::nullopt;
    return LineSettings{5, 0, true};
}

Wlk100SignalRoute::Wlk100SignalRoute()
    : LinkRoute(QStringLiteral("WLK-100 signal level"), RouteStage::BeforeCleaning, kRank) {}

bool Wlk100SignalRoute::take(SerialLink& link) {
    if (link.panelKind() != kSignalLevelKind) return false;
    // The chart has to run before the flush, which discards the bytes it reads.
    if (chart_) chart_();
    link.port().ring().RxFlush();
    return true;
}

}  // namespace varnika

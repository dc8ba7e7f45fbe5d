/*
 * Judges from the unread bytes whether the port runs at the panel's speed, and supplies the line
 * settings for that speed.
 */
#include "modem/local_service_prompt.h"

#include "link/serial_link.h"

namespace varnika {

LocalServicePromptRoute::LocalServicePromptRoute()
    : LinkRoute(QStringLiteral("local service prompt"), RouteStage::BeforeCleaning, kRank) {}

bool LocalServicePromptRoute::take(SerialLink& link) {
    ReceiveRing& ring = link.port().ring();
    // Up to 4 bytes are too few to judge by; they stay in the ring until more arrive.
    if (ring.RxCount() <= 4) return true;
    if (ring.RxFindOffset("\x01") < 0) {
        speed_ = speed_ == kSlowSpeed ? kFastSpeed : kSlowSpeed;
        link.rs232.speed = speed_;
        link.port().SetLinkBaud(speed_);
        // Bytes read at the old speed must not count in the next decision.
        ring.RxFlush();
        return true;
    }
    link.SendFrame(QByteArray("!"));
    return false;
}

std::optional<LineSettings> LocalServicePromptRoute::lineSettings(int kind) const {
    if (kind < 100 || kind > 111) return std::nullopt;
    return LineSettings{speed_, 2, false};
}

}  // namespace varnika

/*
 * Passes link events to the installed handlers; with no handler set, replies and ticks count as
 * taken.
 */
#include "devices/radio/radio_route.h"

namespace varnika {

RadioRoute::RadioRoute() : LinkRoute(QStringLiteral("radio controller"), RouteStage::Dispatcher, kRank) {}

bool RadioRoute::take(SerialLink&) {
    if (reply_) reply_();
    return true;
}

bool RadioRoute::takeTimeout(SerialLink&) { return timeout_ ? timeout_() : true; }

}  // namespace varnika

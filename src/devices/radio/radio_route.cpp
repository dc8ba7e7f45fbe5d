#include "devices/radio/radio_route.h"

namespace varnika {

RadioRoute::RadioRoute() : LinkRoute(QStringLiteral("radio controller"), RouteStage::Dispatcher, kRank) {}

bool RadioRoute::take(SerialLink&) {
    if (reply_) reply_();
    return true;
}

bool RadioRoute::takeTimeout(SerialLink&) {
    if (timeout_) timeout_();
    return true;
}

}  // namespace varnika

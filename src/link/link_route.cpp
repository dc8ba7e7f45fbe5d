/*
 * Gives routes their default behaviour and ties a route's entry in the link to the life of a
 * movable handle. A base route declines timer ticks and serves no Panel kind until a subclass
 * overrides it. The handle pairs a guarded link pointer with an id, and id 0 means no entry.
 * Moving hands the pair over, so removeRoute runs once per entry.
 */
#include "link/link_route.h"

#include "link/serial_link.h"

namespace varnika {

LinkRoute::LinkRoute(QString name, RouteStage stage, int rank)
    : name_(std::move(name)), stage_(stage), rank_(rank) {}

LinkRoute::~LinkRoute() = default;

bool LinkRoute::takeTimeout(SerialLink&) { return false; }

std::optional<LineSettings> LinkRoute::lineSettings(int) const { return std::nullopt; }

HandlerRoute::HandlerRoute(QString name, int rank, Handler handler)
    : LinkRoute(std::move(name), RouteStage::Dispatcher, rank), handler_(std::move(handler)) {}

bool HandlerRoute::take(SerialLink&) {
    // Without a handler the dispatch still counts as handled, so no Link state handler runs.
    if (handler_) handler_();
    return true;
}

RouteRegistration::RouteRegistration(SerialLink* link, int id) : link_(link), id_(id) {}

RouteRegistration::~RouteRegistration() { reset(); }

RouteRegistration::RouteRegistration(RouteRegistration&& other) noexcept
    : link_(std::move(other.link_)), id_(other.id_) {
    other.link_ = nullptr;
    other.id_ = 0;
}

RouteRegistration& RouteRegistration::operator=(RouteRegistration&& other) noexcept {
    if (this != &other) {
        // Unregisters the entry held so far; overwriting the id first would leave that route in
        // its link.
        reset();
        link_ = std::move(other.link_);
        id_ = other.id_;
        other.link_ = nullptr;
        other.id_ = 0;
    }
    return *this;
}

bool RouteRegistration::registered() const { return id_ != 0 && !link_.isNull(); }

void RouteRegistration::reset() {
    if (link_ && id_ != 0) link_->removeRoute(id_);
    link_ = nullptr;
    id_ = 0;
}

}  // namespace varnika

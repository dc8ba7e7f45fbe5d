/*
 * Ties a Link state to the lifetime of one object: a non-zero id marks a live claim, and a move
 * passes it on so that it is given back once.
 */
#include "link/link_claim.h"

#include <utility>

#include "link/serial_link.h"

namespace varnika {

LinkClaim::LinkClaim(SerialLink* link, int state, std::uint64_t id) : link_(link), state_(state), id_(id) {}

LinkClaim::~LinkClaim() { release(); }

LinkClaim::LinkClaim(LinkClaim&& other) noexcept
    : link_(std::move(other.link_)), state_(other.state_), id_(std::exchange(other.id_, 0)) {
    other.link_.clear();
}

LinkClaim& LinkClaim::operator=(LinkClaim&& other) noexcept {
    if (this != &other) {
        // The claim held so far goes back first, as overwriting its id would leave the state
        // taken.
        release();
        link_ = std::move(other.link_);
        other.link_.clear();
        state_ = other.state_;
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

bool LinkClaim::held() const { return id_ != 0 && !link_.isNull(); }

void LinkClaim::release() {
    // A zero id or a vanished link skips the call, so repeated releases do nothing.
    if (SerialLink* link = link_.data(); link && id_ != 0) link->releaseClaim(state_, id_);
    link_.clear();
    id_ = 0;
}

}  // namespace varnika

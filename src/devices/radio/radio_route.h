#pragma once
// The radio controller window on the link: while it shows, the Receive
// dispatcher hands every reply to its reply handler, and every Response timer
// tick goes to its time-out handler, which says whether it took the tick (a
// tick it leaves goes on as the Link state has it: in state 0 the timer stops).

#include <functional>

#include "link/link_route.h"

namespace varnika {

class RadioRoute : public LinkRoute {
public:
    static constexpr int kRank = 20;  // after the local ZP10 connection wizard

    RadioRoute();
    void setReplyHandler(std::function<void()> handler) { reply_ = std::move(handler); }
    void setTimeoutHandler(std::function<bool()> handler) { timeout_ = std::move(handler); }

    bool take(SerialLink& link) override;
    bool takeTimeout(SerialLink& link) override;

private:
    std::function<void()> reply_;
    std::function<bool()> timeout_;
};

}  // namespace varnika

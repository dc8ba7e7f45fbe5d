#pragma once
// The WLK-100 controller on the link. While its window shows, the frame route
// keeps the unread bytes at a 0xFF 0xFF pair and calls the frame handler when
// more than 4 bytes wait; kinds 225..239 open the port being opened at 9600, no
// parity. In the window's signal-level mode (kind 225) the signal route hands
// every received byte to the chart and empties the ring.

#include <functional>

#include "link/link_route.h"

namespace varnika {

class Wlk100Route : public LinkRoute {
public:
    static constexpr int kRank = 30;  // after the TLM-4

    Wlk100Route();
    // The window's frame handler; it consumes what it reads from the ring.
    void setFrameHandler(std::function<void()> handler) { frame_ = std::move(handler); }

    bool take(SerialLink& link) override;
    std::optional<LineSettings> lineSettings(int kind) const override;

private:
    std::function<void()> frame_;
};

class Wlk100SignalRoute : public LinkRoute {
public:
    static constexpr int kRank = 10;  // first of all

    Wlk100SignalRoute();
    // The chart: reads the unread bytes; the ring is emptied afterwards.
    void setChartHandler(std::function<void()> handler) { chart_ = std::move(handler); }

    bool take(SerialLink& link) override;

private:
    std::function<void()> chart_;
};

}  // namespace varnika

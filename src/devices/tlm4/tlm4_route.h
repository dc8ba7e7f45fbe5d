#pragma once
// The TLM-4 module on the link: "$"-framed text. While the TLM-4 window shows,
// received bytes before the first "$" are dropped and the frame handler is
// called when more than 3 bytes wait; kind 244 opens the port at the searched speed (first 4800), no parity.

#include <functional>

#include "link/link_route.h"

namespace varnika {

class Tlm4Route : public LinkRoute {
public:
    static constexpr int kRank = 20;  // after the WLK-100 signal level, before the WLK-100 frames

    Tlm4Route();
    // The window's frame parser; it consumes what it reads from the ring.
    void setFrameHandler(std::function<void()> handler) { frame_ = std::move(handler); }

    bool take(SerialLink& link) override;
    std::optional<LineSettings> lineSettings(int kind) const override;
    // The speed index kind 244 opens with (the module's speed search changes it).
    void setSpeedIndex(int index) { speed_ = index; }
    int speedIndex() const { return speed_; }

private:
    std::function<void()> frame_;
    int speed_ = 4;
};

}  // namespace varnika

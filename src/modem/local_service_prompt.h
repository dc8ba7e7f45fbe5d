#pragma once
// The start of a local ZP5/ZP6 service connection on the RS-232 (TTL) cable:
// while the service prompt shows, the receive path hunts the panel's speed.
// More than 4 unread bytes without a 0x01 toggle the local service speed
// between 2400 and 4800 bit/s (RS-232 record and port) and are dropped; with a
// 0x01 the program answers "!" and the bytes go on to the Receive dispatcher.
// Kinds 100..111 (ZP6+) open the RS-232 port at the local service speed, even parity.

#include "link/link_route.h"

namespace varnika {

class LocalServicePromptRoute : public LinkRoute {
public:
    static constexpr int kRank = 40;  // after the device windows' routes
    static constexpr int kSlowSpeed = 3;  // 2400 bit/s
    static constexpr int kFastSpeed = 4;  // 4800 bit/s

    LocalServicePromptRoute();
    // The local service speed index (3 or 4, initially 3).
    int speedIndex() const { return speed_; }
    void setSpeedIndex(int index) { speed_ = index; }

    bool take(SerialLink& link) override;
    std::optional<LineSettings> lineSettings(int kind) const override;

private:
    int speed_ = kSlowSpeed;
};

}  // namespace varnika

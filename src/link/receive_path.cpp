// The receive path of SerialLink: bytes into the ring, the routes that frame
// raw bytes, noise removal and the Receive dispatcher.

#include "link/link_state.h"
#include "link/serial_link.h"

namespace varnika {

using namespace linkstate;

namespace {

bool isStartByte(std::uint8_t b) {
    switch (b) {
        case 0x01: case 0x0D: case 0xA2: case 0xA4: case 0xB2:
        case 0xB4: case 0xC2: case 0xC4: case 0xFF:
            return true;
        default:
            return false;
    }
}

}  // namespace

void SerialLink::onBytesWaiting(int count) {
    if (count <= 0) return;
    const QByteArray got = port_.readIntoRing(count);
    bytesHeard_ += got.size();
    if (!got.isEmpty()) trace_.received(got);
    if (runRoutes(RouteStage::BeforeCleaning)) {
        RefreshLinkStatus();
        return;
    }
    cleanForFrames();
    if (port_.RxCount() > 2) {
        status_.setRepeatAttempt(0);  // a reply has come
        dispatch();
    }
    RefreshLinkStatus();
}

void SerialLink::cleanForFrames() {
    ReceiveRing& ring = port_.ring();
    if (state_ != Modem)
        while (ring.RxCount() > 0 && !isStartByte(ring.RxByteAt(1))) ring.RxSkip(1);
    if (isCleanedState(state_)) {
        while (ring.RxCount() > 0 && ring.RxByteAt(1) != 0x01) ring.RxSkip(1);
        while (ring.RxCount() >= 2 && ring.RxByteAt(1) == 0x01 && ring.RxByteAt(2) == 0x01) ring.RxSkip(1);
    }
}

void SerialLink::dispatch() {
    if (runRoutes(RouteStage::Dispatcher)) return;
    // A copy: the reply may end the exchange and release its claim.
    const Handler handler = stateHandlers_[static_cast<std::size_t>(state_ & 15)];
    if (handler)
        handler();
    else
        port_.RxSkip(1);
}

}  // namespace varnika

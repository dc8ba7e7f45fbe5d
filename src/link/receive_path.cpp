// The receive path of SerialLink: bytes into the ring, the routes of windows
// that take the link over, noise removal and the Receive dispatcher.

#include "base/developer_log.h"
#include "link/link_state.h"
#include "link/serial_link.h"
#include "base/text_format.h"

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
    if (!got.isEmpty()) trace_.received(got);
    if (runRoutesBeforeFrames()) {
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

// Steps that belong to windows holding the link; true when the bytes were
// taken (no frame processing follows).
bool SerialLink::runRoutesBeforeFrames() {
    ReceiveRing& ring = port_.ring();
    Route& signal = routes_[index(LinkRoute::SignalLevel)];
    if (signal.active && panelKind() == 225) {
        if (signal.handler) signal.handler();
        ring.RxFlush();
        return true;
    }
    Route& tlm = routes_[index(LinkRoute::Tlm4)];
    if (tlm.active) {
        const int dollar = ring.RxFindOffset("$");
        ring.RxSkip(dollar < 0 ? ring.RxCount() : dollar);
        if (ring.RxCount() > 3 && tlm.handler) tlm.handler();
        return true;
    }
    Route& wlk = routes_[index(LinkRoute::Wlk100)];
    if (wlk.active) {
        while (ring.RxCount() >= 3 && !(ring.RxByteAt(1) == 0xFF && ring.RxByteAt(2) == 0xFF)) ring.RxSkip(1);
        if (log_) log_->addLine(logline::received(HexDump(bytesOf(ring.unread()))));
        if (ring.RxCount() > 4 && wlk.handler) wlk.handler();
        return true;
    }
    if (routes_[index(LinkRoute::LocalServicePrompt)].active) {
        if (ring.RxCount() <= 4) return true;
        if (ring.RxFindOffset("\x01") < 0) {
            localSpeed_ = localSpeed_ == 3 ? 4 : 3;
            rs232.speed = localSpeed_;
            port_.SetLinkBaud(localSpeed_);
            ring.RxFlush();
            return true;
        }
        port_.SendFrame(QByteArray("!"));
    }
    return false;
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
    for (LinkRoute r : {LinkRoute::LocalWizard, LinkRoute::Radio}) {
        const Route& route = routes_[index(r)];
        if (route.active) {
            if (route.handler) route.handler();
            return;
        }
    }
    const Handler& handler = stateHandlers_[static_cast<std::size_t>(state_ & 15)];
    if (handler)
        handler();
    else
        port_.RxSkip(1);
}

}  // namespace varnika

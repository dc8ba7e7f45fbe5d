// On-line status replies on arbitrary bytes: the cable poller (ZP10, Link
// state 5), the service poller (ZP10 or ZP6, Link state 13) or the ZP5 poller
// (byte 0) polls through the program's own link, and the bytes answer in
// chunks; pending troubles or clock requests (byte 0) change what is polled.
// The same bytes also go straight into the reply decoders at every offset.

#include <QByteArray>

#include <memory>
#include <span>

#include "fuzz_target.h"
#include "line_rig.h"
#include "link/link_state.h"
#include "online/online_state.h"
#include "online/pollers.h"

namespace {

void decoders(std::span<const std::uint8_t> bytes) {
    using namespace varnika;
    OnlineStatus status;
    Zp5OnlineStatus zp5;
    for (std::size_t at = 0; at < bytes.size(); at += 7) {
        const auto rest = bytes.subspan(at);
        const int q = rest.empty() ? 0 : rest[0] % 6 - 1;
        onlinereply::storeCableStatus(status, rest, q);
        onlinereply::storeServiceStatus(status, rest, q, (at & 8) != 0);
        onlinereply::storeZp5Status(zp5, rest, q, 1700000000);
        (void)zp5.secondsAt(1700000000);
    }
}

}  // namespace

VARNIKA_FUZZ_TARGET(online_replies) {
    using namespace varnika;
    if (size < 1) return 0;
    decoders(std::span(data + 1, size - 1));

    const int which = data[0] % 4;  // 0 cable, 1 service ZP10, 2 service ZP6, 3 ZP5
    static constexpr int kKinds[] = {6, 6, 100, 80};
    fuzz::LineRig rig(kKinds[which]);
    if (!rig.open()) __builtin_trap();
    OnlineState state;
    OnlineContext ctx{*rig.link, rig.data, rig.pending, rig.log, state};
    std::unique_ptr<OnlinePoller> poller;
    if (which == 0) {
        poller = std::make_unique<CablePoller>(ctx);
    } else {
        rig.link->setLinkState(linkstate::ModemReady);
        if (which == 3) {
            auto zp5 = std::make_unique<Zp5Poller>(ctx);
            zp5->setClock([] { return qint64(1700000000); });
            poller = std::move(zp5);
        } else {
            poller = std::make_unique<ServicePoller>(ctx);
        }
    }
    poller->setDelay([](int, std::function<void()> then) { then(); });
    if (data[0] & 4) state.openTroubles();
    if (data[0] & 8) state.setClock(2024, 5, 17, 12, 30);
    if (data[0] & 16) state.pressKey(3);
    poller->start();
    fuzz::forEachChunk(data + 1, size - 1, data[0], 48, [&](const QByteArray& chunk, std::uint32_t draw) {
        rig.feed(chunk);
        if ((draw & 0x300) == 0) {
            state.tick500();
            rig.expire();
        }
    });
    poller->stop();
    return 0;
}

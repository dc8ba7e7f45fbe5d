// The receive path on arbitrary bytes: the ring, the routes that frame raw
// bytes, noise removal, the Receive dispatcher and whatever handler the Link
// state and the active route lead to. Byte 0: the Link state (low four bits)
// and the route (high four bits); byte 1: the chunk sizes and whether a
// Response timer interval passes after each chunk; the rest arrives on the line.

#include <QDir>

#include <memory>

#include "devices/radio/radio_route.h"
#include "devices/radio/radio_transfer.h"
#include "devices/tlm4/tlm4_module.h"
#include "devices/tlm4/tlm4_route.h"
#include "devices/wlk100/wlk100_controller.h"
#include "devices/wlk100/wlk100_routes.h"
#include "fuzz_target.h"
#include "line_rig.h"
#include "modem/local_service_link.h"

namespace {

using varnika::fuzz::LineRig;

// RouteCount stays last because it is the modulus for the high four bits of byte 0. Byte 0 = 0x95
// gives state 5 and 9 % 7 = 2, Wlk100; the values 0, 7 and 14 all land on None.
enum Route { None, Tlm4, Wlk100, WlkSignal, Radio, ServicePrompt, ServiceCall, RouteCount };

// None falls to the default, so kind 6 runs with no device object at all.
int kindFor(int route) {
    switch (route) {
        case Tlm4: return 244;
        case Wlk100: return 226;
        case WlkSignal: return 225;
        case Radio: return 246;
        case ServicePrompt: return 100;
        case ServiceCall: return 80;
        default: return 6;
    }
}

}  // namespace

VARNIKA_FUZZ_TARGET(receive_path) {
    using namespace varnika;
    // Both control bytes must exist; an input of exactly two is accepted and leaves nothing to
    // feed.
    if (size < 2) return 0;
    const int state = data[0] & 15;
    const int route = (data[0] >> 4) % RouteCount;
    const bool ticks = (data[1] & 0x80) != 0;
    LineRig rig(kindFor(route), route == ServicePrompt ? 2 : 0);

    // Locals are destroyed in reverse order: the device objects go first, then the registrations,
    // then the routes they refer to, and the rig last. Keep the declarations in this order.
    Tlm4Route tlm4Route;
    Wlk100Route wlkRoute;
    Wlk100SignalRoute signalRoute;
    RadioRoute radioRoute;
    RouteRegistration registrations[3];
    std::unique_ptr<Tlm4Module> tlm4;
    std::unique_ptr<Wlk100Controller> wlk;
    std::unique_ptr<RadioTransfer> radio;
    std::unique_ptr<LocalServiceLink> service;

    // Routes are added before the link opens. Both WLK cases add the same two routes and differ
    // only in the kind given to the rig, 226 or 225.
    switch (route) {
        case Tlm4:
            registrations[0] = rig.link->addRoute(tlm4Route);
            break;
        case Wlk100:
        case WlkSignal:
            registrations[0] = rig.link->addRoute(wlkRoute);
            registrations[1] = rig.link->addRoute(signalRoute);
            break;
        case Radio:
            registrations[0] = rig.link->addRoute(radioRoute);
            break;
        default:
            break;
    }
    // A link that fails to open would leave the run testing nothing, so it counts as a failure.
    if (!rig.open()) __builtin_trap();

    switch (route) {
        case Tlm4:
            tlm4 = std::make_unique<Tlm4Module>(*rig.link, tlm4Route, rig.data, rig.pending, &rig.log);
            tlm4->setTimerDriven(false);
            tlm4->transfer().setEndDelay(0);
            tlm4->open();
            break;
        case Wlk100:
        case WlkSignal:
            wlk = std::make_unique<Wlk100Controller>(*rig.link, rig.data, rig.pending, rig.prompts, &rig.log);
            wlk->attach(wlkRoute, signalRoute);
            // The delay is ignored and the continuation runs at once, inside the call that asked
            // for it, so no run depends on the clock.
            wlk->setDelay([](int, std::function<void()> then) { then(); });
            wlk->setShown(true);
            wlk->setTimerRunning(false);
            // Bit 0 also belongs to the chunk setting. Byte 1 = 0x85 starts a read, passes 1 + 5 =
            // 6 to the chunker and expires the timer after each chunk.
            if (data[1] & 1) wlk->read();
            break;
        case Radio:
            radio = std::make_unique<RadioTransfer>(*rig.link, radioRoute, rig.pending, &rig.log, &rig.prompts,
                                                    QDir::homePath() + QStringLiteral("/fuzz-Plt.lst"));
            radio->setManualPoll(true);
            radio->learning().setManualTicks(true);
            radio->setDelay([](int, std::function<void()> then) { then(); });
            radio->attach();
            if (data[1] & 1) radio->readList();
            break;
        case ServicePrompt:
        case ServiceCall:
            service = std::make_unique<LocalServiceLink>(*rig.link, rig.data, rig.pending, &rig.prompts);
            service->connection().setManualTimers(true);
            service->connection().setDelay([](int, std::function<void()> then) { then(); });
            // The panel has to agree with the kind chosen above: Zp6 goes with kind 100, Zp5 with
            // kind 80.
            service->start().start(route == ServicePrompt ? LocalServiceStart::Panel::Zp6 : LocalServiceStart::Panel::Zp5);
            break;
        default:
            break;
    }
    // The state chosen by the input; a state a run has claimed keeps its owner.
    if (state != rig.link->linkState() && !rig.link->stateClaimed(rig.link->linkState())) rig.link->setLinkState(state);

    const std::uint8_t* bytes = data + 2;
    const std::size_t n = size - 2;
    // At most one device pointer is set, so a chunk brings at most one device tick. The tick
    // follows the feed, and the expiry comes last.
    fuzz::forEachChunk(bytes, n, data[1], 1 + (data[1] & 0x3F), [&](const QByteArray& chunk, std::uint32_t draw) {
        rig.feed(chunk);
        if (tlm4 && (draw & 0x100)) tlm4->tick();
        if (wlk && (draw & 0x100)) wlk->tick();
        if (radio && (draw & 0x100)) radio->pollTick();
        if (ticks) rig.expire();
    });
    if (tlm4) tlm4->close();
    if (service) service->connection().cancel();
    return 0;
}

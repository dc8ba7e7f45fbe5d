// WLK-100 frames on arbitrary bytes: the parser never claims more bytes than
// it was given and a valid frame rebuilds to them; then the same bytes reach
// the controller's frame route and takeFrames through the program's own
// link, during a read or idle (byte 0), in chunks, with ticks between some.

#include <QByteArray>

#include <span>

#include "devices/wlk100/wlk100_controller.h"
#include "devices/wlk100/wlk100_frames.h"
#include "devices/wlk100/wlk100_routes.h"
#include "fuzz_target.h"
#include "line_rig.h"

namespace {

void frames(std::span<const std::uint8_t> bytes) {
    namespace wlk = varnika::wlk;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const auto rest = bytes.subspan(at);
        const wlk::Parsed p = wlk::parse(rest);
        if (p.result != wlk::Parsed::Valid) continue;
        if (p.length < 5 || static_cast<std::size_t>(p.length) > rest.size()) __builtin_trap();
        if (p.payload.size() != p.length - 4) __builtin_trap();
        if (wlk::frame(p.payload) != QByteArray(reinterpret_cast<const char*>(rest.data()), p.length)) __builtin_trap();
    }
}

}  // namespace

VARNIKA_FUZZ_TARGET(wlk100_frames) {
    using namespace varnika;
    if (size < 1) return 0;
    frames(std::span(data + 1, size - 1));

    const int kind = (data[0] & 2) ? 225 : 226;
    fuzz::LineRig rig(kind);
    Wlk100Route frameRoute;
    Wlk100SignalRoute signalRoute;
    const RouteRegistration r1 = rig.link->addRoute(frameRoute);
    const RouteRegistration r2 = rig.link->addRoute(signalRoute);
    if (!rig.open()) __builtin_trap();
    Wlk100Controller controller(*rig.link, rig.data, rig.pending, rig.prompts, &rig.log);
    controller.attach(frameRoute, signalRoute);
    controller.setDelay([](int, std::function<void()> then) { then(); });
    controller.setShown(true);
    controller.setTimerRunning(false);
    if (data[0] & 1) controller.read();
    fuzz::forEachChunk(data + 1, size - 1, data[0], 24, [&](const QByteArray& chunk, std::uint32_t draw) {
        rig.feed(chunk);
        if ((draw & 0x300) == 0) controller.tick();
    });
    controller.setShown(false);
    return 0;
}

// TLM-4 "$" frames on arbitrary bytes: every "$" .. CR LF piece decodes
// without harm, and a frame that decodes rebuilds (an upper-case frame to the
// same bytes); then the same bytes reach the module's frame parser and reply
// dispatcher through the program's own link, in chunks, with a tick between
// some chunks. Byte 0: chunk sizes and ticks.

#include <QByteArray>

#include "devices/tlm4/tlm4_frames.h"
#include "devices/tlm4/tlm4_module.h"
#include "devices/tlm4/tlm4_route.h"
#include "fuzz_target.h"
#include "line_rig.h"

namespace {

bool upperHex(const QByteArray& text) {
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

void frames(const QByteArray& in) {
    namespace t4 = varnika::tlm4;
    qsizetype from = 0;
    while ((from = in.indexOf('$', from)) >= 0) {
        const qsizetype end = in.indexOf("\r\n", from);
        const QByteArray frame = in.mid(from, end < 0 ? -1 : end + 2 - from);
        ++from;
        const t4::Decoded d = t4::decodeFrame(frame);
        if (!d.checksumOk) {
            if (!d.bytes.isEmpty()) __builtin_trap();
            continue;
        }
        const QByteArray again = t4::encodeFrame(d.bytes);
        if (t4::decodeFrame(again).bytes != d.bytes) __builtin_trap();
        // A frame written as the module writes it is exactly what encoding gives.
        const QByteArray text = frame.mid(1, frame.size() - 3);
        if (!d.bytes.isEmpty() && frame.endsWith("\r\n") && upperHex(text) && again != frame) __builtin_trap();
    }
}

}  // namespace

VARNIKA_FUZZ_TARGET(tlm4_frames) {
    using namespace varnika;
    if (size < 1) return 0;
    const QByteArray in(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    frames(in);

    fuzz::LineRig rig(244);
    Tlm4Route route;
    const RouteRegistration registration = rig.link->addRoute(route);
    if (!rig.open()) __builtin_trap();
    Tlm4Module module(*rig.link, route, rig.data, rig.pending, &rig.log);
    module.setTimerDriven(false);
    module.transfer().setEndDelay(0);
    module.open();
    fuzz::forEachChunk(reinterpret_cast<const std::uint8_t*>(in.constData()), static_cast<std::size_t>(in.size()), data[0], 80,
                       [&](const QByteArray& chunk, std::uint32_t draw) {
                           rig.feed(chunk);
                           if (draw & 0x100) module.tick();
                       });
    module.close();
    return 0;
}

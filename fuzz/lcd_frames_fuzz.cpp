// LCD keypad frames on arbitrary bytes: the reply check's indexes stay inside
// the bytes and a valid reply rebuilds to them; then the same bytes answer a
// page read or write (byte 0) through the program's own link, in chunks, with
// Response timer intervals between some chunks.

#include <QByteArray>

#include <span>

#include "devices/lcd/lcd_frames.h"
#include "devices/lcd/lcd_transfer.h"
#include "fuzz_target.h"
#include "line_rig.h"

namespace {

void checks(std::span<const std::uint8_t> bytes) {
    namespace lcd = varnika::lcd;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const auto rest = bytes.subspan(at);
        const lcd::ReplyCheck r = lcd::checkReply(rest);
        if (r.start < 0 || static_cast<std::size_t>(r.start) > rest.size()) __builtin_trap();
        if (r.result != lcd::ReplyCheck::Result::Valid) continue;
        if (r.end <= r.start || static_cast<std::size_t>(r.end) > rest.size()) __builtin_trap();
        if (!lcd::isReplyCode(r.code) || r.code != rest[static_cast<std::size_t>(r.start)]) __builtin_trap();
        const int n = lcd::furtherBytes(r.code);
        const QByteArray again = lcd::frame(r.code, QByteArrayView(rest.data() + r.start + 1, n));
        if (again.mid(1) != QByteArray(reinterpret_cast<const char*>(rest.data()) + r.start, n + 2)) __builtin_trap();
    }
}

}  // namespace

VARNIKA_FUZZ_TARGET(lcd_frames) {
    using namespace varnika;
    if (size < 1) return 0;
    checks(std::span(data + 1, size - 1));

    fuzz::LineRig rig(6, 2);
    if (!rig.open()) __builtin_trap();
    LcdTransfer transfer(*rig.link, rig.data, rig.pending, &rig.log);
    const int keypad = 1 + (data[0] & 3);
    if (data[0] & 4)
        transfer.startWrite(keypad);
    else
        transfer.startRead(keypad);
    fuzz::forEachChunk(data + 1, size - 1, data[0], 16, [&](const QByteArray& chunk, std::uint32_t draw) {
        rig.feed(chunk);
        if ((data[0] & 8) && (draw & 0x300) == 0) rig.expire();
    });
    transfer.cancel();
    return 0;
}

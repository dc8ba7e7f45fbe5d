// ZP5 frames on arbitrary bytes (Release-row scrambler): replies ("st", "rd",
// "wr", "ol", ...) taken from a stream as the transfers frame them, and the
// "RD"/"WR"/"ST" requests the substitute opens. An opened frame rebuilds to
// the bytes it came from; an "rd" status reply stores without harm. Byte 0
// picks the release row and whether the bytes are requests.

#include <QByteArray>

#include <span>

#include "fuzz_target.h"
#include "link/service_frames.h"
#include "online/pollers.h"

namespace {

namespace sf = varnika::serviceframe;

std::span<std::uint8_t> span(QByteArray& a) {
    return {reinterpret_cast<std::uint8_t*>(a.data()), static_cast<std::size_t>(a.size())};
}

void replies(const QByteArray& in, int row) {
    for (qsizetype at = 0; at + 3 <= in.size(); ++at) {
        if (in[at] != '\x01') continue;
        const int length = sf::zp5ReplyLength(in[at + 1], in[at + 2]);
        if (length == 0 || at + length > in.size()) continue;
        const QByteArray frame = in.mid(at, length);
        QByteArray f = frame;
        if (!sf::openZp5Reply(span(f), row)) continue;
        const char letters[2] = {f[1], f[2]};
        const QByteArray again = sf::buildZp5Reply(letters, static_cast<std::uint8_t>(f[3]), f.mid(4, length - 5), row);
        if (again != frame) __builtin_trap();
        if (f[1] == 'r' && f[2] == 'd') {
            varnika::Zp5OnlineStatus status;
            const auto view = std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(f.constData()),
                                                            static_cast<std::size_t>(f.size()));
            varnika::onlinereply::storeZp5Status(status, view, row, 1700000000);
            varnika::onlinereply::storeZp5Status(status, view.first(20), row, 1700000000);
        }
    }
}

void requests(const QByteArray& in, int row) {
    // Frames end at the 0xFF 0xFF 0xFF terminator, as the substitute cuts them.
    qsizetype from = 0;
    while (from < in.size()) {
        const qsizetype end = in.indexOf(QByteArray("\xFF\xFF\xFF", 3), from);
        const QByteArray frame = in.mid(from, end < 0 ? -1 : end + 3 - from);
        from = end < 0 ? in.size() : end + 3;
        QByteArray f = frame;
        if (!sf::openZp5Request(f, row)) continue;
        if (f.size() != frame.size()) __builtin_trap();
        const char command[2] = {f[3], f[4]};
        const QByteArray again =
            sf::buildZp5Request(command, static_cast<std::uint8_t>(f[5]), f.mid(6, f.size() - 10), row);
        if (again != frame) __builtin_trap();
    }
}

}  // namespace

VARNIKA_FUZZ_TARGET(zp5_frames) {
    if (size < 1) return 0;
    const QByteArray in(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const int row = (data[0] & 0x7F) % 12;
    if (data[0] & 0x80)
        requests(in, row);
    else
        replies(in, row);
    return 0;
}

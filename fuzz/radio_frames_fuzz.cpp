// Radio controller frames on arbitrary bytes: replies and requests taken
// apart as the program and the substitute frame them (a request's size never
// exceeds the bytes; a parsed frame rebuilds to them); then the same bytes
// answer a keyfob list read, a times read or the idle poll (byte 0) through
// the program's own link and the radio route, in chunks.

#include <QByteArray>
#include <QDir>

#include <span>

#include "devices/radio/radio_frames.h"
#include "devices/radio/radio_route.h"
#include "devices/radio/radio_transfer.h"
#include "fuzz_target.h"
#include "line_rig.h"

namespace {

void frames(std::span<const std::uint8_t> bytes) {
    namespace radio = varnika::radio;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const auto rest = bytes.subspan(at);
        if (const auto reply = radio::parseReply(rest)) {
            if (rest.size() < radio::kReplySize) __builtin_trap();
            (void)reply->kind();
            if (reply->channels() != 0 && reply->channels() != 2 && reply->channels() != 4) __builtin_trap();
            (void)reply->record();
        }
        radio::Request request;
        const int n = radio::parseRequest(rest, request);
        if (n > static_cast<int>(rest.size())) __builtin_trap();
        if (n > 0) {
            QByteArray again;
            if (request.kind == radio::Request::Kind::Write) {
                const int record = radio::recordOf(request.address);
                if (record >= 0 && radio::addressOf(record) == request.address) {
                    std::array<std::uint8_t, 4> four{request.bytes[0], request.bytes[1], request.bytes[2], request.bytes[3]};
                    again = radio::writeRequest(record, four);
                    if (request.bytes[4] != 0xFF || request.bytes[5] != 0xFF) again.clear();
                }
            } else if (request.kind == radio::Request::Kind::ReadNew) {
                again = radio::readNewRequest();
            } else {
                const int record = radio::recordOf(request.address);
                if (record >= 0 && record <= radio::kPositions && radio::addressOf(record) == request.address)
                    again = radio::readRequest(record);
            }
            if (!again.isEmpty() && again != QByteArray(reinterpret_cast<const char*>(rest.data()), n)) __builtin_trap();
        }
    }
}

}  // namespace

VARNIKA_FUZZ_TARGET(radio_frames) {
    using namespace varnika;
    if (size < 1) return 0;
    frames(std::span(data + 1, size - 1));

    fuzz::LineRig rig(246, 2);
    RadioRoute route;
    const RouteRegistration registration = rig.link->addRoute(route);
    if (!rig.open()) __builtin_trap();
    RadioTransfer radio(*rig.link, route, rig.pending, &rig.log, &rig.prompts,
                        QDir::homePath() + QStringLiteral("/fuzz-Plt.lst"));
    radio.setManualPoll(true);
    radio.learning().setManualTicks(true);
    radio.setDelay([](int, std::function<void()> then) { then(); });
    radio.attach();
    switch (data[0] % 3) {
        case 0: radio.readList(); break;
        case 1: radio.readTimes(); break;
        default: radio.pollTick(); break;
    }
    fuzz::forEachChunk(data + 1, size - 1, data[0], 24, [&](const QByteArray& chunk, std::uint32_t draw) {
        rig.feed(chunk);
        if ((data[0] & 0x80) && (draw & 0x300) == 0) rig.expire();
    });
    radio.stopRun();
    radio.detach();
    return 0;
}

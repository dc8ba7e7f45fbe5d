/*
 * Builds the request and reply frames of the LCD keypad link and picks a reply out of raw received
 * bytes. The request and reply builders go through frame(), which puts the start byte and the
 * checksum around code and data. checkReply() applies the same checksum in the other direction and
 * reports where the frame begins and ends, leaving the removal of bytes to the caller.
 */
#include "devices/lcd/lcd_frames.h"

#include <algorithm>
#include <array>

namespace varnika::lcd {

// Runs from the last byte back to the code, rotating the 8-bit sum left by one before each
// addition, so the order of bytes matters. For the end code 64 alone: 89 rotates to 178, and 178 +
// 13 + 64 = 255.
std::uint8_t checksum(std::span<const std::uint8_t> body) {
    unsigned s = 89;
    for (auto k = body.size(); k-- > 0;) {
        s = ((s << 1) | (s >> 7)) & 0xFF;
        s = (s + 13 + body[k]) & 0xFF;
    }
    return static_cast<std::uint8_t>(s);
}

QByteArray frame(std::uint8_t code, QByteArrayView data) {
    QByteArray body;
    body.append(static_cast<char>(code));
    body.append(data.data(), data.size());
    QByteArray out;
    out.append(static_cast<char>(kStart));
    out.append(body);
    out.append(static_cast<char>(
        checksum({reinterpret_cast<const std::uint8_t*>(body.constData()), static_cast<std::size_t>(body.size())})));
    return out;
}

namespace {
// Low byte first: address 1548 (0x060C) becomes 0x0C, 0x06.
QByteArray addressBytes(int address) {
    QByteArray a;
    a.append(static_cast<char>(address & 0xFF));
    a.append(static_cast<char>((address >> 8) & 0xFF));
    return a;
}
QByteArrayView view(std::span<const std::uint8_t, 4> data) {
    return {reinterpret_cast<const char*>(data.data()), 4};
}
}  // namespace

QByteArray readRequest(int address) { return frame(kReadCode, addressBytes(address)); }

QByteArray writeRequest(int address, std::span<const std::uint8_t, 4> data) {
    QByteArray d = addressBytes(address);
    d.append(view(data));
    return frame(kWriteCode, d);
}

QByteArray endRequest() { return frame(kEndCode); }
QByteArray dataReply(std::span<const std::uint8_t, 4> data) { return frame(kDataCode, view(data)); }
QByteArray acceptedReply() { return frame(kAcceptedCode); }
QByteArray endReply() { return frame(kEndCode); }

bool isReplyCode(std::uint8_t code) { return code == kDataCode || code == kAcceptedCode || code == kEndCode; }

// For the bytes 255, 64, 255 start is 1, the code needs no further bytes, two are available as
// required, the checksum 255 matches and end is 3, just past it.
ReplyCheck checkReply(std::span<const std::uint8_t> bytes) {
    ReplyCheck r;
    const auto first = std::find(bytes.begin(), bytes.end(), kStart);
    const bool framed = first != bytes.end();
    r.start = framed ? static_cast<int>(first - bytes.begin()) + 1 : 0;
    const int available = static_cast<int>(bytes.size()) - r.start;
    if (available <= 0) {
        r.result = framed ? ReplyCheck::Result::Incomplete : ReplyCheck::Result::Invalid;
        return r;
    }
    r.code = bytes[static_cast<std::size_t>(r.start)];
    if (!isReplyCode(r.code)) return r;
    // n + 2 counts the code, its n further bytes and the checksum.
    const int n = furtherBytes(r.code);
    if (available < n + 2) {
        r.result = framed ? ReplyCheck::Result::Incomplete : ReplyCheck::Result::Invalid;
        return r;
    }
    const auto body = bytes.subspan(static_cast<std::size_t>(r.start), static_cast<std::size_t>(n + 1));
    if (bytes[static_cast<std::size_t>(r.start + n + 1)] != checksum(body)) return r;
    r.result = ReplyCheck::Result::Valid;
    r.end = r.start + n + 2;
    return r;
}

}  // namespace varnika::lcd

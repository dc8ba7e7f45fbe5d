/*
 * Builds and takes apart the frames of both ends of the link, without any state of its own. The
 * builders all close their frame through withSum, and both parsers check the last byte with the
 * same sum8, so the two directions cannot drift apart. The parsers look only at the start of the
 * bytes given and leave it to the caller to remove what was used.
 */
#include "devices/radio/radio_frames.h"

namespace varnika::radio {

namespace {

// A read of record 1 is 55 00 00 08, so 5D is appended.
QByteArray withSum(QByteArray frame) {
    frame.append(static_cast<char>(
        sum8({reinterpret_cast<const std::uint8_t*>(frame.constData()), static_cast<std::size_t>(frame.size())})));
    return frame;
}

QByteArray reply(std::uint8_t code, const std::array<std::uint8_t, 8>& body) {
    QByteArray r;
    r.append(static_cast<char>(code));
    for (std::uint8_t b : body) r.append(static_cast<char>(b));
    return withSum(r);
}

// Any count but 4 is coded as 2.
std::uint8_t codeFor(std::uint8_t high, int channels) {
    return static_cast<std::uint8_t>(high | (channels == 4 ? 4 : 2));
}

}  // namespace

std::uint8_t sum8(std::span<const std::uint8_t> bytes) {
    unsigned s = 0;
    for (std::uint8_t b : bytes) s += b;
    return static_cast<std::uint8_t>(s);
}

QByteArray readRequest(int record) {
    // The address goes high byte first: record 340 has address 2042, sent as 07 FA.
    const int a = addressOf(record);
    QByteArray f;
    f.append(char(kRequestStart)).append(char(kReadCommand)).append(static_cast<char>(a >> 8)).append(static_cast<char>(a));
    return withSum(f);
}

QByteArray writeRequest(int record, std::span<const std::uint8_t, 4> bytes) {
    const int a = addressOf(record);
    QByteArray f;
    f.append(char(kRequestStart)).append(char(kWriteCommand)).append(static_cast<char>(a >> 8)).append(static_cast<char>(a));
    for (std::uint8_t b : bytes) f.append(static_cast<char>(b));
    // Two filler bytes stand where a record has bytes 4..5 and bring the frame to its 11 bytes.
    f.append(char(0xFF)).append(char(0xFF));
    return withSum(f);
}

// Has the form of a read; 0xFFFF lies far above the last record's address, 2042, so the two cannot
// be confused.
QByteArray readNewRequest() {
    QByteArray f;
    f.append(char(kRequestStart)).append(char(kReadCommand)).append(char(0xFF)).append(char(0xFF));
    return withSum(f);
}

// Asks kind(), so the list of valid codes is kept in one place.
bool isReplyCode(std::uint8_t code) {
    Reply r;
    r.code = code;
    return r.kind() != ReplyKind::Other;
}

ReplyKind Reply::kind() const {
    switch (code) {
        case 0xC2: case 0xC4: return ReplyKind::Record;
        case 0xA2: case 0xA4: return ReplyKind::Captured;
        case 0xB2: case 0xB4: return ReplyKind::NewAnswer;
        default: return ReplyKind::Other;
    }
}

int Reply::channels() const {
    const int low = code & 0x0F;
    return low == 2 || low == 4 ? low : 0;
}

std::optional<Reply> parseReply(std::span<const std::uint8_t> bytes) {
    // An unknown code is not refused here; such a reply comes out with kind Other.
    if (bytes.size() < kReplySize || sum8(bytes.first(9)) != bytes[9]) return std::nullopt;
    Reply r;
    r.code = bytes[0];
    for (std::size_t i = 0; i < 8; ++i) r.body[i] = bytes[1 + i];
    return r;
}

QByteArray recordReply(int channels, int address, std::span<const std::uint8_t, 6> bytes) {
    std::array<std::uint8_t, 8> body{static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address)};
    for (std::size_t i = 0; i < 6; ++i) body[2 + i] = bytes[i];
    return reply(codeFor(kRecordCode, channels), body);
}

QByteArray capturedReply(int channels, bool lowBattery, std::span<const std::uint8_t, 6> code) {
    std::array<std::uint8_t, 8> body{static_cast<std::uint8_t>(lowBattery ? kLowBattery : 0)};
    for (std::size_t i = 0; i < 6; ++i) body[1 + i] = code[i];
    return reply(codeFor(kCapturedCode, channels), body);
}

QByteArray newAnswerReply(int channels, std::uint8_t state) {
    return reply(codeFor(kNewAnswerCode, channels), {state});
}

int parseRequest(std::span<const std::uint8_t> bytes, Request& out) {
    if (bytes.empty()) return 0;
    if (bytes[0] != kRequestStart) return -1;
    if (bytes.size() < 2) return 0;
    const std::uint8_t command = bytes[1];
    if (command != kReadCommand && command != kWriteCommand) return -1;
    // The second byte decides the length, so a frame cannot be judged complete before it has
    // arrived.
    const std::size_t size = command == kReadCommand ? kReadRequestSize : kWriteRequestSize;
    if (bytes.size() < size) return 0;
    if (sum8(bytes.first(size - 1)) != bytes[size - 1]) return -1;
    // Reached only for a complete frame with a correct sum; until then the caller's request is
    // untouched.
    out = Request{};
    out.address = (bytes[2] << 8) | bytes[3];
    if (command == kWriteCommand) {
        out.kind = Request::Kind::Write;
        for (std::size_t i = 0; i < 6; ++i) out.bytes[i] = bytes[4 + i];
    } else {
        out.kind = out.address == kNewAddress ? Request::Kind::ReadNew : Request::Kind::Read;
    }
    return static_cast<int>(size);
}

}  // namespace varnika::radio

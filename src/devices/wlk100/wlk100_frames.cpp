/*
 * Builds outgoing frames and recognises incoming ones. The command and record helpers only
 * assemble a payload; frame() wraps it, and parse() undoes that wrapping with the same checksum().
 * parse() neither consumes nor searches: it judges the bytes at the front and reports a result, so
 * the caller decides whether to wait, drop or take them.
 */
#include "devices/wlk100/wlk100_frames.h"

namespace varnika::wlk {

std::uint8_t checksum(std::span<const std::uint8_t> bytes) {
    unsigned sum = 0;
    for (std::uint8_t b : bytes) sum += b;
    return static_cast<std::uint8_t>(sum & 0xFF);
}

QByteArray frame(const QByteArray& payload) {
    QByteArray f;
    f.reserve(payload.size() + 4);
    // LEN counts the check byte too: a payload of 08 gives FF FF 02 08, whose sum 0x208 leaves 08
    // as the check byte.
    f.append(char(0xFF)).append(char(0xFF)).append(char(payload.size() + 1)).append(payload);
    f.append(char(checksum({reinterpret_cast<const std::uint8_t*>(f.constData()),
                            static_cast<std::size_t>(f.size())})));
    return f;
}

QByteArray command(Code code) {
    return frame(QByteArray(1, char(code)));
}

QByteArray command(Code code, std::uint8_t argument) {
    QByteArray p;
    p.append(char(code)).append(char(argument));
    return frame(p);
}

QByteArray readRecord(int record) {
    return command(Rd, static_cast<std::uint8_t>(record));
}

QByteArray writeRecord(int record, std::span<const std::uint8_t> eight) {
    QByteArray p;
    p.append(char(Wr)).append(char(record));
    // A short span is padded with zeros and a long one cut, so LEN comes to 2 + 8 + 1 = 11,
    // exactly kMaxLen.
    for (std::size_t i = 0; i < kRecordBytes; ++i) p.append(char(i < eight.size() ? eight[i] : 0));
    return frame(p);
}

Parsed parse(std::span<const std::uint8_t> bytes) {
    Parsed p;
    if (bytes.size() < 3) return p;
    if (bytes[0] != 0xFF || bytes[1] != 0xFF) {
        p.result = Parsed::BadHeader;
        return p;
    }
    const int len = bytes[2];
    // A frame carries at least its code; LEN 0 or 1 would have the check byte
    // on the header itself.
    if (len > kMaxLen || len < 2) {
        p.result = Parsed::BadHeader;
        return p;
    }
    const auto total = static_cast<std::size_t>(len + 3);
    // The result is still Incomplete here, which tells the caller to keep the bytes and wait.
    if (bytes.size() < total) return p;
    if (checksum(bytes.first(total - 1)) != bytes[total - 1]) {
        p.result = Parsed::BadCrc;
        return p;
    }
    p.result = Parsed::Valid;
    p.length = static_cast<int>(total);
    p.payload = QByteArray(reinterpret_cast<const char*>(bytes.data() + 3), len - 1);
    return p;
}

}  // namespace varnika::wlk

/*
 * Builds and checks the byte frames of the text protocol without keeping any state, so callers may
 * use these functions in any order. Command frames are wrapped by request(); block data goes
 * through dataFrame(), which appends the XOR of the block. A block together with its check byte
 * therefore XORs to zero, and both validity tests rest on that.
 */
#include "link/text_frames.h"

namespace varnika::textframe {

std::uint8_t xorOf(std::span<const std::uint8_t> bytes) {
    std::uint8_t x = 0;
    for (std::uint8_t b : bytes) x ^= b;
    return x;
}

QByteArray request(QByteArrayView command) {
    QByteArray f;
    f.reserve(kRequestSize);
    f.append('\x01');
    f.append(command.data(), command.size());
    f.append('\x0D');
    return f;
}

// The number becomes a single character, so n must be 0..9: block 3 gives "RD.PCF3", while 10
// would give ':'. Six letters and this character fill the seven command bytes.
static QByteArray withDigit(const char* command6, int n) {
    QByteArray c(command6);
    c.append(static_cast<char>('0' + n));
    return request(c);
}

QByteArray readBlock(int block) { return withDigit("RD.PCF", block); }
QByteArray writeBlock(int block) { return withDigit("WR.PCF", block); }
QByteArray restartAfterWrite() { return request("WM.RSTX"); }
QByteArray readTroubles() { return request("RD.TRBL"); }
QByteArray leaveDownload() { return request("EX.DWNL"); }
QByteArray leaveToOnline() { return request("EX.ONLN"); }
QByteArray wakeUp() { return QByteArray("?"); }

// The key goes in as a raw byte, not as a digit.
QByteArray onlinePoll(int keypad, std::uint8_t key) {
    QByteArray c("ON.LN");
    c.append(static_cast<char>('0' + keypad));
    c.append(static_cast<char>(key));
    return request(c);
}

QByteArray clockSetting(std::span<const std::uint8_t, 12> clock) {
    QByteArray f = request("WR.RTCK");
    // The clock bytes follow the closing 0x0D and carry no check byte: 9 + 12 = 21.
    f.append(reinterpret_cast<const char*>(clock.data()), 12);
    return f;
}

QByteArray dataFrame(std::span<const std::uint8_t> block256) {
    QByteArray f(kDataFrameSize, '\0');
    // Longer input is cut to 256 bytes; shorter input leaves zeros behind it, and the XOR covers
    // the padded block.
    const auto n = std::min<std::size_t>(block256.size(), kBlockSize);
    std::copy_n(block256.begin(), n, reinterpret_cast<std::uint8_t*>(f.data()));
    f[kBlockSize] = static_cast<char>(xorOf(std::span(reinterpret_cast<const std::uint8_t*>(f.constData()), kBlockSize)));
    return f;
}

bool dataFrameValid(std::span<const std::uint8_t> frame) {
    return frame.size() == kDataFrameSize && xorOf(frame) == 0;
}

QByteArray blockReply(int block, std::span<const std::uint8_t> block256, std::uint8_t spare) {
    QByteArray f(positive().data(), positive().size());
    f.append(static_cast<char>('0' + block));
    f.append(static_cast<char>(spare));
    // 7 + 1 + 1 + 257 bytes make 266, with the data starting at offset 9.
    f.append(dataFrame(block256));
    return f;
}

bool blockReplyValid(std::span<const std::uint8_t> reply) {
    if (reply.size() != kBlockReplySize) return false;
    // The size test above guarantees the 7 bytes read here. The block digit at offset 7 is not
    // compared, so a valid reply may belong to another block.
    if (!std::equal(positive().begin(), positive().end(), reply.begin(),
                    [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }))
        return false;
    return xorOf(reply.subspan(kBlockDataOffset)) == 0;
}

}  // namespace varnika::textframe

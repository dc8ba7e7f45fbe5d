/*
 * Recognises, decodes and builds the fixed-size frames with which a panel opens a conversation.
 * kindOf() looks only at the opening and the parsers only at what follows it, so the caller picks
 * the parser by the kind. Parsers work on a copy and fill the output only on success. Each builder
 * scrambles with the same bounds as its parser, so the two must change together.
 */
#include "link/announcement.h"

#include "base/constants.h"
#include "link/scramblers.h"

namespace varnika::announcement {

namespace {

// The span points into the array's own buffer and is void once the array is resized.
std::span<std::uint8_t> bytesOf(QByteArray& a) {
    return {reinterpret_cast<std::uint8_t*>(a.data()), static_cast<std::size_t>(a.size())};
}

QByteArray opening(char a, char b) {
    QByteArray f;
    f.append('\x01');
    f.append(a);
    f.append(b);
    return f;
}

}  // namespace

Kind kindOf(std::span<const std::uint8_t> b) {
    if (b.size() < 3 || b[0] != 0x01) return Kind::None;
    const char x = static_cast<char>(b[1]), y = static_cast<char>(b[2]);
    if (x == 'H' && y == 'I') return Kind::Zp6Zp10;
    if (x == 'h' && y == 'i') return Kind::Zp64;
    if (y != '5') return Kind::None;
    if (x == 'c') return Kind::Zp5;
    if (x == 'a') return Kind::Zp5Armed;
    if (x == 'b') return Kind::Zp5Refuses;
    return Kind::None;
}

ParseResult parseZp6(std::span<const std::uint8_t> bytes, Zp6Announcement& out) {
    if (bytes.size() < kSize) return ParseResult::Incomplete;
    QByteArray f(reinterpret_cast<const char*>(bytes.data()), kSize);
    // buildZp6() masks its key with 0x7F, so a set top bit cannot belong to a valid frame.
    if (static_cast<std::uint8_t>(f[4]) & 0x80) return ParseResult::BadHeader;
    shortTableScramble(bytesOf(f), 4, kSize - 1);
    // The copies at 5..8 and 9..12 must agree once unscrambled; this does the work of a checksum.
    if (f.mid(5, 4) != f.mid(9, 4)) return ParseResult::BadHeader;
    for (int i = 0; i < 3; ++i) out.identity[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(f[5 + i]);
    out.kind = static_cast<std::uint8_t>(f[8]);
    return ParseResult::Ok;
}

ParseResult parseZp5(std::span<const std::uint8_t> bytes, Zp5Announcement& out) {
    if (bytes.size() < kSize) return ParseResult::Incomplete;
    for (int row = 0; row < constants::kZp5ReleaseCount; ++row) {
        // The scramble changes the buffer in place, so each row needs a fresh copy.
        QByteArray f(reinterpret_cast<const char*>(bytes.data()), kSize);
        releaseRowScramble(bytesOf(f), 3, kSize - 2, row);
        std::uint8_t x = 0;
        // Bytes 1..12 include the check byte itself, so the right row gives 0. The lowest matching
        // row wins.
        for (int i = 1; i < kSize; ++i) x ^= static_cast<std::uint8_t>(f[i]);
        if (x != 0) continue;
        for (int i = 0; i < 8; ++i) out.identity[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(f[4 + i]);
        out.subVersion = row;
        return ParseResult::Ok;
    }
    return ParseResult::BadHeader;
}

QByteArray buildZp6(const Zp6Announcement& a, std::uint8_t key) {
    QByteArray f = opening('H', 'I');
    f.append('\0');
    f.append(static_cast<char>(key & 0x7F));
    for (int copy = 0; copy < 2; ++copy) {
        for (std::uint8_t b : a.identity) f.append(static_cast<char>(b));
        f.append(static_cast<char>(a.kind));
    }
    shortTableScramble(bytesOf(f), 4, kSize - 1);
    return f;
}

QByteArray buildZp5(const Zp5Announcement& a, std::uint8_t key) {
    QByteArray f = opening('c', '5');
    f.append(static_cast<char>(key));
    for (std::uint8_t b : a.identity) f.append(static_cast<char>(b));
    // Taken over the plain bytes 1..11, before scrambling, because the parser checks after
    // unscrambling.
    std::uint8_t x = 0;
    for (int i = 1; i < f.size(); ++i) x ^= static_cast<std::uint8_t>(f[i]);
    f.append(static_cast<char>(x));
    releaseRowScramble(bytesOf(f), 3, kSize - 2, a.subVersion);
    return f;
}

QByteArray buildBare(Kind kind) {
    QByteArray f;
    switch (kind) {
    case Kind::Zp5Armed: f = opening('a', '5'); break;
    case Kind::Zp5Refuses: f = opening('b', '5'); break;
    case Kind::Zp64: f = opening('h', 'i'); break;
    default: return {};
    }
    // Ten zero bytes fill the frame up to 13. Kinds that carry an identity took the default branch
    // and gave an empty array.
    f.append(QByteArray(kSize - 3, '\0'));
    return f;
}

}  // namespace varnika::announcement

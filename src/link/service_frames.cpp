/*
 * Builds and opens the request and reply frames of two protocols. ZP6 requests carry a repeated
 * header instead of a check byte and use the short table; ZP5 frames carry an XOR check byte and
 * use a release row. Builders lay out the plain bytes, with check and terminator where the frame
 * has them, and scramble last; request openers unscramble and then compare. Builders and openers
 * rely on the same positions, so they must change together.
 */
#include "link/service_frames.h"

#include "link/scramblers.h"
#include "link/text_frames.h"

namespace varnika::serviceframe {

namespace {

// The view points into `a`, so it is taken only after the last append; growing the array could
// move its data.
std::span<std::uint8_t> bytes(QByteArray& a) {
    return {reinterpret_cast<std::uint8_t*>(a.data()), static_cast<std::size_t>(a.size())};
}

std::uint8_t xorRange(const QByteArray& a, int from, int to) {
    std::uint8_t x = 0;
    for (int i = from; i <= to; ++i) x ^= static_cast<std::uint8_t>(a[i]);
    return x;
}

const QByteArray kPreamble("\x01\x01\x01", 3);
const QByteArray kTerminator("\xFF\xFF\xFF", 3);

}  // namespace

QByteArray buildZp6Request(const Zp6Request& r, std::uint8_t key) {
    QByteArray f = kPreamble;
    f.append(static_cast<char>(r.command));
    f.append(static_cast<char>(r.param1));
    f.append(static_cast<char>(r.param2));
    f.append(static_cast<char>(key));
    for (std::uint8_t b : r.password) f.append(static_cast<char>(b));
    // Positions 3..9 are copied to 10..16, and openZp6Request() compares the two after
    // unscrambling.
    f.append(f.mid(3, 7));
    const bool data = !r.data.isEmpty();
    f.append(data ? '=' : '!');
    f.append(r.data);
    // Position 17 holds the mark. Four data bytes give a last index of 21, just before the
    // terminator, while a bare request stops at 16 and keeps its "!" plain unless scrambleMark is
    // set.
    const int last = data || r.scrambleMark ? 17 + static_cast<int>(r.data.size()) : 16;
    f.append(kTerminator);
    shortTableScramble(bytes(f), kZp6KeyPos, last);
    return f;
}

QByteArray buildZp6StartFrame(std::uint8_t key, std::array<std::uint8_t, 3> computerPassword) {
    return buildZp6Request({'1', '*', '*', computerPassword, {}, false}, key);
}

int openZp6Reply(std::span<std::uint8_t> reply, DeveloperLog* log) {
    // A reply too short to hold its key returns 0, the same as a reply without an error code.
    if (reply.size() <= kZp6ReplyKeyPos) return 0;
    return shortTableScramble(reply, kZp6ReplyKeyPos, static_cast<int>(reply.size()) - 1, log);
}

QByteArray buildZp6Reply(const char opening[2], std::uint8_t code, std::uint8_t key,
                         std::span<const std::uint8_t, 11> header, const QByteArray& data) {
    QByteArray f;
    f.append('\x01');
    f.append(opening, 2);
    f.append(static_cast<char>(code));
    f.append(static_cast<char>(key));
    f.append(reinterpret_cast<const char*>(header.data()), 11);
    f.append(data);
    shortTableScramble(bytes(f), kZp6ReplyKeyPos, static_cast<int>(f.size()) - 1);
    return f;
}

QByteArray buildZp6Answer(const char opening[2], std::uint8_t command, std::uint8_t wb, std::uint8_t nb,
                          std::uint8_t key, const QByteArray& data) {
    // The 11 header bytes follow the five bytes up to the key, so frame position p is header index
    // p - 5.
    std::array<std::uint8_t, 11> header{};
    header[kZp6ReplyCommandPos - 5] = command;
    header[kZp6ReplyWbPos - 5] = wb;
    header[kZp6ReplyNbPos - 5] = nb;
    return buildZp6Reply(opening, command, static_cast<std::uint8_t>(key & 0x7F), header, data);
}

QByteArray buildZp6Negative(std::uint8_t command, int code) {
    std::array<std::uint8_t, 11> header{};
    header[kZp6ReplyCommandPos - 5] = command;
    // Code 4 becomes key byte 0x84, from which openZp6Reply() returns 4.
    return buildZp6Reply("NG", command, static_cast<std::uint8_t>(0x80 | (code & 0x7F)), header);
}

QByteArray buildZp5Request(const char command[2], std::uint8_t key, const QByteArray& payload, int row) {
    QByteArray f = kPreamble;
    f.append(command, 2);
    f.append(static_cast<char>(key));
    f.append(payload);
    const int lastPayload = static_cast<int>(f.size()) - 1;
    // The check covers the plain bytes, so it is computed before scrambling, and it stays
    // unscrambled itself. With a payload of one byte, lastPayload is 6 and the check stands at 7.
    f.append(static_cast<char>(xorRange(f, 3, lastPayload)));
    f.append(kTerminator);
    releaseRowScramble(bytes(f), kZp5KeyPos, lastPayload, row);
    return f;
}

QByteArray buildZp5StartFrame(std::uint8_t key, std::array<std::uint8_t, 8> computerPassword, int row) {
    return buildZp5Request("ST", key, QByteArray(reinterpret_cast<const char*>(computerPassword.data()), 8), row);
}

QByteArray buildZp5ReadRequest(std::uint8_t key, std::uint8_t nb, int row) {
    return buildZp5Request("RD", key, QByteArray(1, static_cast<char>(nb)), row);
}

QByteArray buildZp5WriteRequest(std::uint8_t key, std::uint8_t nb, std::span<const std::uint8_t, 32> block, int row) {
    QByteArray payload(1, static_cast<char>(nb));
    payload.append(reinterpret_cast<const char*>(block.data()), 32);
    return buildZp5Request("WR", key, payload, row);
}

int zp5ReplyLength(char a, char b) {
    struct Entry {
        char a, b;
        int length;
    };
    // Lengths are of the whole frame: buildZp5Reply() puts five bytes around its payload, so 38
    // leaves 33 payload bytes and 6 leaves one.
    static constexpr Entry table[] = {{'s', 't', 13}, {'s', 'd', 13}, {'s', 'p', 13}, {'s', 'z', 13},
                                      {'o', 'l', 14}, {'r', 'd', 38}, {'w', 'r', 6},  {'n', 'g', 13}};
    for (const Entry& e : table)
        if (e.a == a && e.b == b) return e.length;
    return 0;
}

bool openZp5Reply(std::span<std::uint8_t> reply, int row) {
    const int n = static_cast<int>(reply.size());
    if (n < 5) return false;
    // Unscrambled in place before the check, so a failed check still leaves the bytes changed.
    releaseRowScramble(reply, kZp5ReplyKeyPos, n - 2, row);
    std::uint8_t x = 0;
    for (int i = 1; i <= n - 2; ++i) x ^= reply[static_cast<std::size_t>(i)];
    return x == reply[static_cast<std::size_t>(n - 1)];
}

QByteArray buildZp5Reply(const char letters[2], std::uint8_t key, const QByteArray& payload, int row) {
    QByteArray f;
    f.append('\x01');
    f.append(letters, 2);
    f.append(static_cast<char>(key));
    f.append(payload);
    f.append(static_cast<char>(xorRange(f, 1, static_cast<int>(f.size()) - 1)));
    releaseRowScramble(bytes(f), kZp5ReplyKeyPos, static_cast<int>(f.size()) - 2, row);
    return f;
}

bool openZp5Request(QByteArray& frame, int row) {
    const int n = static_cast<int>(frame.size());
    // Ten bytes is a frame with an empty payload: three preamble, two command, one key, one check
    // and three terminator.
    if (n < 10 || !frame.startsWith(kPreamble) || !frame.endsWith(kTerminator)) return false;
    const int check = n - 4;
    releaseRowScramble(bytes(frame), kZp5KeyPos, check - 1, row);
    return xorRange(frame, 3, check - 1) == static_cast<std::uint8_t>(frame[check]);
}

bool openZp6Request(QByteArray& frame) {
    const int n = static_cast<int>(frame.size());
    if (n < kZp6BareRequestSize || !frame.startsWith(kPreamble) || !frame.endsWith(kTerminator)) return false;
    const bool data = n > kZp6BareRequestSize;
    // The "!" of a bare request is plain except in the status poll; try plain first.
    QByteArray plain = frame;
    shortTableScramble(bytes(plain), kZp6KeyPos, data ? n - 4 : 16);
    if (!data && plain[17] != '!') {
        // Starts again from the received bytes, since the first try has already altered the
        // scrambled ones.
        plain = frame;
        shortTableScramble(bytes(plain), kZp6KeyPos, 17);
    }
    // `frame` is replaced only after both comparisons pass, so a refused request keeps its
    // received bytes.
    if (plain.mid(3, 7) != plain.mid(10, 7)) return false;
    if (plain[17] != (data ? '=' : '!')) return false;
    frame = plain;
    return true;
}

}  // namespace varnika::serviceframe

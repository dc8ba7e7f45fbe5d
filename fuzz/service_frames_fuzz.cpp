// Service frames of ZP6/ZP10 (Short-table scrambler) and the announcements on
// arbitrary bytes. Byte 0 picks the reader; the rules: scrambling twice gives
// the frame back, the scramblers never touch bytes outside the frame, an
// opened reply or announcement rebuilds to the bytes it came from.

#include <QByteArray>

#include <span>

#include "fuzz_target.h"
#include "link/announcement.h"
#include "link/scramblers.h"
#include "link/service_frames.h"

namespace {

// The non-const data() detaches a shared QByteArray, so writing through this view leaves the array
// it was copied from unchanged. The checks below rely on that when they compare with `in`.
std::span<std::uint8_t> span(QByteArray& a) {
    return {reinterpret_cast<std::uint8_t*>(a.data()), static_cast<std::size_t>(a.size())};
}
// Nothing is copied or detached here; the view holds only while the array lives and is not
// modified.
std::span<const std::uint8_t> cspan(const QByteArray& a) {
    return {reinterpret_cast<const std::uint8_t*>(a.constData()), static_cast<std::size_t>(a.size())};
}

// Opening works in place and may not change the length. The same call made on the opened frame has
// to bring the input back.
void zp6Reply(const QByteArray& in) {
    namespace sf = varnika::serviceframe;
    QByteArray f = in;
    const int code = sf::openZp6Reply(span(f));
    if (f.size() != in.size()) __builtin_trap();
    // The expected code comes from the unopened input: key byte 0x85 must give 5, while 0x05 and
    // 0x80 both give 0.
    if (in.size() > sf::kZp6ReplyKeyPos) {
        const int key = static_cast<std::uint8_t>(in[sf::kZp6ReplyKeyPos]);
        if (code != ((key & 0x80) ? (key & 0x7F) : 0)) __builtin_trap();
    }
    // Only a frame that starts with 0x01 and opens with code 0 is rebuilt, since the builder is
    // given no code to put back.
    if (in.size() >= sf::kZp6ReplyHeaderSize && in[0] == '\x01' && code == 0) {
        const char opening[2] = {f[1], f[2]};
        // The header is bytes 5 to 15 and the data starts at 16, so a 16-byte frame has empty
        // data.
        const auto header = cspan(f).subspan(5, 11).first<11>();
        const QByteArray again = sf::buildZp6Reply(opening, static_cast<std::uint8_t>(f[3]),
                                                   static_cast<std::uint8_t>(f[4]), header, f.mid(16));
        if (again != in) __builtin_trap();
    }
    QByteArray back = f;
    sf::openZp6Reply(span(back));
    if (back != in) __builtin_trap();
}

void zp6Request(const QByteArray& in) {
    namespace sf = varnika::serviceframe;
    QByteArray f = in;
    if (!sf::openZp6Request(f)) {
        if (f != in) __builtin_trap();  // a refused frame stays as it came
        return;
    }
    if (f.size() != in.size()) __builtin_trap();
    // A request with data keeps it between 18 leading and 3 trailing bytes: a 30-byte frame yields
    // 9 bytes, at 18 to 26. A bare request has none, so the subtraction is skipped.
    const bool withData = f.size() > sf::kZp6BareRequestSize;
    sf::Zp6Request r;
    r.command = static_cast<std::uint8_t>(f[3]);
    r.param1 = static_cast<std::uint8_t>(f[4]);
    r.param2 = static_cast<std::uint8_t>(f[5]);
    for (int i = 0; i < 3; ++i) r.password[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(f[7 + i]);
    r.data = withData ? f.mid(18, f.size() - 21) : QByteArray();
    // Opening does not report whether the scramble mark was set, so the request is built both ways
    // and either match will do.
    const QByteArray plain = sf::buildZp6Request(r, static_cast<std::uint8_t>(f[6]));
    r.scrambleMark = true;
    const QByteArray marked = sf::buildZp6Request(r, static_cast<std::uint8_t>(f[6]));
    if (plain != in && marked != in) __builtin_trap();
}

// Both parsers run on the same bytes whatever kindOf answers, so each also meets the other's
// announcements.
void announcementOf(const QByteArray& in) {
    namespace an = varnika::announcement;
    const an::Kind kind = an::kindOf(cspan(in));
    if (in.size() < 3 && kind != an::Kind::None) __builtin_trap();
    an::Zp6Announcement six;
    const an::ParseResult r6 = an::parseZp6(cspan(in), six);
    if (in.size() < an::kSize && r6 != an::ParseResult::Incomplete) __builtin_trap();
    // Ok already rules out input shorter than kSize. Only the first kSize bytes are compared, as
    // more may follow the announcement.
    if (r6 == an::ParseResult::Ok && in.startsWith("\x01HI") && in[3] == '\0') {
        if (an::buildZp6(six, static_cast<std::uint8_t>(in[4])) != in.left(an::kSize)) __builtin_trap();
    }
    an::Zp5Announcement five;
    const an::ParseResult r5 = an::parseZp5(cspan(in), five);
    if (in.size() < an::kSize && r5 != an::ParseResult::Incomplete) __builtin_trap();
    if (r5 == an::ParseResult::Ok) {
        if (five.subVersion < 0 || five.subVersion > 11) __builtin_trap();
        // The literal is split because a hex escape takes every hex digit after it, and "c5" would
        // be read as part of \x01.
        if (in.startsWith("\x01" "c5") && an::buildZp5(five, static_cast<std::uint8_t>(in[3])) != in.left(an::kSize))
            __builtin_trap();
    }
}

// The positions may be negative or lie past the frame. The two guard areas hold different values,
// so a stray write on either side shows up in the final comparison.
void scramblers(const QByteArray& in, int keyPos, int last, int row) {
    // A frame inside a larger buffer: the bytes around it stay as they were.
    QByteArray buffer = QByteArray(8, '\x5A') + in + QByteArray(8, '\xA5');
    // For a 10-byte input the buffer has 26 bytes and the frame covers 8 to 17.
    std::span<std::uint8_t> frame = span(buffer).subspan(8, static_cast<std::size_t>(in.size()));
    // Each scrambler is its own inverse, so both pairs must cancel out before the one comparison
    // at the end.
    varnika::shortTableScramble(frame, keyPos, last);
    varnika::shortTableScramble(frame, keyPos, last);
    varnika::releaseRowScramble(frame, keyPos, last, row);
    varnika::releaseRowScramble(frame, keyPos, last, row);
    if (buffer != QByteArray(8, '\x5A') + in + QByteArray(8, '\xA5')) __builtin_trap();
}

}  // namespace

VARNIKA_FUZZ_TARGET(service_frames) {
    // Three control bytes are always taken off, although bytes 1 and 2 matter only to the
    // scrambler case.
    if (size < 3) return 0;
    const QByteArray in(reinterpret_cast<const char*>(data + 3), static_cast<qsizetype>(size - 3));
    switch (data[0] % 4) {
        case 0: zp6Reply(in); break;
        case 1: zp6Request(in); break;
        case 2: announcementOf(in); break;
        // The signed casts give keyPos -128 to 127 and last -512 to 508. Byte 1 serves twice: 0xF0
        // means keyPos -16 and row 15.
        default: scramblers(in, static_cast<std::int8_t>(data[1]), static_cast<std::int8_t>(data[2]) * 4, data[1] >> 4); break;
    }
    return 0;
}

/*
 * Converts panel text between Mazovia, code page 1250 and Unicode with tables computed at compile
 * time. The list of Polish letters feeds the byte maps, and the high half of code page 1250 feeds
 * a sorted reverse table for binary search. Mazovia text reaches Unicode in two steps, through
 * code page 1250. The short-string functions build on the same conversions, so one byte always
 * stands for one character in a field.
 */
#include "base/codepage.h"

#include <algorithm>
#include <array>

namespace varnika {

namespace {

// Mazovia code and code page 1250 code of each Polish letter.
constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 18> kPolishLetters{{
    {0x86, 0xB9},  // ą
    {0x8D, 0xE6},  // ć
    {0x8F, 0xA5},  // Ą
    {0x90, 0xCA},  // Ę
    {0x91, 0xEA},  // ę
    {0x92, 0xB3},  // ł
    {0x95, 0xC6},  // Ć
    {0x98, 0x8C},  // Ś
    {0x9C, 0xA3},  // Ł
    {0x9E, 0x9C},  // ś
    {0xA0, 0x8F},  // Ź
    {0xA1, 0xAF},  // Ż
    {0xA2, 0xF3},  // ó
    {0xA3, 0xD3},  // Ó
    {0xA4, 0xF1},  // ń
    {0xA5, 0xD1},  // Ń
    {0xA6, 0x9F},  // ź
    {0xA7, 0xBF},  // ż
}};

// Each array is indexed by the byte value itself, so a lookup needs no range check.
struct ByteMaps {
    std::array<std::uint8_t, 256> toWin{};
    std::array<std::uint8_t, 256> toMazovia{};
    std::array<bool, 256> winPolish{};
};

// Both maps start as identity and only the listed letters are overwritten. Direction matters: 0xA5
// becomes 0xD1 in toWin but 0x8F in toMazovia. The maps are not full inverses: 0x86 and 0xB9 both
// give 0xB9 in toWin, and 0xB9 goes back to 0x86.
constexpr ByteMaps makeByteMaps() {
    ByteMaps m;
    for (int i = 0; i < 256; ++i) {
        m.toWin[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        m.toMazovia[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    }
    for (auto [maz, win] : kPolishLetters) {
        m.toWin[maz] = win;
        m.toMazovia[win] = maz;
        m.winPolish[win] = true;
    }
    return m;
}

constexpr ByteMaps kMaps = makeByteMaps();

// Code page 1250, codes 0x80..0xFF.
constexpr std::array<char16_t, 128> kCp1250High{{
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
}};

// Reverse lookup of the high half, sorted by Unicode value.
struct ReverseEntry {
    char16_t unicode;
    std::uint8_t code;
};

// Pairs each high code with its Unicode value, index 0 giving {0x20AC, 0x80}, then sorts by that
// value. The binary search in unicodeToCp1250 relies on this order.
constexpr std::array<ReverseEntry, 128> makeReverse() {
    std::array<ReverseEntry, 128> r{};
    for (std::size_t i = 0; i < 128; ++i) r[i] = {kCp1250High[i], static_cast<std::uint8_t>(0x80 + i)};
    std::sort(r.begin(), r.end(), [](const ReverseEntry& a, const ReverseEntry& b) { return a.unicode < b.unicode; });
    return r;
}

constexpr std::array<ReverseEntry, 128> kCp1250Reverse = makeReverse();

bool forbiddenInFileName(QChar c) {
    if (c.unicode() < 32) return true;
    switch (c.unicode()) {
        case '\\': case '/': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
            return true;
        default:
            return false;
    }
}

}  // namespace

std::uint8_t MazoviaToWin(std::uint8_t c) { return kMaps.toWin[c]; }

std::uint8_t WinToMazovia(std::uint8_t c) { return kMaps.toMazovia[c]; }

QByteArray MazoviaToWin(const QByteArray& text) {
    QByteArray out = text;
    // The cast to an unsigned byte is needed because char may be signed, and 0x86 would then
    // become a negative index.
    for (char& c : out) c = static_cast<char>(kMaps.toWin[static_cast<std::uint8_t>(c)]);
    return out;
}

QByteArray WinToMazovia(const QByteArray& text) {
    QByteArray out = text;
    for (char& c : out) c = static_cast<char>(kMaps.toMazovia[static_cast<std::uint8_t>(c)]);
    return out;
}

// Replacement is one for one, so the length is kept, but different texts can meet in one name:
// "a/b" and "a:b" both become "a_b".
QString MazoviaToFileName(const QByteArray& text) {
    QString s = fromPanelText(MazoviaToWin(text));
    for (QChar& c : s)
        if (forbiddenInFileName(c)) c = QLatin1Char('_');
    return s;
}

QChar cp1250ToUnicode(std::uint8_t c) { return c < 0x80 ? QChar(c) : QChar(kCp1250High[c - 0x80u]); }

// Leaves out untouched on failure, and toPanelText relies on that to keep its preset "?". For
// example, U+0105 is found in the reverse table and gives 0xB9, while U+0416 has no entry and
// returns false.
bool unicodeToCp1250(QChar ch, std::uint8_t& out) {
    const char16_t u = ch.unicode();
    if (u < 0x80) {
        out = static_cast<std::uint8_t>(u);
        return true;
    }
    auto it = std::lower_bound(kCp1250Reverse.begin(), kCp1250Reverse.end(), u,
                               [](const ReverseEntry& e, char16_t v) { return e.unicode < v; });
    if (it == kCp1250Reverse.end() || it->unicode != u) return false;
    out = it->code;
    return true;
}

QString fromPanelText(std::span<const std::uint8_t> bytes) {
    QString s;
    s.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::uint8_t b : bytes) s += cp1250ToUnicode(b);
    return s;
}

QString fromPanelText(const QByteArray& bytes) {
    return fromPanelText(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                       static_cast<std::size_t>(bytes.size())));
}

QByteArray toPanelText(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The preset stands for a character without a code and for a lone surrogate as well.
        // Skipping the second half of a valid pair keeps the output at one byte per character.
        std::uint8_t b = '?';
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;  // one "?" for a character outside the basic plane
        else
            unicodeToCp1250(text[i], b);
        out.append(static_cast<char>(b));
    }
    return out;
}

bool isCp1250PolishLetter(std::uint8_t c) { return kMaps.winPolish[c]; }

bool isPrintableDumpByte(std::uint8_t c) { return (c >= 32 && c <= 127) || kMaps.winPolish[c]; }

// The length byte is untrusted data: in an 8-byte field a value of 200 is cut to 7. The empty
// check must come first, or size() - 1 would wrap around. Zero bytes within the length are kept as
// characters.
QString readShortString(std::span<const std::uint8_t> field) {
    if (field.empty()) return {};
    const std::size_t length = std::min<std::size_t>(field[0], field.size() - 1);
    return fromPanelText(field.subspan(1, length));
}

// The limit applies to converted bytes, so no character can be split. "ABCDE" in a 4-byte field is
// stored as 3, 'A', 'B', 'C'. The cap of 255 is the largest value the length byte can hold.
void writeShortString(std::span<std::uint8_t> field, const QString& text) {
    if (field.empty()) return;
    const QByteArray bytes = toPanelText(text);
    const std::size_t length = std::min<std::size_t>({static_cast<std::size_t>(bytes.size()), field.size() - 1, 255});
    field[0] = static_cast<std::uint8_t>(length);
    // Clears the whole text area before copying, so the end of a longer earlier text does not
    // remain behind a shorter one.
    std::fill(field.begin() + 1, field.end(), std::uint8_t{0});
    std::copy_n(reinterpret_cast<const std::uint8_t*>(bytes.constData()), length, field.begin() + 1);
}

}  // namespace varnika

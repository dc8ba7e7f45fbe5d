/*
 * Converts between the bytes stored in panel memory and the text shown and typed in the editors,
 * mostly as pairs of a Text and a FromText function. Many fields pack two digits into a byte,
 * either high half first (bcdText) or low half first (swappedPair), and both directions of a field
 * must use the same order. Typed text is filtered rather than rejected: foreign characters are
 * dropped, numbers are clamped, and short input is padded with the filler that the reading side
 * knows. The functions keep no state between calls.
 */
#include "editors/encodings.h"

#include <QStringList>

#include <algorithm>

#include "base/codepage.h"

namespace varnika::enc {
namespace {

int hexDigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    return -1;
}

QString hexDigitsOnly(const QString& text) {
    QString out;
    for (QChar c : text)
        if (hexDigitValue(c) >= 0) out += c.toUpper();
    return out;
}

QChar hexChar(int v) { return QLatin1Char("0123456789ABCDEF"[v & 15]); }

// Low half first: 0x21 reads "12".
QString swappedPair(std::uint8_t b) {
    return QString{hexChar(b & 15)} + hexChar(b >> 4);
}

}  // namespace

int parseNumber(const QString& text) {
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && t[i] == QLatin1Char('-')) {
        negative = true;
        ++i;
    }
    long long value = 0;
    bool any = false;
    // Only ASCII digits pass, since isDigit() also accepts other scripts, for which subtracting
    // '0' gives no digit value. Reading stops at the first other character, so "12 ms" gives 12.
    for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i) {
        // Capping at every digit keeps long input from overflowing, and the result always fits an
        // int.
        value = std::min<long long>(value * 10 + (t[i].unicode() - '0'), 1000000000LL);
        any = true;
    }
    if (!any) return 0;
    return static_cast<int>(negative ? -value : value);
}

int clampNumber(int value, int low, int high) { return std::clamp(value, low, high); }

QString bcdText(std::uint8_t b) { return QString{hexChar(b >> 4)} + hexChar(b & 15); }

std::uint8_t bcdFromText(const QString& text) {
    const QString digits = hexDigitsOnly(text);
    // Seven hex digits fit the 32-bit sum; longer input gives 0. Of what fits the low byte is
    // kept, so "123" becomes 0x23.
    if (digits.size() > 7) return 0;
    std::uint32_t v = 0;
    for (QChar c : digits) v = v * 16 + static_cast<std::uint32_t>(hexDigitValue(c));
    return static_cast<std::uint8_t>(v);
}

std::uint8_t bcdFromNumber(int value) {
    value = std::clamp(value, 0, 99);
    // Tens go to the high half and units to the low half, so 47 becomes 0x47; values outside 0..99
    // are clamped first.
    return static_cast<std::uint8_t>((value / 10) << 4 | (value % 10));
}

// The halves are not checked for being decimal: 0x1F gives 10 + 15 = 25.
int numberFromBcd(std::uint8_t b) { return (b >> 4) * 10 + (b & 15); }

QString smallCountText(std::uint8_t b) { return QString::number(b & 7); }

std::uint8_t smallCountFromText(const QString& text) {
    return static_cast<std::uint8_t>(std::clamp(parseNumber(text), 0, 7));
}

QString timeText(Bytes hm) {
    // Packed decimal bytes sort like the numbers they show, so the limits can be compared
    // directly. The 0x99 pair that timeFromText() stores for an invalid time ends up here as a
    // blank.
    if (hm.size() < 2 || hm[0] > 0x23 || hm[1] > 0x59) return QStringLiteral(" ");
    return bcdText(hm[0]) + QLatin1Char(':') + bcdText(hm[1]);
}

void timeFromText(const QString& text, MutableBytes hm) {
    if (hm.size() < 2) return;
    auto digits = [](const QString& part) {
        QString d;
        for (QChar c : part)
            if (c.unicode() >= '0' && c.unicode() <= '9') d += c;
        return d;
    };
    // The character at index 2 may be any separator, but the length must be exactly five: "07:30"
    // gives 0x07 0x30, while "7:30" is stored as no time.
    const QString h = digits(text.mid(0, 2));
    const QString m = digits(text.mid(3, 2));
    if (text.size() != 5 || h.isEmpty() || m.isEmpty() || h.toInt() > 23 || m.toInt() > 59) {
        hm[0] = hm[1] = 0x99;
        return;
    }
    hm[0] = bcdFromText(h);
    hm[1] = bcdFromText(m);
}

QString swappedText(Bytes bytes) {
    QString out;
    for (std::uint8_t b : bytes) out += swappedPair(b);
    return out;
}

void swappedFromText(const QString& text, MutableBytes out) {
    QString digits = hexDigitsOnly(text);
    const int want = static_cast<int>(out.size()) * 2;
    // Long input keeps its last digits and short input gets zeros in front: "123" for two bytes
    // becomes "0123", stored as 0x10 0x32.
    if (digits.size() > want) digits = digits.right(want);
    digits = digits.rightJustified(want, QLatin1Char('0'));
    for (std::size_t k = 0; k < out.size(); ++k) {
        const int lo = hexDigitValue(digits[static_cast<int>(2 * k)]);
        const int hi = hexDigitValue(digits[static_cast<int>(2 * k + 1)]);
        out[k] = static_cast<std::uint8_t>(hi << 4 | lo);
    }
}

QString passwordText(Bytes three) { return swappedText(three); }

void passwordFromText(const QString& text, MutableBytes three) {
    // A password keeps its first six digits and is filled at the end, unlike swappedFromText(),
    // which then gets an exact fit: "1234" becomes "123400" and is stored as 21 43 00.
    const QString digits = hexDigitsOnly(text).left(6).leftJustified(6, QLatin1Char('0'));
    swappedFromText(digits, three);
}

int servicePasswordSize(int kind) { return kind >= 4 ? 3 : 6; }

QString servicePasswordText(Bytes bytes, int kind) {
    QString out;
    // From kind 4 on two digits share a byte; halves above 9, such as the F filler, are left out
    // of the text.
    if (kind >= 4) {
        for (std::uint8_t b : bytes.first(std::min<std::size_t>(3, bytes.size())))
            for (QChar c : bcdText(b))
                if (c.unicode() <= '9') out += c;
    } else {
        // Here each byte holds one digit, and values from 10 up, the 0x0F filler among them, are
        // skipped.
        for (std::uint8_t b : bytes.first(std::min<std::size_t>(6, bytes.size())))
            if (b < 10) out += QChar(u'0' + b);
    }
    return out;
}

void servicePasswordFromText(const QString& text, MutableBytes bytes, int kind) {
    QString digits;
    for (QChar c : text)
        if (c.unicode() >= '0' && c.unicode() <= '9') digits += c;
    digits = digits.left(6);
    if (kind >= 4) {
        if (bytes.size() < 3) return;
        // "1234" is stored as 12 34 FF in this form and as 01 02 03 04 0F 0F in the other. The
        // filler differs from a real 0, so trailing zeros of a password survive.
        digits = digits.leftJustified(6, QLatin1Char('F'));
        for (int k = 0; k < 3; ++k)
            bytes[static_cast<std::size_t>(k)] =
                static_cast<std::uint8_t>(hexDigitValue(digits[2 * k]) << 4 | hexDigitValue(digits[2 * k + 1]));
    } else {
        if (bytes.size() < 6) return;
        for (int k = 0; k < 6; ++k)
            bytes[static_cast<std::size_t>(k)] =
                k < digits.size() ? static_cast<std::uint8_t>(digits[k].unicode() - '0') : 0x0F;
    }
}

bool phoneEscapes(int kind) { return kind > 5; }

QString phoneText(Bytes eight, bool swapped, bool escapes) {
    QString digits;
    for (std::uint8_t b : eight) digits += swapped ? swappedPair(b) : bcdText(b);
    QString out;
    for (int i = 0; i < digits.size(); ++i) {
        const QChar c = digits[i];
        // The digit A is special: without escapes it ends the number, with them it introduces a
        // second digit. A0 to A5 stand for * # a b c d, AA is filler and is passed over, and any
        // other pair ends the number.
        if (c != QLatin1Char('A')) {
            out += c;
            continue;
        }
        if (!escapes || i + 1 >= digits.size()) break;
        const QChar next = digits[++i];
        static const QString kEscaped = QStringLiteral("*#abcd");
        const int v = hexDigitValue(next);
        if (v >= 0 && v <= 5) out += kEscaped[v];
        else if (next == QLatin1Char('A')) continue;  // fill
        else break;
    }
    return out;
}

void phoneFromText(const QString& text, MutableBytes eight, bool swapped, bool escapes) {
    QString digits;
    static const QString kEscaped = QStringLiteral("*#abcd");
    for (QChar c : text) {
        // Case matters: lowercase a to d are escaped keys, while uppercase B to F are stored as
        // digits of their own. An uppercase A is dropped because it would read back as the escape
        // mark. With escapes and unswapped order "12*" becomes 12 A0, then AA to the end.
        const int e = kEscaped.indexOf(c);
        if (e >= 0) {
            if (escapes) digits += QStringLiteral("A") + hexChar(e);
        } else if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('B') && c <= QLatin1Char('F'))) {
            digits += c;
        }
    }
    const int want = static_cast<int>(eight.size()) * 2;
    // Cutting to length can split an escape pair; the lone A left at the end is ignored by
    // phoneText().
    digits = digits.left(want).leftJustified(want, QLatin1Char('A'));
    for (std::size_t k = 0; k < eight.size(); ++k) {
        const int first = hexDigitValue(digits[static_cast<int>(2 * k)]);
        const int second = hexDigitValue(digits[static_cast<int>(2 * k + 1)]);
        eight[k] = static_cast<std::uint8_t>(swapped ? (second << 4 | first) : (first << 4 | second));
    }
}

QString bitText(bool set) { return set ? QStringLiteral(" X") : QString(); }
// Only the exact text that bitText() produces, leading space included, counts as set.
bool bitFromText(const QString& text) { return text == QLatin1String(" X"); }

QString eventCodeText(Bytes code, bool swapped, CodeDisplay display) {
    QString digits;
    for (std::uint8_t b : code) digits += swapped ? swappedPair(b) : bcdText(b);
    if (display == CodeDisplay::Pulse) {
        // Zeros become spaces so that the remaining digits keep their columns: 0x10 0x30 shows as
        // "1 3 ". A code of zeros only gives an empty text.
        digits.replace(QLatin1Char('0'), QLatin1Char(' '));
        return digits.trimmed().isEmpty() ? QString() : digits;
    }
    if (code.size() == 1) {
        // What counts as no code depends on the order: unswapped, a leading 0 is enough, so 0x05
        // is empty; swapped, both digits must be 0, so the same byte shows as "5-0".
        if (swapped ? digits == QLatin1String("00") : digits.startsWith(QLatin1Char('0'))) return {};
        return digits.left(1) + QLatin1Char('-') + digits.mid(1);
    }
    return digits;
}

void eventCodeFromText(const QString& text, MutableBytes code, bool swapped) {
    QString digits = hexDigitsOnly(text);
    const int want = static_cast<int>(code.size()) * 2;
    // The dash that eventCodeText() inserts was already filtered out, so "3-5" returns to 0x35.
    // Long input keeps its last digits and short input is filled with zeros in front.
    digits = digits.right(want).rightJustified(want, QLatin1Char('0'));
    for (std::size_t k = 0; k < code.size(); ++k) {
        const int first = hexDigitValue(digits[static_cast<int>(2 * k)]);
        const int second = hexDigitValue(digits[static_cast<int>(2 * k + 1)]);
        code[k] = static_cast<std::uint8_t>(swapped ? (second << 4 | first) : (first << 4 | second));
    }
}

QString pagerDigitsText(Bytes bytes) {
    QString out;
    for (std::uint8_t b : bytes) {
        // The low half comes first, and the first half without a character, such as the F filler,
        // ends the whole text.
        for (int nibble : {b & 15, b >> 4}) {
            if (nibble <= 9) out += QChar(u'0' + nibble);
            else if (nibble == 10) out += QLatin1Char('#');
            else if (nibble == 11) out += QLatin1Char('*');
            else if (nibble == 14) out += QLatin1Char('E');
            else return out;
        }
    }
    return out;
}

void pagerDigitsFromText(const QString& text, MutableBytes bytes, int maxChars) {
    // Filling with 255 first terminates the text wherever the input stops, so no end mark has to
    // be written.
    std::fill(bytes.begin(), bytes.end(), std::uint8_t{255});
    std::size_t pos = 0;  // nibble position
    // maxChars counts the characters looked at, including those skipped as unusable.
    for (int i = 0; i < text.size() && i < maxChars; ++i) {
        const QChar c = text[i];
        int nibble = -1;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) nibble = c.unicode() - '0';
        else if (c == QLatin1Char('#')) nibble = 10;
        else if (c == QLatin1Char('*')) nibble = 11;
        else if (c == QLatin1Char('E') || c == QLatin1Char('e')) nibble = 14;
        if (nibble < 0) continue;
        if (pos / 2 >= bytes.size()) break;
        std::uint8_t& b = bytes[pos / 2];
        // Only one half is replaced and the other keeps its F: "12#" gives 0x21 0xFA.
        b = (pos % 2 == 0) ? static_cast<std::uint8_t>((b & 0xF0) | nibble)
                           : static_cast<std::uint8_t>((b & 0x0F) | nibble << 4);
        ++pos;
    }
}

// Byte 0 is treated as 1, both meaning 16 ms.
int sensitivityMs(std::uint8_t b) { return b == 0 ? 16 : b * 16; }
QString sensitivityText(std::uint8_t b) { return QString::number(sensitivityMs(b)) + QStringLiteral(" ms"); }
std::uint8_t sensitivityFromText(const QString& text) {
    const int ms = std::clamp(parseNumber(text), 16, 4080);
    // Adding 8 rounds to the nearest step of 16: 100 ms gives 108 / 16 = 6, shown again as 96 ms.
    // The clamp keeps the result within 1..255.
    return static_cast<std::uint8_t>((ms + 8) / 16);
}

QString decimalText(std::uint8_t b) { return QString::number(b); }
std::uint8_t decimalFromText(const QString& text) {
    return static_cast<std::uint8_t>(std::clamp(parseNumber(text), 0, 255));
}

QString periodText(Bytes bytes) {
    QString out;
    for (std::uint8_t v : bytes) out += bcdText(v);
    return out;
}

void periodFromText(const QString& text, MutableBytes bytes) {
    QStringList groups;
    QString current;
    for (QChar c : text) {
        // Any character other than a digit separates two groups, and repeated separators add no
        // empty group.
        if (c.isDigit()) current += c;
        else if (!current.isEmpty()) {
            groups << current;
            current.clear();
        }
    }
    if (!current.isEmpty()) groups << current;
    // Each group fills one byte, so "12-30" gives 0x12 0x30. Missing groups become 0, surplus ones
    // are ignored, and bcdFromNumber() limits a group such as "123" to 99.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = bcdFromNumber(static_cast<int>(i) < groups.size() ? groups[static_cast<int>(i)].toInt() : 0);
}

int clockCorrection(std::uint8_t b) {
    // The low five bits hold the packed decimal amount and bit 7 the sign: 0x92 gives -12.
    const int value = std::min(numberFromBcd(b & 0x1F), 25);
    return (b & 0x80) ? -value : value;
}

std::uint8_t clockCorrectionByte(int seconds, std::uint8_t old) {
    // Five bits leave room for a single ten, hence the limit of 19. Bits 5 and 6 of the old byte
    // are carried over: -7 over an old 0x45 gives 0xC7.
    seconds = std::clamp(seconds, -19, 19);
    const std::uint8_t magnitude = bcdFromNumber(seconds < 0 ? -seconds : seconds);
    return static_cast<std::uint8_t>((old & 0x60) | (seconds < 0 ? 0x80 : 0) | (magnitude & 0x1F));
}

}  // namespace varnika::enc

/*
 * Translates field bytes to strings and back for texts, packed digits and Contact ID digits.
 * Charsets::forVersion picks the permitted characters, which the text functions and writeDigits
 * then apply. The writers fill the whole field, so no bytes of an older, longer value stay behind.
 */
#include "devices/tlm4/tlm4_codec.h"

#include "devices/tlm4/tlm4_version.h"

namespace varnika::tlm4 {

Charsets Charsets::forVersion(const QByteArray& v) {
    Charsets s;
    const Family f = setupFamily(v);
    if (f == Family::Tlm4) {
        // Versions compare as strings, which matches numeric order as long as they keep the form
        // of one digit, a point and two digits.
        if (v >= "4.09") s.textHigh = 127;
        s.padText = v >= "4.00" && v <= "4.08";
        if (v >= "4.09")
            s.digits = QStringLiteral("0123456789#*+");
        else if (v >= "4.04")
            s.digits = QStringLiteral("0123456789#*");
    } else {
        s.textHigh = 127;
        s.digits = (f == Family::Lt2 || v >= "1.06") ? QStringLiteral("0123456789#*+") : QStringLiteral("0123456789#*");
    }
    return s;
}

QString readText(ConstBytes field, const Charsets& sets) {
    QString t;
    for (std::uint8_t b : field) {
        const QChar c(b);
        if (!sets.textAllows(c)) break;
        t.append(c);
    }
    if (sets.padText) t = t.leftJustified(static_cast<int>(field.size()), QLatin1Char(' '));
    return t;
}

void writeText(Bytes field, const QString& text, const Charsets& sets) {
    QString t = text.left(static_cast<int>(field.size()));
    if (sets.padText) t = t.leftJustified(static_cast<int>(field.size()), QLatin1Char(' '));
    std::size_t i = 0;
    for (QChar c : t) {
        if (!sets.textAllows(c)) break;
        field[i++] = static_cast<std::uint8_t>(c.unicode());
    }
    // A zero lies below textLow, so it ends the text in readText. A text that fills the field has
    // no terminator.
    for (; i < field.size(); ++i) field[i] = 0;
}

namespace {
const char kDigitChars[] = "0123456789#*+";
}

QString readDigits(ConstBytes field) {
    QString t;
    for (std::uint8_t b : field) {
        for (int nib : {b >> 4, b & 0x0F}) {
            // The filler nibble 0xF ends the number here, so a field of 0xFF bytes reads as an
            // empty string.
            if (nib > 0x0C) return t;
            t.append(QLatin1Char(kDigitChars[nib]));
        }
    }
    return t;
}

void writeDigits(Bytes field, const QString& text, const Charsets& sets) {
    std::fill(field.begin(), field.end(), 0xFF);
    std::size_t n = 0;
    for (QChar c : text) {
        // Characters outside the set are skipped and do not end the number: "12-34" is stored as
        // 0x12 0x34.
        if (!sets.digitAllows(c)) continue;
        if (n >= field.size() * 2) break;
        const auto nib = static_cast<std::uint8_t>(QByteArray(kDigitChars).indexOf(static_cast<char>(c.unicode())));
        std::uint8_t& b = field[n / 2];
        // The high nibble is written with 0xF below it, so an odd count is already terminated:
        // "123" gives 0x12 0x3F.
        b = (n % 2 == 0) ? static_cast<std::uint8_t>((nib << 4) | 0x0F) : static_cast<std::uint8_t>((b & 0xF0) | nib);
        ++n;
    }
}

QString readCidDigits(ConstBytes field) {
    QString t;
    for (std::uint8_t b : field) t.append(b == 'A' ? QLatin1Char('0') : QChar(b));
    return t;
}

void writeCidDigits(Bytes field, const QString& digits) {
    QString d;
    for (QChar c : digits)
        if (c.isDigit() && c.unicode() < 128) d.append(c);
    // Too long a number keeps its last digits: in three bytes "1234" becomes "234", while "7"
    // becomes "007" and is stored as "AA7".
    d = d.right(static_cast<int>(field.size())).rightJustified(static_cast<int>(field.size()), QLatin1Char('0'));
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = d.at(static_cast<int>(i)).toLatin1();
        field[i] = static_cast<std::uint8_t>(c == '0' ? 'A' : c);
    }
}

}  // namespace varnika::tlm4

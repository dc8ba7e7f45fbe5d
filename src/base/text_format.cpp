/*
 * Converts numbers and raw bytes to fixed-style text and reads such text back. The number parsers
 * return 0 for input they cannot use, so a caller cannot tell bad text from a real zero.
 * FourPartVersion and DayMonth cut fixed columns out of a text and pass them to DecValue, so they
 * share its tolerance of blanks and trailing characters. The functions keep no state between
 * calls, and writeTextLines alone reaches the disk, through saveFile.
 */
#include "base/text_format.h"

#include "base/file_ops.h"
#include "base/codepage.h"


#include <algorithm>

namespace varnika {

QString HexText(std::uint32_t value) {
    QString s = QString::number(value, 16).toUpper();
    // Keeps whole bytes: 0x1F3 gives "1F3", then "01F3".
    if (s.size() % 2) s.prepend(QLatin1Char('0'));
    return s;
}

std::uint32_t HexValue(const QString& text) {
    std::uint32_t v = 0;
    int digits = 0;
    for (QChar c : text) {
        int d;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            d = c.unicode() - '0';
        else if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            d = c.unicode() - 'a' + 10;
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            d = c.unicode() - 'A' + 10;
        else
            continue;
        // Seven digits at most keep the result within 0x0FFFFFFF, so the sum below cannot
        // overflow. Leading zeros count as digits too: "00000001" has eight and gives 0.
        if (++digits > 7) return 0;
        v = v * 16 + static_cast<std::uint32_t>(d);
    }
    return v;
}

int DecValue(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;  // leading blanks are allowed
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    auto isDigit = [&](qsizetype k) { return k < text.size() && text[k] >= QLatin1Char('0') && text[k] <= QLatin1Char('9'); };
    if (!isDigit(i)) return 0;
    qint64 v = 0;
    // Clamping after each digit keeps the 64-bit product far from overflow however long the text
    // is, and the result fits an int: "99999999999" ends at 2147483647. The first non-digit stops
    // the loop, so "12ab" gives 12.
    for (; isDigit(i); ++i) v = std::min<qint64>(v * 10 + (text[i].unicode() - '0'), 0x7FFFFFFF);
    return negative ? 0 : static_cast<int>(v);
}

// One decimal digit per half byte: 59 becomes 5 * 16 + 9 = 0x59. Only 0..99 give two decimal
// digits; 100 gives 0xA0.
std::uint8_t ToBcd(std::uint8_t value) { return static_cast<std::uint8_t>((value / 10) * 16 + value % 10); }

// The half bytes are not checked for being decimal: 0x59 gives 9 + 50 = 59, but 0x1F gives 15 + 10
// = 25.
std::uint8_t FromBcd(std::uint8_t value) { return static_cast<std::uint8_t>((value & 0x0F) + (value >> 4) * 10); }

// Empty text stays empty, and longer text is left as it is.
QString PadZero2(const QString& text) { return text.size() == 1 ? QLatin1Char('0') + text : text; }

// Text already longer than n is returned whole, not cut.
QString PadZeroN(const QString& text, int n) { return text.rightJustified(n, QLatin1Char('0')); }

QString PadRight(const QString& text, int n) { return text.leftJustified(n, QLatin1Char(' ')); }

QString Trim(const QString& text) {
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == QLatin1Char(' ')) ++b;
    while (e > b && text[e - 1] == QLatin1Char(' ')) --e;
    return text.mid(b, e - b);
}

QString TrimRight(const QString& text) {
    qsizetype e = text.size();
    while (e > 0 && text[e - 1] == QLatin1Char(' ')) --e;
    return text.left(e);
}

QString ExpandTabs(const QString& text) {
    QString s = text;
    return s.replace(QLatin1Char('\t'), QStringLiteral("    "));
}

QString CrToBlank(const QString& text) {
    QString s = text;
    return s.replace(QLatin1Char('\r'), QLatin1Char(' '));
}

QString BitMarks(std::uint32_t value, int count) {
    QString s;
    // The cap of 32 matters because shifting a 32-bit value by 32 or more is undefined. A count of
    // zero or less gives an empty text.
    for (int i = 0; i < std::min(count, 32); ++i) s += (value >> i) & 1 ? QStringLiteral(" x") : QStringLiteral(" .");
    return s;
}

QString BitMarksReversed(std::uint32_t value, int count) {
    QString s;
    for (int i = 0; i < std::min(count, 32); ++i) s.prepend((value >> i) & 1 ? QStringLiteral("x ") : QStringLiteral(". "));
    return s;
}

// Walks the bits as one sequence across byte boundaries, lowest bit of each byte first, and joins
// neighbouring set bits into runs. The single byte 0x9C has bits 2, 3, 4 and 7 set, so with
// firstNumber 0 it yields "2÷4,7 ".
QString BitList(std::span<const std::uint8_t> bytes, int firstNumber) {
    const int bits = static_cast<int>(bytes.size()) * 8;
    auto isSet = [&](int i) { return (bytes[static_cast<std::size_t>(i / 8)] >> (i % 8)) & 1; };
    QString s;
    for (int i = 0; i < bits;) {
        if (!isSet(i)) {
            ++i;
            continue;
        }
        int j = i;
        while (j + 1 < bits && isSet(j + 1)) ++j;
        s += QString::number(firstNumber + i);
        if (j > i) s += QChar(0x00F7) + QString::number(firstNumber + j);  // "÷", code 247 in CP1250
        s += QLatin1Char(',');
        i = j + 1;
    }
    // Must come before the next line, which needs a last character to overwrite.
    if (s.isEmpty()) return QStringLiteral("-");
    s[s.size() - 1] = QLatin1Char(' ');
    return s;
}

QString HexDump(std::span<const std::uint8_t> bytes) {
    static const char digits[] = "0123456789ABCDEF";
    QString s;
    s.reserve(static_cast<qsizetype>(bytes.size()) * 3);
    for (std::uint8_t b : bytes) {
        s += QLatin1Char(digits[b >> 4]);
        s += QLatin1Char(digits[b & 15]);
        s += QLatin1Char(' ');
    }
    return s;
}

QString CharDump(std::span<const std::uint8_t> bytes) {
    static const char digits[] = "0123456789ABCDEF";
    QString s;
    s.reserve(static_cast<qsizetype>(bytes.size()) * 3);
    for (std::uint8_t b : bytes) {
        // Both branches add two characters before the shared blank, so each byte fills three
        // columns and the text lines up with HexDump.
        if (isPrintableDumpByte(b)) {
            s += cp1250ToUnicode(b);
            s += QLatin1Char(' ');
        } else {
            s += QLatin1Char(digits[b >> 4]);
            s += QLatin1Char(digits[b & 15]);
        }
        s += QLatin1Char(' ');
    }
    return s;
}

QString TextDump(std::span<const std::uint8_t> bytes) {
    QString s;
    s.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::uint8_t b : bytes) {
        // One character per byte, so a position in the text is also the byte's offset.
        if (isPrintableDumpByte(b))
            s += cp1250ToUnicode(b);
        else if (b == '\r')
            s += QChar(0x00A4);  // "¤"
        else
            s += QChar(0x00B7);  // "·"
    }
    return s;
}

std::uint32_t FourPartVersion(const QString& text) {
    if (text.size() < 15) return 0;
    std::uint32_t v = 0;
    for (int start : {0, 4, 8, 12}) {
        // Columns 3, 7 and 11 hold the separators and are never looked at. Trim lets a part stand
        // anywhere in its three columns, and an unreadable part counts as 0.
        const int part = DecValue(Trim(text.mid(start, 3)));
        v = (v << 8) | (static_cast<std::uint32_t>(part) & 0xFF);
    }
    return v;
}

QDate DayMonth(const QString& text) {
    if (text.isEmpty()) return {};
    // A first character above '3' cannot open a two-digit day, so it is passed over and the day is
    // the second character alone. Otherwise both are read: "31.12" gives day 31, and " 5.03" gives
    // 5 through the leading blank DecValue allows.
    const int day = text[0] > QLatin1Char('3') ? DecValue(text.mid(1, 1)) : DecValue(text.mid(0, 2));
    const int month = DecValue(text.mid(3, 2));
    // 2000 is a leap year, so 29 February is accepted. Unreadable parts arrive as 0, which no
    // valid date has.
    QDate d(2000, month, day);
    return d.isValid() ? d : QDate();
}

bool writeTextLines(const QString& path, const QStringList& lines) {
    QByteArray bytes;
    // The last line gets its newline too; an empty list still calls saveFile, with no bytes.
    for (const QString& l : lines) bytes += (l + QLatin1Char('\n')).toUtf8();
    return saveFile(path, bytes);
}

}  // namespace varnika

/*
 * Converts pager text to a telephone key sequence and back. Both directions track two modes:
 * digits stand for themselves, while after "**" one or two keys make a letter until "0#" returns
 * to digits. "AB1" becomes "**2*20#1#": enter letters, "2*" for A, "2" for B, leave, "1", and the
 * closing "#". Both look letters up in kLetters, so a change there affects both.
 */
#include "editors/pager_text.h"

#include <array>
#include <utility>

namespace varnika::pager {
namespace {

// Letters and signs in table order; the blank (last) is also the fall-back.
constexpr std::array<std::pair<char, const char*>, 29> kLetters = {{
    {'A', "2*"}, {'B', "2"}, {'C', "2#"}, {'D', "3*"}, {'E', "3"}, {'F', "3#"}, {'G', "4*"}, {'H', "4"},
    {'I', "4#"}, {'J', "5*"}, {'K', "5"}, {'L', "5#"}, {'M', "6*"}, {'N', "6"}, {'O', "6#"}, {'P', "7*"},
    {'R', "7"}, {'S', "7#"}, {'T', "8*"}, {'U', "8"}, {'V', "8#"}, {'W', "9*"}, {'X', "9"}, {'Y', "9#"},
    {'Q', "1*"}, {'.', "1"}, {'Z', "1#"}, {'-', "0*"}, {' ', "0"},
}};

bool isDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

// A character outside the table, lower-case letters included, becomes "0", which reads back as a
// blank in letter mode.
QString keyCode(QChar c) {
    if (isDigit(c)) return QString(c);
    for (const auto& [letter, code] : kLetters)
        if (c.unicode() == static_cast<char16_t>(letter)) return QString::fromLatin1(code);
    return QStringLiteral("0");
}

QChar letterOf(const QString& code) {
    for (const auto& [letter, key] : kLetters)
        if (code == QLatin1String(key)) return QLatin1Char(letter);
    return QLatin1Char(' ');
}

}  // namespace

QString textToKeys(const QString& text) {
    bool visible = false;
    for (QChar c : text)
        if (c.unicode() > 32) visible = true;
    // With one character above 32 present, the text cannot be empty after trimming, so t[0] and
    // t[m - 1] exist.
    if (!visible) return {};
    QString t = text;
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    const int m = static_cast<int>(t.size());
    t += QLatin1Char(' ');
    QString out;
    if (!isDigit(t[0])) out += QStringLiteral("**");
    for (int i = 0; i < m; ++i) {
        out += keyCode(t[i]);
        if (i + 1 < m) {
            if (isDigit(t[i]) && !isDigit(t[i + 1])) out += QStringLiteral("**");
            else if (isDigit(t[i + 1]) && !isDigit(t[i])) out += QStringLiteral("0#");
        }
    }
    if (!isDigit(t[m - 1])) out += QStringLiteral("0#");
    out += QLatin1Char('#');
    return out;
}

QString keysToText(const QString& keys) {
    QString k;
    for (QChar c : keys)
        if (c == QLatin1Char('#') || c == QLatin1Char('*') || isDigit(c)) k += c;
    // The loop looks one key ahead and does not handle the last one by itself. The added blank
    // lets an unclosed "12" still yield both digits.
    if (!k.endsWith(QLatin1Char('#'))) k += QLatin1Char(' ');
    QString out;
    bool letters = false;
    for (int i = 0; i + 1 < k.size(); ++i) {
        const QChar c = k[i];
        const QChar next = k[i + 1];
        if (c == QLatin1Char('*')) {
            if (next == QLatin1Char('*')) {
                letters = true;
                ++i;
            }
            continue;
        }
        if (c == QLatin1Char('#')) continue;
        if (!letters) {
            out += c;
            continue;
        }
        if (next == QLatin1Char(' ') || isDigit(next)) {
            out += letterOf(QString(c));
        } else if (c == QLatin1Char('0') && next == QLatin1Char('#')) {
            // "0#" can mark the end of letters because no kLetters entry uses it; a new entry must
            // not use it either.
            letters = false;
            ++i;
        } else {
            // Only "*" or "#" can follow here, so it is the second key of this letter and is
            // skipped.
            out += letterOf(QString(c) + next);
            ++i;
        }
    }
    return out;
}

}  // namespace varnika::pager

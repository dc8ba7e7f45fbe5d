/*
 * Converts fixed-size panel names to text and back through one decoding and one encoding loop,
 * which differ between callers just in the character set passed to them. Code page 1250 is the
 * middle step in both directions: Mazovia bytes are converted to it before decoding and from it
 * after encoding.
 */
#include "base/panel_names.h"

#include "base/codepage.h"
#include "base/edition.h"

namespace varnika::enc {

using NameBytes = std::span<const std::uint8_t>;
using MutableNameBytes = std::span<std::uint8_t>;

namespace {

enum class NameSet { Mazovia, Cp1250Swapped, Cp1250 };

QString namesText(NameBytes sixteen, NameSet set) {
    QString out;
    for (std::uint8_t b : sixteen) {
        // A skipped byte leaves no gap, so the text gets shorter and later characters move left.
        if (b < 32) continue;
        if (set == NameSet::Mazovia) b = MazoviaToWin(b);
        else if (set == NameSet::Cp1250Swapped && b == 160) b = 255;
        out += cp1250ToUnicode(b);
    }
    return out;
}

void namesFromText(const QString& text, MutableNameBytes sixteen, NameSet set) {
    const QString padded = text.left(kNameSize).leftJustified(kNameSize, QLatin1Char(' '));
    // The second bound keeps a buffer of fewer than 16 bytes from being overrun.
    for (int i = 0; i < kNameSize && i < static_cast<int>(sixteen.size()); ++i) {
        const QChar c = padded[i];
        if (c.unicode() < 32) continue;
        // Preset so that a character for which the conversion sets no code is stored as a question
        // mark.
        std::uint8_t code = '?';
        unicodeToCp1250(c, code);
        if (set == NameSet::Mazovia) code = WinToMazovia(code);
        else if (set == NameSet::Cp1250Swapped && code == 255) code = 160;
        sixteen[static_cast<std::size_t>(i)] = code;
    }
}

NameSet nameSet(bool polish) { return polish ? NameSet::Mazovia : NameSet::Cp1250Swapped; }

}  // namespace

bool polishNames() { return currentEditionCode() == QLatin1String("PL"); }

QString nameText(NameBytes sixteen, bool polish) { return namesText(sixteen, nameSet(polish)); }

void nameFromText(const QString& text, MutableNameBytes sixteen, bool polish) {
    namesFromText(text, sixteen, nameSet(polish));
}

QString plainNameText(NameBytes sixteen) { return namesText(sixteen, NameSet::Cp1250); }

void plainNameFromText(const QString& text, MutableNameBytes sixteen) { namesFromText(text, sixteen, NameSet::Cp1250); }

}  // namespace varnika::enc

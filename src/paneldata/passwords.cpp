/*
 * Moves passwords between image bytes and hexadecimal text, and tests or proposes such text.
 * Reading, writing and testing use plain order; display order, with the two digits of each byte
 * exchanged, is for showing, so text in that order goes through FromDisplayOrder() before it
 * reaches WritePassword() or IsAcceptablePassword(). The kind held by the data set decides field
 * and length, so it must be selected before a panel or computer password is read or written.
 */
#include "paneldata/passwords.h"

#include <QRandomGenerator>

#include "paneldata/field_access.h"
#include "paneldata/panel_data_set.h"
#include "base/panel_kind.h"

namespace varnika::passwords {

namespace {

// Only the first six characters take part in the tests: a whole 3-byte password, but just the
// first three bytes of an 8-byte one.
constexpr int kCompared = 6;
constexpr int kWirelessOffset = 224;

const Dl_Dt& fieldOf(int kind, Which which) {
    if (isShortPasswordKind(kind))
        return which == Which::Panel ? fields::has_cent : fields::has_komp;
    return which == Which::Panel ? fields::HasCent : fields::HasKomp;
}

// Blank or unreadable text gives 0, and a lone digit is the low one: "C " becomes 0x0C.
std::uint8_t hexPair(const QString& text, int at) {
    bool ok = false;
    const int v = text.mid(at, 2).trimmed().toInt(&ok, 16);
    return ok ? static_cast<std::uint8_t>(v) : 0;
}

}  // namespace

bool isShortPasswordKind(int kind) {
    return isZp10(kind) || isZp6(kind);
}
int passwordLength(int kind) {
    return isShortPasswordKind(kind) ? 3 : 8;
}

QString ReadPassword(const PanelDataSet& data, std::span<const std::uint8_t> image, Which which) {
    QByteArray bytes;
    if (which == Which::Wireless) {
        // An image too short for the eight bytes yields empty text.
        if (image.size() >= kWirelessOffset + 8)
            bytes = QByteArray(reinterpret_cast<const char*>(image.data()) + kWirelessOffset, 8);
    } else {
        const int kind = data.kind();
        bytes = fieldBytes(image, fieldOf(kind, which), passwordLength(kind));
    }
    return QString::fromLatin1(bytes.toHex().toUpper());
}

QString ReadPasswordForDisplay(const PanelDataSet& data, std::span<const std::uint8_t> image,
                               Which which) {
    const QString plain = ReadPassword(data, image, which);
    return isShortPasswordKind(data.kind()) ? swapDigitPairs(plain) : plain;
}

void WritePassword(PanelDataSet& data, Which which, const QString& text) {
    // Padding and cutting to 16 characters keeps every pair read below inside the text; a short
    // kind then uses the first six, so "12AB34" is stored as 12 AB 34.
    const QString padded = text.leftJustified(16, QLatin1Char(' '), true);
    const int kind = data.kind();
    const int length = passwordLength(kind);
    QByteArray bytes;
    for (int i = 0; i < length; ++i) bytes.append(static_cast<char>(hexPair(padded, 2 * i)));
    if (which == Which::Wireless) {
        for (int i = 0; i < 8; ++i) data.image[kWirelessOffset + i] = hexPair(padded, 2 * i);
        return;
    }
    setFieldBytes(data.image, fieldOf(kind, which), bytes);
}

// An odd last character stays in place: "12AB3" becomes "21BA3".
QString swapDigitPairs(const QString& text) {
    QString r = text;
    for (int i = 0; i + 1 < r.size(); i += 2) std::swap(r[i], r[i + 1]);
    return r;
}

QString FromDisplayOrder(int kind, const QString& text) {
    if ((kind >= 1 && kind <= 15) || (kind >= 97 && kind <= 111)) return swapDigitPairs(text);
    return text;
}

QString ToDisplayOrder(int kind, const QString& text) {
    return FromDisplayOrder(kind, text);
}

bool IsAcceptablePassword(const QString& text, Which which, const PasswordContext& ctx) {
    const QString head = text.left(kCompared).toUpper();
    if (which == Which::Computer) return !ctx.factory.computer.contains(head, Qt::CaseInsensitive);
    if (ctx.factory.panel.contains(head, Qt::CaseInsensitive)) return false;
    for (const QString& line : ctx.indexLines) {
        if (line.mid(2, kCompared).compare(head, Qt::CaseInsensitive) != 0) continue;
        // The open file's own line does not count as a duplicate, so a panel may keep its
        // password.
        if (line.mid(34).compare(ctx.currentFileName, Qt::CaseInsensitive) != 0) return false;
    }
    return true;
}

QString ProposePassword(int length, const PasswordContext& ctx,
                        std::function<std::uint32_t()> random) {
    if (length != 6) length = 16;
    if (!random) random = [] { return QRandomGenerator::system()->generate(); };
    // Repeats until one text passes both tests, so a `random` that keeps returning a rejected
    // value never lets this end.
    for (;;) {
        QString text;
        for (int i = 0; i < 8; ++i)
            text += QStringLiteral("%1").arg(random() & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
        text.truncate(length);
        if (IsAcceptablePassword(text, Which::Computer, ctx) &&
            IsAcceptablePassword(text, Which::Panel, ctx))
            return text;
    }
}

bool passwordsNeedReplacing(const PanelDataSet& data, const PasswordContext& ctx) {
    const QString panel = ReadPassword(data, data.image, Which::Panel);
    const QString computer = ReadPassword(data, data.image, Which::Computer);
    return !IsAcceptablePassword(panel, Which::Panel, ctx) ||
           !IsAcceptablePassword(computer, Which::Computer, ctx);
}

// The wireless password is left as it is.
void restorePasswordsFromReference(PanelDataSet& data) {
    WritePassword(data, Which::Panel, ReadPassword(data, data.reference, Which::Panel));
    WritePassword(data, Which::Computer, ReadPassword(data, data.reference, Which::Computer));
}

}  // namespace varnika::passwords

/*
 * Links the stored identification bytes with a table of fixed types. Reading goes from bytes to
 * digit text to row, and selectionFor() runs that chain for display; writing goes through
 * storeParameters(), which filters the text before packing it. The row itself is not stored but
 * found again by comparing texts.
 */
#include "editors/pager_settings.h"

#include <QCoreApplication>

#include <array>

#include "base/text_format.h"
#include "paneldata/field_access.h"

namespace varnika::pager {

namespace {
struct Row {
    const char* name;
    const char* parameters;
};
// Row r is entry r - 1, since row 0 has no fixed text; kTypeRows must change together with this
// table.
constexpr std::array<Row, kTypeRows - 1> kFixed = {{
    {"POLPAGER", "0E347C7E703B"},
    {"METRO-BEEP", "319E48935E6C"},
    {"Easy-Call", "704F641CF1B7"},
    {"TelePage", "3F6F6C00649B"},
    {"SMS - TLM4", "2E308D8D839C"},
}};
constexpr int kNameWidth = 11;
}  // namespace

QStringList typeNames() {
    QStringList names{QCoreApplication::translate("PagerSettings", "Użytkownika").leftJustified(kNameWidth)};
    for (const Row& r : kFixed) names.append(QString::fromLatin1(r.name).leftJustified(kNameWidth));
    return names;
}

QString typeParameters(int row, const QString& current) {
    if (row >= 1 && row < kTypeRows) return QString::fromLatin1(kFixed[static_cast<std::size_t>(row - 1)].parameters);
    return current;
}

QString currentParameters(const PanelDataSet& data) {
    const QByteArray bytes = fieldBytes(data.image, fields::ee_spgr, kIdBytes);
    QString text;
    // A char may be signed; the cast keeps 0x8D at 141 instead of -115.
    for (char b : bytes) text += HexText(static_cast<std::uint8_t>(b));
    return text;
}

int rowFor(const QString& parameters) {
    // The comparison is exact, so lower-case digits or separators in the text lead to row 0.
    for (int row = 1; row < kTypeRows; ++row)
        if (typeParameters(row, {}) == parameters) return row;
    return 0;
}

QString hexDigitsOnly(const QString& text) {
    QString out;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f')) out += c;
    }
    return out;
}

bool storeParameters(PanelDataSet& data, const QString& text) {
    const QString digits = hexDigitsOnly(text);
    // "0E-34-7C-7E-70-3B" passes with twelve digits, read below in pairs from the left, 0E first.
    // Digits past the twelfth are ignored.
    if (digits.size() < kIdDigits) return false;
    QByteArray bytes;
    for (int i = 0; i < kIdBytes; ++i) bytes.append(static_cast<char>(HexValue(digits.mid(2 * i, 2))));
    return setFieldBytes(data.image, fields::ee_spgr, bytes);
}

Selection selectionFor(const PanelDataSet& data) {
    Selection s;
    const QString current = currentParameters(data);
    s.row = rowFor(current);
    s.name = typeNames().at(s.row);
    s.parameters = typeParameters(s.row, current);
    return s;
}

}  // namespace varnika::pager

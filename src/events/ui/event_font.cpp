/*
 * Chooses the fixed-width font of the event columns by measuring it: the wanted family is kept
 * when its characters, Polish letters included, advance equally, otherwise the system's fixed font
 * is used. Only the family name is cached.
 */
#include "events/ui/event_font.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <cmath>

namespace varnika::ui {

QString eventColumnCharacters() {
    QString s;
    for (char16_t c = 32; c < 127; ++c) s += QChar(c);
    return s + QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
}

bool hasEqualAdvances(const QFont& font, QPaintDevice* device) {
    const QFontMetricsF fm = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    const QString chars = eventColumnCharacters();
    const qreal first = fm.horizontalAdvance(chars.left(1));
    if (first <= 0) return false;
    for (QChar c : chars)
        if (std::abs(fm.horizontalAdvance(QString(c)) - first) > first / 100) return false;
    return true;
}

namespace {

QFont typewriter(const QString& family) {
    QFont f(family);
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    return f;
}

}  // namespace

QFont chooseFixedFont(const QString& family) {
    QFont f = typewriter(family);
    // Qt silently substitutes a missing family, so the advances are measured instead of trusting
    // the name.
    if (hasEqualAdvances(f)) return f;
    return typewriter(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
}

QFont eventFixedFont() {
    // The font database does not change while the program runs.
    static const QString family = chooseFixedFont(QStringLiteral("Courier New")).family();
    return typewriter(family);
}

}  // namespace varnika::ui

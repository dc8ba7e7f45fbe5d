#pragma once
// The fixed-pitch font of the event grid and the event printouts. A family
// counts as fixed pitch when it draws the characters of the event columns
// with equal advances, whatever the font itself declares.

#include <QFont>
#include <QString>

class QPaintDevice;

namespace varnika::ui {

// The characters the event columns show: printable ASCII and the Polish letters.
QString eventColumnCharacters();

// Whether every character of eventColumnCharacters() has the same horizontal
// advance in `font`, measured on `device` (the screen when null).
bool hasEqualAdvances(const QFont& font, QPaintDevice* device = nullptr);

// `family` with the typewriter style hint when it has equal advances;
// otherwise the family of the system's fixed font. Default point size.
QFont chooseFixedFont(const QString& family);

// "Courier New", or the system's fixed font where that family is not drawn
// with equal advances.
QFont eventFixedFont();

}  // namespace varnika::ui

#pragma once
// Pager messages as text: the panel keeps them as telephone-keypad key
// sequences ("**" letter mode, "0#" back to digits, "#" ends).

#include <QString>

namespace varnika::pager {

QString textToKeys(const QString& text);
QString keysToText(const QString& keys);

}  // namespace varnika::pager

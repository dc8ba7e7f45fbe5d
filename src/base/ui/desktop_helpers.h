#pragma once
// Folder dialog, UI animation setting and width padding.

#include <QString>

class QFontMetrics;
class QWidget;

namespace varnika::ui {

// Folder chooser starting at the user's home; the chosen path or "" when cancelled.
QString BrowseFolder(QWidget* owner, const QString& title);

// Whether the user interface animates (window and menu effects).
bool GetAnimation();
// Switches the user interface animations on or off.
void SetAnimation(bool on);

// Trailing blanks until the drawn width reaches that of sample.
QString PadToWidth(const QFontMetrics& metrics, const QString& text, const QString& sample);

}  // namespace varnika::ui

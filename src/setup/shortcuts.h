#pragma once
// Shortcuts to the installed program: desktop entries (".desktop" files) on
// the desktop and in the applications menu's sub-folder "Norba".

#include <QString>

namespace varnika::setup {

// The entry's text: name, the program with the argument " ", its folder.
QString desktopEntryText(const QString& programPath, const QString& workingFolder);
// Writes "<folder>/<program name>.desktop" (the folder created when missing),
// executable so that desktops trust it; false when it could not be written.
bool writeShortcut(const QString& folder, const QString& programPath, const QString& workingFolder);

// The user's desktop folder and the applications menu's "Norba" folder.
QString desktopFolder();
QString menuFolder();

}  // namespace varnika::setup

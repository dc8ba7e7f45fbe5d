#pragma once
// The language library: a Qt translation file beside the program, named like
// the program with the extension ".qm". The setup program registers it for an
// installed program file in the user's settings (value name: the program's
// full path, data "DLL"); the program loads it at start only when registered.

#include <QString>

namespace varnika::language {

inline constexpr char kRegisteredData[] = "DLL";

// The library file of a program file: same folder and name, extension ".qm".
QString libraryPathFor(const QString& programPath);

// Writes the registration; false when the settings could not be written.
bool registerLibrary(const QString& programPath);
// True when the program file's library is registered.
bool isRegistered(const QString& programPath);
// Removes the registration (uninstall and tests).
void unregisterLibrary(const QString& programPath);

}  // namespace varnika::language

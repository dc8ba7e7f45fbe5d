#pragma once

#include <QDate>
#include <QString>

namespace varnika {

// major "." minor "." build followed by the release number as three digits ("1.0.0001").
QString versionText(int major, int minor, int build, int release);
// The program's own version text, from the build's version.
QString versionText();

// A compiler date text ("Mar  5 2025", as __DATE__ gives it); invalid when it is not one.
QDate compilerDate(const char* text);
// The build date in Polish form ("5 marca 2025"); the compiler's text when unreadable.
QString buildDateText();

}  // namespace varnika

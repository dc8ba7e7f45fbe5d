#pragma once

#include <QString>

namespace varnika {

// major "." minor "." build followed by the release number as three digits ("1.0.0001").
QString versionText(int major, int minor, int build, int release);
// The program's own version text, from the build's version.
QString versionText();

}  // namespace varnika

#pragma once

#include <QString>

namespace varnika::test {

// Points HOME and XDG_CONFIG_HOME at a fresh temporary folder so tests never
// touch the user's real settings; sets the organisation and application names.
void isolateSettings();

// The folder the build lays the executables and shipped data in.
QString programDir();
// The source tree's root (for fixtures under tests/ and data/).
QString sourceDir();

}  // namespace varnika::test

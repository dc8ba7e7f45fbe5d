#pragma once
// The program's sounds (DING, RING, TUDUDU, WOP), looked up by name without
// regard to letter case and played asynchronously.

#include <QString>

namespace varnika::ui {

// The resource path of the named sound, or "" when the program has none by that name.
QString soundResourcePath(const QString& name);

// Starts playing the named sound. False when there is no such sound or no
// audio output to play it on; the caller then beeps.
bool PlaySound(const QString& name);

// PlaySound, or the system beep when the sound cannot be played.
void playSoundOrBeep(const QString& name);

}  // namespace varnika::ui

#pragma once
// The choice lists the family layouts share: a vocabulary as the values of a
// control (highest value, names numbered, list length).

#include "editors/value_codec.h"
#include "editors/vocabularies.h"

namespace varnika::codec::lists {

// Input line types ("NO", "NC", ...), numbered.
Values inputLineTypes();
// Input reactions in the words of the panel kind, numbered.
Values inputReactions();
// Timer functions, numbered; function 7 of timer `timer` (0..3) also names
// the timer's letter A..D (a list entry does not).
Values timerFunctions(int timer, vocab::TimerFamily family);

}  // namespace varnika::codec::lists

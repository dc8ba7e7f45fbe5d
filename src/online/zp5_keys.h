#pragma once
// The ZP5 keypad's key translation: key sequences in the queue become ZP5
// on-line commands (text of hexadecimal digit pairs, padded with "A" to 18
// characters), and the keypad modes the command replies set.

#include <QByteArray>

#include <cstdint>

#include "online/online_state.h"

namespace varnika {

inline constexpr int kZp5CommandChars = 18;

// The ZP5 keypad's mode, kept between polls (reset when the keypad is shown).
struct Zp5KeyState {
    int keyMode = 0;                // 0 sequences, 1 direct keys, 2 selection
    std::uint8_t selectionMask = 0;  // zones 1..5 at bits 0..4
    std::uint8_t program = 0;       // PROGRAM LED pattern
    QByteArray pendingCommand;      // padded command waiting to be sent
    int pollCounter = 0;            // t of the status cycle
};

struct Zp5Translation {
    QByteArray command;   // padded; empty when the sequence is not complete
    std::uint32_t beep = 0;  // pattern to play (only with beeps allowed)
};

// Pads a command with "A" to 18 characters.
QByteArray padZp5Command(QByteArray command);

// One translation run over the queue (nothing while a command is pending).
// A produced command also becomes state.pendingCommand.
Zp5Translation translateZp5Keys(KeyQueue& queue, Zp5KeyState& state, bool beeps);

// The status query letter for poll counter t and the counter after it.
char zp5QueryLetter(int t, int subVersion, bool troublesPresent);
inline int zp5NextCounter(int t) { return (t % 16) + 1; }

}  // namespace varnika

/*
 * Turns queued ZP5 keypad keys into padded command text and chooses the letter of the next query.
 * translateZp5Keys() works on the shared queue and key state: keyMode decides whether keys are
 * taken singly or collected until "#" or "*". It stores the command as pending and does nothing
 * more until the caller has emptied pendingCommand.
 */
#include "online/zp5_keys.h"

#include "online/led_patterns.h"

namespace varnika {

using namespace online;

namespace {

QByteArray hex2(int v) { return QByteArray::number(v & 0xFF, 16).toUpper().rightJustified(2, '0'); }

// A key as a command character: digits as themselves, "#" and "*" as A and B.
char keyChar(std::uint8_t code) { return "0123456789AB"[code <= KeyStar ? code : 0]; }

QByteArray keyChars(const std::vector<std::uint8_t>& codes, int count) {
    QByteArray out;
    for (int i = 0; i < count; ++i) out.append(keyChar(codes[static_cast<std::size_t>(i)]));
    return out;
}

}  // namespace

QByteArray padZp5Command(QByteArray command) {
    if (command.size() < kZp5CommandChars) command = command.leftJustified(kZp5CommandChars, 'A');
    return command;
}

Zp5Translation translateZp5Keys(KeyQueue& queue, Zp5KeyState& state, bool beeps) {
    Zp5Translation out;
    // Keys typed while a command is pending stay queued for a later call.
    if (!state.pendingCommand.isEmpty() || queue.empty()) return out;
    auto& codes = queue.codes();
    const int n = queue.size();
    QByteArray command;
    std::uint32_t beep = 0;

    if (state.keyMode == 1) {
        const std::uint8_t c = *queue.takeFirst();
        command = "DF" + hex2(c == KeyHash ? 0x0B : c == KeyStar ? 0x0A : c);
    } else if (state.keyMode == 2) {
        const std::uint8_t c = *queue.takeFirst();
        if (c >= 1 && c <= 5) {
            // Each digit toggles its bit: 1 then 3 gives 0x05, sent by "#" as BF05; pressing 1
            // again would leave 0x04.
            state.selectionMask ^= static_cast<std::uint8_t>(1u << (c - 1));
        } else if (c == KeyHash) {
            command = "BF" + hex2(state.selectionMask);
            state.keyMode = 0;
        } else if (c == KeyStar) {
            command = "EF";
            state.keyMode = 0;
        }
    } else if (n == 1 && (codes[0] == KeyHash || codes[0] == KeyStar)) {
        command = "EF";
        state.keyMode = 0;
        state.program = leds::Off;
        queue.clear();
    } else if (codes.back() == KeyHash) {
        // n includes the closing "#", so 5 to 9 means 4 to 8 digits. A shorter entry is filled
        // with leading zeros: 1 2 # becomes 0 1 2 # and gives FD000102.
        if (n < 5 || n > 9) {
            while (queue.size() < 4) codes.insert(codes.begin(), std::uint8_t{0});
            command = "FD" + hex2(codes[0]) + hex2(codes[1]) + hex2(codes[2]);
        } else {
            command = "F7" + keyChars(codes, n - 1);
        }
        queue.clear();
    } else if (codes.back() == KeyStar) {
        if (n >= 5 && n <= 9)
            command = "FB" + keyChars(codes, n - 1);
        else
            beep = beep::kError;
        queue.clear();
    } else if (n > 8) {
        beep = beep::kError;
        queue.clear();
    } else {
        beep = beep::kKeyClick;
    }

    if (!command.isEmpty()) {
        out.command = padZp5Command(command);
        state.pendingCommand = out.command;
    }
    if (beeps) out.beep = beep;
    return out;
}

char zp5QueryLetter(int t, int subVersion, bool troublesPresent) {
    if (t == 0 || t == 1) return 'G';
    // With subversion 8 and troubles, t = 2 to 7 gives A, C, A, E, C, E; without troubles, A, E,
    // A, E, A, E.
    if (subVersion >= 8 && t % 3 == 0 && troublesPresent) return 'C';
    return (t % 2) ? 'E' : 'A';
}

}  // namespace varnika

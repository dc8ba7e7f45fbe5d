#pragma once
// Link state numbers (which exchange runs) and the sets of states the link uses.

namespace varnika::linkstate {

enum : int {
    Stop = 0,
    Read = 1,
    Write = 2,
    EventRead = 3,
    EventErase = 4,
    Online = 5,
    LcdRead = 6,
    LcdWrite = 7,
    Modem = 8,
    ModemReady = 9,
    ModemRead = 10,
    ModemWrite = 11,
    ModemEventRead = 12,
    ModemOnline = 13,
    Radio = 14,
    LocalServiceStart = 15,
};
inline constexpr int kCount = 16;

constexpr bool isConnectionState(int s) { return s >= ModemReady && s <= ModemOnline; }
constexpr bool isModemWaitState(int s) { return s >= Modem && s <= ModemOnline; }
constexpr bool isCleanedState(int s) { return isConnectionState(s) || s == LocalServiceStart; }

}  // namespace varnika::linkstate

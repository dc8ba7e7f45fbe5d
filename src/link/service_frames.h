#pragma once
// Service frames of the service protocol (modem and local service
// connections): ZP6/ZP10 requests and replies under the Short-table scrambler,
// ZP5 requests and replies under the Release-row scrambler.

#include <QByteArray>

#include <array>
#include <cstdint>
#include <span>

namespace varnika {
class DeveloperLog;
}

namespace varnika::serviceframe {

inline constexpr int kPreambleSize = 3;
inline constexpr int kZp6BareRequestSize = 21;
inline constexpr int kZp6ReplyHeaderSize = 16;
inline constexpr int kZp6KeyPos = 6;       // in a request
inline constexpr int kZp6ReplyKeyPos = 4;  // in a reply
inline constexpr int kZp5KeyPos = 5;       // in a request
inline constexpr int kZp5ReplyKeyPos = 3;  // in a reply

struct Zp6Request {
    std::uint8_t command = 0;
    std::uint8_t param1 = 0;
    std::uint8_t param2 = 0;
    std::array<std::uint8_t, 3> password{};
    QByteArray data;              // non-empty: "=" and the data follow
    bool scrambleMark = false;    // scramble the "!" too (the status poll)
};

// 0x01 0x01 0x01, command, parameters, key, password, copy of 3..9, "!"/"=",
// data, 0xFF 0xFF 0xFF; scrambled from offset 7.
QByteArray buildZp6Request(const Zp6Request& request, std::uint8_t key);
// The 21-byte start frame: command "1" with parameters "*" "*".
QByteArray buildZp6StartFrame(std::uint8_t key, std::array<std::uint8_t, 3> computerPassword);

// Unscrambles a ZP6/ZP10 reply in place (key at offset 4, up to its last
// byte); returns the error code of the key byte (0: none), logged when a log is given.
int openZp6Reply(std::span<std::uint8_t> reply, DeveloperLog* log = nullptr);
// Device side: 0x01, the opening ("ST", "OK", "NG"), the code, the key, 11
// header bytes and the data, scrambled from offset 5.
QByteArray buildZp6Reply(const char opening[2], std::uint8_t code, std::uint8_t key,
                         std::span<const std::uint8_t, 11> header, const QByteArray& data = {});

// Where an opened ZP6/ZP10 reply repeats the request: its command, WB (low 5
// bits) and NB. Byte 3, the reply code, repeats the command as well.
inline constexpr int kZp6ReplyCommandPos = 8;
inline constexpr int kZp6ReplyWbPos = 9;
inline constexpr int kZp6ReplyNbPos = 10;
// Device side: a reply ("ST", "OK") that repeats the request's command and
// parameters, followed by `data`.
QByteArray buildZp6Answer(const char opening[2], std::uint8_t command, std::uint8_t wb, std::uint8_t nb,
                          std::uint8_t key, const QByteArray& data = {});
// Device side: a negative reply carrying `code` (1..127) in its key byte.
QByteArray buildZp6Negative(std::uint8_t command, int code);

// 0x01 0x01 0x01, two letters, key, payload, XOR of 3..last payload byte (plain),
// 0xFF 0xFF 0xFF; the payload scrambled with the release row.
QByteArray buildZp5Request(const char command[2], std::uint8_t key, const QByteArray& payload, int row);
QByteArray buildZp5StartFrame(std::uint8_t key, std::array<std::uint8_t, 8> computerPassword, int row);
QByteArray buildZp5ReadRequest(std::uint8_t key, std::uint8_t nb, int row);
QByteArray buildZp5WriteRequest(std::uint8_t key, std::uint8_t nb, std::span<const std::uint8_t, 32> block, int row);

// Reply length of a ZP5 reply by its two letters ("st" 13, "rd" 38, ...); 0 when unknown.
int zp5ReplyLength(char a, char b);
// Unscrambles a whole ZP5 reply in place (payload 4..L-2) and checks byte L-1
// against the XOR of 1..L-2. False for a bad check or a frame shorter than 5.
bool openZp5Reply(std::span<std::uint8_t> reply, int row);
// Device side: 0x01, two letters, key, payload, check; scrambled from offset 4.
QByteArray buildZp5Reply(const char letters[2], std::uint8_t key, const QByteArray& payload, int row);

// Device side: unscrambles a ZP5 request in place (from the key at 5 to the
// byte before the check) and checks it; false when malformed.
bool openZp5Request(QByteArray& frame, int row);
// Device side: unscrambles a ZP6/ZP10 request in place; false when malformed
// (preamble, terminator or the copied header).
bool openZp6Request(QByteArray& frame);

}  // namespace varnika::serviceframe

#pragma once
// The module's hex frames: "$", the bytes as upper-case hexadecimal, the
// checksum (255 minus the character sum of the hexadecimal text, modulo 256)
// as two hexadecimal characters, CR LF. Both directions use them.

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace varnika::tlm4 {

// Command codes; a reply code is its command code + 0x80.
enum Command : std::uint8_t {
    Identify = 0x00,
    LogIn = 0x01,
    ReadBlock = 0x03,
    WriteBlock = 0x04,
    Status = 0x05,
    ExtendedStatus = 0x0D,
};
inline constexpr std::uint8_t kLoginRefused = 0x82;
inline constexpr std::uint8_t kLoginAlso = 0xFF;  // taken like 0x81
// The login code the LT-1 and LT-2 modules take instead of the password field.
inline constexpr char kLtLoginCode[] = "741852";

QByteArray encodeFrame(const QByteArray& bytes);
// The checksum characters for a hexadecimal text.
QByteArray checksumText(const QByteArray& hex);

// One received frame from "$" through CR LF. Empty when the checksum fails or
// the frame is malformed (fewer than 3 characters before CR, an odd payload).
struct Decoded {
    bool checksumOk = false;
    QByteArray bytes;
};
Decoded decodeFrame(const QByteArray& frame);

QByteArray readBlockCommand(int block);
QByteArray writeBlockCommand(int block, const std::uint8_t* sixteen);
QByteArray loginCommand(const QByteArray& password);

}  // namespace varnika::tlm4

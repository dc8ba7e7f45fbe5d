#pragma once
// WLK-100 controller frames, both directions: 0xFF 0xFF, LEN (payload length
// + 1), the payload (command or reply code, then its arguments) and a check
// byte, the sum modulo 256 of every byte before it.

#include <QByteArray>

#include <cstdint>
#include <span>

namespace varnika::wlk {

constexpr int kRecordBytes = 8;
constexpr int kLastConfigRecord = 80;
constexpr int kFirstNameRecord = 81;
constexpr int kLastRecord = 176;
constexpr int kMaxLen = 11;
constexpr int kSlots = 48;
constexpr int kGroups = 6;

enum Code : std::uint8_t {
    Rd = 0x00,
    Wr = 0x01,
    RdStat = 0x02,
    RdOut = 0x03,
    TestMode = 0x04,
    SetPomiar = 0x05,
    NewDevice = 0x06,
    RdIn = 0x07,
    RdVER = 0x08,
    RdNar = 0x09,
    Action = 0x0A,
    RdCNT = 0x0B,
    Sync = 0x0C,
    Count = 0x0D,
    StartDI = 0x0F,
};

std::uint8_t checksum(std::span<const std::uint8_t> bytes);
// A whole frame around `payload` (1 to 10 bytes).
QByteArray frame(const QByteArray& payload);
QByteArray command(Code code);
QByteArray command(Code code, std::uint8_t argument);
QByteArray readRecord(int record);
QByteArray writeRecord(int record, std::span<const std::uint8_t> eight);

struct Parsed {
    enum Result {
        Incomplete,  // fewer than LEN + 3 bytes wait
        BadHeader,   // LEN outside 2..11, or no 0xFF 0xFF: drop one byte
        BadCrc,      // the sum differs: drop one byte
        Valid,
    };
    Result result = Incomplete;
    int length = 0;      // bytes of the frame (Valid)
    QByteArray payload;  // code and arguments (Valid)
};

// Parses the frame at the start of `bytes` (which should begin with 0xFF 0xFF).
Parsed parse(std::span<const std::uint8_t> bytes);

}  // namespace varnika::wlk

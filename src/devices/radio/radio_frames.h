#pragma once
// Radio controller frames (VT-2K, VT-4K, VS-4K): requests begin with 0x55 and
// end with the 8-bit sum of their bytes; replies are 10 bytes, a code, eight
// bytes and the sum of the first nine.

#include <QByteArray>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace varnika::radio {

inline constexpr std::uint8_t kRequestStart = 0x55;
inline constexpr std::uint8_t kReadCommand = 0x00;
inline constexpr std::uint8_t kWriteCommand = 0x01;

inline constexpr int kReplySize = 10;
inline constexpr int kReadRequestSize = 5;
inline constexpr int kWriteRequestSize = 11;

// Records of the keyfob table: 0 channel times, 1..340 keyfob positions.
inline constexpr int kPositions = 340;
inline constexpr int kNewAddress = 0xFFFF;  // the address of ReadNew

// Reply kinds by the high digit of the code; the low digit is the channel count.
enum class ReplyKind { Record, Captured, NewAnswer, Other };
inline constexpr std::uint8_t kRecordCode = 0xC0;
inline constexpr std::uint8_t kCapturedCode = 0xA0;
inline constexpr std::uint8_t kNewAnswerCode = 0xB0;
// ReadNew answers.
inline constexpr std::uint8_t kCaptured = 0xFF;
inline constexpr std::uint8_t kNothing = 0x00;
inline constexpr std::uint8_t kListening = 0x01;  // any value but 0 and 0xFF
inline constexpr std::uint8_t kLowBattery = 0xFF;

// The first byte of a reply (0xA2, 0xA4, 0xB2, 0xB4, 0xC2, 0xC4).
bool isReplyCode(std::uint8_t code);

std::uint8_t sum8(std::span<const std::uint8_t> bytes);

// Address of record n (0 for record 0, 6n + 2 for 1..340) and back (-1: no record).
constexpr int addressOf(int record) { return record == 0 ? 0 : 6 * record + 2; }
constexpr int recordOf(int address) {
    if (address == 0) return 0;
    if (address < 8) return -1;
    return (address - 8) / 6 + 1;
}

QByteArray readRequest(int record);
QByteArray writeRequest(int record, std::span<const std::uint8_t, 4> bytes);
QByteArray readNewRequest();

// A reply taken apart (the sum already checked).
struct Reply {
    std::uint8_t code = 0;
    std::array<std::uint8_t, 8> body{};
    ReplyKind kind() const;
    // 2 or 4 by the low digit of the code; 0 for other codes.
    int channels() const;
    // Record replies.
    int address() const { return (body[0] << 8) | body[1]; }
    int record() const { return recordOf(address()); }
    std::span<const std::uint8_t, 6> recordBytes() const { return std::span<const std::uint8_t, 6>(body.data() + 2, 6); }
    // Captured-code replies: F, the six code bytes.
    bool lowBattery() const { return body[0] == kLowBattery; }
    std::span<const std::uint8_t, 6> code6() const { return std::span<const std::uint8_t, 6>(body.data() + 1, 6); }
    // ReadNew answers.
    std::uint8_t newState() const { return body[0]; }
};
// The first 10 bytes as a reply; empty when fewer or the sum is wrong.
std::optional<Reply> parseReply(std::span<const std::uint8_t> bytes);

// Replies (the controller's side).
QByteArray recordReply(int channels, int address, std::span<const std::uint8_t, 6> bytes);
QByteArray capturedReply(int channels, bool lowBattery, std::span<const std::uint8_t, 6> code);
QByteArray newAnswerReply(int channels, std::uint8_t state);

// A request taken apart by the controller: read, write or ReadNew.
struct Request {
    enum class Kind { Read, Write, ReadNew } kind = Kind::Read;
    int address = 0;
    std::array<std::uint8_t, 6> bytes{};  // Write: bytes 0..3 and the two 0xFF
};
// From the first bytes (the first must be 0x55): the request and its size,
// 0 when more bytes are needed, -1 when the bytes open no valid request.
int parseRequest(std::span<const std::uint8_t> bytes, Request& out);

}  // namespace varnika::radio

#pragma once
// LCD keypad frames: 255, a code character c, (c & 15) further bytes and a
// checksum of c and those bytes. Requests and replies share the form.

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <span>

namespace varnika::lcd {

inline constexpr std::uint8_t kStart = 255;
// Requests.
inline constexpr std::uint8_t kReadCode = '"';   // address low, address high
inline constexpr std::uint8_t kWriteCode = '6';  // address low, address high, four data bytes
inline constexpr std::uint8_t kEndCode = '@';    // end of writing (also its reply)
// Replies.
inline constexpr std::uint8_t kDataCode = '$';      // four data bytes
inline constexpr std::uint8_t kAcceptedCode = '0';  // write accepted

// A keypad page in the Extension area, and the part a transfer covers.
inline constexpr int kPageSize = 2048;
inline constexpr int kPages = 4;
inline constexpr int kStepBytes = 4;
inline constexpr int kTransferBytes = 1552;  // page addresses 0..1551, 388 steps
inline constexpr int kLastStepLimit = 1550;  // a step address above this ends the transfer
inline constexpr int kGaugeFull = 1546;

constexpr int furtherBytes(std::uint8_t code) { return code & 15; }

// Checksum of c and its further bytes (`body` starts with c).
std::uint8_t checksum(std::span<const std::uint8_t> body);
// 255, c, `data`, checksum.
QByteArray frame(std::uint8_t code, QByteArrayView data = {});

QByteArray readRequest(int address);
QByteArray writeRequest(int address, std::span<const std::uint8_t, 4> data);
QByteArray endRequest();
QByteArray dataReply(std::span<const std::uint8_t, 4> data);
QByteArray acceptedReply();
QByteArray endReply();

// The reply check on unread bytes: from the byte after the first 255 (from the
// first byte when there is none), a known reply code c, at least (c & 15) + 2
// bytes from c, and the checksum in its place.
struct ReplyCheck {
    enum class Result { Valid, Incomplete, Invalid };
    Result result = Result::Invalid;
    int start = 0;  // index of c in the bytes
    std::uint8_t code = 0;
    // Valid: the bytes from the one before c (or c) to the checksum.
    int end = 0;
};
bool isReplyCode(std::uint8_t code);
// Incomplete: a 255 followed by a reply code (or by nothing yet) with too few
// bytes after it to judge; the caller waits for more.
ReplyCheck checkReply(std::span<const std::uint8_t> bytes);

}  // namespace varnika::lcd

#pragma once
// Text frames of the direct ZP10 RS-232 protocol: 9-byte requests
// (0x01, a command "XX.YYYY", 0x0D), positive and negative replies, the
// 266-byte Block reply and the program's 257-byte data frame.

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <span>

namespace varnika::textframe {

inline constexpr int kRequestSize = 9;
inline constexpr int kBlockSize = 256;
inline constexpr int kBlockReplySize = 266;
inline constexpr int kBlockDataOffset = 9;
inline constexpr int kDataFrameSize = 257;
inline constexpr std::uint8_t kNoKey = 0xFF;

// 0x01 "OK.PCF" and 0x01 "NG." as handlers look for them.
inline QByteArrayView positive() { return QByteArrayView("\x01OK.PCF", 7); }
inline QByteArrayView negative() { return QByteArrayView("\x01NG.", 4); }

std::uint8_t xorOf(std::span<const std::uint8_t> bytes);

// 0x01 + the seven command bytes + 0x0D.
QByteArray request(QByteArrayView command);
QByteArray readBlock(int block);        // "RD.PCF" '0'+n
QByteArray writeBlock(int block);       // "WR.PCF" '0'+n
QByteArray restartAfterWrite();         // "WM.RSTX"
QByteArray onlinePoll(int keypad, std::uint8_t key);  // "ON.LN" '0'+keypad key
QByteArray readTroubles();              // "RD.TRBL"
QByteArray leaveDownload();             // "EX.DWNL"
QByteArray leaveToOnline();             // "EX.ONLN"
// "WR.RTCK" and the 12 clock bytes (21 bytes).
QByteArray clockSetting(std::span<const std::uint8_t, 12> clock);
// The single byte the local connection wizard sends while it waits for the panel.
QByteArray wakeUp();

// 256 data bytes and their XOR.
QByteArray dataFrame(std::span<const std::uint8_t> block256);
bool dataFrameValid(std::span<const std::uint8_t> frame);

// Block reply of block `block`: 0x01 "OK.PCF", the digit, one spare byte, the data and the check byte.
QByteArray blockReply(int block, std::span<const std::uint8_t> block256, std::uint8_t spare = 0);
// 266 bytes, the positive opening and XOR of bytes 9..265 equal to 0.
bool blockReplyValid(std::span<const std::uint8_t> reply);

}  // namespace varnika::textframe

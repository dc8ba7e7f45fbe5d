#pragma once
// CRCpack: packs a record in place under a text key, with a four-byte check
// value over bytes 4.. stored in bytes 0..3. Used for data files, templates
// and the program-users record.

#include <QByteArray>

#include <array>
#include <cstdint>
#include <span>

namespace varnika {

class UserPrompts;

// Check value over record bytes 4..end (the record must hold at least 5 bytes).
std::array<std::uint8_t, 4> crcCheckValue(std::span<const std::uint8_t> record);

// Pack: check value into bytes 0..3, then the key stream over the whole record.
// Unpack: the key stream, then reports whether bytes 0..3 match the check value.
// A record of fewer than 5 bytes or a key of fewer than 2 characters is reported
// through `prompts` ("CRCpack call error: ...") and left unchanged; Unpack then
// returns false.
void crcPack(std::span<std::uint8_t> record, const QByteArray& key, UserPrompts* prompts = nullptr);
bool crcUnpack(std::span<std::uint8_t> record, const QByteArray& key, UserPrompts* prompts = nullptr);

inline std::span<std::uint8_t> mutableBytes(QByteArray& a) {
    return {reinterpret_cast<std::uint8_t*>(a.data()), static_cast<std::size_t>(a.size())};
}

}  // namespace varnika

/*
 * Packs and unpacks a byte record in place under a text key. Packing computes a check value from
 * the plain bytes after the first four, stores it in those four, then adds a key stream to the
 * whole record. Unpacking goes the other way round: stream first, then the comparison. Both
 * directions share one stream generator, so a change to it or to the check value makes existing
 * records unreadable.
 */
#include "paneldata/crc_pack.h"

#include "base/constants.h"
#include "base/user_prompts.h"

namespace varnika {
namespace {

using u8 = std::uint8_t;

// Keeps sums and differences modulo 256, which lets unpacking undo packing: 254 + 5 gives 3, and 3
// - 5 gives 254 again.
constexpr u8 b(unsigned v) { return static_cast<u8>(v & 0xFF); }

bool preconditionsHold(std::size_t length, const QByteArray& key, UserPrompts* prompts) {
    const QString prefix = QStringLiteral("CRCpack call error: ");
    bool ok = true;
    if (length < 5) {
        if (prompts) prompts->error(prefix + QStringLiteral("Record size is not greater then 4 !"));
        ok = false;
    }
    if (key.size() < 2) {
        if (prompts) prompts->error(prefix + QStringLiteral("Password length is not greater then 2 !"));
        ok = false;
    }
    return ok;
}

// Adds (packing) or subtracts (unpacking) the key stream over the whole record.
void applyKeyStream(std::span<u8> record, const QByteArray& key, bool packing) {
    const auto& k = constants::kCrcPack;
    const std::size_t n = static_cast<std::size_t>(key.size());
    const u8 nByte = b(static_cast<unsigned>(n));
    const auto* k8 = reinterpret_cast<const u8*>(key.constData());
    std::size_t p = 0;
    auto next = [&]() -> u8 {
        const u8 v = k8[p];
        if (++p == n) p = 0;
        return v;
    };
    u8 k7 = k8[n - 1];
    u8 k6 = k8[n - 2];
    u8 bb = k.s;
    for (char c : key) bb = b(bb + static_cast<u8>(c));
    u8 k5 = b(k7 ^ k6 ^ bb ^ k.xc);
    const bool evenKey = n % 2 == 0;
    // The generator state never depends on the record's bytes, so both directions see the same
    // stream. Each record byte uses four key characters.
    for (std::size_t idx = 0; idx < record.size(); ++idx) {
        const std::size_t i = idx + 1;  // position counted from 1
        record[idx] = packing ? b(record[idx] + k5) : b(record[idx] - k5);
        k7 = b(k7 + next() + (k5 >> 3));
        k6 = b(k6 ^ bb);
        const u8 t = b((next() ^ nByte) + k6);
        k6 = b(t + k.a);
        const u8 u = next();
        bb = b(bb + t + (u ^ k7) + (i & 63) + k.a);
        k5 = b(bb + k6 + k7 + k5);
        k5 = b(k5 + next());
        // An even key length uses a fifth character: with 4 characters, four steps would start
        // every record byte at the same key position.
        if (evenKey) next();
    }
}

}  // namespace

std::array<u8, 4> crcCheckValue(std::span<const u8> record) {
    const auto& k = constants::kCrcPack;
    u8 c0 = k.h0, c1 = k.h1, c2 = k.h2, c3 = k.h3;
    // Bytes 0..3 are left out because the result is stored there, so storing it does not change
    // the value.
    for (std::size_t idx = 4; idx < record.size(); ++idx) {
        const u8 d = record[idx];
        c0 = b(c0 + d);
        c1 = b(((c0 & k.ma) + c1) ^ k.xa);
        c2 = b(c2 - c1);
        c2 = b(c0 ^ c2 ^ c1);
        c2 = b(c2 + (c0 ^ k.xb));
        c3 = b(c3 - (c2 & k.mb));
        c3 = b(c3 - (c1 & k.mc));
        c3 = b(c3 - (c0 | k.oa));
        c3 = b(c3 - (d & k.md));
    }
    return {c0, c1, c2, c3};
}

void crcPack(std::span<u8> record, const QByteArray& key, UserPrompts* prompts) {
    if (!preconditionsHold(record.size(), key, prompts)) return;
    const auto check = crcCheckValue(record);
    for (std::size_t i = 0; i < 4; ++i) record[i] = check[i];
    applyKeyStream(record, key, true);
}

bool crcUnpack(std::span<u8> record, const QByteArray& key, UserPrompts* prompts) {
    if (!preconditionsHold(record.size(), key, prompts)) return false;
    // This changes the record even when the check then fails, so a caller trying several keys
    // needs a fresh copy for each.
    applyKeyStream(record, key, false);
    const auto check = crcCheckValue(record);
    for (std::size_t i = 0; i < 4; ++i)
        if (record[i] != check[i]) return false;
    return true;
}

}  // namespace varnika

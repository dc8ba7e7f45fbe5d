#include "base/stored_zip.h"

#include <algorithm>
#include <array>

namespace varnika::zip {

namespace {

constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr int kLocalHeaderSize = 30;
constexpr int kCentralHeaderSize = 46;
constexpr int kEndSize = 22;
constexpr std::uint16_t kVersion = 20;
constexpr std::uint16_t kUtf8Names = 0x0800;

const std::array<std::uint32_t, 256>& crcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

void put16(QByteArray& out, std::uint32_t v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}
void put32(QByteArray& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
std::uint32_t get16(QByteArrayView in, qsizetype at) {
    return static_cast<std::uint8_t>(in[at]) | static_cast<std::uint32_t>(static_cast<std::uint8_t>(in[at + 1])) << 8;
}
std::uint32_t get32(QByteArrayView in, qsizetype at) { return get16(in, at) | get16(in, at + 2) << 16; }

std::uint16_t dosTime(const QTime& t) {
    return static_cast<std::uint16_t>(t.hour() << 11 | t.minute() << 5 | t.second() / 2);
}
std::uint16_t dosDate(const QDate& d) {
    const int year = std::clamp(d.year(), 1980, 2107) - 1980;
    return static_cast<std::uint16_t>(year << 9 | d.month() << 5 | d.day());
}

}  // namespace

std::uint32_t crc32(QByteArrayView bytes) {
    const auto& table = crcTable();
    std::uint32_t c = 0xFFFFFFFFu;
    for (char b : bytes) c = table[(c ^ static_cast<std::uint8_t>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

QByteArray storedZip(const std::vector<Entry>& entries, const QDateTime& time) {
    const std::uint16_t date = dosDate(time.date());
    const std::uint16_t clock = dosTime(time.time());
    QByteArray out;
    QByteArray central;
    for (const Entry& e : entries) {
        const QByteArray name = e.name.toUtf8();
        const std::uint32_t crc = crc32(e.data);
        const auto size = static_cast<std::uint32_t>(e.data.size());
        const auto offset = static_cast<std::uint32_t>(out.size());
        put32(out, kLocalSignature);
        put16(out, kVersion);
        put16(out, kUtf8Names);
        put16(out, 0);  // stored
        put16(out, clock);
        put16(out, date);
        put32(out, crc);
        put32(out, size);
        put32(out, size);
        put16(out, static_cast<std::uint32_t>(name.size()));
        put16(out, 0);
        out.append(name);
        out.append(e.data);

        put32(central, kCentralSignature);
        put16(central, kVersion);
        put16(central, kVersion);
        put16(central, kUtf8Names);
        put16(central, 0);
        put16(central, clock);
        put16(central, date);
        put32(central, crc);
        put32(central, size);
        put32(central, size);
        put16(central, static_cast<std::uint32_t>(name.size()));
        put16(central, 0);  // extra
        put16(central, 0);  // comment
        put16(central, 0);  // disk
        put16(central, 0);  // internal attributes
        put32(central, 0);  // external attributes
        put32(central, offset);
        central.append(name);
    }
    const auto centralOffset = static_cast<std::uint32_t>(out.size());
    out.append(central);
    put32(out, kEndSignature);
    put16(out, 0);
    put16(out, 0);
    put16(out, static_cast<std::uint32_t>(entries.size()));
    put16(out, static_cast<std::uint32_t>(entries.size()));
    put32(out, static_cast<std::uint32_t>(central.size()));
    put32(out, centralOffset);
    put16(out, 0);
    return out;
}

std::optional<std::vector<Entry>> readStoredZip(QByteArrayView in) {
    const qsizetype n = in.size();
    if (n < kEndSize) return std::nullopt;
    qsizetype end = -1;
    for (qsizetype at = n - kEndSize; at >= 0 && at >= n - kEndSize - 0xFFFF; --at) {
        if (get32(in, at) == kEndSignature) {
            end = at;
            break;
        }
    }
    if (end < 0) return std::nullopt;
    const std::uint32_t count = get16(in, end + 10);
    qsizetype at = get32(in, end + 16);
    std::vector<Entry> entries;
    for (std::uint32_t k = 0; k < count; ++k) {
        if (at + kCentralHeaderSize > end || get32(in, at) != kCentralSignature) return std::nullopt;
        const std::uint32_t method = get16(in, at + 10);
        const std::uint32_t crc = get32(in, at + 16);
        const std::uint32_t size = get32(in, at + 20);
        const std::uint32_t nameLength = get16(in, at + 28);
        const std::uint32_t skip = get16(in, at + 30) + get16(in, at + 32);
        const qsizetype local = get32(in, at + 42);
        if (method != 0 || size != get32(in, at + 24) || at + kCentralHeaderSize + nameLength > end)
            return std::nullopt;
        Entry e;
        e.name = QString::fromUtf8(in.sliced(at + kCentralHeaderSize, nameLength));
        if (local + kLocalHeaderSize > n || get32(in, local) != kLocalSignature) return std::nullopt;
        const qsizetype data = local + kLocalHeaderSize + get16(in, local + 26) + get16(in, local + 28);
        if (data + size > n) return std::nullopt;
        e.data = in.sliced(data, size).toByteArray();
        if (crc32(e.data) != crc) return std::nullopt;
        entries.push_back(std::move(e));
        at += kCentralHeaderSize + nameLength + skip;
    }
    return entries;
}

}  // namespace varnika::zip

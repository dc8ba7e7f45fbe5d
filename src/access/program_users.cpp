/*
 * Keeps the sixteen users in memory and converts them to and from one packed 720-byte value. load
 * and pack must agree on the layout: records of 44 bytes from offset 4, then the save time at 712.
 * Each record holds a length-prefixed password (17 bytes), a length-prefixed name (25) and the
 * rights word (2).
 */
#include "access/program_users.h"

#include <QDate>

#include <algorithm>
#include <cstring>

#include "paneldata/crc_pack.h"
#include "base/codepage.h"

namespace varnika {

namespace {

// User 2 starts at 4 + 44 = 48, and the last record ends at 4 + 16 * 44 = 708, before the save
// time.
constexpr int kRecordsOffset = 4;
constexpr int kSaveTimeOffset = 712;

// Day count of the 8-byte floating-point date-time: days since 1899-12-30.
double dayCount(const QDateTime& t) {
    static const QDate epoch(1899, 12, 30);
    const QTime time = t.time();
    // The fraction is the part of the day gone by: noon on 1 January 1900 gives 2 + 0.5 = 2.5.
    return static_cast<double>(epoch.daysTo(t.date())) + time.msecsSinceStartOfDay() / 86400000.0;
}

std::span<std::uint8_t> field(QByteArray& value, int offset, int size) {
    return mutableBytes(value).subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(size));
}

}  // namespace

ProgramUsers::ProgramUsers() { users_[0].rights = kAllRights; }

// A missing value, a wrong size or a failed unpack raises no error: the users stay empty and user
// 1 gets the defaults below.
void ProgramUsers::load(const std::optional<QByteArray>& stored, const UserStoreSettings& settings) {
    users_ = {};
    users_[0].rights = kAllRights;
    if (stored && stored->size() == kValueSize) {
        // Unpacking works in place, so it runs on a copy.
        QByteArray value = *stored;
        if (crcUnpack(mutableBytes(value), settings.usersKey)) {
            for (int i = 0; i < kCount; ++i) {
                const int base = kRecordsOffset + i * kRecordSize;
                ProgramUser& u = users_[static_cast<std::size_t>(i)];
                u.password = readShortString(field(value, base, 1 + kPasswordLength));
                u.name = readShortString(field(value, base + 17, 1 + kNameLength));
                u.rights = static_cast<std::uint16_t>(static_cast<std::uint8_t>(value[base + 42]) |
                                                      (static_cast<std::uint8_t>(value[base + 43]) << 8));
            }
        }
    }
    if (users_[0].password.isEmpty()) users_[0].password = settings.initialPassword;
    if (users_[0].name.isEmpty()) users_[0].name = settings.mainUserName;
    // Overrides the stored word, so user 1 cannot lose rights through the record.
    users_[0].rights = kAllRights;
}

QByteArray ProgramUsers::pack(const UserStoreSettings& settings, const QDateTime& now) const {
    QByteArray value(kValueSize, '\0');
    for (int i = 0; i < kCount; ++i) {
        const int base = kRecordsOffset + i * kRecordSize;
        const ProgramUser& u = users_[static_cast<std::size_t>(i)];
        writeShortString(field(value, base, 1 + kPasswordLength), u.password.left(kPasswordLength));
        writeShortString(field(value, base + 17, 1 + kNameLength), u.name.left(kNameLength));
        // Low byte first, as load expects: 0x8002 is stored as 0x02, 0x80.
        value[base + 42] = static_cast<char>(u.rights & 0xFF);
        value[base + 43] = static_cast<char>(u.rights >> 8);
    }
    const double t = dayCount(now);
    std::uint64_t bits;
    std::memcpy(&bits, &t, sizeof bits);
    // The bits of the double are written lowest byte first, whatever the byte order of the host.
    for (int i = 0; i < 8; ++i) value[kSaveTimeOffset + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    // Comes last, because it covers the finished value.
    crcPack(mutableBytes(value), settings.usersKey);
    return value;
}

int ProgramUsers::findByPassword(const QString& entry) const {
    for (int i = 0; i < kCount; ++i) {
        const QString& p = users_[static_cast<std::size_t>(i)].password;
        // Empty passwords mark unused users and must not match. With duplicates the lowest number
        // wins.
        if (!p.isEmpty() && p == entry) return i + 1;
    }
    return 0;
}

void ProgramUsers::dropUnnamedUsers() {
    // Starts at index 1, so user 1 survives even with a blank name.
    for (int i = 1; i < kCount; ++i) {
        ProgramUser& u = users_[static_cast<std::size_t>(i)];
        if (u.name.trimmed().isEmpty()) u = ProgramUser{};
    }
}

}  // namespace varnika

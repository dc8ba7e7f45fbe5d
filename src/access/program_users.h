#pragma once
// Program users: sixteen named users with passwords and rights, stored as one
// 720-byte value packed under the users record key. User 1's password is also
// the Record key of the data files.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace varnika {

class UserPrompts;

// Bits of a user's rights word.
enum UserRight : std::uint16_t {
    RightPasswords = 1u << 1,  // edit and reveal communication passwords
    RightRead = 1u << 2,       // read the panel, on-line
    RightWrite = 1u << 3,      // write the panel (with RightRead)
    RightEvents = 1u << 4,     // event memory and list
    RightModem = 1u << 5,      // modem commands
    RightSave = 1u << 6,       // write data files
    RightPrint = 1u << 7,      // print button
    RightSettings = 1u << 15,  // communication settings dialog
};
inline constexpr std::uint16_t kAllRights = 0xFFFF;

struct ProgramUser {
    QString password;  // up to 16 characters; empty = no user (users 2..16)
    QString name;      // up to 24 characters
    std::uint16_t rights = 0;
};

// Settings of the users store; their defaults are the values every
// installation has always used, so existing records stay readable.
struct UserStoreSettings {
    QByteArray usersKey = "lode:Brevit";
    QString initialPassword = QStringLiteral("4071");
    QString mainUserName = QStringLiteral("Użytkownik Główny");
};

class ProgramUsers {
public:
    static constexpr int kCount = 16;
    static constexpr int kRecordSize = 44;
    static constexpr int kValueSize = 720;
    static constexpr int kPasswordLength = 16;
    static constexpr int kNameLength = 24;

    ProgramUsers();

    // Load users: empty records (user 1 all rights), then the stored value when it
    // unpacks; user 1 gets the initial password and the main user's name when
    // missing, and always all rights.
    void load(const std::optional<QByteArray>& stored, const UserStoreSettings& settings);
    // The packed 720-byte value with the save time.
    QByteArray pack(const UserStoreSettings& settings, const QDateTime& now) const;

    const ProgramUser& user(int index) const { return users_[static_cast<std::size_t>(index - 1)]; }
    ProgramUser& user(int index) { return users_[static_cast<std::size_t>(index - 1)]; }

    // The first user (1..16) whose password equals the entry, or 0.
    int findByPassword(const QString& entry) const;
    // Rows 2..16 whose name has no visible character lose password and rights.
    void dropUnnamedUsers();

    // The data-file Record key: user 1's password.
    QString recordKey() const { return users_[0].password; }

private:
    std::array<ProgramUser, kCount> users_;
};

}  // namespace varnika

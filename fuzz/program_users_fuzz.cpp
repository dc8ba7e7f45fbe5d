// The stored 720-byte program users value. The input is taken as stored and,
// so that the fields are reached, also as the content of a value packed under
// the users key. User 1 always has every right; packing what was loaded and
// loading it again gives the same users.

#include <QDateTime>

#include "access/program_users.h"
#include "fuzz_files.h"
#include "fuzz_target.h"
#include "paneldata/crc_pack.h"

namespace {

bool sameUsers(const varnika::ProgramUsers& a, const varnika::ProgramUsers& b) {
    for (int i = 1; i <= varnika::ProgramUsers::kCount; ++i)
        if (a.user(i).password != b.user(i).password || a.user(i).name != b.user(i).name ||
            a.user(i).rights != b.user(i).rights)
            return false;
    return true;
}

void check(const QByteArray& stored) {
    const varnika::UserStoreSettings settings;
    varnika::ProgramUsers users;
    users.load(stored, settings);
    if (users.user(1).rights != varnika::kAllRights || users.user(1).password.isEmpty()) __builtin_trap();
    for (int i = 1; i <= varnika::ProgramUsers::kCount; ++i)
        if (users.user(i).password.size() > varnika::ProgramUsers::kPasswordLength ||
            users.user(i).name.size() > varnika::ProgramUsers::kNameLength)
            __builtin_trap();
    (void)users.findByPassword(users.user(1).password);
    varnika::ProgramUsers again;
    again.load(users.pack(settings, QDateTime(QDate(2021, 5, 6), QTime(7, 8, 9))), settings);
    if (!sameUsers(users, again)) __builtin_trap();
}

}  // namespace

VARNIKA_FUZZ_TARGET(program_users) {
    QByteArray stored = varnika::fuzz::bytesOf(data, size);
    check(stored);
    stored = stored.leftJustified(varnika::ProgramUsers::kValueSize, '\0', true);
    varnika::crcPack(varnika::mutableBytes(stored), varnika::UserStoreSettings{}.usersKey);
    check(stored);
    return 0;
}

/*
 * Decides log-in attempts and new passwords without any widgets; one LoginAttempt counts the
 * failures across its submit calls.
 */
#include "access/login.h"

#include <QCoreApplication>

namespace varnika {

LoginAttempt::Outcome LoginAttempt::submit(const QString& entry) {
    // An empty entry logs in as user 1 while that user still has the initial password.
    if (entry.isEmpty() && users_.user(1).password == initialPassword_)
        return {Result::LoggedIn, 1, {}, QCoreApplication::translate("Login", "Hasło domyślne")};
    if (entry.size() >= kMinLength) {
        // findByPassword returns 0 for no match, which falls through to the failure count.
        if (const int u = users_.findByPassword(entry)) {
            return {Result::LoggedIn, u, QCoreApplication::translate("Login", "Witam użytkownika:"),
                    users_.user(u).name};
        }
    }
    ++failures_;
    return {failures_ >= kMaxFailures ? Result::Failed : Result::Retry, -1, {}, {}};
}

std::optional<QString> confirmNewPassword(const QString& first, const QString& second) {
    if (first.size() < 4 || second != first) return std::nullopt;
    return first.left(ProgramUsers::kPasswordLength);
}

}  // namespace varnika

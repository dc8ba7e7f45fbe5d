#pragma once
// The password dialog's decisions, free of widgets.

#include <QString>

#include "access/program_users.h"

namespace varnika {

// Log-in mode: three failures end the attempt.
class LoginAttempt {
public:
    enum class Result { LoggedIn, Retry, Failed };
    struct Outcome {
        Result result;
        int user = -1;      // 1..16 when logged in
        QString label;      // new label text, empty to keep "Wpisz hasło:"
        QString shownText;  // shown unmasked in blue for 800 ms before closing
    };

    LoginAttempt(const ProgramUsers& users, const QString& initialPassword)
        : users_(users), initialPassword_(initialPassword) {}

    Outcome submit(const QString& entry);
    int failures() const { return failures_; }

    static constexpr int kMaxFailures = 3;
    static constexpr int kMinLength = 3;

private:
    const ProgramUsers& users_;
    QString initialPassword_;
    int failures_ = 0;
};

// Change mode: the new password is typed twice; at least 4 characters, stored
// cut to 16. Returns the password to store, or nothing when refused.
std::optional<QString> confirmNewPassword(const QString& first, const QString& second);

}  // namespace varnika

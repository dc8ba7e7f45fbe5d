/*
 * Checks how user records are loaded, packed and cleaned up, and how login and new-password
 * entries are judged. Loading a missing value gives a store with just user 1 and the initial
 * password, to which the tests add further users by hand. The login tests feed entries one by one
 * to LoginAttempt objects, each of which counts its own failures.
 */
#include <gtest/gtest.h>

#include "access/login.h"
#include "access/program_users.h"

namespace varnika {
namespace {

UserStoreSettings settings() { return {}; }

TEST(ProgramUsers, MissingOrDamagedValueLeavesMainUserWithInitialPassword) {
    // The three values are none at all, 720 equal letters and 12 zero bytes; load() must bring
    // them all to the same starting state.
    for (const std::optional<QByteArray>& stored :
         {std::optional<QByteArray>{}, std::optional<QByteArray>(QByteArray(720, 'x')),
          std::optional<QByteArray>(QByteArray(12, '\0'))}) {
        ProgramUsers u;
        u.load(stored, settings());
        EXPECT_EQ(u.user(1).password, "4071");
        EXPECT_EQ(u.user(1).name, "Użytkownik Główny");
        EXPECT_EQ(u.user(1).rights, kAllRights);
        EXPECT_TRUE(u.user(2).password.isEmpty());
        EXPECT_EQ(u.recordKey(), "4071");
    }
}

TEST(ProgramUsers, PackedValueRoundTripsUnderTheUsersKeyOnly) {
    ProgramUsers u;
    u.load(std::nullopt, settings());
    u.user(1).password = "tajne1";
    u.user(3) = {"ąęłóżź", "Serwisant Łukasz", RightRead | RightEvents};
    const QByteArray value = u.pack(settings(), QDateTime::currentDateTime());
    ASSERT_EQ(value.size(), ProgramUsers::kValueSize);
    // The word is plain ASCII, so it would be found whatever the code page if names were stored as
    // readable text.
    EXPECT_FALSE(value.contains("Serwisant"));

    ProgramUsers r;
    r.load(value, settings());
    EXPECT_EQ(r.user(1).password, "tajne1");
    EXPECT_EQ(r.user(3).name, "Serwisant Łukasz");
    EXPECT_EQ(r.user(3).password, "ąęłóżź");
    EXPECT_EQ(r.user(3).rights, RightRead | RightEvents);

    // A value packed under another key must be treated like a damaged one, with nothing of the old
    // records showing through.
    UserStoreSettings other;
    other.usersKey = "inny-klucz";
    ProgramUsers w;
    w.load(value, other);
    EXPECT_EQ(w.user(1).password, "4071");
    EXPECT_TRUE(w.user(3).name.isEmpty());
}

TEST(ProgramUsers, UnnamedUsersLosePasswordAndRights) {
    ProgramUsers u;
    u.load(std::nullopt, settings());
    // A name made of spaces counts as no name.
    u.user(2) = {"haslo", "   ", RightRead};
    u.user(4) = {"haslo4", "Ania", RightRead};
    u.dropUnnamedUsers();
    EXPECT_TRUE(u.user(2).password.isEmpty());
    EXPECT_EQ(u.user(2).rights, 0);
    EXPECT_EQ(u.user(4).password, "haslo4");
}

TEST(Login, Rules) {
    ProgramUsers u;
    u.load(std::nullopt, settings());
    u.user(2) = {"wspolne", "Druga", RightRead};
    u.user(5) = {"wspolne", "Piąta", RightRead};
    u.user(6) = {"ab", "Krótkie", RightRead};

    LoginAttempt empty(u, "4071");
    auto o = empty.submit("");
    EXPECT_EQ(o.result, LoginAttempt::Result::LoggedIn);
    EXPECT_EQ(o.user, 1);
    EXPECT_EQ(o.shownText, "Hasło domyślne");

    LoginAttempt same(u, "4071");
    o = same.submit("wspolne");
    EXPECT_EQ(o.user, 2);  // the lower-numbered of two equal passwords
    EXPECT_EQ(o.label, "Witam użytkownika:");
    EXPECT_EQ(o.shownText, "Druga");

    LoginAttempt shortOne(u, "4071");
    EXPECT_EQ(shortOne.submit("ab").result, LoginAttempt::Result::Retry);  // 2 characters never log in
    EXPECT_EQ(shortOne.submit("zle").result, LoginAttempt::Result::Retry);
    // Two failures do not end the attempt: the third entry can still log in.
    EXPECT_EQ(shortOne.submit("").result, LoginAttempt::Result::LoggedIn);  // default still in force

    // Once user 1 has another password, an empty entry and the initial password both count as
    // failures, and the third failure ends the attempt.
    u.user(1).password = "zmienione";
    LoginAttempt three(u, "4071");
    EXPECT_EQ(three.submit("").result, LoginAttempt::Result::Retry);
    EXPECT_EQ(three.submit("4071").result, LoginAttempt::Result::Retry);
    EXPECT_EQ(three.submit("xyz").result, LoginAttempt::Result::Failed);
}

TEST(Login, NewPasswordConfirmation) {
    EXPECT_EQ(confirmNewPassword("abcd", "abcd"), QString("abcd"));
    EXPECT_FALSE(confirmNewPassword("abc", "abc"));  // 3 characters refused
    EXPECT_FALSE(confirmNewPassword("abcd", "abce"));
    // Of 20 equal characters the first 16 are kept.
    EXPECT_EQ(confirmNewPassword("12345678901234567890", "12345678901234567890"), QString("1234567890123456"));
}

}  // namespace
}  // namespace varnika

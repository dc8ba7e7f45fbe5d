/*
 * Drives the login and user-list dialogs through their widgets, as a user would. login() and
 * askNewPassword() return only when the dialog is done, so typeEntries() must be called first: it
 * starts a timer that fills in the entries while the dialog is open. The users-dialog test needs
 * no timer, because it works on the widgets without running the dialog.
 */
#include <QApplication>
#include <QCheckBox>
#include <QTableWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

#include "access/program_users.h"
#include "access/ui/password_dialog.h"
#include "access/ui/users_dialog.h"

namespace varnika::ui {
namespace {

// Types the entries into the modal dialog, one per OK press, while it is shown.
void typeEntries(TFormPassword& dialog, const QStringList& entries) {
    // Shared with the handler, which uses the list after this function has returned.
    auto pending = std::make_shared<QStringList>(entries);
    auto* timer = new QTimer(&dialog);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, &dialog, [&dialog, pending, timer] {
        if (!dialog.isVisible()) return;
        if (pending->isEmpty()) {
            // Deleted later, since this code runs inside the timer's own signal.
            timer->deleteLater();
            return;
        }
        auto* entry = dialog.findChild<QLineEdit*>("Edit1");
        if (entry->isReadOnly()) return;  // greeting shown
        entry->setText(pending->takeFirst());
        dialog.findChild<QPushButton*>("BitBtn1")->click();
    });
    timer->start();
}

// Users 3 and 7 share one password for the equal-password test; a greeting of 1 ms keeps the tests
// short.
class PasswordDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        users.load(std::nullopt, UserStoreSettings{});
        users.user(3) = {"tajne", "Trzeci", RightRead};
        users.user(7) = {"tajne", "Siódmy", RightRead};
        dialog.setGreetingMs(1);
    }
    ProgramUsers users;
    TFormPassword dialog;
};

TEST_F(PasswordDialogTest, EmptyEntryWithTheInitialPasswordLogsInUserOne) {
    typeEntries(dialog, {""});
    EXPECT_EQ(dialog.login(users, "4071"), 1);
}

TEST_F(PasswordDialogTest, LowerNumberedOfTwoEqualPasswordsWins) {
    typeEntries(dialog, {"tajne"});
    EXPECT_EQ(dialog.login(users, "4071"), 3);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("Edit1")->text(), "Trzeci");
}

TEST_F(PasswordDialogTest, ThreeFailuresEndTheLogin) {
    typeEntries(dialog, {"zle", "xx", "jeszcze"});
    EXPECT_EQ(dialog.login(users, "4071"), -1);
}

TEST_F(PasswordDialogTest, ChangeModeNeedsTwoEqualEntriesOfFourCharacters) {
    typeEntries(dialog, {"nowe1", "nowe1"});
    EXPECT_EQ(dialog.askNewPassword(), QString("nowe1"));
    // Only one entry is queued, so the dialog must refuse three characters at once, without asking
    // for them a second time.
    typeEntries(dialog, {"abc"});
    EXPECT_FALSE(dialog.askNewPassword());
}

TEST(UsersDialog, OnlyUserOneEditsAndRowOneRightsNeverChange) {
    ProgramUsers users;
    users.load(std::nullopt, UserStoreSettings{});
    users.user(2) = {"haslo2", "Drugi", RightRead};
    {
        TFormUsers dialog(users, 1);
        auto* box = dialog.findChild<QCheckBox*>("CheckBox4");
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isEnabled());  // row 1 selected
        auto* grid = dialog.findChild<QTableWidget*>("StringGrid1");
        // Grid rows count from 0, so this selects user 2.
        grid->setCurrentCell(1, 0);
        ASSERT_TRUE(box->isEnabled());
        box->setChecked(true);
        // The tick reaches the user record at once, without an OK press.
        EXPECT_EQ(users.user(2).rights, RightRead | RightEvents);
    }
    {
        TFormUsers dialog(users, 2);
        // User 2 may not change rights even in the row of user 2.
        dialog.findChild<QTableWidget*>("StringGrid1")->setCurrentCell(1, 0);
        EXPECT_FALSE(dialog.findChild<QCheckBox*>("CheckBox4")->isEnabled());
    }
}

}  // namespace
}  // namespace varnika::ui

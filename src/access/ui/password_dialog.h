#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace varnika {
class ProgramUsers;
class LoginAttempt;
}

namespace varnika::ui {

// The program password dialog ("Hasło programu"). Log-in mode returns the user
// (1..16) or -1; change mode asks twice and stores the new password (-2).
class TFormPassword : public QDialog {
    Q_OBJECT
public:
    static constexpr int kGreetingMs = 800;

    explicit TFormPassword(QWidget* parent = nullptr);
    ~TFormPassword() override;

    // Log-in: at most three attempts.
    int login(const ProgramUsers& users, const QString& initialPassword);
    // Change mode: two prompts ("Nowe Hasło:", "Jeszcze raz:"); the new password
    // or nothing when refused or cancelled.
    std::optional<QString> askNewPassword();

    // How long the greeting stays (tests shorten it).
    void setGreetingMs(int ms) { greetingMs_ = ms; }

private:
    void submit();
    int runPrompt(const QString& label);

    QLabel* label_;
    QLineEdit* entry_;
    QPushButton* ok_;
    std::unique_ptr<LoginAttempt> attempt_;
    int result_ = -1;
    int greetingMs_ = kGreetingMs;
};

}  // namespace varnika::ui

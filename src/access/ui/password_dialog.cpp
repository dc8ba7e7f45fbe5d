/*
 * Runs one password dialog in two modes, told apart by attempt_. login sets it, and submit then
 * passes each entry to it and shows the outcome; runPrompt clears it, and submit simply accepts,
 * leaving the text for askNewPassword to read. Both modes block in exec().
 */
#include "access/ui/password_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "access/login.h"

namespace varnika::ui {

TFormPassword::TFormPassword(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormPassword"));
    setWindowTitle(tr("Hasło programu"));
    auto* layout = new QVBoxLayout(this);
    label_ = new QLabel(tr("Wpisz hasło:"), this);
    label_->setObjectName(QStringLiteral("Label1"));
    entry_ = new QLineEdit(this);
    entry_->setObjectName(QStringLiteral("Edit1"));
    entry_->setEchoMode(QLineEdit::Password);
    // The same limit as ProgramUsers::kPasswordLength, so no typed character is cut off later.
    entry_->setMaxLength(16);
    ok_ = new QPushButton(tr("&OK"), this);
    ok_->setObjectName(QStringLiteral("BitBtn1"));
    ok_->setDefault(true);
    layout->addWidget(label_);
    layout->addWidget(entry_);
    layout->addWidget(ok_);
    connect(ok_, &QPushButton::clicked, this, &TFormPassword::submit);
    setFixedWidth(260);
}

// Defined here, where LoginAttempt is a complete type, as unique_ptr needs to delete it.
TFormPassword::~TFormPassword() = default;

void TFormPassword::submit() {
    if (!attempt_) {  // change mode: the caller compares the entries
        accept();
        return;
    }
    const LoginAttempt::Outcome o = attempt_->submit(entry_->text());
    switch (o.result) {
        case LoginAttempt::Result::LoggedIn: {
            result_ = o.user;
            // An empty label, as with the default password, keeps the prompt and changes only the
            // text in the entry.
            if (!o.label.isEmpty()) label_->setText(o.label);
            entry_->setEchoMode(QLineEdit::Normal);
            entry_->setStyleSheet(QStringLiteral("color: blue"));
            entry_->setText(o.shownText);
            entry_->setReadOnly(true);
            // Prevents a second submit while the greeting is shown.
            ok_->setEnabled(false);
            // Passing this as the context drops the call if the dialog is destroyed first.
            QTimer::singleShot(greetingMs_, this, &QDialog::accept);
            break;
        }
        case LoginAttempt::Result::Retry:
            QApplication::beep();
            entry_->clear();
            break;
        case LoginAttempt::Result::Failed:
            result_ = -1;
            reject();
            break;
    }
}

int TFormPassword::login(const ProgramUsers& users, const QString& initialPassword) {
    // A fresh attempt starts the failure count at zero. It refers to users, which must outlive the
    // dialog's run.
    attempt_ = std::make_unique<LoginAttempt>(users, initialPassword);
    result_ = -1;
    label_->setText(tr("Wpisz hasło:"));
    entry_->clear();
    // Closing the dialog during the greeting also ends here, although result_ already holds the
    // user.
    if (exec() != QDialog::Accepted) return -1;
    return result_;
}

// Undoes what the greeting changed (echo, colour, read-only, disabled button), so the prompt can
// follow a log-in on the same dialog.
int TFormPassword::runPrompt(const QString& label) {
    attempt_.reset();
    label_->setText(label);
    entry_->setEchoMode(QLineEdit::Password);
    entry_->setStyleSheet({});
    entry_->setReadOnly(false);
    ok_->setEnabled(true);
    entry_->clear();
    return exec();
}

std::optional<QString> TFormPassword::askNewPassword() {
    if (runPrompt(tr("Nowe Hasło:")) != QDialog::Accepted) return std::nullopt;
    // Copied before the second prompt, which clears the entry.
    const QString first = entry_->text();
    // Too short an entry ends the change at once, without asking for the repeat.
    if (first.size() < 4) return std::nullopt;
    if (runPrompt(tr("Jeszcze raz:")) != QDialog::Accepted) return std::nullopt;
    return confirmNewPassword(first, entry_->text());
}

}  // namespace varnika::ui

/*
 * Shows proposed panel and computer passwords in a modal dialog and, on saving, stores the edited
 * values in the panel data and asks for a write. Each showing computes both fields afresh from the
 * data set, the file index and the read-only flag, so the flag has to be set before the dialog
 * opens. The data set, store and request are kept by reference or pointer and must outlive the
 * dialog.
 */
#include "transfer/ui/form_new_pswd.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "paneldata/panel_data_set.h"

namespace varnika::ui {

TFormNewPswd::TFormNewPswd(PanelDataSet& data, ComputerPasswordStore* store,
                           NewPasswordsRequest* request, std::function<QStringList()> indexLines,
                           QWidget* parent)
    : QDialog(parent),
      data_(data),
      store_(store),
      request_(request),
      indexLines_(std::move(indexLines)) {
    setObjectName(QStringLiteral("FormNewPswd"));
    setWindowTitle(tr("UWAGA!"));
    setModal(true);
    auto* text = new QLabel(
        tr("Hasła komunkacji zawarte w danych centrali są takie same, jak w danych innego "
           "systemu alarmowego, lub są to hasła fabryczne.\rZalecana jest zamiana haseł na inne.")
            .replace(QLatin1Char('\r'), QLatin1Char('\n')),
        this);
    text->setObjectName(QStringLiteral("Label1"));
    text->setWordWrap(true);
    auto* group = new QGroupBox(tr("Nowe hasła"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    Edit2_ = new QLineEdit(group);
    Edit2_->setObjectName(QStringLiteral("Edit2"));
    Edit3_ = new QLineEdit(group);
    Edit3_->setObjectName(QStringLiteral("Edit3"));
    Edit3_->setEchoMode(QLineEdit::Password);
    show_ = new QPushButton(QStringLiteral("?"), group);
    show_->setObjectName(QStringLiteral("SpeedButton1"));
    auto* computerRow = new QHBoxLayout;
    computerRow->addWidget(Edit3_);
    computerRow->addWidget(show_);
    auto* form = new QFormLayout(group);
    form->addRow(tr("Hasło komunikacji centrali:"), Edit2_);
    form->addRow(tr("Hasło komunikacji komp.:"), computerRow);
    auto* saveButton = new QPushButton(tr("Zapisz"), this);
    saveButton->setObjectName(QStringLiteral("BitBtn1"));
    auto* cancelButton = new QPushButton(tr("Anuluj"), this);
    cancelButton->setObjectName(QStringLiteral("BitBtn2"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(group);
    layout->addLayout(buttons);

    // The computer password is readable only while the button is held down.
    connect(show_, &QPushButton::pressed, this, [this] { Edit3_->setEchoMode(QLineEdit::Normal); });
    connect(show_, &QPushButton::released, this,
            [this] { Edit3_->setEchoMode(QLineEdit::Password); });
    // textChanged also fires for setText, so filling the field in showEvent reaches
    // computerFieldEdited just as typing does.
    connect(Edit3_, &QLineEdit::textChanged, this,
            [this](const QString& t) { computerFieldEdited(store_, t); });
    connect(saveButton, &QPushButton::clicked, this, &TFormNewPswd::save);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormNewPswd::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (request_) request_->pending = false;
    passwords::PasswordContext ctx;
    if (indexLines_) ctx.indexLines = indexLines_();
    ctx.currentFileName = data_.currentFileName;
    const NewPasswordFields f = newPasswordFields(data_, ctx, store_, readOnly_, random_);
    // The limits go in before the texts, because QLineEdit cuts a text longer than the limit in
    // force.
    Edit2_->setMaxLength(f.maxLength);
    Edit3_->setMaxLength(f.maxLength);
    Edit2_->setText(f.panel);
    Edit3_->setText(f.computer);
    Edit3_->setEnabled(!readOnly_);
}

void TFormNewPswd::save() {
    // readOnly_ has to be used before accept, which runs done and clears it.
    saveNewPasswords(data_, Edit2_->text(), Edit3_->text(), readOnly_);
    // The data is already saved when these signals go out, so directly connected slots see the new
    // passwords while the dialog is still open.
    emit refreshPanelLabel();
    emit writeRequested();
    accept();
}

void TFormNewPswd::done(int result) {
    // Accepting and rejecting both pass through here, so the flag does not carry over to the next
    // showing.
    readOnly_ = false;
    QDialog::done(result);
}

}  // namespace varnika::ui

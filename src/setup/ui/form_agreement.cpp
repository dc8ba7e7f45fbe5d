#include "setup/ui/form_agreement.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace varnika::setup::ui {

// Adjacent literals join into one string, so each piece needs its own trailing space or line
// break. The last paragraph quotes both button labels and must change with them. Its promise that
// nothing is installed holds because TForm2::next() asks before it creates the folder.
QString TFormAgreement::agreementText() {
    return QStringLiteral(
        "VARNIKA - SERVICE SOFTWARE LICENCE AGREEMENT\n\n"
        "1. Varnika is service software for installers of the Norba ZP5, ZP6 and ZP10 alarm "
        "control panels and their side devices. You may install it on any computer you use for "
        "installing, servicing and maintaining such systems.\n\n"
        "2. Writing a configuration into a control panel changes how a building is protected. "
        "Check every configuration before you write it, and test the system after every change. "
        "The configuration of an alarm system is the responsibility of the installer who writes it.\n\n"
        "3. Data files hold the configuration and communication passwords of alarm systems. Keep "
        "them and the computer they are on protected from unauthorised access.\n\n"
        "4. The software is provided \"as is\", without warranty of any kind, to the extent "
        "permitted by law. The maker is not liable for damage caused by a configuration written "
        "with it or by the failure of a transfer.\n\n"
        "5. You may not sell or hire out the software or remove this agreement from it.\n\n"
        "By choosing \"I agree\" you accept this agreement. Choose \"Cancel\" if you do not accept it; "
        "nothing will be installed.");
}

TFormAgreement::TFormAgreement(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormAgreement"));
    setWindowTitle(QStringLiteral("Licence agreement"));
    setModal(true);
    resize(520, 420);
    auto* v = new QVBoxLayout(this);
    auto* text = new QPlainTextEdit(agreementText(), this);
    text->setObjectName(QStringLiteral("MemoAgreement"));
    text->setReadOnly(true);
    v->addWidget(text);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* accept = new QPushButton(QStringLiteral("I agree"), this);
    accept->setObjectName(QStringLiteral("BtnAccept"));
    auto* decline = new QPushButton(QStringLiteral("Cancel"), this);
    decline->setObjectName(QStringLiteral("BtnDecline"));
    // Cancel is the default, so Enter pressed without moving to the other button declines.
    decline->setDefault(true);
    buttons->addWidget(accept);
    buttons->addWidget(decline);
    v->addLayout(buttons);
    connect(accept, &QPushButton::clicked, this, &QDialog::accept);
    // Escape and closing the window also end in reject(), so they count as declining.
    connect(decline, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace varnika::setup::ui

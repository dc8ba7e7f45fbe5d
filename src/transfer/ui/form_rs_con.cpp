/*
 * Puts a window on a connection wizard that lives outside it and holds the steps. Showing the
 * dialog begins the wizard, the buttons go straight to it, and its changed signal brings the memo
 * text and button states back into the widgets.
 */
#include "transfer/ui/form_rs_con.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "transfer/local_wizard.h"
#include "base/ui/sounds.h"

namespace varnika::ui {

TFormRsCon::TFormRsCon(Zp10LocalWizard& wizard, QWidget* parent)
    : QDialog(parent), wizard_(wizard) {
    setObjectName(QStringLiteral("FormRsCon"));
    setWindowTitle(tr("Połącz z ZP10"));
    setModal(true);
    Label1_ = new QLabel(this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Memo1_ = new QPlainTextEdit(this);
    Memo1_->setObjectName(QStringLiteral("Memo1"));
    Memo1_->setReadOnly(true);
    ok_ = new QPushButton(tr("OK"), this);
    ok_->setObjectName(QStringLiteral("BitBtn1"));
    cancel_ = new QPushButton(tr("Anuluj"), this);
    cancel_->setObjectName(QStringLiteral("BitBtn2"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1_);
    layout->addWidget(Memo1_);
    layout->addLayout(buttons);
    resize(360, 260);
    // Neither button closes the dialog itself; that waits for closeRequested.
    connect(ok_, &QPushButton::clicked, &wizard_, &Zp10LocalWizard::ok);
    connect(cancel_, &QPushButton::clicked, &wizard_, &Zp10LocalWizard::cancel);
    connect(&wizard_, &Zp10LocalWizard::changed, this, &TFormRsCon::refresh);
    connect(&wizard_, &Zp10LocalWizard::playSound, this,
            [](const QString& name) { playSoundOrBeep(name); });
    // The qualified call skips the override below, so a close asked for by the wizard does not
    // call its close again.
    connect(&wizard_, &Zp10LocalWizard::closeRequested, this,
            [this] { QDialog::done(QDialog::Accepted); });
}

void TFormRsCon::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Label1_->setText(wizard_.portLine());
    wizard_.begin();
}

// Escape and the title bar's close button also lead here through reject, so the wizard is closed
// before the window goes.
void TFormRsCon::done(int result) {
    wizard_.close();
    QDialog::done(result);
}

void TFormRsCon::refresh() {
    Memo1_->setPlainText(wizard_.memo().join(QLatin1Char('\n')));
    ok_->setEnabled(wizard_.okEnabled());
    cancel_->setEnabled(wizard_.cancelEnabled());
}

}  // namespace varnika::ui

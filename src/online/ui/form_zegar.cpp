/*
 * Shows a time and a date as read-only text and, on confirmation, hands those same texts to
 * setClockFromTexts() together with the shared OnlineState. The fields are filled at each show, so
 * nothing needs to be set before opening the dialog.
 */
#include "online/ui/form_zegar.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "online/online_texts.h"

namespace varnika::ui {

TFormZegar::TFormZegar(OnlineState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("FormZegar"));
    setWindowTitle(tr("Zegar"));
    time_ = new QLineEdit(this);
    time_->setObjectName(QStringLiteral("EditTime"));
    time_->setReadOnly(true);
    date_ = new QLineEdit(this);
    date_->setObjectName(QStringLiteral("EditDate"));
    date_->setReadOnly(true);
    auto* question = new QLabel(tr("Przesłać do centrali?"), this);
    question->setObjectName(QStringLiteral("LabelQuestion"));
    yes_ = new QPushButton(tr("&Tak"), this);
    yes_->setObjectName(QStringLiteral("BitBtnTak"));
    no_ = new QPushButton(tr("Nie"), this);
    no_->setObjectName(QStringLiteral("BitBtnNie"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(time_, 0, 0);
    grid->addWidget(date_, 0, 1);
    grid->addWidget(question, 1, 0, 1, 2, Qt::AlignHCenter);
    grid->addWidget(yes_, 2, 0);
    grid->addWidget(no_, 2, 1);
    connect(yes_, &QPushButton::clicked, this, &TFormZegar::accept);
    connect(no_, &QPushButton::clicked, this, &QDialog::reject);
    yes_->setDefault(true);
}

void TFormZegar::fillFields() {
    // An empty now_ falls back to the system clock. The time is read once for both fields, so they
    // cannot disagree around midnight.
    const QDateTime now = now_ ? now_() : QDateTime::currentDateTime();
    time_->setText(clockTimeText(now));
    date_->setText(clockDateText(now));
}

void TFormZegar::showEvent(QShowEvent* e) {
    fillFields();
    QDialog::showEvent(e);
}

void TFormZegar::accept() {
    // The shown texts are used, not a new clock reading, so the setting is as old as the last
    // fillFields() call.
    setClockFromTexts(state_, time_->text(), date_->text());
    QDialog::accept();
}

}  // namespace varnika::ui

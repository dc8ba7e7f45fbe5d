#include "modem/ui/modem_proc.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace varnika::ui {

TFormModProc::TFormModProc(SerialLink& link, QWidget* parent) : QDialog(parent), init_(link) {
    setObjectName(QStringLiteral("FormModProc"));
    setWindowTitle(tr("Inicjowanie modemu"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("Label1"));
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setReadOnly(true);
    close_ = new QPushButton(tr("&Zamknij"), this);
    close_->setObjectName(QStringLiteral("BitBtnNie"));
    ok_ = new QPushButton(tr("OK"), this);
    ok_->setObjectName(QStringLiteral("BitBtnOK"));
    ok_->setVisible(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(memo_);
    layout->addLayout(buttons);
    resize(340, 220);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(&init_, &ModemInitialiser::memoChanged, this, &TFormModProc::refresh);
    connect(&init_, &ModemInitialiser::finished, this, [this](ModemInitialiser::Outcome outcome) {
        if (outcome == ModemInitialiser::Outcome::Ready) {
            setWindowTitle(tr("Modem gotowy"));
            close_->setVisible(false);  // in test mode "OK" replaces the other buttons
            ok_->setVisible(true);
            ok_->setDefault(true);
        }
        refresh();
    });
}

void TFormModProc::startTest(PortSettings& record, const ModemInitSettings& settings) {
    setWindowTitle(tr("Inicjowanie modemu"));
    label_->setText(tr("MODEM: ") + settings.modemName + tr(" na ") + record.name);
    close_->setVisible(true);
    ok_->setVisible(false);
    memo_->clear();
    init_.start(record, settings);
    refresh();
}

void TFormModProc::runTest(PortSettings& record, const ModemInitSettings& settings) {
    // The window paints first; the hang-up that starts the test takes a moment.
    QTimer::singleShot(0, this, [this, &record, settings] { startTest(record, settings); });
    exec();
}

void TFormModProc::done(int result) {
    init_.stop();
    QDialog::done(result);
}

void TFormModProc::refresh() { memo_->setPlainText(init_.memo().join(QLatin1Char('\n'))); }

}  // namespace varnika::ui

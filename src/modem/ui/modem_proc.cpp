#include "modem/ui/modem_proc.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "link/modem_log.h"
#include "modem/service_connection.h"

namespace varnika::ui {

TFormModProc::TFormModProc(SerialLink& link, QWidget* parent) : QDialog(parent), link_(link), init_(link) {
    setObjectName(QStringLiteral("FormModProc"));
    setWindowTitle(tr("Inicjowanie modemu"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("Label1"));
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setReadOnly(true);
    call_ = new QPushButton(tr("&Połącz"), this);
    call_->setObjectName(QStringLiteral("BitBtnCall"));
    call_->setVisible(false);  // dialling comes with the modem connection
    suspend_ = new QPushButton(tr("Zawieś"), this);
    suspend_->setObjectName(QStringLiteral("BitBtnSusp"));
    suspend_->setVisible(false);
    minimise_ = new QPushButton(tr("&Minimalizuj"), this);
    minimise_->setObjectName(QStringLiteral("BitBtnTak"));
    minimise_->setVisible(false);
    close_ = new QPushButton(tr("&Zamknij"), this);
    close_->setObjectName(QStringLiteral("BitBtnNie"));
    ok_ = new QPushButton(tr("OK"), this);
    ok_->setObjectName(QStringLiteral("BitBtnOK"));
    ok_->setVisible(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(call_);
    buttons->addWidget(suspend_);
    buttons->addStretch();
    buttons->addWidget(minimise_);
    buttons->addWidget(ok_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(memo_);
    layout->addLayout(buttons);
    resize(340, 220);
    connect(close_, &QPushButton::clicked, this, &TFormModProc::onEndButton);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(minimise_, &QPushButton::clicked, this, &QWidget::hide);
    connect(suspend_, &QPushButton::clicked, this, [this] {
        if (connection_) connection_->suspend();
    });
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

void TFormModProc::setConnection(ServiceConnection* connection) {
    if (connection_) disconnect(connection_, nullptr, this, nullptr);
    if (ModemConnectionLog* log = link_.modemLog()) disconnect(log, nullptr, this, nullptr);
    connection_ = connection;
    if (!connection_) return;
    setModal(false);
    connect(connection_, &ServiceConnection::viewChanged, this, &TFormModProc::refreshConnection);
    connect(connection_, &ServiceConnection::showWindowRequested, this, [this] {
        show();
        raise();
    });
    if (ModemConnectionLog* log = link_.modemLog())
        connect(log, &ModemConnectionLog::changed, this, &TFormModProc::refresh);
    refreshConnection();
    refresh();
}

void TFormModProc::refreshConnection() {
    if (!connection_) return;
    setWindowTitle(connection_->caption());
    close_->setText(connection_->endButtonText());
    close_->setVisible(true);
    suspend_->setVisible(connection_->suspendVisible());
    minimise_->setVisible(connection_->running());
    ok_->setVisible(false);
}

void TFormModProc::onEndButton() {
    if (connection_ && connection_->running()) {
        connection_->end();
        return;
    }
    reject();
}

void TFormModProc::done(int result) {
    if (!connection_) init_.stop();
    QDialog::done(result);
}

void TFormModProc::refresh() {
    const QStringList& lines =
        connection_ && link_.modemLog() ? link_.modemLog()->lines() : init_.memo();
    memo_->setPlainText(lines.join(QLatin1Char('\n')));
    memo_->verticalScrollBar()->setValue(memo_->verticalScrollBar()->maximum());
}

}  // namespace varnika::ui

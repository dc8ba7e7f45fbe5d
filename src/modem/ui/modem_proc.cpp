/*
 * Shows the progress of modem work in one window with three uses: a modal initialisation test, a
 * service connection and a modem call. The test is run by the window's own ModemInitialiser, while
 * the other two are attached from outside and report through signals that make the window re-read
 * their state. Where several could apply, an active modem call goes first, then the service
 * connection, then the plain dialog behaviour. The buttons only pass requests on, and the memo
 * shows the link's log or the initialiser's own lines.
 */
#include "modem/ui/modem_proc.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVBoxLayout>

#include "base/panel_kind.h"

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
    memo_->setMinimumHeight(24);  // the window keeps its fixed heights (202 with the kinds, 177 without)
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
    answer_ = new QPushButton(tr("&Odbierz"), this);
    answer_->setObjectName(QStringLiteral("BitBtnQ"));
    answer_->setVisible(false);
    kindPanel_ = new QGroupBox(tr("   Połącz:"), this);
    kindPanel_->setObjectName(QStringLiteral("Panel1"));
    remote_ = new QRadioButton(tr("zdalnie"), kindPanel_);
    remote_->setObjectName(QStringLiteral("RB_zd"));
    remote_->setChecked(true);
    local_ = new QRadioButton(tr("lokalnie"), kindPanel_);
    local_->setObjectName(QStringLiteral("RB_loc"));
    noKeypad_ = new QRadioButton(tr("ZP6 bez manip."), kindPanel_);
    noKeypad_->setObjectName(QStringLiteral("RB_ZP6bm"));
    auto* kinds = new QHBoxLayout(kindPanel_);
    kinds->addWidget(remote_);
    kinds->addWidget(local_);
    kinds->addWidget(noKeypad_);
    // Stays hidden until startModem() finds a panel kind for which the choice applies.
    kindPanel_->setVisible(false);
    tray_ = new QSystemTrayIcon(style()->standardIcon(QStyle::SP_DriveNetIcon), this);
    tray_->setObjectName(QStringLiteral("ModemTrayIcon"));
    // The window owns the menu, because QSystemTrayIcon does not take ownership of its context
    // menu.
    auto* trayMenu = new QMenu(this);
    trayMenu->setObjectName(QStringLiteral("PopupMenuTray"));
    QAction* restoreAction = trayMenu->addAction(tr("Przywróć"));
    restoreAction->setObjectName(QStringLiteral("Przywr1"));
    tray_->setContextMenu(trayMenu);
    connect(restoreAction, &QAction::triggered, this, &TFormModProc::restore);
    connect(tray_, &QSystemTrayIcon::activated, this, &TFormModProc::restore);
    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer1_.setParent(this);
    timer1_.setInterval(1000);
    // The timer runs only between startModem() and closed(); the check covers a tick with no call
    // attached.
    connect(&timer1_, &QTimer::timeout, this, [this] {
        if (modemCall_) modemCall_->secondTick();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(call_);
    buttons->addWidget(answer_);
    buttons->addWidget(suspend_);
    buttons->addStretch();
    buttons->addWidget(minimise_);
    buttons->addWidget(ok_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(memo_);
    layout->addWidget(kindPanel_);
    layout->addLayout(buttons);
    resize(340, 220);
    // Goes through onEndButton() and not straight to reject(), since during a call or connection
    // the button has to end that first.
    connect(close_, &QPushButton::clicked, this, &TFormModProc::onEndButton);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(minimise_, &QPushButton::clicked, this, &QWidget::hide);
    connect(suspend_, &QPushButton::clicked, this, [this] {
        if (connection_) connection_->suspend();
    });
    connect(call_, &QPushButton::clicked, this, [this] {
        if (modemCall_) modemCall_->call();
    });
    connect(answer_, &QPushButton::clicked, this, [this] {
        if (modemCall_) modemCall_->answer();
    });
    // A change of selection toggles two buttons, one off and one on; testing the state passes only
    // the newly chosen kind to the call.
    const auto kindChosen = [this](QRadioButton* button, ModemCall::Kind kind) {
        connect(button, &QRadioButton::toggled, this, [this, kind](bool on) {
            if (on && modemCall_) modemCall_->setKind(kind);
        });
    };
    kindChosen(remote_, ModemCall::Kind::Remote);
    kindChosen(local_, ModemCall::Kind::Local);
    kindChosen(noKeypad_, ModemCall::Kind::Zp6NoKeypad);
    connect(&init_, &ModemInitialiser::memoChanged, this, &TFormModProc::refresh);
    connect(&init_, &ModemInitialiser::finished, this, [this](ModemInitialiser::Outcome outcome) {
        // Other outcomes leave the close button in place, so the user can read the memo and leave.
        if (outcome == ModemInitialiser::Outcome::Ready) {
            setWindowTitle(tr("Modem gotowy"));
            close_->setVisible(false);  // in test mode "OK" replaces the other buttons
            ok_->setVisible(true);
            ok_->setDefault(true);
        }
        refresh();
    });
}

// Puts the buttons and the memo back to their starting state, so a repeated test does not show the
// "OK" of the previous one.
void TFormModProc::startTest(PortSettings& record, const ModemInitSettings& settings) {
    setWindowTitle(tr("Inicjowanie modemu"));
    label_->setText(tr("MODEM: ") + settings.modemName + tr(" na ") + record.name);
    close_->setVisible(true);
    ok_->setVisible(false);
    memo_->clear();
    init_.start(record, settings);
    refresh();
}

// The record is captured by reference and must outlive the test; exec() blocks here, which keeps
// the caller's object alive meanwhile. The settings are copied into the lambda.
void TFormModProc::runTest(PortSettings& record, const ModemInitSettings& settings) {
    // The window paints first; the hang-up that starts the test takes a moment.
    QTimer::singleShot(0, this, [this, &record, settings] { startTest(record, settings); });
    exec();
}

// Attaches a connection, or detaches the current one when given null. Old signal links are cut
// first, so attaching again does not make each change refresh the window twice. The connection is
// not owned here.
void TFormModProc::setConnection(ServiceConnection* connection) {
    if (connection_) disconnect(connection_, nullptr, this, nullptr);
    if (ModemConnectionLog* log = link_.modemLog()) disconnect(log, nullptr, this, nullptr);
    connection_ = connection;
    if (!connection_) return;
    // The window has to stay non-modal so that the rest of the program can be used during the
    // connection.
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

void TFormModProc::setModemCall(ModemCall* call) {
    if (modemCall_) disconnect(modemCall_, nullptr, this, nullptr);
    modemCall_ = call;
    if (!modemCall_) return;
    setModal(false);
    modemCall_->setManualTimers(true);  // Timer1 ticks it
    modemCall_->setNumberPrompt([this]() -> std::optional<QString> {
        bool ok = false;
        const QString typed = QInputDialog::getText(this, tr("Numer telefonu"), tr("Numer telefonu centrali:"),
                                                    QLineEdit::Normal, QString(), &ok);
        // Cancel gives nullopt, which keeps it apart from "OK" on an empty field, where an empty
        // string is returned.
        if (!ok) return std::nullopt;
        return typed;
    });
    connect(modemCall_, &ModemCall::viewChanged, this, &TFormModProc::refreshModem);
    connect(modemCall_, &ModemCall::showRequested, this, &TFormModProc::restore);
    connect(modemCall_, &ModemCall::hideRequested, this, &QWidget::hide);
    // Calls QDialog::done() explicitly: the override in this class would ask a still active call
    // to close again. A window already hidden needs no closing.
    connect(modemCall_, &ModemCall::closed, this, [this] {
        timer1_.stop();
        tray_->hide();
        setWindowTitle(tr("Inicjowanie modemu"));
        if (isVisible()) QDialog::done(QDialog::Rejected);
    });
    // setConnection() may have made the same link already; UniqueConnection then prevents a second
    // refresh for each log change.
    if (ModemConnectionLog* log = link_.modemLog())
        connect(log, &ModemConnectionLog::changed, this, &TFormModProc::refresh, Qt::UniqueConnection);
}

bool TFormModProc::startModem(PortSettings& record) {
    if (!modemCall_) return false;
    const int kind = link_.panelKind();
    const bool kinds = isZp5(kind) || isZp6(kind);
    // Drops a choice left from an earlier call that does not fit this panel. With a ZP5, "ZP6 bez
    // manip." falls back to "zdalnie" but "lokalnie" stays; with a kind that is neither ZP5 nor
    // ZP6, "zdalnie" is always set. This comes before start(), so the call has the kind by then.
    if (!kinds || (!isZp6(kind) && noKeypad_->isChecked())) remote_->setChecked(true);
    noKeypad_->setEnabled(isZp6(kind));
    kindPanel_->setVisible(kinds);
    resize(width(), kinds ? 202 : 177);
    show();
    raise();
    if (QSystemTrayIcon::isSystemTrayAvailable()) tray_->show();
    // Timer and tray icon are up before start(), so a closed() signal raised inside it can still
    // take them down.
    timer1_.start();
    const bool started = modemCall_->start(record);
    refreshModem();
    refresh();
    return started;
}

void TFormModProc::restore() {
    show();
    raise();
    activateWindow();
}

// Copies the whole view from the call, so it can be run at any time and in any order with other
// refreshes. Without an active call it changes nothing, which leaves the test and connection views
// alone.
void TFormModProc::refreshModem() {
    if (!modemActive()) return;
    ModemCall& c = *modemCall_;
    setWindowTitle(c.caption());
    label_->setText(c.label());
    close_->setText(c.endButtonText());
    close_->setVisible(true);
    call_->setVisible(c.callVisible());
    answer_->setVisible(c.answerVisible());
    minimise_->setVisible(c.minimiseVisible());
    suspend_->setVisible(c.suspendVisible());
    ok_->setVisible(false);
    // Keeps the call's state readable from the tray while the window is hidden.
    tray_->setToolTip(windowTitle());
}

void TFormModProc::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // ActivationChange arrives both on gaining and on losing activation; isActiveWindow() lets
    // only the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && modemActive())
        modemCall_->showInstructions();
}

void TFormModProc::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    refreshModem();
}

void TFormModProc::keyPressEvent(QKeyEvent* event) {
    if (modemActive()) {
        // Any key ends the first call of a double call; Escape never closes a modem call.
        if (modemCall_->step() == ModemCall::FirstCall) {
            modemCall_->endButton();
            return;
        }
        // QDialog would turn Escape into reject(), which leads to done() and from there to closing
        // the call.
        if (event->key() == Qt::Key_Escape) return;
    }
    QDialog::keyPressEvent(event);
}

// An active modem call decides the view even when the signal came from the service connection,
// since both use the same buttons.
void TFormModProc::refreshConnection() {
    if (modemActive()) {
        refreshModem();
        return;
    }
    if (!connection_) return;
    setWindowTitle(connection_->caption());
    close_->setText(connection_->endButtonText());
    close_->setVisible(true);
    suspend_->setVisible(connection_->suspendVisible());
    minimise_->setVisible(connection_->running());
    ok_->setVisible(false);
}

void TFormModProc::onEndButton() {
    if (modemActive()) {
        modemCall_->endButton();
        return;
    }
    // end() only asks for the end, so the window stays open to show how it proceeds. Once the run
    // is over, the next press reaches reject() and closes the window.
    if (connection_ && connection_->running()) {
        connection_->end();
        return;
    }
    reject();
}

// Every way of closing the dialog passes here. An active call is asked to close first, and the
// window follows when closed() arrives. Otherwise an initialisation still under way is stopped,
// unless a service connection is attached; that connection's run is not ended here.
void TFormModProc::done(int result) {
    if (modemActive()) {
        modemCall_->close();  // closes the window through closed()
        return;
    }
    if (!connection_) init_.stop();
    QDialog::done(result);
}

void TFormModProc::refresh() {
    // The link's log is used only with a connection or call attached and a log present; a test
    // shows the initialiser's memo.
    const QStringList& lines =
        (connection_ || modemCall_) && link_.modemLog() ? link_.modemLog()->lines() : init_.memo();
    memo_->setPlainText(lines.join(QLatin1Char('\n')));
    // Replacing the text moves the view back to the top, so it is scrolled down again to the
    // newest line.
    memo_->verticalScrollBar()->setValue(memo_->verticalScrollBar()->maximum());
}

}  // namespace varnika::ui

#pragma once
// The modem connection window. Three roles: the modem test (initialises the
// modem on an open port and shows what the modem answers), the service
// connection (the connection log, the connection time in the caption,
// "&Zakończ" and "Zawieś" acting on the ServiceConnection) and the modem
// connection (the buttons and connection kinds of a ModemCall, the tray icon).

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include "modem/modem_call.h"
#include "modem/modem_init.h"
#include "modem/service_connection.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSystemTrayIcon;

namespace varnika::ui {

class TFormModProc : public QDialog {
    Q_OBJECT
public:
    explicit TFormModProc(SerialLink& link, QWidget* parent = nullptr);

    // Test mode: initialises the modem on the open port of `record`; the window
    // shows the commands and answers and ends with "OK" (or "&Zamknij").
    // Shown modally.
    void runTest(PortSettings& record, const ModemInitSettings& settings);
    // The same without waiting (tests).
    void startTest(PortSettings& record, const ModemInitSettings& settings);

    // Connection role: the window follows `connection` (not owned) and shows
    // the modem connection log; it shows itself when the connection asks
    // (a modem connection) and is shown on demand otherwise.
    void setConnection(ServiceConnection* connection);
    ServiceConnection* connection() const { return connection_; }

    ModemInitialiser& initialiser() { return init_; }

    // Modem role: the window drives `call` (not owned; its one-second ticks
    // come from Timer1) and follows its view.
    void setModemCall(ModemCall* call);
    ModemCall* modemCall() const { return modemCall_.data(); }
    // Shows the window and initialises the modem on the open port of `record`.
    bool startModem(PortSettings& record);
    // Shown, or hidden into the tray while the modem port is in use.
    bool modemActive() const { return modemCall_ && modemCall_->active(); }
    QSystemTrayIcon* trayIcon() const { return tray_; }

protected:
    void done(int result) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void refreshConnection();
    void refreshModem();
    void onEndButton();
    void restore();

    SerialLink& link_;
    ModemInitialiser init_;
    QPointer<ServiceConnection> connection_;
    QLabel* label_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QPushButton* call_ = nullptr;
    QPushButton* suspend_ = nullptr;
    QPushButton* minimise_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* answer_ = nullptr;
    QGroupBox* kindPanel_ = nullptr;
    QRadioButton* remote_ = nullptr;
    QRadioButton* local_ = nullptr;
    QRadioButton* noKeypad_ = nullptr;
    QSystemTrayIcon* tray_ = nullptr;
    QTimer timer1_;
    QPointer<ModemCall> modemCall_;
};

}  // namespace varnika::ui

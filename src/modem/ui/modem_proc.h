#pragma once
// The modem connection window. Two roles: the modem test (initialises the
// modem on an open port and shows what the modem answers) and the service
// connection (the connection log, the connection time in the caption,
// "&Zakończ" and "Zawieś" acting on the ServiceConnection).

#include <QDialog>
#include <QPointer>

#include "modem/modem_init.h"
#include "modem/service_connection.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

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

protected:
    void done(int result) override;

private:
    void refresh();
    void refreshConnection();
    void onEndButton();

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
};

}  // namespace varnika::ui

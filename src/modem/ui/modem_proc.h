#pragma once
// The modem connection window. So far it runs the modem test: initialises the
// modem on an open port and shows what the modem answers.

#include <QDialog>

#include "modem/modem_init.h"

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

    ModemInitialiser& initialiser() { return init_; }

protected:
    void done(int result) override;

private:
    void refresh();

    ModemInitialiser init_;
    QLabel* label_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace varnika::ui

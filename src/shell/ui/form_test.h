#pragma once

#include <QWidget>

#include <functional>

#include "shell/developer_test.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace varnika {
class Session;
}

namespace varnika::ui {

// The developer test window (Service mode, "Testy"): the developer log with
// save and clear, the status line, the write size efficiency line, the
// receive ring in hexadecimal and the wire trace switch with its file.
class TFormTest : public QWidget {
    Q_OBJECT
public:
    explicit TFormTest(Session& session, QWidget* parent = nullptr);

    // The save dialog; tests replace it. Empty: cancelled.
    std::function<QString()> chooseLogFile;

    // Status, efficiency and ring again (the main window's idle pass while shown).
    void refresh();
    void saveLog();
    void clearLog();

private:
    void appendLine(const QString& line);
    void showTrace();

    Session& session_;
    DeveloperTest test_;
    QListWidget* log_;
    QLabel* status_;
    QLabel* efficiency_;
    QPlainTextEdit* ring_;
    QCheckBox* trace_;
    QLineEdit* traceFile_;
};

}  // namespace varnika::ui

#pragma once
// The On-line exit window: shown modally when the ZP10 keypad window closes on
// the cable; it asks whether the panel leaves its download mode.

#include <QDialog>

class QPushButton;

namespace varnika::ui {

class TFormOnLnOff : public QDialog {
    Q_OBJECT
public:
    // The dialog's results.
    enum Choice { Leave = 1, KeepOnline = 2, KeepDownload = 3 };
    explicit TFormOnLnOff(QWidget* parent = nullptr);

signals:
    void leaveDownloadMode();  // "Zakończ komunikację"
    void keepOnline();         // "Pozostaw tryb On-Line"
};

}  // namespace varnika::ui

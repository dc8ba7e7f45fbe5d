#pragma once
// TFormNowaCz, "Nowe urządzenie": registers a new wireless device. It asks the
// controller for the device's own radio report (NewDevice), checks it against
// the typed serial number, the registered devices and the controller version,
// and stores the device in its free slots. Closing writes the changes.

#include <QDialog>
#include <QTimer>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace varnika {

class UserPrompts;
class Wlk100Controller;

class TFormNowaCz : public QDialog {
    Q_OBJECT
public:
    TFormNowaCz(Wlk100Controller& controller, UserPrompts& prompts, QWidget* parent = nullptr);

    // The 500 ms timer's tick (tests call it).
    void tick();
    // A NewDevice report.
    void reported(std::uint32_t serial, int type);
    // "Następna": stores the accepted device; false when nothing was stored.
    bool next();
    bool accepted() const { return accepted_; }
    QString prompt() const;

signals:
    void deviceStored();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void prepare();
    void setPrompt(const QString& text, bool error = false);
    std::uint32_t typedSerial() const;

    Wlk100Controller& c_;
    UserPrompts& prompts_;
    QTimer timer_;
    int ticks_ = 0;
    bool accepted_ = false;
    bool received_ = false;
    int type_ = 0;
    std::uint32_t serial_ = 0;
    QLabel* prompt_ = nullptr;
    QLineEdit* serialEdit_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* typeEdit_ = nullptr;
    QSpinBox* output_ = nullptr;
    QSpinBox* input_ = nullptr;
};

}  // namespace varnika

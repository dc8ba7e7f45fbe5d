#pragma once
// The communication settings dialog "Konfiguracja": the RS-232 port, the
// modem options and the data folder. Every change takes effect at once in
// the session's records.

#include <QDialog>

#include <functional>
#include <optional>

#include "modem/modem_profiles.h"
#include "shell/comm_settings.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace varnika {
class Session;
}

namespace varnika::ui {

class RadioGroup;
class TFormModem;

class TFormKonf : public QDialog {
    Q_OBJECT
public:
    enum Page { PortPage = 0, ModemPage = 1, DataPage = 2 };

    // Seams; tests replace them.
    struct Dialogs {
        std::function<QString(const QString& title)> chooseFolder;
        // The modem dialog for the modem of that name; the chosen modem on "&OK".
        std::function<std::optional<ModemChoice>(const QString& currentName)> modemDetails;
    };

    explicit TFormKonf(Session& session, QWidget* parent = nullptr);
    ~TFormKonf() override;

    Dialogs& dialogs() { return dialogs_; }
    // Where the port list comes from (the machine's serial devices, the stable
    // names of USB adapters).
    void setPortFolders(const QString& sysTtyRoot, const QString& byIdDir);
    void showPage(Page page);
    // The data folder check; false (Dane page shown, error reported) when the
    // folder does not exist.
    bool checkDataFolder();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPortPage(QWidget* page);
    void buildModemPage(QWidget* page);
    void buildDataPage(QWidget* page);
    void loadPage(int page);
    void loadPortPage();
    void loadModemPage();
    void showModemDetails();

    Session& session_;
    CommSettings comm_;
    Dialogs dialogs_;
    QString sysTtyRoot_ = QStringLiteral("/sys/class/tty");
    QString byIdDir_ = QStringLiteral("/dev/serial/by-id");
    bool loading_ = false;
    bool checking_ = false;
    bool keepEntry_ = false;  // a refused entry stays in the edit while its page is shown
    TFormModem* modem_ = nullptr;

    QTabWidget* pages_ = nullptr;
    QComboBox* CCB1_ = nullptr;
    RadioGroup* RadioGroup2_ = nullptr;
    RadioGroup* RadioGroup3_ = nullptr;
    RadioGroup* RadioGroup4_ = nullptr;
    RadioGroup* RadioGroup5_ = nullptr;
    QCheckBox* CheckBoxDTR_ = nullptr;
    QCheckBox* CheckBoxRTS_ = nullptr;
    QLineEdit* EditModem_ = nullptr;
    QPushButton* BitBtnModem_ = nullptr;
    QRadioButton* RadioButtonTone_ = nullptr;
    QRadioButton* RadioButtonImp_ = nullptr;
    QCheckBox* CheckBoxDialChk_ = nullptr;
    QRadioButton* RdBtnSpOFF_ = nullptr;
    QRadioButton* RdBtnSpAuto_ = nullptr;
    QRadioButton* RdBtnSpON_ = nullptr;
    QSpinBox* SpinEditVol_ = nullptr;
    QRadioButton* RdBtnAutoR_ = nullptr;
    QSpinBox* SpinEditRing_ = nullptr;
    QRadioButton* RdBtnManR_ = nullptr;
    RadioGroup* RadioGroup7_ = nullptr;
    QLineEdit* Edit1_ = nullptr;
    QPushButton* folderButton_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace varnika::ui

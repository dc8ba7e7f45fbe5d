#pragma once
// The modem dialog "Modem": chooses the modem profile of "modem.ini" whose
// port, speed, reset command and initialisation strings the modem settings
// take; changes or adds profiles; tests the modem on its port.

#include <QDialog>

#include <functional>
#include <optional>

#include "modem/modem_profiles.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QSettings;

namespace varnika {
class SerialLink;
}

namespace varnika::ui {

class RadioGroup;

class TFormModem : public QDialog {
    Q_OBJECT
public:
    // `layoutKey`: the settings holding the window positions ("pos").
    TFormModem(const QString& iniPath, SerialLink& link, QSettings& layoutKey, QWidget* parent = nullptr);
    ~TFormModem() override;

    // The modem the communication settings name; selected when shown.
    void setCurrentName(const QString& name) { currentName_ = name; }
    // Shows the dialog modally; the chosen modem after "&OK".
    std::optional<ModemChoice> choose(const QString& currentName);
    // What "&OK" chose (empty until then).
    const std::optional<ModemChoice>& chosen() const { return chosen_; }
    bool editMode() const { return editMode_; }

    // The device the test opens for a port name ("Com5"); tests map it to a terminal.
    void setTestPortResolver(std::function<QString(const QString&)> resolver) { testPort_ = std::move(resolver); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void reloadList();
    void loadProfile(const QString& name);
    void setEditable(bool on);
    void change();
    void ok();
    void test();
    ModemChoice shownChoice(const QString& name) const;

    ModemProfiles profiles_;
    SerialLink& link_;
    QSettings& layoutKey_;
    QString currentName_;
    std::optional<ModemChoice> chosen_;
    std::function<QString(const QString&)> testPort_;
    bool editMode_ = false;
    bool loading_ = false;

    QComboBox* list_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* reset_ = nullptr;
    QLineEdit* ini1_ = nullptr;
    QLineEdit* ini2_ = nullptr;
    RadioGroup* baud_ = nullptr;
    RadioGroup* port_ = nullptr;
    QPushButton* change_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* test_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace varnika::ui

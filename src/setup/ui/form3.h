#pragma once
// The shortcut dialog: "Desktop" and "Start Menu" shortcuts to the installed program.

#include <QDialog>

class QCheckBox;

namespace varnika::setup::ui {

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    // The installed program and its folder the shortcuts point to.
    void setProgram(const QString& programPath, const QString& workingFolder);
    // Where the shortcuts go (the user's desktop and menu unless set).
    void setFolders(const QString& desktop, const QString& menu);

    // "Yes": writes the ticked shortcuts; false when one could not be written.
    bool createShortcuts();

private:
    QCheckBox* desktop_;
    QCheckBox* menu_;
    QString program_;
    QString workingFolder_;
    QString desktopFolder_;
    QString menuFolder_;
};

}  // namespace varnika::setup::ui

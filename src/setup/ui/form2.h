#pragma once
// The setup wizard: target folder, agreement, copying with a gauge, the
// result in the message area, then the shortcut dialog.

#include <QWidget>

#include <functional>

#include "setup/installer.h"

class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace varnika::setup::ui {

class TForm2 : public QWidget {
    Q_OBJECT
public:
    // `caption`: the setup program's file name without extension.
    TForm2(Installer& installer, const QString& caption, const QString& targetFolder, QWidget* parent = nullptr);

    // Dialogs the wizard runs; tests replace them.
    void setFolderChooser(std::function<QString(const QString& startFolder)> chooser) { chooseFolder_ = std::move(chooser); }
    void setAgreement(std::function<bool()> agreement) { agree_ = std::move(agreement); }
    void setShortcutDialog(std::function<void(const QString& program, const QString& target)> dialog) {
        shortcuts_ = std::move(dialog);
    }

    void setErrorBox(std::function<void(const QString& text)> box) { errorBox_ = std::move(box); }

    QString targetFolder() const;
    // The step result of the last "Next" (0 before any).
    int lastResult() const { return result_; }

    void browse();
    void next();

private:
    void showWelcome();
    void lines(const QStringList& texts, bool clear);
    void finishFailed(int result);

    Installer& installer_;
    QPlainTextEdit* M1_;
    QProgressBar* G1_;
    QLineEdit* Edit1_;
    QPushButton* Button1_;
    QPushButton* BtnDalej_;
    QPushButton* BtnKoniec_;
    QPushButton* BtnOK_;
    int result_ = 0;
    std::function<QString(const QString&)> chooseFolder_;
    std::function<bool()> agree_;
    std::function<void(const QString&, const QString&)> shortcuts_;
    std::function<void(const QString&)> errorBox_;
};

// The start folder of "Browse...": the target folder when it exists, else
// the root of the system drive.
QString browseStartFolder(const QString& target);

}  // namespace varnika::setup::ui

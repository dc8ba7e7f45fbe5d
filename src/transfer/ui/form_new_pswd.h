#pragma once
// New passwords window ("UWAGA!"): proposes new communication passwords and
// writes them into the image and, through the write command, into the panel.

#include <QDialog>

#include <functional>

#include "transfer/new_passwords.h"

class QLineEdit;
class QPushButton;

namespace varnika::ui {

class TFormNewPswd : public QDialog {
    Q_OBJECT
public:
    // `indexLines` gives the Data file index; `request` is cleared on showing.
    TFormNewPswd(PanelDataSet& data, ComputerPasswordStore* store, NewPasswordsRequest* request,
                 std::function<QStringList()> indexLines, QWidget* parent = nullptr);

    // Set before showing; cleared when the window closes.
    void setReadOnly(bool on) { readOnly_ = on; }
    bool readOnly() const { return readOnly_; }
    // Tests make the proposals predictable.
    void setRandom(std::function<std::uint32_t()> random) { random_ = std::move(random); }

    // "Zapisz".
    void save();

signals:
    // After "Zapisz": RefreshPanelLabel, then the write command (ToolButtonWR).
    void refreshPanelLabel();
    void writeRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    PanelDataSet& data_;
    ComputerPasswordStore* store_;
    NewPasswordsRequest* request_;
    std::function<QStringList()> indexLines_;
    std::function<std::uint32_t()> random_;
    bool readOnly_ = false;
    QLineEdit* Edit2_ = nullptr;
    QLineEdit* Edit3_ = nullptr;
    QPushButton* show_ = nullptr;
};

}  // namespace varnika::ui

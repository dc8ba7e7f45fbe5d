#pragma once
// Local connection wizard "Połącz z ZP10": shows the core wizard's steps.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace varnika {
class Zp10LocalWizard;
}

namespace varnika::ui {

class TFormRsCon : public QDialog {
    Q_OBJECT
public:
    explicit TFormRsCon(Zp10LocalWizard& wizard, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void refresh();

    Zp10LocalWizard& wizard_;
    QLabel* Label1_ = nullptr;
    QPlainTextEdit* Memo1_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace varnika::ui

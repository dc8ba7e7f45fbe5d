#pragma once
// The agreement page: the licence text, accepted or declined.

#include <QDialog>

namespace varnika::setup::ui {

class TFormAgreement : public QDialog {
    Q_OBJECT
public:
    explicit TFormAgreement(QWidget* parent = nullptr);
    static QString agreementText();
};

}  // namespace varnika::setup::ui

#pragma once
// The clock dialog ("Zegar"): shows the PC's time and date and, on "&Tak",
// makes them the pending clock setting the poller sends to the panel.

#include <QDateTime>
#include <QDialog>

#include <functional>

#include "online/online_state.h"

class QLineEdit;
class QPushButton;

namespace varnika::ui {

class TFormZegar : public QDialog {
    Q_OBJECT
public:
    TFormZegar(OnlineState& state, QWidget* parent = nullptr);

    // The PC's time now (tests fix it).
    void setClock(std::function<QDateTime()> now) { now_ = std::move(now); }
    // Fills the two fields from the PC's time (done when shown).
    void fillFields();
    // "&Tak": the setting from the shown texts, pending.
    void accept() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    OnlineState& state_;
    std::function<QDateTime()> now_;
    QLineEdit* time_;
    QLineEdit* date_;
    QPushButton* yes_;
    QPushButton* no_;
};

}  // namespace varnika::ui

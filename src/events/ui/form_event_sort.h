#pragma once
// Filter dialog of the event list: classes, a date range and a text.

#include <QDate>
#include <QDialog>
#include <QPointer>
#include <QSettings>

#include "events/event_filter.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace varnika::ui {

class TFormEV;

class TFormEventSort : public QDialog {
    Q_OBJECT
public:
    explicit TFormEventSort(TFormEV* events);
    ~TFormEventSort() override;

    // The options the controls describe.
    EventFilterOptions options() const;

    // "W&ybierz": loads the whole history again and filters it. False on a date error
    // (the dialog stays open).
    bool runFilter();
    // "&Wszystkie": the whole history again.
    void showAll();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateEnabled();
    void updateTextLabel();

    TFormEV* events_;
    QDate lastFrom_;
    QDate lastTo_;
    QCheckBox* classBoxes_[kEventClassCount] = {};
    QCheckBox* cbData_ = nullptr;
    QLineEdit* editFrom_ = nullptr;
    QLineEdit* editTo_ = nullptr;
    QCheckBox* cbText_ = nullptr;
    QComboBox* comboMode_ = nullptr;
    QLabel* labelText_ = nullptr;
    QLineEdit* editText_ = nullptr;
    QPointer<QSettings> settings_;  // the event window's layout settings
};

}  // namespace varnika::ui

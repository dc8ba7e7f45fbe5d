#pragma once
// TFormCID ("Kod CID"): picks a Contact ID code by group and event and takes
// the partition and number; "OK" keeps the edited values, "Anuluj" leaves the
// caller's values as they were.

#include <QDialog>

#include "events/unit_cid.h"

class QLabel;
class QListWidget;
class QSpinBox;

namespace varnika::ui {

class TFormCID : public QDialog {
    Q_OBJECT
public:
    struct Values {
        int qualifier = 1;
        int event = 0;
        int partition = 0;
        int number = 0;
    };

    TFormCID(const CidDefinitions& definitions, QWidget* parent = nullptr);

    // Sets the title (a cell caption) and the values; the lists follow them.
    void setUp(const QString& title, const Values& values);
    // The edited values (the caller's until "OK").
    Values edited() const { return edited_; }
    Values result() const { return result_; }
    // Runs modally: true and result() holds the edited values when "OK" was pressed.
    bool edit(const QString& title, Values& values);

    void chooseGroup(int group);
    void chooseEntry(int row);
    QString codeText() const;

private:
    void fillEntries();
    void updateCaption();

    const CidDefinitions& defs_;
    Values edited_;
    Values result_;
    std::vector<int> shown_;  // entry indexes in the second list
    QListWidget* groups_ = nullptr;
    QListWidget* entries_ = nullptr;
    QSpinBox* partition_ = nullptr;
    QSpinBox* number_ = nullptr;
    QLabel* partitionLabel_ = nullptr;
    QLabel* numberLabel_ = nullptr;
    QLabel* code_ = nullptr;
};

}  // namespace varnika::ui

#pragma once
// Printing dialog of the event list: to a printer (or PDF) or a text file,
// everything, a number of pages or the selected rows.

#include <QDateTime>
#include <QDialog>

#include <functional>
#include <memory>

#include "events/event_log.h"
#include "events/event_print.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace varnika::ui {

class TFormDrukuj : public QDialog {
    Q_OBJECT
public:
    explicit TFormDrukuj(EventLog& log, QWidget* parent = nullptr);
    ~TFormDrukuj() override;

    // What the event window hands over: the selection's first and last list
    // index (-1 when none), the data file name without extension, the panel
    // label and the window caption. Prepares the dialog.
    void setup(int first, int last, const QString& dataName, const QString& panelLabel, const QString& caption);

    QPrinter* printer() const { return printer_.get(); }
    // Measures the printer's page again (after the printer or its output changed).
    void prepare();
    int linesPerPage() const { return linesPerPage_; }
    int pageCount() const { return pageCount_; }
    PrintRequest request() const;

    // Injection points for tests: the printing time and the text file name question.
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }
    void setTextFileNameAsker(std::function<QString()> ask) { askFileName_ = std::move(ask); }

    // "Drukuj": prints and closes. False when nothing was printed (cancelled or failed).
    bool print();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateCount();
    void printerSetup();
    bool printToPrinter();
    bool printToTextFile();
    QString askTextFileName();

    EventLog& log_;
    std::unique_ptr<QPrinter> printer_;
    std::function<QDateTime()> clock_;
    std::function<QString()> askFileName_;
    int first_ = -1;
    int last_ = -1;
    QString dataName_;
    QString panelLabel_;
    QString caption_;
    int linesPerPage_ = 1;
    int pageCount_ = 1;

    QLineEdit* editPrinter_ = nullptr;
    QCheckBox* cbTextFile_ = nullptr;
    QLabel* labelCaption_ = nullptr;
    QRadioButton* rbAll_ = nullptr;
    QRadioButton* rbPages_ = nullptr;
    QRadioButton* rbSel_ = nullptr;
    QSpinBox* spinPages_ = nullptr;
    QLabel* labZakres_ = nullptr;
    QLabel* labCnt_ = nullptr;
};

}  // namespace varnika::ui

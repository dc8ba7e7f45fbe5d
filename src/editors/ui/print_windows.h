#pragma once
// The table window of printed settings (preview and "Drukuj") and the
// printout choice dialog "Wydruki" that prints several sections in one job.

#include <QDateTime>
#include <QDialog>
#include <QList>

#include <functional>
#include <memory>

#include "editors/print_sections.h"

class QCheckBox;
class QPrinter;
class QPushButton;
class QTableWidget;

namespace varnika::ui {

// What both windows share: the printer, the printer setup question, the
// text file question and the clock, so tests can stand in for each.
class PrintTarget {
public:
    PrintTarget();
    ~PrintTarget();

    QPrinter* printer() const { return printer_.get(); }
    void setPrinterSetup(std::function<bool(QPrinter*)> setup) { setup_ = std::move(setup); }
    void setTextFileNameAsker(std::function<QString()> ask) { askFileName_ = std::move(ask); }
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

    // Prints the printouts as one job: to a text file when `toText`, else
    // through the printer setup dialog. False when cancelled or failed.
    bool print(QWidget* parent, const QList<print::Printout>& printouts, bool toText);

private:
    std::unique_ptr<QPrinter> printer_;
    std::function<bool(QPrinter*)> setup_;
    std::function<QString()> askFileName_;
    std::function<QDateTime()> clock_;
};

// `TFormDrukSG`: the printout's four tables as a preview; "Drukuj" prints it.
class TFormDrukSG : public QDialog {
    Q_OBJECT
public:
    explicit TFormDrukSG(QWidget* parent = nullptr);
    ~TFormDrukSG() override;

    // Scrolls to the origin and empties the tables.
    void clear();
    // Shows a printout: caption, the visible tables widened to their texts.
    void setPrintout(const print::Printout& printout);
    const print::Printout& printout() const { return printout_; }

    PrintTarget& target() { return target_; }
    // "Drukuj". False when nothing was printed.
    bool print();

private:
    print::Printout printout_;
    PrintTarget target_;
    QTableWidget* grids_[4] = {};
    QCheckBox* toText_ = nullptr;
};

// `TFormPrn`, "Wydruki": the sections of the current panel to print in one job.
class TFormPrn : public QDialog {
    Q_OBJECT
public:
    using Builder = std::function<print::Printout(print::Section)>;

    explicit TFormPrn(QWidget* parent = nullptr);
    ~TFormPrn() override;

    // The family's sections; `enabled` tells which optional sections the
    // main window's printing menu shows. Every box starts checked.
    void setup(PanelFamily family, const std::function<bool(print::Section)>& enabled, Builder build);
    // The sections that "Drukuj" prints, in order.
    QList<print::Section> chosen() const;

    PrintTarget& target() { return target_; }
    // "Drukuj": prints the chosen sections as one job and closes. False when nothing was printed.
    bool print();

private:
    PanelFamily family_ = PanelFamily::None;
    Builder build_;
    PrintTarget target_;
    QList<QCheckBox*> boxes_;  // one per section, in Section order
    QCheckBox* toText_ = nullptr;
    QPushButton* printButton_ = nullptr;
};

}  // namespace varnika::ui

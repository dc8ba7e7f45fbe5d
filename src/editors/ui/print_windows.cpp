/*
 * Shows printouts on screen and sends them to a printer or a text file. One dialog previews a
 * single printout in four grids; the other lets the user tick sections and has their printouts
 * built on request. Both end in PrintTarget::print, which asks for the file or printer and returns
 * whether the job went through. The preview needs setPrintout before it has anything to print, and
 * the section dialog needs setup, without which its print() returns false.
 */
#include "editors/ui/print_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/text_format.h"
#include "editors/ui/table_printer.h"

namespace varnika::ui {

namespace {

// Position matters: the grid named by entry i shows tables[i] of a printout.
const char* const kGridNames[4] = {"SG", "SGA", "SGB", "SGC"};
const char* const kChoiceNames[] = {"CB_Informacje", "CB_Opcje", "CB_LCD", "CB_WeWy", "CB_Monitorowanie",
                                    "CB_Powiadamianie"};
// Runs parallel to kChoiceNames and to boxes_: the same index means the same section in all three.
// It is also the order in which the chosen sections are printed.
constexpr print::Section kChoiceOrder[] = {print::Section::Info,          print::Section::Options,
                                           print::Section::Lcd,           print::Section::InputsOutputs,
                                           print::Section::Monitoring,    print::Section::Notify};

// Used by both dialogs, hence the fixed translation context in place of a class's own.
QCheckBox* textFileBox(QWidget* parent) {
    auto* box = new QCheckBox(QCoreApplication::translate("TablePrint", "Wydruk do pliku tekstowego"), parent);
    box->setObjectName(QStringLiteral("CB_TextFile"));
    return box;
}

// Restores the cursor however printing ends.
struct HourGlass {
    HourGlass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~HourGlass() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// The printer lives as long as this object, so settings made in the print dialog carry over to the
// next job.
PrintTarget::PrintTarget() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

PrintTarget::~PrintTarget() = default;

// False means cancelled as well as failed; callers cannot tell the two apart. When set, clock_,
// askFileName_ and setup_ take the place of the system clock, the file dialog and the print
// dialog. The time is read once, before a dialog opens, so it marks the moment printing was asked
// for.
bool PrintTarget::print(QWidget* parent, const QList<print::Printout>& printouts, bool toText) {
    const QDateTime now = clock_ ? clock_() : QDateTime::currentDateTime();
    if (toText) {
        QString path;
        if (askFileName_) {
            path = askFileName_();
        } else {
            QFileDialog dialog(parent, QCoreApplication::translate("TablePrint", "Drukuj"));
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setNameFilter(QCoreApplication::translate("TablePrint", "Plik tekstowy (*.txt)"));
            dialog.setDefaultSuffix(QStringLiteral("txt"));
            if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
                path = dialog.selectedFiles().first();
        }
        // An empty path means the file dialog was cancelled or gave no file.
        if (path.isEmpty()) return false;
        return writeTextLines(path, print::textLines(printouts, now));
    }
    bool accepted = false;
    if (setup_) {
        accepted = setup_(printer_.get());
    } else {
        QPrintDialog dialog(printer_.get(), parent);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted) return false;
    // Created only after the dialog has closed, so the wait cursor covers the printing itself; it
    // goes away once the return value has been computed.
    const HourGlass wait;
    if (!printouts.isEmpty()) {
        QPrinter& p = *printer_;
        // A print job has one name, so with several printouts the title of the first stands for
        // the whole job.
        p.setDocName(printouts.first().title);
    }
    return printPrintouts(printer_.get(), printouts, now) > 0;
}

// --- TFormDrukSG ---------------------------------------------------------

TFormDrukSG::TFormDrukSG(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormDrukSG"));
    auto* v = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    scroll->setWidgetResizable(true);
    auto* sheet = new QWidget(scroll);
    sheet->setAutoFillBackground(true);
    QPalette pal = sheet->palette();
    pal.setColor(QPalette::Window, Qt::white);
    sheet->setPalette(pal);
    auto* sv = new QVBoxLayout(sheet);
    for (int i = 0; i < 4; ++i) {
        auto* g = new QTableWidget(sheet);
        g->setObjectName(QString::fromLatin1(kGridNames[i]));
        g->horizontalHeader()->hide();
        g->verticalHeader()->hide();
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // With their own scroll bars off, the grids grow to fit their contents and the surrounding
        // scroll area moves them together as one sheet.
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        sv->addWidget(g, 0, Qt::AlignLeft);
        grids_[i] = g;
    }
    sv->addStretch(1);
    scroll->setWidget(sheet);
    v->addWidget(scroll, 1);
    auto* h = new QHBoxLayout;
    toText_ = textFileBox(this);
    h->addWidget(toText_);
    h->addStretch(1);
    auto* printButton = new QPushButton(tr("Drukuj"), this);
    printButton->setObjectName(QStringLiteral("BtnDrukuj"));
    connect(printButton, &QPushButton::clicked, this, [this] { print(); });
    h->addWidget(printButton);
    v->addLayout(h);
    resize(760, 520);
}

TFormDrukSG::~TFormDrukSG() = default;

// Leaves the grids empty and hidden. setPrintout relies on this, as it shows only the visible
// tables and does not touch the remaining grids.
void TFormDrukSG::clear() {
    printout_ = {};
    if (auto* scroll = findChild<QScrollArea*>()) scroll->ensureVisible(0, 0);
    for (QTableWidget* g : grids_) {
        g->clear();
        g->setRowCount(0);
        g->setColumnCount(0);
        g->hide();
    }
}

void TFormDrukSG::setPrintout(const print::Printout& printout) {
    clear();
    printout_ = printout;
    setWindowTitle(printout.caption);
    for (int i = 0; i < 4; ++i) {
        const print::Table& t = printout.tables[static_cast<std::size_t>(i)];
        QTableWidget* g = grids_[i];
        if (!t.visible) continue;
        g->setRowCount(t.rowCount());
        g->setColumnCount(t.columnCount());
        for (int r = 0; r < t.rowCount(); ++r)
            for (int c = 0; c < t.columnCount(); ++c) g->setItem(r, c, new QTableWidgetItem(t.at(r, c)));
        // Sizing comes after the cells are filled, because it measures their text. A column that
        // is not to be shown is hidden, not left out, so column indexes stay the same as in the
        // table.
        for (int c = 0; c < t.columnCount(); ++c) {
            g->setColumnHidden(c, !t.columnShown(c));
            g->resizeColumnToContents(c);
        }
        g->resizeRowsToContents();
        g->show();
    }
}

// Prints the stored printout, not the contents of the grid widgets.
bool TFormDrukSG::print() { return target_.print(this, {printout_}, toText_->isChecked()); }

// --- TFormPrn ------------------------------------------------------------

TFormPrn::TFormPrn(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormPrn"));
    setWindowTitle(tr("Wydruki"));
    auto* v = new QVBoxLayout(this);
    for (std::size_t i = 0; i < std::size(kChoiceOrder); ++i) {
        auto* box = new QCheckBox(print::choiceText(kChoiceOrder[i]), this);
        box->setObjectName(QString::fromLatin1(kChoiceNames[i]));
        box->setChecked(true);
        v->addWidget(box);
        boxes_ << box;
    }
    toText_ = textFileBox(this);
    v->addWidget(toText_);
    auto* h = new QHBoxLayout;
    printButton_ = new QPushButton(tr("Drukuj"), this);
    printButton_->setObjectName(QStringLiteral("BtnDrukuj"));
    auto* cancel = new QPushButton(tr("Anuluj"), this);
    cancel->setObjectName(QStringLiteral("BtnAnuluj"));
    connect(printButton_, &QPushButton::clicked, this, [this] { print(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    h->addStretch(1);
    h->addWidget(printButton_);
    h->addWidget(cancel);
    v->addLayout(h);
}

TFormPrn::~TFormPrn() = default;

// Prepares the dialog for one panel family. A box is usable if the family has that section and,
// for LCD, inputs/outputs and notification, the enabled test agrees as well; with no test given
// those three count as allowed. The other three sections are not put to the test. enabled is used
// only during this call, but build is kept, so whatever it captures must still be alive when the
// user prints.
void TFormPrn::setup(PanelFamily family, const std::function<bool(print::Section)>& enabled, Builder build) {
    family_ = family;
    build_ = std::move(build);
    const std::vector<print::Section> own = print::sectionsOf(family);
    for (std::size_t i = 0; i < std::size(kChoiceOrder); ++i) {
        const print::Section s = kChoiceOrder[i];
        const bool optional = s == print::Section::Lcd || s == print::Section::InputsOutputs ||
                              s == print::Section::Notify;
        const bool has = std::find(own.begin(), own.end(), s) != own.end();
        // Ticked even if the next line disables it, which is why chosen() checks both states.
        boxes_[static_cast<int>(i)]->setChecked(true);
        boxes_[static_cast<int>(i)]->setEnabled(has && (!optional || !enabled || enabled(s)));
    }
    printButton_->setEnabled(true);
}

QList<print::Section> TFormPrn::chosen() const {
    QList<print::Section> out;
    const std::vector<print::Section> own = print::sectionsOf(family_);
    for (std::size_t i = 0; i < std::size(kChoiceOrder); ++i) {
        const print::Section s = kChoiceOrder[i];
        const QCheckBox* box = boxes_[static_cast<int>(i)];
        if (box->isChecked() && box->isEnabled() && std::find(own.begin(), own.end(), s) != own.end()) out << s;
    }
    return out;
}

// Returns false at once if no section is chosen or no builder was set. The printouts are all built
// before the target asks for a file or printer. The dialog closes only on success, so after a
// cancel or a failure the user can try again with the same ticks.
bool TFormPrn::print() {
    const QList<print::Section> sections = chosen();
    if (sections.isEmpty() || !build_) return false;
    // Keeps a second click from starting another run while the builders and the target's dialogs
    // are at work.
    printButton_->setEnabled(false);
    QList<print::Printout> printouts;
    for (print::Section s : sections) printouts << build_(s);
    const bool ok = target_.print(this, printouts, toText_->isChecked());
    printButton_->setEnabled(true);
    if (ok) accept();
    return ok;
}

}  // namespace varnika::ui

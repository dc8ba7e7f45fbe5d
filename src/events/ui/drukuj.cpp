/*
 * Runs the print dialog of the event list. setup stores what the window hands over and calls
 * prepare, which measures the page and derives page count, selection state and count label. print
 * then takes the text file or the printer path; both build on request, so they share the same
 * choice of events. log_ is held by reference and must outlive the dialog; its entries are read
 * anew for each count and printout.
 */
#include "events/ui/drukuj.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include "events/event_decoder.h"
#include "events/ui/event_page_painter.h"

namespace varnika::ui {

// At ScreenResolution the painter's units are screen pixels, so fixed distances such as the 8 and
// 2 in printToPrinter keep a visible size on paper.
TFormDrukuj::TFormDrukuj(EventLog& log, QWidget* parent)
    : QDialog(parent), log_(log), printer_(std::make_unique<QPrinter>(QPrinter::ScreenResolution)) {
    setObjectName(QStringLiteral("FormDrukuj"));
    setWindowTitle(tr("Drukuj"));
    // Called only while printing, so the printed time is not the time the dialog opened.
    clock_ = [] { return QDateTime::currentDateTime(); };

    editPrinter_ = new QLineEdit(this);
    editPrinter_->setObjectName(QStringLiteral("Edit1"));
    editPrinter_->setReadOnly(true);
    auto* setupButton = new QPushButton(tr("Właściwości"), this);
    setupButton->setObjectName(QStringLiteral("BitBtn1"));
    cbTextFile_ = new QCheckBox(tr("Wydruk do pliku tekstowego"), this);
    cbTextFile_->setObjectName(QStringLiteral("CB_TextFile"));
    labelCaption_ = new QLabel(this);
    labelCaption_->setObjectName(QStringLiteral("Label3"));

    rbAll_ = new QRadioButton(tr("Wszystko"), this);
    rbAll_->setObjectName(QStringLiteral("RB_ALL"));
    rbPages_ = new QRadioButton(tr("Stron:"), this);
    rbPages_->setObjectName(QStringLiteral("RB_Pages"));
    rbSel_ = new QRadioButton(tr("Zaznaczenie"), this);
    rbSel_->setObjectName(QStringLiteral("RB_Sel"));
    auto* group = new QButtonGroup(this);
    for (QRadioButton* b : {rbAll_, rbPages_, rbSel_}) group->addButton(b);
    spinPages_ = new QSpinBox(this);
    spinPages_->setObjectName(QStringLiteral("SpinEditDO"));
    labZakres_ = new QLabel(this);
    labZakres_->setObjectName(QStringLiteral("LabZakres"));
    labCnt_ = new QLabel(this);
    labCnt_->setObjectName(QStringLiteral("LabCNT"));

    auto* printButton = new QPushButton(tr("Drukuj"), this);
    printButton->setObjectName(QStringLiteral("BitBtn2"));
    printButton->setDefault(true);
    auto* cancelButton = new QPushButton(tr("Anuluj"), this);
    cancelButton->setObjectName(QStringLiteral("BitBtn3"));

    auto* printerRow = new QHBoxLayout;
    printerRow->addWidget(editPrinter_, 1);
    printerRow->addWidget(setupButton);
    auto* range = new QGridLayout;
    range->addWidget(rbAll_, 0, 0);
    range->addWidget(labCnt_, 0, 1, 1, 2);
    range->addWidget(rbPages_, 1, 0);
    range->addWidget(spinPages_, 1, 1);
    range->addWidget(rbSel_, 2, 0);
    range->addWidget(labZakres_, 2, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(printButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(printerRow);
    layout->addWidget(cbTextFile_);
    layout->addWidget(labelCaption_);
    layout->addLayout(range);
    layout->addLayout(buttons);

    connect(setupButton, &QPushButton::clicked, this, &TFormDrukuj::printerSetup);
    connect(printButton, &QPushButton::clicked, this, &TFormDrukuj::print);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(rbPages_, &QRadioButton::toggled, spinPages_, &QSpinBox::setEnabled);
    connect(group, &QButtonGroup::buttonToggled, this, &TFormDrukuj::updateCount);
    connect(spinPages_, &QSpinBox::valueChanged, this, &TFormDrukuj::updateCount);
    // Checked after the connections, so this already runs updateCount. rbPages_ has not toggled
    // and sent no signal, hence the spin box is disabled by hand.
    rbAll_->setChecked(true);
    spinPages_->setEnabled(false);
}

// Defined here because the header only declares QPrinter, and unique_ptr needs the complete type
// to delete it.
TFormDrukuj::~TFormDrukuj() = default;

void TFormDrukuj::setup(int first, int last, const QString& dataName, const QString& panelLabel,
                        const QString& caption) {
    first_ = first;
    last_ = last;
    dataName_ = dataName;
    panelLabel_ = panelLabel;
    caption_ = caption;
    prepare();
}

void TFormDrukuj::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window; preparing then would reset the chosen page number.
    if (!event->spontaneous()) prepare();
    QDialog::showEvent(event);
}

void TFormDrukuj::prepare() {
    const QString name = printer_->outputFormat() == QPrinter::PdfFormat ? printer_->outputFileName()
                                                                         : printer_->printerName();
    editPrinter_->setText(name);
    labelCaption_->setText(caption_);
    const EventPageLayout layout = measureEventPage(printer_.get());
    linesPerPage_ = layout.linesPerPage;
    const int count = static_cast<int>(log_.entries().size());
    pageCount_ = printPageCount(count, linesPerPage_);

    // Takes three rows or more: first 4 and last 5 differ by 1 and leave the choice disabled, last
    // 6 enables it. The label counts from 1, so 4 and 6 appear as 5÷7.
    const bool selection = first_ >= 0 && last_ - first_ > 1;
    rbSel_->setEnabled(selection);
    labZakres_->setText(selection ? tr("(zdarzenia: ") + QString::number(first_ + 1) + QStringLiteral("÷") +
                                        QString::number(last_ + 1) + QLatin1Char(')')
                                  : QString());
    // A disabled but still checked button would make request return a selection that is no longer
    // offered.
    if (!selection && rbSel_->isChecked()) rbAll_->setChecked(true);
    // Range and value could each trigger updateCount with half-updated limits; blocked, they leave
    // it to the single call at the end.
    spinPages_->blockSignals(true);
    spinPages_->setRange(1, pageCount_);
    spinPages_->setValue(pageCount_);
    spinPages_->blockSignals(false);
    updateCount();
}

PrintRequest TFormDrukuj::request() const {
    PrintRequest r;
    r.scope = rbSel_->isChecked() ? PrintScope::Selection : rbPages_->isChecked() ? PrintScope::Pages : PrintScope::All;
    r.eventCount = static_cast<int>(log_.entries().size());
    r.linesPerPage = linesPerPage_;
    // Page and selection values are filled in whatever the scope; printSpan reads only those that
    // belong to it.
    r.pages = spinPages_->value();
    r.selectionFirst = first_;
    r.selectionLast = last_;
    return r;
}

void TFormDrukuj::updateCount() {
    const int count = static_cast<int>(log_.entries().size());
    int n = count;
    // The highest page number stands for the whole list, as the last page need not be full: 130
    // events at 60 lines make 3 pages, so 2 shows 120 and 3 shows 130, not 180.
    if (rbPages_->isChecked())
        n = spinPages_->value() < spinPages_->maximum() ? spinPages_->value() * linesPerPage_ : count;
    else if (rbSel_->isChecked())
        n = printedEventCount(request());
    labCnt_->setText(tr("(zdarzeń: ") + QString::number(n) + QLatin1Char(')'));
}

void TFormDrukuj::printerSetup() {
    QPrintDialog dialog(printer_.get(), this);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // Another printer or paper size can change the lines per page, and with them the page count.
    if (dialog.exec() == QDialog::Accepted) prepare();
}

bool TFormDrukuj::print() {
    const bool ok = cbTextFile_->isChecked() ? printToTextFile() : printToPrinter();
    // Closes only on success; after a cancel or a failure the dialog stays open with its settings.
    if (ok) accept();
    return ok;
}

QString TFormDrukuj::askTextFileName() {
    // A set asker replaces the file dialog entirely; either way an empty name means cancelled.
    if (askFileName_) return askFileName_();
    QFileDialog dialog(this, tr("Drukuj"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("Plik tekstowy (*.txt)"));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

bool TFormDrukuj::printToTextFile() {
    const QString path = askTextFileName();
    if (path.isEmpty()) return false;
    const PrintTextHeader header{dataName_, panelLabel_, caption_, clock_()};
    return writeEventTextFile(path, eventTextFileLines(log_.entries(), log_.context(), request(), header));
}

bool TFormDrukuj::printToPrinter() {
    printer_->setDocName(tr("Varnika - wydruk listy zdarzeń"));
    const EventPageLayout layout = measureEventPage(printer_.get());
    PrintRequest r = request();
    // Replaces the value stored by prepare, so that the plan and the drawing below use the same
    // measurement.
    r.linesPerPage = layout.linesPerPage;
    const std::vector<PrintPage> pages = planEventPrint(r);
    const EventPageTexts texts{panelLabel_, caption_, dataName_, clock_()};
    const EventDecodeContext context = log_.context();
    const EventList& list = log_.entries();

    QPainter painter;
    if (!painter.begin(printer_.get())) return false;
    int pageNumber = 0;
    for (const PrintPage& page : pages) {
        // begin has already opened the first page, so newPage is needed only from the second one
        // on.
        if (pageNumber > 0 && !printer_->newPage()) break;
        ++pageNumber;
        drawEventPageFrame(painter, layout, texts, pageNumber);
        painter.setFont(layout.font);
        painter.setPen(Qt::black);
        const QFontMetrics fm(layout.font, printer_.get());
        const int x = layout.left + 8;
        // drawText takes the baseline, so the ascent is added to the top of the line.
        painter.drawText(QPoint(x, layout.headerLineY + 2 + fm.ascent()), printHeaderLine());
        int row = 0;
        for (int i = page.first; i <= page.last; ++i, ++row) {
            const QString line = decodeEvent(context.kind, list[static_cast<std::size_t>(i)].record, *context.names);
            painter.drawText(QPoint(x, layout.areaTop + row * layout.lineHeight + fm.ascent()),
                             printedEventLine(i, line));
        }
        // row now equals the number of events drawn, so the mark lands on the line below them, or
        // on the first line of a page without events.
        if (page.endMark)
            painter.drawText(QPoint(x, layout.areaTop + row * layout.lineHeight + fm.ascent()),
                             QString(45, QLatin1Char(' ')) + printEndText());
    }
    return painter.end();
}

}  // namespace varnika::ui

/*
 * Prints real data sets through the print windows and checks the files that come out. A data set
 * made from a shipped template is turned into one Printout per section; TFormDrukSG prints a
 * single Printout, while TFormPrn is given a callback and builds the sections ticked in it. Both
 * windows expose a print target whose clock, printer setup and text file name come from lambdas,
 * so a test sets these before it calls print(). The PDF files are judged by their page count and
 * the text files by their content. The last test drives TablePrinter directly, without a window.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>

#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "editors/print_sections.h"
#include "editors/ui/print_windows.h"
#include "editors/ui/table_printer.h"
#include "paneldata/data_file.h"
#include "paneldata/new_from_template.h"
#include "paneldata/panel_data_set.h"
#include "support/test_env.h"

namespace varnika {
namespace {

using print::Section;
using ui::TFormDrukSG;
using ui::TFormPrn;

// Counts page objects in the raw bytes of the file. The last part of the pattern wants a character
// other than "s" after "/Page", so the "/Type /Pages" node of the page tree is not counted. A file
// that cannot be opened or does not begin with "%PDF" gives -1, which fails both the "at least 1"
// checks and the comparisons with a real count.
int pdfPages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray data = f.readAll();
    if (!data.startsWith("%PDF")) return -1;
    return static_cast<int>(QString::fromLatin1(data).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

// A fixed moment, so that a printed text file can be compared with textLines() made for the same
// time.
const QDateTime kPrintedAt(QDate(2026, 12, 15), QTime(14, 30, 45));

// The data set and the context are given pointers to `prompts` and `pending`, which are declared
// first and therefore outlive `data`.
class PrintWindows : public ::testing::Test {
protected:
    // Can be called again within a test to replace the data set, as the loop over the families
    // does. A failed ASSERT in here leaves only this helper, not the test that called it.
    void make(int tag) {
        data.setProgramFolder(test::programDir());
        data.setPrompts(&prompts);
        data.setPendingMessages(&pending);
        ctx.prompts = &prompts;
        ASSERT_TRUE(newFromTemplate(data, tag, "4071", ctx, false)) << tag;
        data.setNotes("Jan Nowak\nPolna 1");
    }
    // Reads the fixture's data set at the time of the call, so make() has to run first and a later
    // make() changes what is built.
    print::Printout build(Section s) const {
        return print::build(s, {.data = &data, .panelLabel = "ZP", .fileName = "Dom"});
    }
    // Printing goes to a PDF file without a printer dialog.
    void toPdf(ui::PrintTarget& target, const QString& path) {
        target.setClock([] { return kPrintedAt; });
        // The path is captured by value because the setup runs later, inside print(). Returning
        // true lets the printing go on; false stands for a cancelled dialog.
        target.setPrinterSetup([path](QPrinter* p) {
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(path);
            return true;
        });
    }
    // With VARNIKA_SETTINGS_PDF_DIR set, keeps a PDF there under `name`.
    static void keep(const QString& path, const QString& name) {
        const QString dir = qEnvironmentVariable("VARNIKA_SETTINGS_PDF_DIR");
        if (dir.isEmpty()) return;
        const QString target = QDir(dir).filePath(name);
        // QFile::copy() does not overwrite an existing file, so a PDF from an earlier run has to
        // go first.
        QFile::remove(target);
        QFile::copy(path, target);
    }

    // Removed with everything in it when the fixture is destroyed, so each test starts with an
    // empty folder.
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    PendingMessages pending;
    PanelDataSet data;
    DataFileContext ctx;
};

TEST_F(PrintWindows, EverySectionOfEveryFamilyPrintsToPdf) {
    // Tags 98 and 100 share the name "zp6", so of the PDFs that keep() stores under that name,
    // those of tag 100 stay.
    const std::pair<int, const char*> families[] = {{6, "zp10"}, {98, "zp6"}, {100, "zp6"}, {88, "zp5"}};
    for (const auto& [tag, family] : families) {
        make(tag);
        for (Section s : print::sectionsOf(familyOf(data.kind()))) {
            const print::Printout p = build(s);
            TFormDrukSG w;
            w.setPrintout(p);
            // Tag and section number together give each printout its own file: tag 6 with section
            // number 2 would be "6-2.pdf".
            const QString path = dir.filePath(QStringLiteral("%1-%2.pdf").arg(tag).arg(static_cast<int>(s)));
            toPdf(w.target(), path);
            ASSERT_TRUE(w.print()) << tag << " " << p.caption.toStdString();
            EXPECT_GE(pdfPages(path), 1) << tag << " " << p.caption.toStdString();
            if (s == Section::Options) keep(path, QStringLiteral("%1.pdf").arg(QString::fromLatin1(family)));
            if (s == Section::Monitoring)
                keep(path, QStringLiteral("%1_monitoring.pdf").arg(QString::fromLatin1(family)));
        }
    }
}

// One window is given three printouts in turn, so this also checks that setPrintout() replaces
// what the previous one left in the tables.
TEST_F(PrintWindows, TableWindowShowsTheVisibleTablesAndPrintsText) {
    make(6);
    TFormDrukSG w;
    w.setPrintout(build(Section::Notify));
    EXPECT_EQ(w.objectName(), "FormDrukSG");
    EXPECT_EQ(w.windowTitle(), "Powiadamianie");
    auto* sg = w.findChild<QTableWidget*>("SG");
    auto* sga = w.findChild<QTableWidget*>("SGA");
    auto* sgb = w.findChild<QTableWidget*>("SGB");
    // Stops the test here if a table is missing, before the pointers are used.
    ASSERT_TRUE(sg && sga && sgb);
    // isVisible() is true only while the window itself is shown, so this must come before the
    // checks below.
    w.show();
    EXPECT_TRUE(sg->isVisible());
    EXPECT_TRUE(sga->isVisible());
    EXPECT_TRUE(sgb->isVisible());
    EXPECT_EQ(sgb->item(1, 0)->text(), "pager kom. 1");
    EXPECT_EQ(sg->rowCount(), 9);
    EXPECT_EQ(sg->item(1, 2)->text(), w.printout().tables[0].at(1, 2));
    EXPECT_EQ(sga->item(1, 0)->text(), "Ilość kolejek:");

    print::Printout hidden = build(Section::Info);
    // One flag per column: column 0 is hidden and column 1 stays.
    hidden.tables[0].hidden = {true, false};
    w.setPrintout(hidden);
    EXPECT_TRUE(sg->isColumnHidden(0));
    EXPECT_FALSE(sga->isVisible());

    // A cancelled printer setup prints nothing.
    w.target().setPrinterSetup([](QPrinter*) { return false; });
    EXPECT_FALSE(w.print());

    // The text file holds exactly the text form.
    w.setPrintout(build(Section::Notify));
    // The printer setup still returns false from the step above, so the print() that succeeds
    // below shows that text output does not pass through the printer setup.
    w.findChild<QCheckBox*>("CB_TextFile")->setChecked(true);
    const QString txt = dir.filePath("p.txt");
    w.target().setClock([] { return kPrintedAt; });
    w.target().setTextFileNameAsker([&] { return txt; });
    ASSERT_TRUE(w.print());
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), print::textLines(w.printout(), kPrintedAt).join('\n') + '\n');
    // No file name: nothing written.
    w.target().setTextFileNameAsker([] { return QString(); });
    EXPECT_FALSE(w.print());
}

// Sets the same dialog up twice, first for ZP5 and then for ZP10, so boxes disabled by the first
// setup must come back with the second.
TEST_F(PrintWindows, ChoiceDialogOffersTheFamilysSections) {
    make(88);
    TFormPrn d;
    // The empty second argument means no filter: the family alone decides which sections are
    // offered.
    d.setup(familyOf(data.kind()), {}, [this](Section s) { return build(s); });
    EXPECT_EQ(d.windowTitle(), "Wydruki");
    const std::pair<const char*, const char*> boxes[] = {
        {"CB_Informacje", "Informacje"},       {"CB_Opcje", "Opcje / Strefy"},
        {"CB_LCD", "Manipulatory LCD"},        {"CB_WeWy", "Wejścia / Wyjścia"},
        {"CB_Monitorowanie", "Monitorowanie"}, {"CB_Powiadamianie", "Powiadamianie telefoniczne"}};
    for (const auto& [name, text] : boxes) {
        auto* b = d.findChild<QCheckBox*>(name);
        ASSERT_TRUE(b) << name;
        EXPECT_EQ(b->text(), QString::fromUtf8(text));
        EXPECT_TRUE(b->isChecked()) << name;
    }
    // ZP5: no LCD, inputs/outputs or notification section.
    EXPECT_FALSE(d.findChild<QCheckBox*>("CB_LCD")->isEnabled());
    EXPECT_FALSE(d.findChild<QCheckBox*>("CB_WeWy")->isEnabled());
    EXPECT_FALSE(d.findChild<QCheckBox*>("CB_Powiadamianie")->isEnabled());
    // All six boxes are ticked but three are disabled, so the choice depends on both states: 6
    // ticked, 3 of them enabled, 3 chosen.
    EXPECT_EQ(d.chosen(), QList<Section>({Section::Info, Section::Options, Section::Monitoring}));
    EXPECT_EQ(d.findChild<QPushButton*>("BtnDrukuj")->text(), "Drukuj");
    EXPECT_EQ(d.findChild<QPushButton*>("BtnAnuluj")->text(), "Anuluj");

    // ZP10 with the LCD item hidden in the main window's menu.
    make(6);
    d.setup(familyOf(data.kind()), [](Section s) { return s != Section::Lcd; },
            [this](Section s) { return build(s); });
    EXPECT_FALSE(d.findChild<QCheckBox*>("CB_LCD")->isEnabled());
    EXPECT_TRUE(d.findChild<QCheckBox*>("CB_WeWy")->isEnabled());
    // Six sections less the LCD one that the filter refuses.
    EXPECT_EQ(d.chosen().size(), 5);
}

TEST_F(PrintWindows, ChoiceDialogPrintsOneJobWithAPagePerSection) {
    make(6);
    TFormPrn d;
    QList<Section> built;
    // Records each section the dialog asks for, which gives both the order and the number of the
    // calls.
    d.setup(familyOf(data.kind()), {}, [&](Section s) {
        built << s;
        return build(s);
    });
    // Each section alone, then all in one job: a section starts a page of its own.
    int pages = 0;
    int monitoringPages = 0;
    for (Section s : print::sectionsOf(familyOf(data.kind()))) {
        TFormDrukSG w;
        w.setPrintout(build(s));
        const QString path = dir.filePath(QStringLiteral("alone-%1.pdf").arg(static_cast<int>(s)));
        toPdf(w.target(), path);
        ASSERT_TRUE(w.print());
        pages += pdfPages(path);
        if (s == Section::Monitoring) monitoringPages = pdfPages(path);
    }
    // Only the sections built by the print() below may count.
    built.clear();
    const QString all = dir.filePath("all.pdf");
    toPdf(d.target(), all);
    ASSERT_TRUE(d.print());
    EXPECT_EQ(built, d.chosen());
    // The sum fits only if no section shares a page with the one before: two sections of one page
    // each must give 2 pages, not 1.
    EXPECT_EQ(pdfPages(all), pages);

    // Only "Monitorowanie": one page, no empty page before it.
    for (auto* b : d.findChildren<QCheckBox*>()) b->setChecked(b->objectName() == "CB_Monitorowanie");
    const QString one = dir.filePath("one.pdf");
    toPdf(d.target(), one);
    ASSERT_TRUE(d.print());
    // Compared with the pages the section takes alone, so a blank page in front would show as one
    // too many.
    EXPECT_EQ(pdfPages(one), monitoringPages);

    // Nothing chosen: nothing printed.
    for (auto* b : d.findChildren<QCheckBox*>()) b->setChecked(false);
    EXPECT_FALSE(d.print());

    // The text file of two sections: both, separated by a form feed.
    d.findChild<QCheckBox*>("CB_Informacje")->setChecked(true);
    d.findChild<QCheckBox*>("CB_Monitorowanie")->setChecked(true);
    // The loops above set every check box in the dialog, this one too, so the earlier prints went
    // to the printer. From here on print() writes text.
    d.findChild<QCheckBox*>("CB_TextFile")->setChecked(true);
    const QString txt = dir.filePath("two.txt");
    d.target().setTextFileNameAsker([&] { return txt; });
    ASSERT_TRUE(d.print());
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // The form feed stands between sections and not after the last one, so two sections have one.
    EXPECT_EQ(text.count('\f'), 1);
    EXPECT_TRUE(text.startsWith("System alarmowy: ZP :  Informacje\n"));
    EXPECT_TRUE(text.contains("System alarmowy: ZP :  Monitorowanie\n"));
}

TEST_F(PrintWindows, LongTablesContinueOnNewPagesAndWideTablesShrinkTheFont) {
    print::Printout p;
    p.title = "ZP :  Test";
    for (int r = 0; r < 300; ++r) p.tables[0].set(r, 0, QString::number(r));
    QPdfWriter pdf(dir.filePath("long.pdf"));
    pdf.setResolution(600);
    ui::TablePrinter printer(&pdf, kPrintedAt);
    printer.print(p);
    EXPECT_EQ(printer.fontSize(), 10);
    // Returns the number of pages. It must come before the file is read back, which happens while
    // `pdf` still exists.
    const int pages = printer.finish();
    EXPECT_GE(pages, 3);
    EXPECT_EQ(pdfPages(dir.filePath("long.pdf")), pages);

    print::Printout wide;
    wide.title = "ZP :  Test";
    // Twelve columns of 30 wide letters make 360 letters in one row, too wide for the page at size
    // 10.
    for (int c = 0; c < 12; ++c) wide.tables[1].set(0, c, QString(30, QLatin1Char('W')));
    QPdfWriter pdf2(dir.filePath("wide.pdf"));
    pdf2.setResolution(600);
    ui::TablePrinter printer2(&pdf2, kPrintedAt);
    printer2.print(wide);
    EXPECT_LT(printer2.fontSize(), 10);
    // The table is fitted by the smaller font alone and is not split across pages.
    EXPECT_EQ(printer2.finish(), 1);
}

}  // namespace
}  // namespace varnika

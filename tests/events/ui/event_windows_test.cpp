/*
 * Drives the event list window, its filter dialog and its print dialog through real widgets, and
 * compares what they show with hand-built event records. The fixture encodes entries, writes them
 * to a file in a temporary directory and opens a window on it; window and dialogs work on the
 * fixture's EventLog, so results are read from the model's cells and from log.entries(). Dialog
 * widgets are reached by object name, and error messages collect in ScriptedPrompts. The last
 * tests cover the choice of a fixed-width font and measure label contrast in rendered pixels.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>

#include <cmath>

#include "../qstring_print.h"
#include "events/event_decoder.h"
#include "events/event_file.h"
#include "events/ui/drukuj.h"
#include "events/ui/event_font.h"
#include "events/ui/event_list_model.h"
#include "events/ui/form_ev.h"
#include "events/ui/form_event_sort.h"
#include "base/user_prompts.h"

using namespace varnika;
using namespace varnika::ui;

namespace {

// Packs one entry into the four record bytes: month in the high half of byte 0, group in the top
// three bits of byte 2 and day in its low five. Day must stay within 1 to 31 and group within 0 to
// 7, or the bits run into each other or are cut off. Byte 1 stays zero, so the time reads 0:00.
// For example ev(9, 3, 1, 0x01) gives 30 00 29 01.
EventEntry ev(int day, int month, int group, int code, int address = 0) {
    return EventEntry{EventRecord{{std::uint8_t(month << 4), 0, std::uint8_t(group << 5 | day), std::uint8_t(code)}},
                      std::uint16_t(address)};
}

// Each name carries the number it was asked for, so an expected line also shows which number the
// decoder passed.
class Names final : public EventNameSource {
public:
    QString zoneName(int n) const override { return QStringLiteral("Wejście %1").arg(n); }
    QString partitionName(int n) const override { return QStringLiteral("Strefa %1").arg(n); }
    QString userName(int n) const override { return QStringLiteral("User %1").arg(n); }
};

class EventWindows : public ::testing::Test {
protected:
    void SetUp() override {
        // Removes the whole "pos" group, so that widths saved by an earlier run cannot change a
        // test or upset the check that the default settings stay untouched.
        QSettings().remove("pos");
        log.setContextProvider([] { return EventDecodeContext{5, std::make_shared<Names>()}; });
    }
    // Expects the list newest first. The path is the same on each call, so a later call in one
    // test replaces the file; the data is flushed when f is closed on return.
    QString writeFile(const EventList& newestFirst) {
        const QString path = dir.filePath("obiekt.E05");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(eventFileBytes(newestFirst));
        return path;
    }
    // Newest first: sabotage alarms, arming, a gap, troubles, oldest the leading marker.
    EventList sample() {
        return {ev(9, 3, 1, 0x01), ev(8, 3, 0, 0x12), ev(7, 3, 5, 3), ev(6, 3, 0, 0x44), EventEntry{},
                ev(5, 2, 5, 0),    ev(4, 2, 1, 0x41), EventEntry{}};
    }
    // The window works with the fixture's log and prompts. Each test holds it in a local variable,
    // so it is destroyed before those members.
    std::unique_ptr<TFormEV> window(const EventList& list, bool service = false) {
        auto w = std::make_unique<TFormEV>(log, service, &prompts);
        w->setEventFileName(writeFile(list));
        w->show();
        return w;
    }
    static QString cell(TFormEV& w, int row, int col) { return w.model()->index(row, col).data().toString(); }

    QTemporaryDir dir;
    EventLog log;
    ScriptedPrompts prompts;
};

}  // namespace

TEST_F(EventWindows, ListShowsDecodedColumns) {
    auto w = window(sample());
    EXPECT_EQ(w->windowTitle(), "Lista zdarzeń : wszystkie zdarzenia");
    EXPECT_EQ(w->model()->gridRowCount(), 55);  // 8 entries still give 55 grid rows
    EXPECT_EQ(cell(*w, 0, 0), "1");
    EXPECT_EQ(cell(*w, 0, 1), " 9/03");
    EXPECT_EQ(cell(*w, 0, 2), " 0:00");
    // The description is padded to 31 characters before the dash: "Załączenie czuwania" has 19 and
    // gets 12 spaces, "Koniec sabotaż czujki" has 21 and gets 10. This lines up on screen only in
    // a font with equal advances, which is checked below.
    EXPECT_EQ(cell(*w, 0, 3), "Załączenie czuwania            - S1: Strefa 1- U1: User 2");
    EXPECT_EQ(cell(*w, 4, 3), "NIECIĄGŁOŚĆ PAMIĘCI ZDARZEŃ ");
    EXPECT_EQ(cell(*w, 7, 3), "NIECIĄGŁOŚĆ PAMIĘCI ZDARZEŃ ");  // a new file's marker: the oldest row
    // The role is read from column 2, so the mark belongs to more than the text cell.
    EXPECT_TRUE(w->model()->index(4, 2).data(EventListModel::DiscontinuityRole).toBool());
    EXPECT_FALSE(w->model()->index(3, 2).data(EventListModel::DiscontinuityRole).toBool());
    EXPECT_EQ(cell(*w, 8, 3), "");
    EXPECT_EQ(w->model()->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), "Zdarzenia:");

    auto colour = [&](int row) { return w->model()->index(row, 3).data(Qt::ForegroundRole).value<QColor>(); };
    EXPECT_EQ(colour(1), QColor(Qt::red));
    EXPECT_EQ(colour(0), QColor(0, 255, 0));
    EXPECT_EQ(colour(2), QColor(Qt::yellow));
    EXPECT_EQ(colour(4), QColor(192, 192, 192));
    EXPECT_EQ(w->grid()->palette().color(QPalette::Base), QColor(Qt::black));
    // The columns line up: every character the lines use takes the same width.
    const QFontMetrics fm(w->grid()->font());
    for (QChar c : QStringLiteral("iW .:/-0ŁłśĘ"))
        EXPECT_EQ(fm.horizontalAdvance(c), fm.horizontalAdvance(QLatin1Char('W'))) << QString(c).toStdString();

    for (int c = 4; c <= 6; ++c) EXPECT_TRUE(w->grid()->isColumnHidden(c));
}

TEST_F(EventWindows, ServiceColumns) {
    EventBatch batch;
    // Fills the batch with all-0xFF records first, then puts two entries in front. The marker is
    // expected on row 2, so the filler must add no rows.
    for (auto& e : batch.records) e = EventEntry{EventRecord{{0xFF, 0xFF, 0xFF, 0xFF}}, 0};
    batch.records[0] = ev(9, 3, 1, 0x01, 0x3FC);
    batch.records[1] = ev(8, 3, 1, 0x01, 0x3F8);
    auto w = window({}, true);
    // saveBatch() writes to the file, and the explicit load() then brings the stored entries into
    // the list.
    ASSERT_TRUE(w->saveBatch(w->eventFileName(), batch));
    w->load(w->eventFileName());
    for (int c = 4; c <= 6; ++c) EXPECT_FALSE(w->grid()->isColumnHidden(c));
    EXPECT_EQ(cell(*w, 0, 4), "03FC");
    // The address comes first, then the four record bytes: 0x30 is month 3 shifted left by 4, and
    // 0x29 is 1 * 32 + 9 for group 1, day 9.
    EXPECT_EQ(cell(*w, 0, 5), "03FC 30 00 29 01 ");
    EXPECT_EQ(cell(*w, 0, 6), "C");
    EXPECT_EQ(cell(*w, 2, 6), " ");  // the marker
}

// Decoding must follow painting, not loading. The limit is loose on purpose of scale: 200 rows in
// a window 500 pixels high would be 2.5 pixels each, while decoding the full list would overshoot
// it by far. The second limit allows for two painted screens, the top and the bottom.
TEST_F(EventWindows, HundredThousandEntriesDecodeOnlyVisibleRows) {
    EventList big(100000, ev(1, 1, 1, 0x01));
    auto w = window(big);
    w->resize(700, 500);
    w->grab();  // paints the visible rows
    EXPECT_EQ(w->model()->rowCount(), 100000);
    EXPECT_GT(w->model()->decodedRows(), 0);
    EXPECT_LT(w->model()->decodedRows(), 200);
    w->grid()->scrollToBottom();
    w->grab();
    EXPECT_EQ(cell(*w, 99999, 0), "100000");
    EXPECT_LT(w->model()->decodedRows(), 400);
}

TEST_F(EventWindows, LayoutIsRememberedAndHeaderDoubleClickWidens) {
    // Declared before the windows that receive its address, so it outlives them.
    QSettings key(dir.filePath("program.ini"), QSettings::IniFormat);
    {
        auto w = window(sample());
        w->setLayoutSettings(&key);
        w->grid()->setColumnWidth(1, 77);
        w->grid()->setColumnWidth(3, 50);
        // The signal is emitted directly, with no mouse event. The column grows to the width of
        // the first row's text plus 10 pixels.
        emit w->grid()->horizontalHeader()->sectionDoubleClicked(3);
        const QFontMetrics fm(w->grid()->font());
        EXPECT_EQ(w->grid()->columnWidth(3),
                  fm.horizontalAdvance("Załączenie czuwania            - S1: Strefa 1- U1: User 2") + 10);
        // Saved below the minimum on purpose: 40 goes into the settings and the next window must
        // show 100, while column 1 comes back as the 77 set above.
        w->grid()->setColumnWidth(3, 40);
        w->saveLayout();
    }
    EXPECT_EQ(key.value("pos/TFormEV").toByteArray().size(), 80);
    EXPECT_FALSE(QSettings().contains("pos/TFormEV"));  // only the settings given
    auto again = window(sample());
    again->setLayoutSettings(&key);
    EXPECT_EQ(again->grid()->columnWidth(1), 77);
    EXPECT_EQ(again->grid()->columnWidth(3), 100);  // the text column stays at least 100 wide

    key.setValue("pos/TFormEV", QByteArray(12, '\1'));  // a value of another size is dropped
    auto third = window(sample());
    third->setLayoutSettings(&key);
    EXPECT_FALSE(key.contains("pos/TFormEV"));
}

TEST_F(EventWindows, FilterDialog) {
    auto w = window(sample());
    // The window hands out the dialog and the test does not delete it. The same object is shown
    // again after a click closes it.
    TFormEventSort* f = w->filterDialog();
    f->show();
    for (const char* name : {"MaskEditOD", "MaskEditDO", "CBxAndOr", "Edit1"})
        EXPECT_FALSE(f->findChild<QWidget*>(name)->isEnabled()) << name;
    f->findChild<QCheckBox*>("CBData")->setChecked(true);
    EXPECT_TRUE(f->findChild<QLineEdit*>("MaskEditOD")->isEnabled());

    // Date error: the dialog stays, the list is the full one.
    f->findChild<QLineEdit*>("MaskEditOD")->setText("31-12");
    f->findChild<QLineEdit*>("MaskEditDO")->setText("01-01");
    f->findChild<QPushButton*>("BitBtn1")->click();
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_EQ(prompts.errors[0], "Wprowadzono niepoprawną datę: \"od dnia\" lub \"do dnia\".");
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(log.isFiltered());
    EXPECT_EQ(log.entries().size(), 8u);
    EXPECT_EQ(w->windowTitle(), "Lista zdarzeń : wszystkie zdarzenia");

    // "Oraz" with a text of the sabotage lines, alarms off.
    f->findChild<QCheckBox*>("CBData")->setChecked(false);
    f->findChild<QCheckBox*>("CheckBox1")->setChecked(false);
    // With these two boxes off, alarms and arming leave the selection; the title expected below
    // lists the classes that remain.
    f->findChild<QCheckBox*>("CheckBox3")->setChecked(false);
    f->findChild<QCheckBox*>("CBText")->setChecked(true);
    auto* combo = f->findChild<QComboBox*>("CBxAndOr");
    // Index 2 is chosen just to check its label. Index 1 is the setting in force at the click, and
    // it adds text matches to the chosen classes.
    combo->setCurrentIndex(2);
    EXPECT_EQ(f->findChild<QLabel*>("Label2")->text(), "zawierających tekst:");
    combo->setCurrentIndex(1);
    EXPECT_EQ(f->findChild<QLabel*>("Label2")->text(), " zawierające tekst: ");
    f->findChild<QLineEdit*>("Edit1")->setText("sabotaż");
    f->findChild<QPushButton*>("BitBtn1")->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(log.isFiltered());
    // Sabotage (1, 3), troubles (2, 5), both gaps.
    ASSERT_EQ(log.entries().size(), 6u);
    EXPECT_TRUE(cell(*w, 0, 3).startsWith("!!! Alarm sabotażowy czujki !!!"));
    EXPECT_EQ(cell(*w, 2, 3), "Koniec sabotaż czujki          - W5: Wejście 5");
    EXPECT_EQ(cell(*w, 3, 3), "NIECIĄGŁOŚĆ PAMIĘCI ZDARZEŃ ");
    EXPECT_EQ(w->windowTitle(), "Zdarzenia wybrane: diagnostyka (awarie/restarty), obchody wartowników, użyte "
                                "funkcje, zdarzenia systemowe; oraz zawierające tekst: \"sabotaż\"");
    // Filtering must leave the first row selected. With no selection, value(0) gives an invalid
    // index whose row is -1, so the check fails without a crash.
    EXPECT_EQ(w->grid()->selectionModel()->selectedRows().value(0).row(), 0);

    // "&Wszystkie": the full list again.
    f->show();
    f->findChild<QPushButton*>("BitBtn3")->click();
    EXPECT_FALSE(log.isFiltered());
    EXPECT_EQ(log.entries().size(), 8u);
    EXPECT_EQ(w->windowTitle(), "Lista zdarzeń : wszystkie zdarzenia");
}

TEST_F(EventWindows, FilterDialogKeepsTheLastDates) {
    auto w = window(sample());
    TFormEventSort* f = w->filterDialog();
    f->show();
    f->findChild<QCheckBox*>("CBData")->setChecked(true);
    f->findChild<QLineEdit*>("MaskEditOD")->setText("05-02");
    f->findChild<QLineEdit*>("MaskEditDO")->setText("31-03");
    f->findChild<QPushButton*>("BitBtn1")->click();
    EXPECT_EQ(log.entries().size(), 7u);  // all but the oldest arming (04/02); the oldest marker stays
    f->show();
    // The day comes back with a space for its leading zero, in the same style as the list's date
    // column.
    EXPECT_EQ(f->findChild<QLineEdit*>("MaskEditOD")->text(), " 5-02");
    EXPECT_EQ(f->findChild<QLineEdit*>("MaskEditDO")->text(), "31-03");
}

namespace {

// Counts page objects in the raw PDF text. The [^s] keeps the /Pages tree node out of the count,
// and Latin-1 maps each byte to one character, so binary data does no harm. This works while the
// page dictionaries are stored uncompressed. An unreadable file gives -1, which matches no page
// count.
int pdfPages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray data = f.readAll();
    return static_cast<int>(QString::fromLatin1(data).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

}  // namespace

TEST_F(EventWindows, PrintingDialog) {
    EventList list;
    // The remainder keeps the day within 1 to 28, valid in any month.
    for (int i = 0; i < 100; ++i) list.push_back(ev(1 + i % 28, 3, 1, 0x01));
    auto w = window(list);
    TFormDrukuj d(log, w.get());
    d.printer()->setOutputFormat(QPrinter::PdfFormat);
    d.printer()->setOutputFileName(dir.filePath("out.pdf"));
    // A fixed clock makes the date line of the text file predictable.
    d.setClock([] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)); });
    d.setup(10, 11, "obiekt", "ZP10V5", w->windowTitle());
    EXPECT_FALSE(d.findChild<QRadioButton*>("RB_Sel")->isEnabled());  // two adjacent rows
    EXPECT_EQ(d.findChild<QLabel*>("LabZakres")->text(), "");
    EXPECT_EQ(d.findChild<QLabel*>("Label3")->text(), "Lista zdarzeń : wszystkie zdarzenia");
    EXPECT_EQ(d.findChild<QLabel*>("LabCNT")->text(), "(zdarzeń: 100)");
    const int lpp = d.linesPerPage();
    // One page must hold fewer than the 100 events, or the page range tests below would prove
    // nothing.
    ASSERT_GT(lpp, 10);
    ASSERT_LT(lpp, 100);
    // Rounds up 100 events plus one closing line. With 50 lines a page, (101 + 49) / 50 is 3: the
    // events fill two pages and the closing line needs a third.
    EXPECT_EQ(d.pageCount(), (100 + 1 + lpp - 1) / lpp);
    auto* spin = d.findChild<QSpinBox*>("SpinEditDO");
    EXPECT_EQ(spin->maximum(), d.pageCount());
    EXPECT_FALSE(spin->isEnabled());

    d.findChild<QRadioButton*>("RB_Pages")->setChecked(true);
    EXPECT_TRUE(spin->isEnabled());
    spin->setValue(1);
    EXPECT_EQ(d.findChild<QLabel*>("LabCNT")->text(), QString("(zdarzeń: %1)").arg(lpp));
    // The spin box clamps to its maximum, the page count.
    spin->setValue(99);
    EXPECT_EQ(spin->value(), d.pageCount());

    // One page to the PDF printer.
    spin->setValue(1);
    ASSERT_TRUE(d.print());
    EXPECT_EQ(pdfPages(dir.filePath("out.pdf")), 1);
    const QString keep = qEnvironmentVariable("VARNIKA_EVENT_PDF");
    if (!keep.isEmpty()) {
        // QFile::copy() does not overwrite, so an older copy has to go first.
        QFile::remove(keep);
        QFile::copy(dir.filePath("out.pdf"), keep);
    }

    // Everything.
    d.findChild<QRadioButton*>("RB_ALL")->setChecked(true);
    d.printer()->setOutputFileName(dir.filePath("all.pdf"));
    ASSERT_TRUE(d.print());
    EXPECT_EQ(pdfPages(dir.filePath("all.pdf")), d.pageCount());

    // The text file of one page.
    d.findChild<QCheckBox*>("CB_TextFile")->setChecked(true);
    d.findChild<QRadioButton*>("RB_Pages")->setChecked(true);
    spin->setValue(1);
    const QString txt = dir.filePath("w.txt");
    d.setTextFileNameAsker([&] { return txt; });
    ASSERT_TRUE(d.print());
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    // Six heading lines, one line per event, the closing line and the empty tail. With 50 events
    // that makes 58 pieces: event 50 is at index 55 and the closing line at 56.
    ASSERT_EQ(lines.size(), 6 + lpp + 1 + 1);  // the last newline leaves an empty tail
    EXPECT_EQ(lines[0], "Wydruk zdarzeń obiektu: obiekt  (ZP10V5)");
    EXPECT_EQ(lines[2], "Data wydruku: 2026-01-02 03:04:05");
    EXPECT_TRUE(lines[6 + lpp - 1].startsWith(QString::number(lpp).rightJustified(4) + " "));
    EXPECT_EQ(lines[6 + lpp], "- KONIEC WYDRUKU -");

    d.setTextFileNameAsker([] { return QString(); });  // cancelled
    EXPECT_FALSE(d.print());

    // A selection of several rows.
    d.setup(3, 9, "obiekt", "ZP10V5", w->windowTitle());
    EXPECT_TRUE(d.findChild<QRadioButton*>("RB_Sel")->isEnabled());
    EXPECT_EQ(d.findChild<QLabel*>("LabZakres")->text(), "(zdarzenia: 4÷10)");
}

// A family that is not drawn with equal advances gives way to the system's
// fixed font ("DejaVu Sans" is proportional).
TEST(EventFont, FamilyWithoutEqualAdvancesFallsBackToTheSystemFixedFont) {
    QFont proportional(QStringLiteral("DejaVu Sans"));
    // Guards the premise: if the system resolves this name to a font with equal advances, the
    // fallback is not exercised and the test stops here.
    ASSERT_FALSE(hasEqualAdvances(proportional));
    const QFont chosen = chooseFixedFont(QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(hasEqualAdvances(chosen)) << QFontInfo(chosen).family().toStdString();
    EXPECT_TRUE(hasEqualAdvances(eventFixedFont()));
}

namespace {

// Undoes the sRGB curve for each channel, then weights the three by how bright they look. The
// result runs from 0 for black to 1 for white; pure blue gives just 0.0722.
double luminance(QRgb c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// The argument order does not matter, and equal colours give 1. On pure blue, white text reaches
// 1.05 / 0.1222, about 8.6, but black text only 0.1222 / 0.05, about 2.4.
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

// Each class box as drawn: the text against the background behind it.
TEST_F(EventWindows, FilterClassLabelsAreReadable) {
    auto w = window(sample());
    TFormEventSort* f = w->filterDialog();
    f->show();
    for (const char* name : {"CheckBox1", "CheckBox3", "CheckBox6", "CheckBox2", "CheckBox7", "CheckBox8"}) {
        SCOPED_TRACE(name);
        auto* box = f->findChild<QCheckBox*>(name);
        const QImage image = box->grab().toImage();
        QStyleOptionButton opt;
        opt.initFrom(box);
        opt.text = box->text();
        // Clipped to the image, because the style may return a rectangle larger than the grab and
        // pixel() needs valid coordinates.
        const QRect text = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, box) & image.rect();
        // Sampled near the right edge at mid-height, which must stay free of text for the measure
        // to hold.
        const QRgb background = image.pixel(image.width() - 2, image.height() / 2);
        // Takes the best pixel, since smoothed glyph edges blend into the background and only the
        // core of a stroke shows the text colour.
        double best = 1;
        for (int y = text.top(); y <= text.bottom(); ++y)
            for (int x = text.left(); x <= text.right(); ++x) best = std::max(best, contrast(image.pixel(x, y), background));
        EXPECT_GE(best, 4.5);
    }
    EXPECT_EQ(f->findChild<QCheckBox*>("CheckBox2")->palette().color(QPalette::Window), QColor(Qt::blue));
}

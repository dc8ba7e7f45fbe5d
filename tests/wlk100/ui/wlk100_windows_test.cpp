// The WLK-100 windows offscreen, with data read from the substitute over a
// pseudo-terminal: the device list, registration, the signal level chart.

#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "devices/wlk100/signal_history.h"
#include "devices/wlk100/ui/form_lvlst.h"
#include "devices/wlk100/ui/form_nowa_cz.h"
#include "devices/wlk100/ui/form_rbz.h"
#include "devices/wlk100/wlk100_devices.h"
#include "wlk100/wlk100_fixture.h"

namespace varnika::test {

namespace {
// Each test begins with the memory already read and the list filled, so it can look at the windows
// alone. `grid` is a child of `form` and is valid only while `form` lives.
class WlkWindows : public WlkLink {
protected:
    void SetUp() override {
        WlkLink::SetUp();
        // The identifier must be in the image before the first connection. With a blank one the
        // unit refuses access, as the first run of the command-line test shows.
        setImageIdentifier(QByteArray::fromHex("0102030405060708"));
        ASSERT_TRUE(connectAndRead());
        // The outcome of this first read has to go. Later waits end as soon as `results` is not
        // empty, so a leftover entry would end them before their transfer has run.
        results.clear();
        form = std::make_unique<TFormRbz>(*controller, prompts);
        // The unique_ptr owns the window. With this attribute on, closing it would let Qt delete
        // the object a first time and the pointer a second time.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->reload();
        grid = form->findChild<QTableWidget*>(QStringLiteral("SG_urz"));
        ASSERT_TRUE(grid);
    }
    void TearDown() override {
        // The window holds a reference to the controller, which the base TearDown destroys, so the
        // window goes first.
        form.reset();
        WlkLink::TearDown();
    }
    // A cell without an item reads as an empty string, so tests for emptiness don't tell the two
    // apart.
    QString text(int row, int column) const {
        const QTableWidgetItem* item = grid->item(row, column);
        return item ? item->text() : QString();
    }
    std::unique_ptr<TFormRbz> form;
    QTableWidget* grid = nullptr;
};
}  // namespace

TEST_F(WlkWindows, TheDeviceListShowsTheControllersSlots) {
    // Signal levels come in after the memory has been read, while runUntil ticks the controller.
    // The reload that follows puts the arrived level into the signal column.
    ASSERT_TRUE(runUntil([this] { return controller->levels()[0] != 0; }));
    form->reload();
    // Row 0 carries the headings, so row n shows slot n - 1 of the memory. Names keep their
    // padding to 16 characters: "Salon PIR" is 9 long and gets 7 spaces.
    EXPECT_EQ(text(0, TFormRbz::ColName), QStringLiteral("Nazwa"));
    EXPECT_EQ(text(1, TFormRbz::ColName), QStringLiteral("Salon PIR       "));
    EXPECT_EQ(text(1, TFormRbz::ColType), QStringLiteral("HKT-100 (PIR)"));
    EXPECT_EQ(text(1, TFormRbz::ColSerial), QStringLiteral("0123456"));
    EXPECT_EQ(text(1, TFormRbz::ColInput), QStringLiteral("Zawsze akt."));
    EXPECT_EQ(text(2, TFormRbz::ColState), QStringLiteral("Aktywny"));
    // Row 4 is the second slot of the siren in row 3. Such a slot has no type of its own; the cell
    // shows a caret and the name of the siren's part.
    EXPECT_EQ(text(4, TFormRbz::ColType), QStringLiteral("^HBU-105(sygn. optyczna)"));
    EXPECT_EQ(text(3, TFormRbz::ColConfig), QStringLiteral("2-3"));
    EXPECT_TRUE(text(1, TFormRbz::ColSignal).endsWith(QLatin1Char('%')));
    EXPECT_TRUE(text(7, TFormRbz::ColName).isEmpty());
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("LabelTop"))->text(),
              QStringLiteral("Połączenie z Kontrolerem Systemu Bezprzewodowego, wersja:1.08 "));
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("LabelNapiecie"))->text(),
              QStringLiteral("12.2V"));
}

TEST_F(WlkWindows, EditedCellsChangeTheImageAndShowTheChange) {
    // Setting an item's text stands in for typing, and no button is needed to store it. Row 3 is
    // slot 2, an HBU-105: "1-4" gives v = 0 and t = 3, so the byte becomes 0 * 4 + 3 = 3, where
    // "2-3" was 1 * 4 + 2 = 6.
    grid->item(3, TFormRbz::ColConfig)->setText(QStringLiteral("1-4"));
    EXPECT_EQ(data.image[wlk::kConfigOffset + 2], 3);
    EXPECT_EQ(text(3, TFormRbz::ColConfig), QStringLiteral("1-4"));
    EXPECT_EQ(grid->item(3, TFormRbz::ColConfig)->background().color(), QColor(255, 157, 157));
    grid->item(2, TFormRbz::ColName)->setText(QStringLiteral("Drzwi tył"));
    EXPECT_EQ(controller->memory().name(1), QStringLiteral("Drzwi tył       "));
    // The filter is limited when it is stored, and the cell then shows the stored 50 instead of
    // the typed 60.
    grid->item(2, TFormRbz::ColFilter)->setText(QStringLiteral("60"));
    EXPECT_EQ(text(2, TFormRbz::ColFilter), QStringLiteral("50"));
    // A default QBrush reports black as its colour, so black here means that the cell was never
    // marked.
    EXPECT_EQ(grid->item(1, TFormRbz::ColName)->background().color(),
              QColor(Qt::black));  // unchanged: no brush
    ASSERT_TRUE(controller->write());
    ASSERT_TRUE(runUntil([this] { return !results.isEmpty(); }));
    // A record is 8 bytes, so record 8 covers bytes 64 to 71 and its byte 2 is the configuration
    // of slot 2, counted from 0.
    EXPECT_EQ(static_cast<std::uint8_t>(unit->record(8).at(2)), 3);  // configuration byte of slot 3
    // Names start at byte 648 and take 16 bytes each, which puts the name of slot 1 at 664.
    EXPECT_EQ(unit->memory().mid(648 + 16, 9),
              QByteArray::fromHex("44727a7769207479b3"));  // "Drzwi tył" in 1250
}

TEST_F(WlkWindows, DeletingTheSirensSecondSlotWritesBothSlotsCleared) {
    grid->setCurrentCell(4, TFormRbz::ColName);
    // The answer is queued before the click because the question is asked, and the deletion done,
    // inside the click itself.
    prompts.answers = {Answer::Yes};
    form->findChild<QPushButton*>(QStringLiteral("BtnUsun"))->click();
    EXPECT_EQ(prompts.questions.last(),
              QStringLiteral("Usunąć urządzenie4: \"Syrena opt.     \"?"));
    // The selected row was slot 3, yet slot 2 is cleared as well: the two share one device and
    // can't be left half deleted.
    EXPECT_FALSE(controller->memory().used(2));
    EXPECT_FALSE(controller->memory().used(3));
    EXPECT_TRUE(text(3, TFormRbz::ColName).isEmpty());
    // No write is called here. The deletion starts its own transfer, and the wait is for that one
    // to end.
    ASSERT_TRUE(runUntil([this] { return !results.isEmpty(); }));
    EXPECT_EQ(results, QList<Outcome>{Outcome::Done});
    // The entry of slot s is record 32 + s, so slots 2 and 3 are records 34 and 35.
    EXPECT_EQ(unit->record(34), QByteArray(8, '\0'));
    EXPECT_EQ(unit->record(35), QByteArray(8, '\0'));
    EXPECT_TRUE(controller->syncPending());
}

TEST_F(WlkWindows, RegistrationTakesTheDevicesOwnReport) {
    TFormNowaCz* dialog = form->registration();
    dialog->show();
    EXPECT_EQ(dialog->prompt(), QStringLiteral("Wpisz nr seryjny"));
    auto* serial = dialog->findChild<QLineEdit*>(QStringLiteral("E_nrser"));
    // The proposed name carries the number of the first free slot: slot 6, shown as 7, the row
    // found empty in the list test.
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("E_nazwa"))->text(),
              QStringLiteral("Urządzenie    7"));

    // A report without a typed number: "Wop", and it is forgotten.
    unit->scheduleReport(700001, 11, 100);
    // The dialog asks the unit for a new device on its tenth tick, and the scheduled report is the
    // answer. Ticks are called by hand, so the test needs no real timer.
    for (int i = 0; i < 10; ++i) dialog->tick();
    // A tick interval of 0 keeps the controller from being ticked, so this wait only processes
    // events and the dialog's request stays undisturbed.
    ASSERT_TRUE(runUntil([this] { return prompts.sounds.contains(QStringLiteral("Wop")); }, 0));
    EXPECT_FALSE(dialog->accepted());

    // The earlier report was dropped, so typing the number doesn't accept the device by itself; a
    // second report has to arrive.
    serial->setText(QStringLiteral("700001"));
    unit->scheduleReport(700001, 11, 200);
    for (int i = 0; i < 10; ++i) dialog->tick();
    ASSERT_TRUE(runUntil([dialog] { return dialog->accepted(); }, 0));
    EXPECT_EQ(dialog->prompt(), QStringLiteral("DANE URZĄDZENIA WCZYTANO."));
    EXPECT_EQ(prompts.sounds.last(), QStringLiteral("tududu"));
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("E_typ"))->text(),
              QStringLiteral("HKTN-150 (PIR+MW)"));
    // After acceptance the number is locked, so it can't drift from the type that was reported
    // with it.
    EXPECT_TRUE(serial->isReadOnly());
    // next() stores the device in the memory and readies the dialog for another one, which is why
    // the first prompt is back below.
    ASSERT_TRUE(dialog->next());
    auto& m = controller->memory();
    EXPECT_EQ(m.serial(6), 700001u);
    EXPECT_EQ(m.type(6), 11);
    EXPECT_EQ(text(7, TFormRbz::ColType), QStringLiteral("HKTN-150 (PIR+MW)"));
    EXPECT_EQ(dialog->prompt(), QStringLiteral("Wpisz nr seryjny"));
    dialog->reject();  // closing writes the changes
    ASSERT_TRUE(runUntil([this] { return !results.isEmpty(); }));
    EXPECT_EQ(results, QList<Outcome>{Outcome::Done});
    // Serial numbers are stored low byte first: 700001 is 0x0AAE61, so the entry starts 61 ae 0a.
    EXPECT_EQ(unit->record(32 + 6).left(3), QByteArray::fromHex("61ae0a"));
    EXPECT_FALSE(controller->registrationShowing());
}

TEST_F(WlkWindows, ARegisteredNumberIsRefusedWithDing) {
    TFormNowaCz* dialog = form->registration();
    dialog->show();
    // This is the serial of slot 0, listed as "0123456". The reports in this test are handed
    // straight to the dialog, so no line traffic is involved.
    dialog->findChild<QLineEdit*>(QStringLiteral("E_nrser"))->setText(QStringLiteral("123456"));
    dialog->reported(123456, 1);
    EXPECT_EQ(dialog->prompt(), QStringLiteral("Wpisany numer jest już zarejestrowany"));
    EXPECT_EQ(prompts.sounds.last(), QStringLiteral("Ding"));
    EXPECT_FALSE(dialog->accepted());
    dialog->findChild<QLineEdit*>(QStringLiteral("E_nrser"))->setText(QStringLiteral("99"));
    // The number is compared with the typed one before the device can be taken: 98 against 99 is
    // refused, and with 99 the type becomes the reason for refusal.
    dialog->reported(98, 1);
    EXPECT_EQ(dialog->prompt(), QStringLiteral("Odebrany numer seryjny niezgodny z wpisanym"));
    dialog->reported(99, 20);  // type 20 is not one of version 1.08's
    EXPECT_EQ(dialog->prompt(), QStringLiteral("Nieobsługiwany typ urzadzenia"));
    EXPECT_FALSE(dialog->accepted());
}

TEST_F(WlkWindows, TheChartRecordsSavesAndLoadsItsHistory) {
    QTemporaryDir dir;
    // Both paths point into the temporary folder, which is removed with its contents when the test
    // ends.
    data.dataFolder = dir.path();
    data.currentFileName = dir.filePath(QStringLiteral("dom.CE1"));
    // Without a level for slot 0 there would be nothing but zeros to record, and the percentage
    // check further down would prove little.
    ASSERT_TRUE(runUntil([this] { return controller->levels()[0] != 0; }));
    const QDateTime t0(QDate(2026, 5, 4), QTime(9, 55));
    // The last sample is 149 * 12 = 1788 s after 9:55:00, which is 10:24:48, the time the status
    // line must show.
    for (int i = 0; i < 150; ++i) controller->sample(t0.addSecs(12 * i));
    TFormLVLST* chart = form->chart();
    chart->show();
    // Channels count from 0 and titles from 1, so channel 0 appears as "1:", with the padding of
    // the name removed.
    chart->selectChannel(0);
    EXPECT_FALSE(controller->streamMode());
    EXPECT_EQ(chart->windowTitle(), QStringLiteral("WLK-100, 1: Salon PIR"));
    auto* tabs = chart->findChild<QTabBar*>(QStringLiteral("TabControl1"));
    EXPECT_EQ(tabs->count(), 1 + 6);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Poziom bieżący"));
    EXPECT_TRUE(
        chart->statusText().startsWith(QStringLiteral("2026-05-04 10:24:48, na wykresie: ")));

    ASSERT_TRUE(chart->save(true));
    EXPECT_EQ(prompts.informations.last(),
              QStringLiteral("Zapisano dane do pliku: ") + chart->lastSavedPath());
    // The copy is taken before the load, which replaces the history, so the later comparison
    // proves a full round trip through the file.
    const QByteArray before = controller->history().samples(0);
    ASSERT_TRUE(chart->load(chart->lastSavedPath()));
    EXPECT_TRUE(chart->findChild<QCheckBox*>(QStringLiteral("CB_plik"))->isChecked());
    EXPECT_EQ(controller->history().samples(0), before);
    // 10:00:00 is 300 s after the start, so its sample has index 300 / 12 = 25. It carries bit 7
    // as a mark; a percentage of at most 100 fits in the seven bits below.
    EXPECT_EQ(static_cast<std::uint8_t>(before.at(25)),
              0x80 | wlk::levelPercent(controller->levels()[0]));  // 10:00:00

    // A first header naming channel 51: loaded, and nothing in the lists.
    QByteArray bad = controller->history().toFile();
    bad[0] = 51;
    QFile f(dir.filePath(QStringLiteral("bad.log")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bad);
    f.close();
    // The count is kept because a foreign channel must not raise an error prompt, while the
    // missing file at the end must.
    const int errors = static_cast<int>(prompts.errors.size());
    EXPECT_TRUE(chart->load(f.fileName()));
    EXPECT_TRUE(controller->history().empty());
    EXPECT_EQ(prompts.errors.size(), errors);
    EXPECT_FALSE(chart->load(dir.filePath(QStringLiteral("none.log"))));
    EXPECT_EQ(prompts.errors.last(), QStringLiteral("Nie odczytano danych."));
}

TEST_F(WlkWindows, TheStreamTabChartsTheRawLevelsAndTheMarkerInRed) {
    TFormLVLST* chart = form->chart();
    chart->show();
    // Channel -1 selects the stream tab and puts the controller in stream mode; choosing a device
    // channel ends that mode.
    chart->selectChannel(-1);
    EXPECT_TRUE(controller->streamMode());
    // Stream samples collect under channel 50. They arrive without controller ticks, so the
    // interval is 0 and only events are processed.
    ASSERT_TRUE(runUntil([this] { return controller->history().samples(50).size() > 120; }, 0));
    chart->selectChannel(1);
    EXPECT_FALSE(controller->streamMode());
    EXPECT_EQ(unit->count(wlk::StartDI), 1);

    // 0xBC: the marker with level 60, drawn at 100 % in red.
    wlk::SignalHistory h;
    // 0xBC is 0x80 plus 0x3C. The low part is 60, which levelPercent turns into 100, so the bar
    // takes the full height.
    h.add(50, wlk::levelPercent(0x3C), false, true, QDateTime::currentDateTime());
    // A new QImage has undefined pixels, so the black expected beside the bar has to come from the
    // drawing itself.
    QImage image(200, 132, QImage::Format_RGB32);
    QPainter p(&image);
    EXPECT_EQ(drawSignalChart(p, image.rect(), h, 50, true, -1, true, false), 1);
    p.end();
    // The newest bar ends at x = 200 - 1 - 44 = 155. The plot is 100 pixels high from y = 6, so
    // red at y = 8 and y = 104 shows a full bar, and x = 145 already lies outside it.
    const int right = 200 - 1 - 44;
    EXPECT_EQ(image.pixelColor(right - 2, 6 + 2), QColor(Qt::red));  // the top of the bar
    EXPECT_EQ(image.pixelColor(right - 2, 6 + 100 - 2), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(right - 10, 50), QColor(Qt::black));
}

TEST_F(WlkWindows, TheChartRendersToPng) {
    const QDateTime t0(QDate(2026, 5, 4), QTime(9, 0));
    ASSERT_TRUE(runUntil([this] { return controller->levels()[5] != 0; }));
    // 600 samples at 12 s make two hours of history, more than enough for the 100 drawn samples
    // required below.
    for (int i = 0; i < 600; ++i) controller->sample(t0.addSecs(12 * i));
    TFormLVLST* chart = form->chart();
    chart->resize(760, 420);
    chart->show();
    chart->selectChannel(0);
    QTemporaryDir dir;
    // Setting the variable keeps the picture at a chosen path; without it the file goes with the
    // temporary folder.
    const QString path =
        qEnvironmentVariable("WLK_CHART_PNG", dir.filePath(QStringLiteral("chart.png")));
    ASSERT_TRUE(chart->grab().save(path));
    // Reading the file back shows that it decodes as an image, which the result of save alone
    // doesn't.
    QImage back(path);
    ASSERT_FALSE(back.isNull());
    EXPECT_GT(chart->chartBox()->drawn, 100);
}

}  // namespace varnika::test

namespace varnika::test {

TEST_F(WlkWindows, ABrokenReportIsNotTakenAndTheNextRequestBringsIt) {
    TFormNowaCz* dialog = form->registration();
    dialog->show();
    dialog->findChild<QLineEdit*>(QStringLiteral("E_nrser"))->setText(QStringLiteral("700002"));
    // One frame only is spoiled, so the second report arrives whole without the plan being reset.
    unit->setFaults(sim::FaultPlan{{}, 0, 1, 0, -1});  // the report's check byte corrupted
    unit->scheduleReport(700002, 1, 50);
    for (int i = 0; i < 10; ++i) dialog->tick();
    // There is no event to wait for when a report is rejected, so a fixed time well past the 50 ms
    // delay is used. settle doesn't tick the controller, so no poll reply uses up the fault.
    settle(400);
    EXPECT_FALSE(dialog->accepted());
    EXPECT_TRUE(log.lines().contains(QStringLiteral("Bad CRC")));
    unit->scheduleReport(700002, 1, 50);
    for (int i = 0; i < 10; ++i) dialog->tick();  // the tenth tick asks again
    ASSERT_TRUE(runUntil([dialog] { return dialog->accepted(); }, 0));
    // Twenty ticks, one request in ten: the broken report led to no extra request of its own.
    EXPECT_EQ(unit->count(wlk::NewDevice), 2);
}

}  // namespace varnika::test

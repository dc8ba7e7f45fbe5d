// The radio controller window through the main window, against the substitute
// on a pseudo-terminal: read, edit, learn, write, files, close.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "devices/radio/radio_transfer.h"
#include "devices/radio/ui/form_new_plt.h"
#include "devices/radio/ui/form_radio.h"
#include "link/link_state.h"
#include "shell/ui/gui_session.h"
#include "sim/radio_controller.h"
#include "radio_window_rig.h"
#include "support/wait.h"

using varnika::test::waitFor;

namespace varnika::ui {
namespace {

using radio::ChannelSettings;

// The steps build on one another: edits made to the list are written later, and the file saved
// after the write is the one opened again. Moving a step changes what the later checks see.
TEST(RadioWindow, ReadEditLearnWriteFilesAndClose) {
    RadioWindowRig rig(4, 3);
    ASSERT_TRUE(rig.controller);
    auto& controller = rig.controller;
    auto& gui = rig.gui;
    Session& session = rig.session;
    TForm1& form = rig.form;
    TFormRadio* w = rig.open(2);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(session.link.rs232.speed, 2);
    EXPECT_EQ(session.link.rs232.parity, 0);
    // The enabled state of menu commands and buttons is brought up to date in the idle pass, so it
    // has to run before they are checked, here and after the close.
    form.runIdlePass();
    EXPECT_FALSE(form.menu().action("Odczyt1")->isEnabled());
    EXPECT_FALSE(form.menu().button("ToolButtonRd")->isEnabled());
    EXPECT_FALSE(form.menu().button("ToolButtonModem")->isEnabled());
    EXPECT_EQ(form.findChild<QLabel*>("StatusPanel1")->text(), QStringLiteral("VT/VS"));
    EXPECT_FALSE(w->findChild<QPushButton*>("Button1")->isVisible());  // "AUTO": Service mode only

    // Read the list.
    auto* list = w->findChild<QTableWidget*>("SG_PLT");
    auto* times = w->findChild<QTableWidget*>("SG_kan");
    ASSERT_TRUE(list && times);
    ASSERT_TRUE(runButton(*w, "BitBtnOdczyt"));
    // Fatal, because item() returns null for a row that doesn't exist and the checks below
    // dereference it.
    ASSERT_EQ(list->rowCount(), 3);
    const std::uint32_t serial1 = sim::VtController::keyfobSerial(1);
    EXPECT_EQ(list->item(0, 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(list->item(0, 1)->text(), radio::defaultName(serial1));
    EXPECT_EQ(list->item(0, 2)->text(), QStringLiteral("1: kanały 2..4"));
    EXPECT_EQ(list->item(0, 3)->text(), QString::number(serial1));
    EXPECT_TRUE(list->item(0, 4)->text().isEmpty());
    // Cyan marks a keyfob that matches the controller; after the change of channels below, the
    // name of position 2 turns yellow.
    EXPECT_EQ(list->item(0, 1)->foreground().color(), QColor(Qt::cyan));
    EXPECT_EQ(times->item(0, 1)->text(), QStringLiteral("10 sek."));
    EXPECT_EQ(times->item(0, 2)->text(), QStringLiteral("BI"));
    EXPECT_EQ(times->item(1, 2)->text(), QStringLiteral("MONO"));
    // The number is the last position read: 0 for the settings, 1 to 3 for the keyfobs, and the
    // empty 4 that ends the list.
    EXPECT_EQ(w->findChild<QLabel*>("LabelRx")->text(), QStringLiteral("Rx:4"));

    // Times: 0 reads 1 second, 300 reads 255; a changed time is light red.
    times->item(1, 1)->setText(QStringLiteral("0"));
    EXPECT_EQ(times->item(1, 1)->text(), QStringLiteral("1 sek."));
    // The red background below comes from the comparison with the time read, 10 seconds against
    // 255.
    times->item(0, 1)->setText(QStringLiteral("300"));
    EXPECT_EQ(times->item(0, 1)->text(), QStringLiteral("255 sek."));
    EXPECT_EQ(times->item(0, 1)->background().color(), QColor(255, 157, 157));

    // A name, a channel option from the list under the cell, the sort by name.
    list->item(2, 1)->setText(QStringLiteral("Alarm"));
    // The list is still sorted by number, so row 2 is position 3.
    EXPECT_EQ(w->transfer().table()[3].name(), QStringLiteral("Alarm"));
    EXPECT_TRUE(w->transfer().table()[3].inSync());  // names stay in the program
    // The signal is emitted by hand at the middle of the channels cell of row 1, which is position
    // 2, and opens the option list there.
    emit list->customContextMenuRequested(list->visualRect(list->model()->index(1, 2)).center());
    auto* options = w->findChild<QListWidget*>("ListKanaly");
    ASSERT_TRUE(options && options->isVisible());
    EXPECT_EQ(options->count(), 4);
    options->setCurrentRow(3);
    // Setting the current row alone does not activate an item, so the signal that applies the
    // choice is emitted as well.
    emit options->itemActivated(options->currentItem());
    EXPECT_EQ(list->item(1, 2)->text(), QStringLiteral("3: kanał 4"));
    EXPECT_EQ(list->item(1, 4)->text(), QStringLiteral("Zmienione, do zapisania"));
    EXPECT_EQ(list->item(1, 1)->foreground().color(), QColor(Qt::yellow));
    emit list->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(w->sortColumn(), radio::SortColumn::Name);
    // Position 3 is now in row 0. From here on a row no longer tells the position, which is why
    // the later checks go through the table or the controller.
    EXPECT_EQ(list->item(0, 1)->text(), QStringLiteral("Alarm"));

    // A new keyfob, named in the dialog.
    const std::uint32_t learnt = 0x0123456;
    // The hook runs in place of the modal dialog and has to be set before the click on BitBtnNew,
    // which calls it. It captures by reference, so the locals it uses must live until that click
    // returns.
    w->dialogs().newKeyfob = [&](QWidget* d) {
        auto* dialog = static_cast<TFormNewPlt*>(d);
        // The first press is waiting at the controller before the dialog shows and starts to ask.
        controller->press(learnt, 40);
        dialog->show();
        EXPECT_TRUE(waitFor([&] {
            // The condition is evaluated again and again while waiting. The second press is sent
            // when the dialog asks for it and none is pending, so presses don't pile up. It
            // carries 41 after 40, since a repeat of the same transmission would send the dialog
            // back to asking.
            if (w->transfer().learning().state() == KeyfobLearning::Asking2 && controller->pendingPresses() == 0)
                controller->press(learnt, 41);
            return dialog->findChild<QPushButton*>("BitBtnNext")->isEnabled();
        }));
        auto* messages = dialog->findChild<QListWidget*>("ListBox1");
        EXPECT_EQ(messages->item(messages->count() - 1)->text(), QStringLiteral("Pilot wczytany."));
        EXPECT_EQ(dialog->findChild<QLineEdit*>("Edit1")->text(), radio::defaultName(learnt));
        dialog->findChild<QLineEdit*>("Edit1")->setText(QStringLiteral("Garaż"));
        // Picks channel option 2, which shows up in the table and in the controller's record
        // further down.
        dialog->findChild<QAbstractButton*>("RadioItem2")->click();
        dialog->findChild<QPushButton*>("BitBtnEnd")->click();
    };
    w->findChild<QPushButton*>("BitBtnNew")->click();
    // The three keyfobs fill positions 1 to 3, so the new one lands in 4.
    EXPECT_EQ(w->transfer().table()[4].serial(), learnt);
    EXPECT_EQ(w->transfer().table()[4].name(), QStringLiteral("Garaż"));
    EXPECT_EQ(w->transfer().table()[4].channelOption(), 2);

    // Write times and list; the controller holds the changes.
    ASSERT_TRUE(runButton(*w, "BitBtnTzap"));
    // The controller gets the limited values, 255 for the typed 300 and 1 for the typed 0.
    EXPECT_EQ(controller->channelTime(1), 255);
    EXPECT_EQ(controller->channelTime(2), 1);
    ASSERT_TRUE(runButton(*w, "BitBtnZapis"));
    EXPECT_EQ(controller->record(4), sim::VtController::keyfobRecord(learnt, 2, 0));
    // The channel option sits in bits 4 and 5 of the first byte. Option 3 sets both, so shifting
    // right by four and masking with 3 gives 3 again.
    EXPECT_EQ((controller->record(2)[0] >> 4) & 3, 3);
    EXPECT_EQ(controller->keyfobCount(), 4);

    // Save as through the main window: the controller's extension; open of a .VT2: two channels.
    w->dialogs().save = [&](const QString&) { return gui.dir.filePath("brama.dat"); };
    form.menu().action("Zapiszjako1")->trigger();
    ASSERT_TRUE(QFile::exists(gui.dir.filePath("brama.VT4")));
    // The content is the same under both names, so the two channels found after opening can come
    // from the extension alone.
    ASSERT_TRUE(QFile::copy(gui.dir.filePath("brama.VT4"), gui.dir.filePath("brama.VT2")));
    w->dialogs().open = [&](const QString&) { return gui.dir.filePath("brama.VT2"); };
    form.menu().action("Otwrz1")->trigger();
    EXPECT_EQ(w->transfer().channels(), 2);
    // Rows 2 and 3 are channels 3 and 4, which a two-channel controller doesn't have, so their
    // cells are cleared.
    EXPECT_TRUE(times->item(2, 1)->text().isEmpty());
    EXPECT_TRUE(times->item(3, 2)->text().isEmpty());
    EXPECT_EQ(list->item(0, 2)->text(), QStringLiteral("3: ??????"));  // "Alarm", option 3 on two channels... sorted by name
    EXPECT_EQ(gui.prompts.informations.last(), QStringLiteral("Odczytano plik danych."));

    // Closing: 4800/even for the panel link, the commands back, the names kept.
    qobject_cast<QMdiSubWindow*>(w->parentWidget())->close();
    QApplication::processEvents();
    EXPECT_EQ(form.radioWindow(), nullptr);
    EXPECT_EQ(session.link.rs232.speed, 4);
    EXPECT_EQ(session.link.rs232.parity, 2);
    EXPECT_EQ(session.link.timer().interval(), 2000);
    EXPECT_EQ(session.linkState(), linkstate::Stop);
    form.runIdlePass();
    EXPECT_TRUE(form.menu().action("Odczyt1")->isEnabled());
    radio::NameBook book;
    // A fresh book is loaded from disk, so the name is found only if closing the window has saved
    // it.
    ASSERT_TRUE(book.load(QDir(session.options().programDir).filePath(QStringLiteral("Plt.lst"))));
    EXPECT_EQ(book.name(learnt), QStringLiteral("Garaż"));
}

}  // namespace
}  // namespace varnika::ui

namespace varnika::ui {
namespace {

// Service mode: "AUTO" fills every empty position, the serial numbers can be typed.
TEST(RadioWindow, ServiceModeAutoAndSerialNumbers) {
    QString error;
    auto controller = sim::startRadioSubstitute(2, 0, 0, &error);
    ASSERT_TRUE(controller) << error.toStdString();
    test::GuiSession gui;
    Session& session = *gui.session;
    // Replaces the port's sleep with nothing, so the test doesn't wait for real pauses.
    session.link.port().setSleeper([](int) {});
    session.link.rs232.name = controller->path();
    ASSERT_TRUE(session.link.OpenLink(session.link.rs232, true));
    QTemporaryDir dir;
    // The window is built directly, without the main window, and the last argument turns on
    // Service mode. The directory is declared before the window and so outlives it.
    TFormRadio w({session.link, session.radioRoute, session.pending, &session.devLog, &gui.prompts,
                  dir.filePath("Plt.lst"), dir.path(), true});
    w.show();
    auto* list = w.findChild<QTableWidget*>("SG_PLT");
    // All 340 positions are listed here although the controller holds no keyfob; outside Service
    // mode the list showed just the occupied ones.
    EXPECT_EQ(list->rowCount(), 340);
    EXPECT_TRUE(list->item(0, 1)->text().isEmpty());
    auto* autoFill = w.findChild<QPushButton*>("Button1");
    ASSERT_TRUE(autoFill->isVisible());
    autoFill->click();
    // Rows count from 0 and positions from 1, so row 339 is position 340; its serial number is
    // 100000000 + 340.
    EXPECT_EQ(list->item(339, 1)->text(), QStringLiteral("Pilot #340"));
    EXPECT_EQ(list->item(339, 3)->text(), QStringLiteral("100000340"));
    EXPECT_EQ(list->item(339, 2)->text(), QStringLiteral("0: kanały 1 i 2"));
    list->item(0, 3)->setText(QStringLiteral("305419896"));  // 0x12345678: cut to 28 bits
    // The cut drops the top hex digit: 0x12345678 & 0x0FFFFFFF = 0x02345678.
    EXPECT_EQ(w.transfer().table()[1].serial(), 0x02345678u);
    list->item(0, 2)->setText(QStringLiteral("3"));  // two channels: bit 4 only
    // The typed 3 is binary 11; on two channels the upper bit is dropped and 1 is left.
    EXPECT_EQ(w.transfer().table()[1].channelOption(), 1);
    EXPECT_EQ(list->item(0, 2)->text(), QStringLiteral("1: kanał 2"));

    // The delete key asks; the deleted position is listed until written.
    gui.prompts.answers = {Answer::Yes};
    list->setCurrentCell(1, 1);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // sendEvent delivers at once and doesn't take ownership, so the event can live on the stack
    // and the result can be checked on the next line.
    QApplication::sendEvent(list, &del);
    EXPECT_EQ(gui.prompts.questions.last(), QStringLiteral("Skasować wybrany pilot: \"Pilot #2\"?"));
    EXPECT_EQ(list->item(1, 4)->text(), QStringLiteral("Skasowany, do zapisania"));
    // The serial number is right-aligned to five characters, so zero comes with four spaces in
    // front.
    EXPECT_EQ(list->item(1, 3)->text(), QStringLiteral("    0"));
    w.close();
    EXPECT_EQ(session.link.rs232.parity, 2);
}

}  // namespace
}  // namespace varnika::ui

namespace varnika::ui {
namespace {

// Closing the program with the radio window open saves the RS-232 record at 4800/even.
TEST(RadioWindow, ClosingTheProgramRestoresTheLineBeforeSaving) {
    RadioWindowRig rig;
    auto& gui = rig.gui;
    Session& session = rig.session;
    TForm1& form = rig.form;
    ASSERT_NE(rig.open(), nullptr);
    EXPECT_EQ(session.link.rs232.speed, 2);
    // Answers the question asked on closing; it is set first because close() asks before it
    // returns.
    gui.prompts.answers = {Answer::Yes};
    EXPECT_TRUE(form.close()) << gui.prompts.questions.join('|').toStdString();
    // Checks the saved settings, not the live link. If the record were saved before the radio
    // window gave the line back, speed 2 and parity 0 would be stored here.
    EXPECT_EQ(session.settings.portRs.speedIndex(), 4);
    EXPECT_EQ(session.settings.portRs.parity(), 2);
}

}  // namespace
}  // namespace varnika::ui

/*
 * Exercises the configuration dialog's port, modem and data folder pages on a session with
 * temporary folders. Port and modem controls write straight into the session's records as they are
 * used, so the tests read the records without pressing OK. The data folder behaves differently:
 * its text is checked when the field loses focus and when the dialog closes, and a bad folder
 * keeps the dialog open. Showing the dialog loads the controls from the records, which is why
 * several tests hide and show it again.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "editors/ui/radio_group.h"
#include "shell/session.h"
#include "shell/ui/form_konf.h"
#include "support/test_env.h"

namespace varnika::ui {
namespace {

// The dialog on a session whose program folder is a temporary one (the
// definition files still come from the build's program folder).
class FormKonfTest : public ::testing::Test {
protected:
    void SetUp() override {
        program = dir.filePath("prog");
        // The separator at the end matters: the session keeps its data folder in this form, and
        // the tests compare the two strings directly.
        data = dir.filePath("data") + "/";
        byId = dir.filePath("by-id");
        ASSERT_TRUE(QDir().mkpath(program) && QDir().mkpath(data) && QDir().mkpath(byId));
        SessionOptions o;
        o.programDir = program;
        session = std::make_unique<Session>(
            o, std::make_unique<QSettings>(dir.filePath("p.ini"), QSettings::IniFormat), secrets, prompts);
        // Replaces the temporary program folder for the definition files before a kind is
        // selected. The session's own program folder stays the temporary one, so a test can let
        // the dialog create folders in it.
        session->data.setProgramFolder(test::programDir());
        session->data.dataFolder = data;
        ASSERT_TRUE(session->data.selectPanelKind(4));
        konf = std::make_unique<TFormKonf>(*session);
        // One folder doesn't exist and the other is empty, which keeps the serial ports of the
        // machine running the test out of the port list.
        konf->setPortFolders(dir.filePath("no-sys"), byId);
    }
    template <typename T>
    T* get(const char* name) {
        // Looks the control up by object name and type. An EXPECT is used because gtest's ASSERT
        // macros return without a value and can't stand in a function that returns one.
        T* w = konf->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    RadioGroup* group(const char* name) { return get<RadioGroup>(name); }
    QLineEdit* edit1() { return get<QLineEdit>("Edit1"); }
    void typeInto(QLineEdit* edit, const QString& text) {
        // Selecting everything first makes insert() replace the old text. setText() would not do
        // here, since it doesn't emit textEdited.
        edit->selectAll();
        edit->insert(text);  // as typed: textEdited follows
    }
    QPushButton* ok() { return get<QPushButton>("BitBtnOK"); }

    // Members are destroyed from the bottom up: the dialog goes before the session it works on,
    // and the session before the prompts, the secret store and the folder it was given.
    QTemporaryDir dir;
    QString program, data, byId;
    NoSecretStore secrets;
    ScriptedPrompts prompts;
    std::unique_ptr<Session> session;
    std::unique_ptr<TFormKonf> konf;
};

TEST_F(FormKonfTest, PortPageShowsTheRecordAndStoresTheChosenPort) {
    const QString adapter = byId + "/usb-FTDI_FT232R_A50285BI-if00-port0";
    // A plain file plays the device, so the link in the by-id folder has an existing target and
    // can be listed as an adapter.
    QFile device(dir.filePath("ttyUSB0"));
    ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::link(device.fileName(), adapter));
    session->link.rs232.name = "com3";
    konf->show();
    EXPECT_EQ(konf->windowTitle(), "Konfiguracja");
    QTabWidget* pages = get<QTabWidget>("PageControl1");
    EXPECT_EQ(pages->tabText(0), " Port RS-232 ");
    EXPECT_EQ(pages->tabText(1), " Modem ");
    EXPECT_EQ(pages->tabText(2), " Dane ");

    auto* ccb1 = get<QComboBox>("CCB1");
    QStringList items;
    // The four fixed COM names come first and the adapter follows, which puts it at index 4, the
    // one selected below.
    for (int i = 0; i < ccb1->count(); ++i) items.append(ccb1->itemText(i));
    EXPECT_EQ(items, (QStringList{"COM1", "COM2", "COM3", "COM4", adapter}));
    EXPECT_EQ(ccb1->currentText(), "COM3");  // case ignored
    EXPECT_EQ(group("RadioGroup2")->itemText(group("RadioGroup2")->itemIndex()), "4800");
    EXPECT_EQ(group("RadioGroup3")->itemText(group("RadioGroup3")->itemIndex()), "8 bits");
    EXPECT_EQ(group("RadioGroup4")->itemText(group("RadioGroup4")->itemIndex()), "1 Stop Bit");
    for (const char* fixed : {"RadioGroup2", "RadioGroup3", "RadioGroup4", "CheckBoxDTR", "CheckBoxRTS"})
        EXPECT_FALSE(get<QWidget>(fixed)->isEnabled()) << fixed;
    EXPECT_TRUE(get<QCheckBox>("CheckBoxDTR")->isChecked());

    // Changing the index from code doesn't emit textActivated, which Qt keeps for the user's own
    // choice, so the test emits it itself.
    ccb1->setCurrentIndex(4);
    emit ccb1->textActivated(ccb1->currentText());  // the user picks the adapter
    EXPECT_EQ(session->link.rs232.name, adapter);
    typeInto(ccb1->lineEdit(), "/dev/pts/77");  // or types a device of their own
    EXPECT_EQ(session->link.rs232.name, "/dev/pts/77");
    // Hiding and showing makes the dialog load the record again, so the text checked next comes
    // from what was stored and not from what was left in the field.
    konf->hide();
    konf->show();
    EXPECT_EQ(ccb1->currentText(), "/dev/pts/77");  // shown as stored, not replaced by a list entry

    // With no stored name the list shows COM1, but merely showing it must not store it: the record
    // stays empty until the user picks something.
    session->link.rs232.name.clear();  // first start: nothing stored yet
    konf->hide();
    konf->show();
    EXPECT_EQ(ccb1->currentText(), "COM1");
    EXPECT_TRUE(session->link.rs232.name.isEmpty());
}

TEST_F(FormKonfTest, OnlyZp10KindsMayChangeTheParity) {
    const struct {
        int kind;
        bool enabled;
    } cases[] = {{4, true}, {100, false}, {80, false}};
    for (const auto& c : cases) {
        ASSERT_TRUE(session->data.selectPanelKind(c.kind)) << c.kind;
        // Reset on every pass, because the click below leaves 2 in the record. Without it, kind
        // 100 would start from the parity chosen for kind 4 and the check for index 0 would fail.
        session->link.rs232.parity = 0;
        konf->show();
        RadioGroup* parity = group("RadioGroup5");
        EXPECT_EQ(parity->isEnabled(), c.enabled) << c.kind;
        EXPECT_EQ(parity->itemIndex(), 0);
        if (c.enabled) {
            parity->button(2)->click();
            EXPECT_EQ(session->link.rs232.parity, 2);
        }
        konf->hide();
    }
}

TEST_F(FormKonfTest, ModemPageEditsTheModemOptionsInPlace) {
    // A reference into the session's settings, not a copy, so the checks after the clicks see what
    // the dialog wrote there.
    PortSettingsRecord& r = session->settings.modemRs;
    r.setModemName("US-Robotics");
    r.setToneDialling(false);
    r.setDialToneCheck(true);
    r.setSpeaker(2);
    r.setVolume(3);
    r.setAutoAnswer(false);
    r.setRings(7);
    r.setAutomaticModemControl(true);
    konf->showPage(TFormKonf::ModemPage);
    konf->show();
    EXPECT_EQ(get<QLineEdit>("EditModem")->text(), "US-Robotics");
    EXPECT_TRUE(get<QLineEdit>("EditModem")->isReadOnly());
    EXPECT_TRUE(get<QRadioButton>("RadioButtonImp")->isChecked());
    EXPECT_TRUE(get<QCheckBox>("CheckBoxDialChk")->isChecked());
    EXPECT_TRUE(get<QRadioButton>("RdBtnSpON")->isChecked());
    EXPECT_EQ(get<QSpinBox>("SpinEditVol")->value(), 3);
    EXPECT_TRUE(get<QRadioButton>("RdBtnManR")->isChecked());
    EXPECT_EQ(get<QSpinBox>("SpinEditRing")->value(), 7);
    // Index 0 stands for automatic modem control switched on; clicking button 1 below must clear
    // the flag.
    EXPECT_EQ(group("RadioGroup7")->itemIndex(), 0);

    get<QRadioButton>("RadioButtonTone")->click();
    get<QCheckBox>("CheckBoxDialChk")->click();
    get<QRadioButton>("RdBtnSpAuto")->click();
    get<QRadioButton>("RdBtnAutoR")->click();
    group("RadioGroup7")->button(1)->click();
    auto* volume = get<QSpinBox>("SpinEditVol");
    // Out of range on purpose: 9 is stored as 3, and the 0 set further down is stored as 1.
    volume->setValue(9);
    auto* rings = get<QSpinBox>("SpinEditRing");
    rings->setValue(250);
    EXPECT_TRUE(r.toneDialling());
    EXPECT_FALSE(r.dialToneCheck());
    EXPECT_EQ(r.speaker(), 1);
    EXPECT_TRUE(r.autoAnswer());
    EXPECT_FALSE(r.automaticModemControl());
    EXPECT_EQ(r.volume(), 3);  // 1..3 only
    volume->setValue(0);
    EXPECT_EQ(r.volume(), 1);
    EXPECT_EQ(r.rings(), 250);  // no limit short of what the record holds
    EXPECT_EQ(rings->maximum(), 65535);

    // "Szczegóły": the modem dialog's choice goes into the records.
    QString asked;
    // Replaces the modem dialog and hands back a choice. Its name and init string end up in the
    // settings record, while the port name and speed go into the link's modem record; the checks
    // below look in both places.
    konf->dialogs().modemDetails = [&](const QString& current) -> std::optional<ModemChoice> {
        asked = current;
        ModemChoice c;
        c.name = "Zoltrix COBRA V.21";
        c.reset = "ATZ";
        c.ini1 = "E0V1Q0W2+MS=V21,0,300,300";
        c.speedIndex = 9;
        c.portName = "Com2";
        return c;
    };
    get<QPushButton>("BitBtnModem")->click();
    EXPECT_EQ(asked, "US-Robotics");
    EXPECT_EQ(get<QLineEdit>("EditModem")->text(), "Zoltrix COBRA V.21");
    EXPECT_EQ(r.initString1(), "E0V1Q0W2+MS=V21,0,300,300");
    EXPECT_EQ(session->link.modem.name, "Com2");
    EXPECT_EQ(session->link.modem.speed, 9);
}

TEST_F(FormKonfTest, EmptyDataFolderBecomesDaneBesideTheProgram) {
    // A marker entry: if it is gone afterwards, the index was rebuilt. The new folder holds no
    // data files, so the rebuilt index is empty.
    session->dataFileIndex = {"stale"};
    konf->showPage(TFormKonf::DataPage);
    konf->show();
    EXPECT_EQ(edit1()->text(), data);
    // An empty field isn't an error. On OK it turns into the folder "dane" under the program
    // folder, which SetUp did not create, so its existence afterwards shows that the dialog made
    // it.
    edit1()->clear();
    ok()->click();
    EXPECT_FALSE(konf->isVisible());
    EXPECT_EQ(session->data.dataFolder, program + "/dane/");
    EXPECT_TRUE(QDir(program + "/dane").exists());
    EXPECT_TRUE(session->dataFileIndex.isEmpty());  // rebuilt for the new folder
    EXPECT_TRUE(prompts.errors.isEmpty());
}

TEST_F(FormKonfTest, TheSameFolderWithoutItsSeparatorKeepsTheIndex) {
    // The data folder holds no files, so a rebuild would empty the index; the marker survives only
    // if the folder is recognised as unchanged.
    session->dataFileIndex = {"kept"};
    konf->show();
    konf->showPage(TFormKonf::DataPage);
    // The same folder as before but without the final slash. Leaving the field adds it, and the
    // comparison with the current folder must come out equal.
    edit1()->setText(dir.filePath("data"));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    // sendEvent delivers the focus change at once, without depending on whether the window system
    // really gave the field the focus.
    QApplication::sendEvent(edit1(), &out);
    EXPECT_EQ(edit1()->text(), data);
    EXPECT_EQ(session->data.dataFolder, data);
    EXPECT_EQ(session->dataFileIndex, QStringList{"kept"});

    // Another folder, chosen with the folder dialog, becomes the data folder at closing.
    const QString other = dir.filePath("other");
    ASSERT_TRUE(QDir().mkpath(other));
    // The hook returns the path without a final separator; the session must end up with it added.
    konf->dialogs().chooseFolder = [&](const QString& title) {
        EXPECT_EQ(title, "Katalog danych systemów alarmowych:");
        return other;
    };
    get<QPushButton>("SpeedButton1")->click();
    ok()->click();
    EXPECT_FALSE(konf->isVisible());
    EXPECT_EQ(session->data.dataFolder, other + "/");
    EXPECT_TRUE(session->dataFileIndex.isEmpty());
}

TEST_F(FormKonfTest, AMissingFolderIsRefusedAndTheDialogStaysOpen) {
    konf->show();
    const QString missing = dir.filePath("missing");
    konf->showPage(TFormKonf::DataPage);
    // The folder is not created. OK then adds the separator, reports the error, stays on the data
    // page and leaves the session's folder as it was.
    edit1()->setText(missing);
    ok()->click();
    EXPECT_TRUE(konf->isVisible());
    EXPECT_EQ(get<QTabWidget>("PageControl1")->currentIndex(), TFormKonf::DataPage);
    EXPECT_EQ(edit1()->text(), missing + "/");
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_EQ(prompts.errors[0], "Niepoprawna nazwa katalogu danych: " + missing + "/");
    EXPECT_EQ(session->data.dataFolder, data);

    // Leaving the edit reports it too; a correct entry lets the dialog close.
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(edit1(), &out);
    EXPECT_EQ(prompts.errors.size(), 2);
    edit1()->setText(data);
    // The count staying at 2 shows that the corrected folder passed without another message.
    konf->reject();  // Esc: the same check
    EXPECT_FALSE(konf->isVisible());
    EXPECT_EQ(prompts.errors.size(), 2);
}

}  // namespace
}  // namespace varnika::ui

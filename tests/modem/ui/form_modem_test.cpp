/*
 * Drives the modem profile dialog as a user would, finding its widgets by object name and clicking
 * them. Each test gets a fresh temporary folder, so the dialog's ini file does not exist until
 * showing the dialog or the test itself creates it. The outcome is read from `chosen()`, from the
 * widgets and from the ini file. The last test goes further and lets the dialog initialise a
 * substitute modem through the fixture's own serial link, while a timer works the nested window.
 */
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <termios.h>

#include "editors/ui/radio_group.h"
#include "link/async64.h"
#include "base/developer_log.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "modem/ui/form_modem.h"
#include "modem/ui/modem_proc.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "sim/hayes_modem.h"

namespace varnika::ui {
namespace {

class FormModemTest : public ::testing::Test {
protected:
    // The dialog is built but not shown. Profiles are read on `show()`, so a test can still write
    // the ini file or set the current name after this point.
    void SetUp() override {
        link = std::make_unique<SerialLink>(&port, &log, &pending, &prompts, &modemLog);
        link->setPanelKind(4);
        dialog = std::make_unique<TFormModem>(iniPath(), *link, layout);
    }
    QString iniPath() const { return dir.filePath("modem.ini"); }
    template <typename T>
    T* get(const char* name) {
        // The lookup needs both the object name and the type to match, so a renamed or retyped
        // widget fails here with its name in the message.
        T* w = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QComboBox* list() { return get<QComboBox>("CBModem"); }
    RadioGroup* group(const char* name) { return get<RadioGroup>(name); }
    // Compares by caption rather than by index, because the radio index, the stored number and the
    // port's speed index need not agree.
    QString shownBaud() { return group("RGBaud")->itemText(group("RGBaud")->itemIndex()); }
    // `findText` matches the exact, case-sensitive text and gives -1 for a missing name, which
    // would clear the selection.
    void selectProfile(const QString& name) { list()->setCurrentIndex(list()->findText(name)); }

    // Members are destroyed from the bottom up: the dialog goes before the link it refers to, the
    // link before the port, logs and prompts it was given, and the folder last.
    QTemporaryDir dir;
    QSettings layout{dir.filePath("layout.ini"), QSettings::IniFormat};
    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    std::unique_ptr<SerialLink> link;
    std::unique_ptr<TFormModem> dialog;
};

TEST_F(FormModemTest, ShowingWritesTheDefaultsAndShowsTheChosenProfile) {
    // The lower-case spelling still selects "US-Robotics", so the current name is matched without
    // regard to case.
    dialog->setCurrentName("us-robotics");
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), "Modem");
    // Nothing has written the ini file before this, so the six entries are the defaults that
    // `show()` stored.
    ASSERT_EQ(list()->count(), 6);
    EXPECT_EQ(list()->itemText(0), "Norba TRV56");
    EXPECT_EQ(list()->currentText(), "US-Robotics");
    EXPECT_EQ(get<QLineEdit>("EditIni1")->text(), "B0E0V1Q0&N1");
    EXPECT_EQ(get<QLineEdit>("EditIni2")->text(), "S0=0S9=1S7=120S10=250");
    EXPECT_EQ(shownBaud(), "38400");
    EXPECT_EQ(group("RGPort")->itemIndex(), 1);  // Com 2
    // Outside edit mode the profile's values are shown but locked, and the name field is hidden
    // because the list takes its place.
    for (const char* fixed : {"EditReset", "EditIni1", "EditIni2", "RGBaud", "RGPort"})
        EXPECT_FALSE(get<QWidget>(fixed)->isEnabled()) << fixed;
    EXPECT_FALSE(get<QLineEdit>("EditName")->isVisible());

    selectProfile("Norba TRV56");
    // The doubled backslashes are C++ escapes; the field holds \N0\V2.
    EXPECT_EQ(get<QLineEdit>("EditIni1")->text(), "E0V1Q0&D2\\N0\\V2");
    EXPECT_EQ(shownBaud(), "115200");
    EXPECT_EQ(group("RGPort")->itemIndex(), 4);  // no Com key: Com 5

    get<QPushButton>("BitBtnOK")->click();
    ASSERT_TRUE(dialog->chosen());
    EXPECT_EQ(dialog->chosen()->name, "Norba TRV56");
    EXPECT_EQ(dialog->chosen()->ini1, "E0V1Q0&D2\\N0\\V2");
    EXPECT_EQ(dialog->chosen()->speedIndex, 9);  // 115200 in the port's speed table
    EXPECT_EQ(dialog->chosen()->portName, "Com5");
}

TEST_F(FormModemTest, BaudRateBeyondTheListShowsTheFastest) {
    QFile f(iniPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Only two sections exist and the count below is 2, so defaults are not added to a file that
    // is already there. The value 12 lies past the last radio button and is clamped to it instead
    // of leaving no speed selected.
    f.write("[Norba TRV56]\r\n[Mine]\r\nBaudRate=12\r\nCom=3\r\n");
    f.close();
    dialog->setCurrentName("Mine");
    dialog->show();
    EXPECT_EQ(list()->count(), 2);
    EXPECT_EQ(shownBaud(), "115200");
}

TEST_F(FormModemTest, OkInEditModeAddsTheNamedProfileAndChoosesIt) {
    dialog->setCurrentName("US-Robotics");
    dialog->show();
    get<QPushButton>("BitBtnZmien")->click();
    ASSERT_TRUE(dialog->editMode());
    auto* name = get<QLineEdit>("EditName");
    EXPECT_TRUE(name->isVisible());
    EXPECT_FALSE(list()->isVisible());
    EXPECT_EQ(name->text(), "US-Robotics");
    EXPECT_TRUE(get<QLineEdit>("EditIni1")->isEnabled());

    name->clear();
    get<QPushButton>("BitBtnOK")->click();  // no name: nothing happens
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->chosen());

    name->setText("Mój modem");
    get<QLineEdit>("EditIni1")->setText("E0V1Q0");
    group("RGBaud")->button(4)->click();  // 9600
    group("RGPort")->button(0)->click();
    get<QPushButton>("BitBtnOK")->click();
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_TRUE(dialog->chosen());
    EXPECT_EQ(dialog->chosen()->name, "Mój modem");
    EXPECT_EQ(dialog->chosen()->ini1, "E0V1Q0");
    EXPECT_EQ(dialog->chosen()->speedIndex, 5);
    EXPECT_EQ(dialog->chosen()->portName, "Com1");
    // A new `ModemProfiles` reads the file again, which proves the profile was saved and not
    // merely kept in the dialog.
    const ModemProfile stored = ModemProfiles(iniPath()).profile("Mój modem");
    EXPECT_EQ(stored.ini1, "E0V1Q0");
    // The file stores the radio index, 4 for 9600, while the speed index chosen above is one
    // higher, 5. The port is stored counting from one: button 0 gives 1 and "Com1".
    EXPECT_EQ(stored.baudRate, 4);
    EXPECT_EQ(stored.com, 1);

    dialog->setCurrentName("Mój modem");
    dialog->show();
    // Six defaults plus the added profile. Showing the dialog again also leaves edit mode.
    EXPECT_EQ(list()->count(), 7);
    EXPECT_EQ(list()->currentText(), "Mój modem");
    EXPECT_FALSE(dialog->editMode());
}

TEST_F(FormModemTest, CancelLeavesFileAndChoiceAlone) {
    // Showing comes first so that the defaults are already in the file when its bytes are
    // recorded; otherwise writing them would look like a change.
    dialog->show();
    QFile f(iniPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    get<QPushButton>("BitBtnZmien")->click();
    get<QLineEdit>("EditName")->setText("Inny");
    get<QPushButton>("BitBtnAnuluj")->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->chosen());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

// "Testuj" through the program's own port code against a modem substitute.
TEST_F(FormModemTest, TestInitialisesTheModemOnTheShownPortAndLine) {
    QString error;
    auto modem = sim::startHayesModem(0, true, {}, &error);
    ASSERT_TRUE(modem) << error.toStdString();
    // Replaces the port's waits with nothing, so the test does not spend real time on them.
    link->port().setSleeper([](int) {});
    QString portAsked;
    // Leads the shown port name to the substitute's path and keeps the name for the check below.
    dialog->setTestPortResolver([&](const QString& name) {
        portAsked = name;
        return modem->path();
    });
    dialog->setCurrentName("US-Robotics");
    dialog->show();

    QStringList memo;
    bool okShown = false;
    speed_t speed = 0;
    tcflag_t cflag = 0;
    QTimer watch;
    watch.setInterval(20);
    // The click on the test button returns only when the nested window closes, so the window has
    // to be watched and closed from a timer started before the click.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* window = dialog->findChild<TFormModProc*>();
        if (!window || !window->isVisible()) return;
        // Copied on each tick, so the last copy is the text just before the window is closed.
        memo = window->findChild<QPlainTextEdit*>("Memo1")->toPlainText().split('\n');
        if (window->initialiser().running()) return;
        okShown = window->findChild<QPushButton*>("BitBtnOK")->isVisible();
        // The line settings are read here, while the window still holds the port open, since
        // closing the window closes the port.
        termios t{};
        if (modem->endpoint().terminalSettings(t)) {
            speed = cfgetospeed(&t);
            cflag = t.c_cflag;
        }
        // On failure the other button closes the window, so the test ends in failed checks instead
        // of waiting for the guard.
        window->findChild<QPushButton*>(okShown ? "BitBtnOK" : "BitBtnNie")->click();
    });
    watch.start();
    QTimer::singleShot(20000, [&] {  // never hang: close whatever is open
        if (auto* window = dialog->findChild<TFormModProc*>()) window->reject();
    });
    get<QPushButton>("BitBtnTest")->click();
    watch.stop();

    EXPECT_EQ(portAsked, "Com2");
    EXPECT_TRUE(okShown);
    ASSERT_FALSE(memo.isEmpty());
    EXPECT_EQ(memo.last(), "*** MODEM ZAINICJOWANY ***");
    // Hang-up, reset, mode, both strings; the closing of the port hangs up again.
    EXPECT_TRUE(modem->waitForRequests(6, 3000));
    // The profile's two strings go out with AT in front, so B0E0V1Q0&N1 becomes ATB0E0V1Q0&N1.
    EXPECT_EQ(modem->requests(), (QList<QByteArray>{"ATH", "ATZ", "ATX4M1L2", "ATB0E0V1Q0&N1",
                                                    "ATS0=0S9=1S7=120S10=250", "ATH"}));
    EXPECT_EQ(speed, static_cast<speed_t>(B38400));
    // CSIZE masks out the character size field. Together with the next check this means eight data
    // bits, no parity and one stop bit.
    EXPECT_EQ(cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(cflag & (PARENB | CSTOPB), 0u);
    EXPECT_FALSE(link->isOpen());  // closed again after the test
    EXPECT_FALSE(link->modem.open);
    EXPECT_TRUE(dialog->isVisible());
}

}  // namespace
}  // namespace varnika::ui

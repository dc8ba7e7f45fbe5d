// The modem connection window in its modem role: buttons by step, the
// connection kinds and their instructions, the tray icon, closing.

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSystemTrayIcon>
#include <QKeyEvent>

#include "modem/modem_call.h"
#include "modem/service_connection_fixture.h"
#include "modem/ui/modem_proc.h"
#include "paneldata/field_entries.h"

namespace varnika::ui {
namespace {

// Joins a modem call and the window to the shared connection fixture. Tests feed modem replies as
// text and compare the commands sent in return.
class ModemProcModem : public test::ServiceConnectionFixture {
protected:
    void SetUp() override {
        ServiceConnectionFixture::SetUp();
        call = std::make_unique<ModemCall>(*link, *connection, data, &prompts);
        ModemCallSettings s;
        s.init.modemName = QStringLiteral("Norba TRV56");
        // With automatic answering off, a RING waits for the user's button.
        s.autoAnswer = false;
        call->setSettings(s);
        // Runs each delayed step at once, so pauses in the call sequence need no real timer.
        call->setDelay([](int, std::function<void()> then) { then(); });
        window = std::make_unique<TFormModProc>(*link);
        window->setConnection(connection.get());
        window->setModemCall(call.get());
        // Supplies the number without a dialog; it reappears in the dial command ATM2DT123.
        call->setNumberPrompt([] { return std::optional<QString>(QStringLiteral("123")); });
    }
    // Released from the outside in: the window points at the call, and the call refers to the
    // connection owned by the base fixture.
    void TearDown() override {
        window.reset();
        call.reset();
        ServiceConnectionFixture::TearDown();
    }
    template <typename T>
    T* get(const char* name) {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QPushButton* button(const char* name) { return get<QPushButton>(name); }
    // Delivers the key directly to the window, so the result does not depend on which widget has
    // the focus.
    void press(Qt::Key key) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &e);
    }
    // A child is visible only while its window is, so a true result also means the window is open.
    bool shown(const char* name) { return button(name)->isVisible(); }
    QString memoText() { return get<QPlainTextEdit>("Memo1")->toPlainText(); }
    // Takes the window from opening the port to the Ready step, checking the captions on the way.
    // Tests that change the panel kind or the radio buttons must do so before calling it.
    void startReady() {
        ASSERT_TRUE(window->startModem(link->rs232));
        EXPECT_EQ(window->windowTitle(), "Inicjowanie modemu");
        EXPECT_EQ(button("BitBtnNie")->text(), "&Zamknij");
        EXPECT_FALSE(shown("BitBtnCall"));
        link->timer().expire();
        // The expired timer starts the exchange, and five OK replies carry the initialisation
        // through to Ready.
        for (int i = 0; i < 5; ++i) feed("\r\nOK\r\n");
        // Reading the sent bytes also empties them, so later comparisons see only what a test
        // itself causes.
        sent();
        ASSERT_EQ(call->step(), ModemCall::Ready);
    }

    std::unique_ptr<ModemCall> call;
    std::unique_ptr<TFormModProc> window;
};

TEST_F(ModemProcModem, ButtonsFollowTheSteps) {
    startReady();
    EXPECT_EQ(window->windowTitle(), "Modem gotowy");
    EXPECT_EQ(get<QLabel>("Label1")->text(), "MODEM: Norba TRV56 na mem");
    EXPECT_TRUE(memoText().contains("*** MODEM ZAINICJOWANY ***"));
    EXPECT_TRUE(shown("BitBtnCall"));
    EXPECT_TRUE(shown("BitBtnTak"));
    EXPECT_FALSE(shown("BitBtnQ"));
    EXPECT_FALSE(shown("BitBtnOK"));
    EXPECT_FALSE(shown("BitBtnSusp"));

    feed("\r\nRING\r\n");
    // The same button aborts, hangs up or closes depending on the step, so its caption is checked
    // after each change.
    EXPECT_EQ(button("BitBtnNie")->text(), "&Przerwij");
    EXPECT_TRUE(shown("BitBtnQ"));
    EXPECT_FALSE(shown("BitBtnCall"));
    button("BitBtnQ")->click();
    EXPECT_EQ(sent(), "ATA\r");
    EXPECT_EQ(button("BitBtnNie")->text(), "Ro&złącz");
    EXPECT_FALSE(shown("BitBtnQ"));
    button("BitBtnNie")->click();
    EXPECT_TRUE(memoText().endsWith("Rozłączono."));
    EXPECT_EQ(button("BitBtnNie")->text(), "&Zamknij");
    EXPECT_TRUE(shown("BitBtnCall"));

    // Double call: any key ends the first call.
    data.image[fields::ee_swtch2.a] |= 1;
    // Drops the bytes sent by the hang-up above, leaving just the dial command for the comparison.
    sent();
    button("BitBtnCall")->click();
    EXPECT_EQ(sent(), "ATM2DT123\r");
    EXPECT_EQ(button("BitBtnNie")->text(), "Ro&złącz");
    // The key ends the first call and starts the pause before the second. The caption returns to
    // closing because there is no call to hang up during the pause.
    press(Qt::Key_Space);
    EXPECT_TRUE(memoText().endsWith("Pauza: 8 sek."));
    EXPECT_EQ(button("BitBtnNie")->text(), "&Zamknij");
    // Escape does not close the window of a modem call.
    press(Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ModemProcModem, ConnectionKindsShowTheirInstructions) {
    startReady();
    auto* panel = get<QGroupBox>("Panel1");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->title(), "   Połącz:");
    EXPECT_EQ(window->height(), 202);
    EXPECT_TRUE(get<QRadioButton>("RB_ZP6bm")->isEnabled());
    // The memo is appended to, so the last instruction line is enough to tell which text was added
    // for each kind.
    const struct {
        const char* radio;
        ModemCall::Kind kind;
        const char* last;
    } cases[] = {
        {"RB_loc", ModemCall::Kind::Local, "3) Naciśnij klawisz \"Połącz\"."},
        {"RB_ZP6bm", ModemCall::Kind::Zp6NoKeypad, "5) Naciśnij klawisz \"Połącz\"."},
        {"RB_zd", ModemCall::Kind::Remote, "Aby zatelefonować do centrali naciśnij klawisz \"Połącz\"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radio);
        get<QRadioButton>(c.radio)->click();
        EXPECT_EQ(call->kind(), c.kind);
        EXPECT_TRUE(memoText().endsWith(QString::fromUtf8(c.last)));
    }
    // "lokalnie": "&Połącz" answers.
    get<QRadioButton>("RB_loc")->click();
    sent();
    button("BitBtnCall")->click();
    EXPECT_EQ(sent(), "ATA\r");
    EXPECT_TRUE(memoText().endsWith("Po usłyszeniu sygnału modemu wybierz w centrali funkcję serwisową 112"));
}

TEST_F(ModemProcModem, Zp10HasNoConnectionKinds) {
    ASSERT_TRUE(data.selectPanelKind(4));
    // Set to local on purpose: starting the modem with this panel kind must move the choice to
    // remote by itself.
    get<QRadioButton>("RB_loc")->setChecked(true);
    startReady();
    EXPECT_FALSE(get<QGroupBox>("Panel1")->isVisible());
    // Without the group box the window is 25 pixels lower than the 202 checked for the other panel
    // kind.
    EXPECT_EQ(window->height(), 177);
    EXPECT_TRUE(get<QRadioButton>("RB_zd")->isChecked());
    EXPECT_EQ(call->kind(), ModemCall::Kind::Remote);
}

TEST_F(ModemProcModem, TrayRestoresAndClosingReleasesThePort) {
    startReady();
    auto* tray = window->findChild<QSystemTrayIcon*>("ModemTrayIcon");
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(tray->toolTip(), "Modem gotowy");
    // This button only hides the window; the modem stays active and can be brought back from the
    // tray.
    button("BitBtnTak")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->modemActive());
    // `value(0)` gives null for an empty menu, which the check below reports instead of indexing
    // out of range.
    QAction* restore = tray->contextMenu()->actions().value(0);
    ASSERT_NE(restore, nullptr);
    EXPECT_EQ(restore->text(), "Przywróć");
    restore->trigger();
    EXPECT_TRUE(window->isVisible());
    // "&Zamknij" in step 6 closes the window and the port.
    button("BitBtnNie")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->modemActive());
    EXPECT_FALSE(link->isOpen());
    EXPECT_EQ(link->linkState(), linkstate::Stop);
    EXPECT_FALSE(tray->isVisible());
    // Closing also resets the title to that of the first step, so the next start does not show a
    // stale "Modem gotowy".
    EXPECT_EQ(window->windowTitle(), "Inicjowanie modemu");
}

}  // namespace
}  // namespace varnika::ui

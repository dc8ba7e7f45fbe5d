// The modem connection window in its connection role.

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "modem/service_connection_fixture.h"
#include "modem/ui/modem_proc.h"

namespace varnika::ui {
namespace {

// Adds the window to the shared connection fixture, whose link, clock and message helpers the
// tests use to play the panel's side.
class ModemProcConnection : public test::ServiceConnectionFixture {
protected:
    void SetUp() override {
        ServiceConnectionFixture::SetUp();
        window = std::make_unique<TFormModProc>(*link);
        window->setConnection(connection.get());
    }
    // The window goes first because it holds pointers to the link and connection that the base
    // fixture releases.
    void TearDown() override {
        window.reset();
        ServiceConnectionFixture::TearDown();
    }
    template <typename T>
    T* get(const char* name) {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString memoText() { return get<QPlainTextEdit>("Memo1")->toPlainText(); }
    std::unique_ptr<TFormModProc> window;
};

TEST_F(ModemProcConnection, ShowsTheLiveConnectionAndEndsItWithZakoncz) {
    window->show();
    connectZp6();
    EXPECT_TRUE(memoText().endsWith(QStringLiteral("Jest połączenie.")));
    // One button serves throughout; its caption and effect change with the connection state, so
    // the pointer is kept.
    auto* end = get<QPushButton>("BitBtnNie");
    EXPECT_EQ(end->text(), QStringLiteral("&Zakończ"));
    EXPECT_TRUE(get<QPushButton>("BitBtnSusp")->isVisible());
    EXPECT_FALSE(get<QPushButton>("BitBtnCall")->isVisible());
    // 3,723,000 ms is 3600 + 120 + 3 seconds, shown as 01:02:03. The title changes on the second
    // tick, not when the clock moves.
    now += 3'723'000;
    connection->secondTick();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Połączenie: 01:02:03"));

    end->click();
    // The command letter is the fourth byte of the opened message. Ending takes two stages: the
    // command goes out now, and the connection counts as ended when the panel's OK to 'A' arrives.
    EXPECT_EQ(openedZp6(sent())[3], 'A');
    EXPECT_TRUE(memoText().endsWith(QStringLiteral("Wysłano polecenie rozłączenia")));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zakończenie łączności"));
    EXPECT_FALSE(get<QPushButton>("BitBtnSusp")->isVisible());
    feed(zp6Answer("OK", 'A'));
    EXPECT_TRUE(memoText().endsWith(QStringLiteral("Zakończono połączenie.")));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Modem gotowy"));
    EXPECT_EQ(end->text(), QStringLiteral("&Zamknij"));
    EXPECT_EQ(outcomes, QList<Outcome>{Outcome::Done});
    // "&Zamknij" now only closes the window.
    end->click();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ModemProcConnection, ZawiesSendsTheSuspendCommand) {
    connectZp6();
    // `click()` also works on a button that is not visible, as long as it is enabled, so the
    // window need not be shown.
    get<QPushButton>("BitBtnSusp")->click();
    EXPECT_EQ(openedZp6(sent())[3], '&');
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zawieszenie łączności"));
}

TEST_F(ModemProcConnection, ALocalConnectionDoesNotShowTheWindowByItself) {
    connectZp6();
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace varnika::ui

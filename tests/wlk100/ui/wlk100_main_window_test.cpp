// The main window's WLK-100 mode against the substitute: the menu entry, the
// controller window as the data window, the tool buttons.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include "devices/wlk100/ui/form_rbz.h"
#include "shell/session.h"
#include "shell/ui/main_window.h"
#include "sim/wlk100_unit.h"
#include "support/test_env.h"

namespace varnika::ui {
namespace {

// Runs the main window against a simulated WLK-100 unit. SetUp() starts the unit, builds the
// session and the window on temporary settings, lets the idle passes run and then puts the unit's
// path in the serial link, which has to happen before the menu entry opens the port. The test
// counts transferEnded signals while runUntil() keeps the event loop turning.
class WlkMainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        unit = sim::startWlk100Substitute(0, {}, &error);
        ASSERT_TRUE(unit) << error.toStdString();
        SessionOptions o;
        o.programDir = test::programDir();
        auto key = std::make_unique<QSettings>(dir.filePath("program.ini"), QSettings::IniFormat);
        key->setValue("DataPath", dir.filePath("Dane") + "/");
        session = std::make_unique<Session>(o, std::move(key), secrets, prompts);
        form = std::make_unique<TForm1>(*session);
        form->dialogs().login = [] { return 1; };
        form->show();
        form->runIdlePass();
        QApplication::processEvents();
        form->runIdlePass();
        session->link.rs232.name = unit->path();
    }
    void TearDown() override {
        // The window goes before the session it refers to, and the unit last, so the port's other
        // end is there until the session has gone.
        form.reset();
        session.reset();
        unit.reset();
    }
    bool runUntil(const std::function<bool()>& done, int ms = 20000) {
        QElapsedTimer t;
        t.start();
        // The condition is tested before the time, so a result that arrives in the last slice
        // still counts.
        while (!done()) {
            if (t.elapsed() > ms) return false;
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }

    QTemporaryDir dir;
    NoSecretStore secrets;
    ScriptedPrompts prompts;
    std::unique_ptr<sim::Wlk100Unit> unit;
    std::unique_ptr<Session> session;
    std::unique_ptr<TForm1> form;
};

}  // namespace

TEST_F(WlkMainWindow, TheMenuEntryOpensTheControllerWindowAndTheButtonsDriveIt) {
    // Filled with a value other than zero, so that the zero at byte 100 below proves that the
    // change of mode cleared the image.
    session->data.image.fill(0x33);
    ASSERT_TRUE(form->menu().action("Radiobaza1")->isEnabled());
    form->menu().action("Radiobaza1")->trigger();
    EXPECT_EQ(session->data.kind(), 225);
    EXPECT_EQ(form->findChild<QLabel*>("StatusPanel1")->text(), QStringLiteral("WLK-100"));
    EXPECT_EQ(session->data.image[100], 0);
    auto* rbz = qobject_cast<TFormRbz*>(form->dataWindow(PanelFamily::Wlk));
    ASSERT_TRUE(rbz);
    EXPECT_TRUE(rbz->isVisible());
    EXPECT_TRUE(session->rs232Open());
    EXPECT_EQ(session->link.rs232.speed, 5);  // 9600
    EXPECT_EQ(session->link.rs232.parity, 0);

    session->wlk100.memory().setIdentifier(QStringLiteral("0102030405060708"));
    int ends = 0;
    // No events have run since the trigger, so the connection's own read is counted too.
    QObject::connect(&session->wlk100, &Wlk100Controller::transferEnded, [&ends] { ++ends; });
    ASSERT_TRUE(runUntil([&ends] { return ends == 1; }));  // the connection's own read
    EXPECT_EQ(session->wlk100.memory().serial(0), 123456u);
    form->runIdlePass();
    ASSERT_TRUE(form->menu().button("ToolButtonRd")->isEnabled());
    form->menu().button("ToolButtonRd")->click();
    EXPECT_TRUE(session->wlk100.busy());
    form->runIdlePass();
    EXPECT_TRUE(form->menu().button("ToolButtonCancel")->isEnabled());
    form->menu().button("ToolButtonCancel")->click();
    EXPECT_FALSE(session->wlk100.busy());
    // Cancelling ends the transfer at once and signals it, with no event loop in between.
    EXPECT_EQ(ends, 2);
}

}  // namespace varnika::ui

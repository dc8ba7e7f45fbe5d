/*
 * Starts a read and then a write against a silent panel substitute and checks how each gives up:
 * six requests, one error box, one NoReply outcome and a stopped link. The response timer is
 * manual, so the test fires each time-out itself once the request has arrived. The substitute's
 * list of requests runs on over both commands, and the expected count grows with it.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include "link/link_state.h"
#include "shell/session.h"
#include "shell/ui/main_window.h"
#include "sim/zp10_launch.h"
#include "sim/zp10_panel.h"
#include "gui_session.h"
#include "support/test_env.h"

namespace varnika::ui {
namespace {

// Handles events until done() holds or the time is over. The condition is asked before the clock,
// so false means it did not hold when time ran out.
bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The main window against a ZP10 substitute that never answers: "Odczyt" and
// "Zapis" each end after six attempts with the error box, and the window is idle again.
TEST(SilentPanel, ReadAndWriteEndWithTheNoReplyBox) {
    QString error;
    auto panel = sim::startZp10Substitute(4, 0, {}, &error);
    ASSERT_TRUE(panel) << error.toStdString();
    sim::FaultPlan faults;
    // Far more than the twelve requests of the two commands together, so neither gets a reply.
    faults.silentReplies = 1000;
    panel->setFaults(faults);

    test::GuiSession gui;
    Session& session = *gui.session;
    TForm1& form = *gui.form;
    ScriptedPrompts& prompts = gui.prompts;
    form.runIdlePass();
    QApplication::processEvents();
    // Switched over before the link opens, so real time cannot end an attempt.
    session.link.timer().setDriver(ResponseTimer::Driver::Manual);
    session.link.rs232.name = panel->path();
    ASSERT_TRUE(session.link.OpenLink(session.link.rs232, true));
    QList<Outcome> outcomes;
    QObject::connect(&session.cable, &CableExchange::finished, [&](Outcome oc) { outcomes.append(oc); });

    int requests = 0;
    for (const char* command : {"ToolButtonRd", "ToolButtonWR"}) {
        SCOPED_TRACE(command);
        outcomes.clear();
        prompts.errors.clear();
        form.runIdlePass();
        QToolButton* button = form.menu().button(command);
        ASSERT_TRUE(button->isEnabled());
        button->click();
        for (int attempt = 1; attempt <= 6; ++attempt) {
            // The request must have arrived and the timer must be running before expire() can
            // stand for a lost reply. For the write, requests is 6, so its first attempt waits for
            // the seventh request in the list.
            ASSERT_TRUE(pumpUntil([&] { return panel->requests().size() >= requests + attempt; })) << attempt;
            ASSERT_TRUE(pumpUntil([&] { return session.link.timer().enabled(); })) << attempt;
            session.link.timer().expire();
        }
        requests += 6;
        ASSERT_TRUE(pumpUntil([&] { return !prompts.errors.isEmpty(); }));
        EXPECT_EQ(prompts.errors, QStringList{"Centrala alarmowa nie odpowiada."});
        // The list was emptied before the click, so this also shows that the six attempts report
        // one outcome between them, not one each.
        EXPECT_EQ(outcomes, QList<Outcome>{Outcome::NoReply});
        EXPECT_EQ(session.linkState(), linkstate::Stop);
        form.runIdlePass();
        EXPECT_FALSE(form.menu().button("ToolButtonCancel")->isEnabled());
    }
    session.link.CloseLink(session.link.rs232);
}

}  // namespace
}  // namespace varnika::ui

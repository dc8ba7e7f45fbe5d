/*
 * Clicks the read and write buttons of the main window while a simulated panel keeps silent or
 * spoils its replies, and checks how each command ends. No real timeout is waited for: the
 * response timer is set to manual and the test expires it once per attempt. Events are pumped
 * between these steps, so that window, link and panel substitute can move on. The end is seen from
 * three sides: the recorded error prompt, the outcome signal and the link state.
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

// The condition is tested before the clock, so one that already holds returns true without running
// an event.
bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The main window against a ZP10 substitute that never answers (or answers
// only garbled replies): "Odczyt" and "Zapis" each end after six attempts with
// the error box, which says what the line showed, and the window is idle again.
class SilentPanel : public ::testing::TestWithParam<bool> {};

TEST_P(SilentPanel, ReadAndWriteEndWithTheNoReplyBox) {
    const bool garbled = GetParam();
    QString error;
    auto panel = sim::startZp10Substitute(4, 0, {}, &error);
    ASSERT_TRUE(panel) << error.toStdString();
    sim::FaultPlan faults;
    (garbled ? faults.corruptReplies : faults.silentReplies) = 1000;
    panel->setFaults(faults);

    test::GuiSession gui;
    Session& session = *gui.session;
    TForm1& form = *gui.form;
    ScriptedPrompts& prompts = gui.prompts;
    form.runIdlePass();
    QApplication::processEvents();
    // From here on a reply wait ends when the test calls expire(), not by elapsed time.
    session.link.timer().setDriver(ResponseTimer::Driver::Manual);
    session.link.rs232.name = panel->path();
    ASSERT_TRUE(session.link.OpenLink(session.link.rs232, true));
    QList<Outcome> outcomes;
    QObject::connect(&session.cable, &CableExchange::finished, [&](Outcome oc) { outcomes.append(oc); });

    // Requests of earlier commands, since the panel's list keeps growing: the first attempt of the
    // second command waits for 6 + 1 = 7 entries.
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
            ASSERT_TRUE(pumpUntil([&] { return panel->requests().size() >= requests + attempt; })) << attempt;
            // The timer must be running before it is expired, or the expiry would not belong to
            // this attempt.
            ASSERT_TRUE(pumpUntil([&] { return session.link.timer().enabled(); })) << attempt;
            session.link.timer().expire();
        }
        requests += 6;
        ASSERT_TRUE(pumpUntil([&] { return !prompts.errors.isEmpty(); }));
        ASSERT_EQ(prompts.errors.size(), 1);
        const QStringList lines = prompts.errors.first().split('\n');
        EXPECT_EQ(lines.first(), "Centrala alarmowa nie odpowiada.");
        const QString why = garbled ? "Na porcie " + panel->path() + " przyszły bajty"
                                    : "Na porcie " + panel->path() + " nie pojawił się żaden bajt.";
        // value(1) gives an empty string when the box has one line, so a missing reason fails the
        // check instead of indexing out of range.
        EXPECT_TRUE(lines.value(1).startsWith(why)) << lines.value(1).toStdString();
        if (garbled) {
            EXPECT_TRUE(lines.value(1).contains("(4800 bit/s)")) << lines.value(1).toStdString();
        }
        // Six attempts must give one outcome, not one for each attempt.
        EXPECT_EQ(outcomes, QList<Outcome>{Outcome::NoReply});
        EXPECT_EQ(session.linkState(), linkstate::Stop);
        form.runIdlePass();
        EXPECT_FALSE(form.menu().button("ToolButtonCancel")->isEnabled());
    }
    session.link.CloseLink(session.link.rs232);
}

INSTANTIATE_TEST_SUITE_P(Line, SilentPanel, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Garbled" : "Silent"; });

}  // namespace
}  // namespace varnika::ui

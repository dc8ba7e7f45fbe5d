// The local service connection end to end: the program's own port, link,
// start command and connection against the service panel substitute on a
// pseudo-terminal.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <memory>

#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "link/async64.h"
#include "link/link_state.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "modem/local_service_prompt.h"
#include "modem/local_service_start.h"
#include "modem/service_connection.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/passwords.h"
#include "sim/service_panel.h"
#include "support/test_env.h"
#include "support/wait.h"

using varnika::test::waitFor;

using namespace varnika;
using sim::ServicePanel;

namespace {

// Holds one panel substitute and one program side for a test. The link, the connection and the
// start command are built on pointers and references to the plain members, so those members have
// to outlive them. startPanel() builds the objects in order of dependence and TearDown() releases
// them in the reverse order.
class ServiceConnectionE2E : public ::testing::Test {
protected:
    // A panel of `family` at `speed` and the program's side on its terminal,
    // the RS-232 record at 2400 bit/s as a fresh program has it.
    void startPanel(sim::ServiceFamily family, int kind, int speed, const QByteArray& panelPassword) {
        panel = std::make_unique<ServicePanel>(family, kind, speed);
        ASSERT_TRUE(panel->ready()) << panel->endpoint().error().toStdString();
        panel->setComputerPassword(panelPassword);
        panel->setRestartDelay(100);
        panel->setAnnounceInterval(200);
        link = std::make_unique<SerialLink>(&port, &log, &pending, &prompts, &modemLog);
        link->setPanelKindSource([this] { return static_cast<int>(data.kind()); });
        data.setProgramFolder(test::programDir());
        // Kind 6 is neither of the kinds the tests connect to, so a later data.kind() of 100 or 80
        // shows that the start command really switched the data set.
        ASSERT_TRUE(data.selectPanelKind(6));  // a ZP10 data set is open
        link->rs232.name = panel->path();
        registration = link->addRoute(prompt);
        connection = std::make_unique<ServiceConnection>(*link, data, pending, &prompts);
        // With manual timers the keep-alive runs when a test calls keepAliveTick(), which lets the
        // tests count keep-alives exactly.
        connection->setManualTimers(true);
        // Outcomes are collected in a list and compared as a whole, so a connection that finished
        // twice would fail the check as well.
        QObject::connect(connection.get(), &Exchange::finished, [this](Outcome o) { outcomes.append(o); });
        start = std::make_unique<LocalServiceStart>(*link, data, *connection, prompt);
        // The start command asks for a data set of the panel's kind through this callback, which
        // turns kind 6 into 100 for ZP6 or 80 for ZP5.
        start->setNewDataSet([this](int newKind) { data.selectPanelKind(newKind); });
        // Started last, when the prompt route, the connection and the start command are already in
        // place to receive what the panel sends.
        panel->start();
    }
    // Also called from a test body, so it has to cope with a fixture that was not built yet and
    // with a second call. Resetting an empty unique_ptr does nothing. The connection and the route
    // go before the link they were made on.
    void TearDown() override {
        start.reset();
        connection.reset();
        registration.reset();
        port.close();
        link.reset();
        panel.reset();
    }
    // True means that the start command was accepted, not that the connection stands; callers go
    // on to wait for connected(). A password written before start() would go into the data set
    // that the callback replaces.
    bool connectLocally(LocalServiceStart::Panel which, const QString& computerPassword) {
        // The new data set comes first; its computer password is then the panel's.
        if (!start->start(which)) return false;
        passwords::WritePassword(data, passwords::Which::Computer, computerPassword);
        return true;
    }

    std::unique_ptr<ServicePanel> panel;
    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    PanelDataSet data;
    std::unique_ptr<SerialLink> link;
    LocalServicePromptRoute prompt;
    RouteRegistration registration;
    std::unique_ptr<ServiceConnection> connection;
    std::unique_ptr<LocalServiceStart> start;
    QList<Outcome> outcomes;
};

TEST_F(ServiceConnectionE2E, LocalZp6FoundAt4800ConnectsKeepsAliveAndEnds) {
    startPanel(sim::ServiceFamily::Zp6, 100, 4800, QByteArray::fromHex("C0FFEE"));
    ASSERT_TRUE(connectLocally(LocalServiceStart::Panel::Zp6, QStringLiteral("C0FFEE")));
    EXPECT_EQ(data.kind(), 100);
    ASSERT_TRUE(waitFor([this] { return connection->connected(); }));
    EXPECT_FALSE(start->prompting());
    EXPECT_EQ(prompt.speedIndex(), 4);  // the hunt found the panel's speed
    EXPECT_EQ(link->linkState(), linkstate::ModemReady);
    EXPECT_TRUE(link->localConnection());
    EXPECT_TRUE(modemLog.lines().contains(QStringLiteral("Jest połączenie.")));
    EXPECT_EQ(pending.information(), QStringLiteral("Odebrano zgłoszenie centrali"));

    for (int i = 1; i <= 3; ++i) {
        connection->keepAliveTick();
        // Waiting for the panel's count and for keepAliveCount() to return to 0 makes sure the
        // reply has come back before the next tick. Otherwise unanswered ticks could add up as
        // misses.
        ASSERT_TRUE(waitFor([&] { return panel->keepAlives() == i && connection->keepAliveCount() == 0; }));
    }
    connection->end();
    ASSERT_TRUE(waitFor([this] { return !outcomes.isEmpty(); }));
    EXPECT_EQ(outcomes, QList<Outcome>{Outcome::Done});
    EXPECT_EQ(modemLog.lines().last(), QStringLiteral("Zakończono połączenie."));
    EXPECT_EQ(link->linkState(), linkstate::Stop);
    EXPECT_FALSE(link->localConnection());
    EXPECT_FALSE(panel->connected());
}

TEST_F(ServiceConnectionE2E, LocalZp5ConnectsOnItsReleaseRowKeepsAliveAndEnds) {
    // A ZP5 computer password is eight bytes, written as 16 hex digits; the ZP6 tests use three
    // bytes, six digits.
    startPanel(sim::ServiceFamily::Zp5, 80, 2400, QByteArray::fromHex("0102030405060708"));
    // The test gives release 5 to the panel alone, and expects to find it in the data set's
    // zp5SubVersion once the connection stands.
    panel->setSubVersion(5);
    ASSERT_TRUE(connectLocally(LocalServiceStart::Panel::Zp5, QStringLiteral("0102030405060708")));
    EXPECT_EQ(data.kind(), 80);
    ASSERT_TRUE(waitFor([this] { return connection->connected(); }));
    EXPECT_EQ(data.zp5SubVersion, 5);
    connection->keepAliveTick();
    // Two logged commands are awaited so that last() is the "ST" sent by the tick and not the
    // command before it.
    ASSERT_TRUE(waitFor([this] { return panel->commands().size() >= 2; }));
    EXPECT_EQ(panel->commands().last().name, "ST");
    EXPECT_TRUE(panel->commands().last().positive);
    connection->end();
    ASSERT_TRUE(waitFor([this] { return !outcomes.isEmpty(); }));
    EXPECT_EQ(outcomes, QList<Outcome>{Outcome::Done});
    EXPECT_EQ(link->linkState(), linkstate::Stop);
}

TEST_F(ServiceConnectionE2E, WrongComputerPasswordEndsWithItsBox) {
    startPanel(sim::ServiceFamily::Zp6, 100, 2400, QByteArray::fromHex("C0FFEE"));
    // Each NG reply repeats the start at once; a busy machine must not let the
    // one-second timer clear the code before the reply arrives.
    link->timer().setDriver(ResponseTimer::Driver::Manual);
    ASSERT_TRUE(connectLocally(LocalServiceStart::Panel::Zp6, QStringLiteral("123456")));
    ASSERT_TRUE(waitFor([this] { return !outcomes.isEmpty(); }));
    // The panel does answer here, so the outcome is Refused and not NoReply. It comes after the
    // start has been repeated kStartRetries times.
    EXPECT_EQ(outcomes, QList<Outcome>{Outcome::Refused});
    EXPECT_EQ(pending.error(), QStringLiteral("Błędne hasło komputera."));
    EXPECT_EQ(connection->startRetries(), ServiceConnection::kStartRetries);
    EXPECT_EQ(link->linkState(), linkstate::Stop);
    EXPECT_FALSE(link->localConnection());
    EXPECT_FALSE(panel->connected());
}

TEST_F(ServiceConnectionE2E, AVanishedPanelEndsIdle) {
    struct Case {
        const char* what;
        bool byEnd;  // "&Zakończ" after the panel vanished, else the keep-alive finds out
        Outcome outcome;
    };
    for (const Case& c : {Case{"keep-alive", false, Outcome::NoReply}, Case{"end", true, Outcome::NoReply}}) {
        SCOPED_TRACE(c.what);
        // Each round needs a fresh panel and link. The plain members survive TearDown(), so the
        // outcomes and messages of the round before are cleared by hand.
        TearDown();
        outcomes.clear();
        pending.clear();
        startPanel(sim::ServiceFamily::Zp6, 100, 2400, QByteArray::fromHex("C0FFEE"));
        ASSERT_TRUE(connectLocally(LocalServiceStart::Panel::Zp6, QStringLiteral("C0FFEE")));
        ASSERT_TRUE(waitFor([this] { return connection->connected(); }));
        // Switched to manual after connecting, so the connection itself is made with the normal
        // timer. From here a response time-out happens when the test calls expire().
        link->timer().setDriver(ResponseTimer::Driver::Manual);
        panel->stop();
        panel->endpoint().closeDeviceSide();
        if (c.byEnd) {
            connection->end();
            // The end command goes unanswered, and each pass waits until the timer is armed and
            // then lets it run out. Ten passes are an upper bound; the loop stops as soon as an
            // outcome is recorded.
            for (int i = 0; i < 10 && outcomes.isEmpty(); ++i) {
                waitFor([this] { return link->timer().enabled(); }, 1000);
                link->timer().expire();
            }
        } else {
            // No reply resets the count of misses, so at most kKeepAliveMisses ticks are needed to
            // bring the connection down.
            for (int i = 0; i < ServiceConnection::kKeepAliveMisses && outcomes.isEmpty(); ++i)
                connection->keepAliveTick();
        }
        ASSERT_TRUE(waitFor([this] { return !outcomes.isEmpty(); }, 5000));
        EXPECT_EQ(outcomes, QList<Outcome>{c.outcome});
        EXPECT_EQ(link->linkState(), linkstate::Stop);
        EXPECT_FALSE(link->localConnection());
        EXPECT_FALSE(connection->running());
    }
}

}  // namespace

// The radio controller window's route on the link: replies after the local
// wizard and before the Link state, and the Response timer ticks.

#include "devices/radio/radio_route.h"
#include "link/link_fixture.h"
#include "link/link_state.h"
#include "link/link_test_util.h"
#include "transfer/local_wizard.h"
#include "support/wait.h"

using varnika::test::waitFor;

using namespace varnika;
using namespace varnika::test;

namespace {

// Each handler adds its name to calls, so the tests can read from the order who took a reply or a
// tick.
class RadioLink : public MemoryLinkFixture {
protected:
    void SetUp() override {
        MemoryLinkFixture::SetUp();
        registration = link->addRoute(route);
        // The unread bytes are copied before the flush, which would drop them. Without the flush
        // they would still be in the ring when the next reply is fed.
        route.setReplyHandler([this] {
            calls << "radio";
            replies << link->port().ring().unread();
            link->port().RxFlush();
        });
        // True reports the tick as handled, and the link then leaves its own repeat handler alone.
        route.setTimeoutHandler([this] {
            calls << "radio tick";
            return true;
        });
        link->setLinkState(linkstate::Radio);
        link->setStateHandler(linkstate::Radio, [this] {
            calls << "state";
            link->port().RxFlush();
        });
        link->setRepeatHandler(linkstate::Radio, [this] { calls << "repeat"; });
    }
    RadioRoute route;
    // Declared after route and therefore destroyed before it.
    RouteRegistration registration;
    QStringList calls;
    QList<QByteArray> replies;
};

}  // namespace

TEST_F(RadioLink, RepliesComeCleanedAfterTheWizardAndBeforeTheLinkState) {
    // The wizard is added after the radio route, yet takes the third reply: its rank decides, not
    // the order of registration.
    HandlerRoute wizard(QStringLiteral("wizard"), Zp10LocalWizard::kRouteRank, [this] {
        calls << "wizard";
        link->port().RxFlush();
    });
    const RouteRegistration w = link->addRoute(wizard);
    const QByteArray reply = bytes({0x00, 0x55, 0xA2, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08});

    feed(reply);  // nothing active
    route.setActive(true);
    feed(reply);
    wizard.setActive(true);
    feed(reply);
    // Three replies give three calls, so a reply goes to one handler: to the state with no route
    // active, to the radio route once it is active, and to the wizard when both are.
    EXPECT_EQ(calls, (QStringList{"state", "radio", "wizard"}));
    ASSERT_EQ(replies.size(), 1);
    // Of the twelve bytes fed, 00 and 55 go, and the ten from A2 on are left.
    EXPECT_EQ(replies.first(), reply.mid(2));  // noise before the start byte dropped
}

TEST_F(RadioLink, TheWindowTakesEveryTickAndNeverGivesUp) {
    route.setActive(true);
    link->RestartTimeout();
    // Eight ticks in a row without a reply; the checks below show that the link neither logs a
    // timeout, reports an error nor leaves the Radio state.
    for (int i = 0; i < 8; ++i) link->timer().expire();
    EXPECT_EQ(calls, QStringList(8, QStringLiteral("radio tick")));
    EXPECT_TRUE(log.lines().filter(QStringLiteral("Rs Timeout")).isEmpty());
    EXPECT_TRUE(pending.error().isEmpty());
    EXPECT_EQ(link->linkState(), linkstate::Radio);

    calls.clear();
    // With the route inactive the same tick falls through to the repeat handler of the link state.
    route.setActive(false);
    link->timer().expire();
    EXPECT_EQ(calls, QStringList{"repeat"});
}

// The local ZP5/ZP6 service connection command up to the connected panel.

#include "modem/local_service_prompt.h"
#include "modem/local_service_start.h"
#include "modem/service_connection_fixture.h"

using namespace varnika;
using namespace varnika::test;

namespace {

// Drives the local service connection from the start command, through the prompt, to a connected
// panel or an early end. start() makes sure the data set fits the chosen family, asking the
// callback for a new one if needed, then sets the line and activates the prompt route. The panel's
// announcement closes the prompt and passes control to the service connection. The fixture records
// requested kinds and prompt closings, so the tests can tell which of these steps took place.
class LocalServiceStartTest : public ServiceConnectionFixture {
protected:
    void SetUp() override {
        ServiceConnectionFixture::SetUp();
        registration = link->addRoute(prompt);
        start = std::make_unique<LocalServiceStart>(*link, data, *connection, prompt);
        // Stands in for the program's creation of a data set: it notes the kind and selects it at
        // once, so start() can carry on with the new data.
        start->setNewDataSet([this](int kind) {
            newKinds.append(kind);
            data.selectPanelKind(kind);
        });
        QObject::connect(start.get(), &LocalServiceStart::promptClosed, [this] { ++closed; });
    }
    void TearDown() override {
        // The command holds references to the link, the connection and the prompt, so it goes
        // before the route's registration and before the base fixture is torn down.
        start.reset();
        registration.reset();
        ServiceConnectionFixture::TearDown();
    }
    LocalServicePromptRoute prompt;
    RouteRegistration registration;
    std::unique_ptr<LocalServiceStart> start;
    QList<int> newKinds;
    int closed = 0;
};

TEST_F(LocalServiceStartTest, Zp6StartFromAZp10DataSetCreatesAZp6PlusDataSet) {
    ASSERT_TRUE(data.selectPanelKind(6));
    // Speed index 4 is set in both places on purpose; the checks below show that start() goes back
    // to 3, whatever the last hunt left behind.
    prompt.setSpeedIndex(4);
    link->rs232.speed = 4;
    ASSERT_TRUE(start->start(LocalServiceStart::Panel::Zp6));
    EXPECT_EQ(newKinds, QList<int>{100});
    EXPECT_EQ(data.kind(), 100);
    EXPECT_EQ(link->linkState(), linkstate::LocalServiceStart);
    EXPECT_EQ(link->rs232.speed, 3);
    EXPECT_EQ(link->rs232.parity, 2);
    EXPECT_EQ(line.baudRateIndex(), 3);
    EXPECT_EQ(line.parityIndex(), 2);
    EXPECT_TRUE(start->prompting());
    EXPECT_EQ(start->promptText(), QStringLiteral("Uruchom funkcję serwisową FS112"));
    EXPECT_TRUE(prompt.active());

    // The panel's announcement: answered with "!", then the start frame.
    feed(zp6Announcement(100));
    const QByteArray out = sent();
    // Two things go out for one announcement: the single "!" and then the start frame, which is
    // why the frame is opened from the second byte on.
    ASSERT_TRUE(out.startsWith('!'));
    EXPECT_EQ(openedZp6(out.mid(1))[3], '1');
    EXPECT_FALSE(start->prompting());
    EXPECT_EQ(closed, 1);
    // The route has to be inactive by now, or it would treat the panel's further answers as prompt
    // bytes.
    EXPECT_FALSE(prompt.active());
    feed(zp6Answer("ST", '1'));
    EXPECT_TRUE(connection->connected());
    EXPECT_TRUE(link->localConnection());
}

TEST_F(LocalServiceStartTest, Zp5StartKeepsAZp5DataSetAndNamesFs78) {
    // The data set already belongs to the family, so the callback is not used.
    useZp5();
    ASSERT_TRUE(start->start(LocalServiceStart::Panel::Zp5));
    EXPECT_TRUE(newKinds.isEmpty());
    EXPECT_EQ(start->promptText(), QStringLiteral("Uruchom funkcję serwisową FS78"));
}

TEST_F(LocalServiceStartTest, AbortReturnsToIdle) {
    ASSERT_TRUE(start->start(LocalServiceStart::Panel::Zp6));
    start->abort();
    EXPECT_EQ(link->linkState(), linkstate::Stop);
    EXPECT_FALSE(start->prompting());
    EXPECT_FALSE(prompt.active());
    EXPECT_EQ(outcomes, QList<Outcome>{Outcome::Cancelled});
    // A second start works.
    EXPECT_TRUE(start->start(LocalServiceStart::Panel::Zp6));
}

TEST_F(LocalServiceStartTest, ARefusingPanelClosesThePrompt) {
    ASSERT_TRUE(start->start(LocalServiceStart::Panel::Zp6));
    // A ZP5 announcement is recognised even though a ZP6 was asked for; it ends the attempt with a
    // message instead of a further wait.
    feed(announcement::buildBare(announcement::Kind::Zp5Armed));
    EXPECT_FALSE(start->prompting());
    EXPECT_EQ(link->linkState(), linkstate::Stop);
    EXPECT_EQ(pending.error(), QStringLiteral("Centrala ZP5 czuwa i nie może nawiązać łączności."));
}

TEST_F(LocalServiceStartTest, WithoutTheFamilysDataSetNothingStarts) {
    // With no callback there is no way to get a ZP5 data set, so start() refuses before it touches
    // the link state or shows the prompt.
    start->setNewDataSet({});
    EXPECT_FALSE(start->start(LocalServiceStart::Panel::Zp5));  // the data set is ZP6+
    EXPECT_EQ(link->linkState(), linkstate::Stop);
    EXPECT_FALSE(start->prompting());
}

}  // namespace

// The local ZP5/ZP6 service prompt on the link: speed hunting and the ZP6+ line settings.

#include "link/link_fixture.h"
#include "link/link_state.h"
#include "link/link_test_util.h"
#include "modem/local_service_prompt.h"
#include "support/wait.h"

using varnika::test::waitFor;

using namespace varnika;
using namespace varnika::test;

namespace {

// Feeds bytes to an in-memory link and checks how the prompt route changes speed, answers the
// panel and hands data on. While the prompt is active the route looks at the unread bytes first;
// what it lets through reaches the state handler, which records it in seen and empties the ring.
// The speed is held in three places that have to agree: the route, the link's rs232 settings and
// the line itself. The last test checks the settings used when the link is opened.
class LocalServicePrompt : public MemoryLinkFixture {
protected:
    void SetUp() override {
        MemoryLinkFixture::SetUp();
        registration = link->addRoute(prompt);
        link->setLinkState(linkstate::LocalServiceStart);
        link->setStateHandler(linkstate::LocalServiceStart, [this] {
            // The unread bytes are copied before the flush, one list entry per dispatch. Without
            // the flush they would still be in the ring at the next burst.
            seen.append(link->port().ring().unread());
            link->port().RxFlush();
        });
    }
    LocalServicePromptRoute prompt;
    // Declared after prompt, so it is destroyed before the route it registered.
    RouteRegistration registration;
    QList<QByteArray> seen;
};

}  // namespace

TEST_F(LocalServicePrompt, HuntsTheSpeedUntilAStartByteArrives) {
    // As the connection start leaves it: 2400 bit/s, the prompt showing.
    link->rs232.speed = 3;
    link->port().SetLinkBaud(3);
    prompt.setActive(true);
    // The steps build on each other, since unread bytes and speed carry over. The fifth 0x55 joins
    // the four waiting ones, and five bytes without 0x01 switch index 3 to 4. Later 55 01 02 waits
    // until 01 01 03 makes six bytes; then the 0x55 before the first 0x01 is cut off and 01 02 01
    // 01 03 is dispatched.
    const struct {
        const char* what;
        QByteArray burst;
        int speed;
        QByteArray left;     // unread after the burst
        QByteArray answer;   // written to the panel
        QByteArray dispatched;
    } steps[] = {
        {"four bytes wait", bytes({0x55, 0x55, 0x55, 0x55}), 3, bytes({0x55, 0x55, 0x55, 0x55}), {}, {}},
        {"a fifth without 0x01 toggles and drops", bytes({0x55}), 4, {}, {}, {}},
        {"noise toggles back", bytes({0x00, 0xAA, 0xFF, 0x13, 0x37, 0x80}), 3, {}, {}, {}},
        {"a start byte among four waits", bytes({0x55, 0x01, 0x02}), 3, bytes({0x55, 0x01, 0x02}), {}, {}},
        {"more: answered, cleaned, dispatched", bytes({0x01, 0x01, 0x03}), 3, {}, "!",
         bytes({0x01, 0x02, 0x01, 0x01, 0x03})},
        {"a reply after noise", QByteArray("\x55\x01hi\x01\x02\x03", 7), 3, {}, "!", QByteArray("\x01hi\x01\x02\x03")},
    };
    for (const auto& s : steps) {
        seen.clear();
        line.takeWritten();
        feed(s.burst);
        // The answer is written through the port, so it has to be sent before line.written() is
        // compared.
        ASSERT_TRUE(link->port().waitUntilSent(1000));
        EXPECT_EQ(prompt.speedIndex(), s.speed) << s.what;
        EXPECT_EQ(link->rs232.speed, s.speed) << s.what;
        EXPECT_EQ(line.baudRateIndex(), s.speed) << s.what;
        EXPECT_EQ(link->port().ring().unread(), s.left) << s.what;
        EXPECT_EQ(line.written(), s.answer) << s.what;
        EXPECT_EQ(seen, s.dispatched.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{s.dispatched}) << s.what;
    }
}

TEST_F(LocalServicePrompt, InactiveItLeavesTheBytesToTheFramePath) {
    // Six bytes without 0x01 would switch the speed if the prompt were active.
    feed(bytes({0x55, 0x55, 0x55, 0x55, 0x55, 0x55}));
    EXPECT_EQ(prompt.speedIndex(), 3);
    EXPECT_EQ(line.baudRateIndex(), 4);
    EXPECT_EQ(link->port().RxCount(), 0);  // dropped as noise
    EXPECT_TRUE(seen.isEmpty());
}

TEST_F(LocalServicePrompt, Zp6PlusKindsOpenAtTheLocalServiceSpeedWithEvenParity) {
    // 100 and 111 are the ends of the range that gets even parity; 99 and 112 lie just outside it.
    const struct {
        int kind;
        int speedIndex;
        int speed;
        int parity;
    } cases[] = {
        {100, 3, 3, 2}, {111, 4, 4, 2},  // the hunted speed is kept for the next opening
        {99, 3, 4, 1},  {112, 3, 4, 1},  // other kinds: 4800, parity as stored
    };
    for (const auto& c : cases) {
        link->CloseLink(link->rs232);
        link->setPanelKind(c.kind);
        prompt.setSpeedIndex(c.speedIndex);
        // Put back for each row, because opening with a kind from the range stores 2 here.
        link->rs232.parity = 1;
        ASSERT_TRUE(link->OpenLink(link->rs232, true));
        EXPECT_EQ(link->rs232.speed, c.speed) << c.kind;
        EXPECT_EQ(link->rs232.parity, c.parity) << c.kind;
        EXPECT_EQ(line.baudRateIndex(), c.speed) << c.kind;
        EXPECT_EQ(line.parityIndex(), c.parity) << c.kind;
    }
}

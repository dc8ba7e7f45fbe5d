// The TLM-4 framing on the link: what the frame handler gets from hostile
// lines, and the line settings of kind 244.

#include "devices/tlm4/tlm4_route.h"
#include "link/link_fixture.h"
#include "link/link_state.h"
#include "link/link_test_util.h"

using namespace varnika;
using namespace varnika::test;

namespace {

class Tlm4Link : public MemoryLinkFixture {
protected:
    void SetUp() override {
        MemoryLinkFixture::SetUp();
        registration = link->addRoute(route);
        link->setLinkState(linkstate::Read);  // the module's read runs in state 1
        link->setStateHandler(linkstate::Read, [this] {
            ++stateCalls;
            link->port().RxFlush();
        });
        // Stands in for the window's parser: records what waits and takes one
        // frame through its CR LF, if complete.
        route.setFrameHandler([this] {
            ReceiveRing& ring = link->port().ring();
            frames << ring.unread();
            const int end = ring.RxFindOffset("\r\n");
            if (end >= 0) ring.RxSkip(end + 2);
        });
    }
    Tlm4Route route;
    RouteRegistration registration;
    QList<QByteArray> frames;
    int stateCalls = 0;
};

}  // namespace

TEST_F(Tlm4Link, FramesStartAtADollarWhateverTheLineCarries) {
    route.setActive(true);
    const struct {
        const char* what;
        QList<QByteArray> bursts;
        QList<QByteArray> frames;  // what the handler saw, call by call
        QByteArray left;
    } cases[] = {
        {"garbage without a dollar", {bytes({0x01, 0x0D, 0xFF}) + "noise"}, {}, {}},
        {"noise before a frame", {QByteArray("\x01\x02noise$0A1B\r\n")}, {"$0A1B\r\n"}, {}},
        {"a short frame waits", {"xy$0A", "1B\r\n"}, {"$0A1B\r\n"}, {}},
        {"three bytes are not enough", {"$0A"}, {}, "$0A"},
        {"a lone dollar at the end", {"abc$"}, {}, "$"},
        {"noise between frames", {"$01\r\nxx$02\r\n", "zz"}, {"$01\r\nxx$02\r\n", "$02\r\nzz"}, "zz"},
        {"bytes after the dollar are not cleaned", {bytes({0x24, 0x00, 0x55, 0xFF})},
         {bytes({0x24, 0x00, 0x55, 0xFF})}, bytes({0x24, 0x00, 0x55, 0xFF})},
    };
    for (const auto& c : cases) {
        link->port().RxFlush();
        frames.clear();
        for (const QByteArray& b : c.bursts) feed(b);
        EXPECT_EQ(frames, c.frames) << c.what;
        EXPECT_EQ(link->port().ring().unread(), c.left) << c.what;
    }
    EXPECT_EQ(stateCalls, 0);  // nothing reaches the Link state handler

    route.setActive(false);
    link->port().RxFlush();
    feed("\x01OK$0A1B\r\n");
    EXPECT_EQ(stateCalls, 1);
}

TEST_F(Tlm4Link, Kind244OpensAt4800WithoutParity) {
    const struct {
        int kind;
        bool modemRecord;
        int rs232Speed;
        int rs232Parity;
    } cases[] = {
        {244, false, 4, 0},
        {244, true, 4, 0},  // written into the RS-232 record; the modem record keeps its own
        {243, false, 4, 1},
        {245, false, 4, 1},
    };
    for (const auto& c : cases) {
        link->CloseLink(link->rs232);
        link->setPanelKind(c.kind);
        link->rs232 = {QStringLiteral("mem"), 0, 9, 1, 4, true, true, false};
        link->modem.speed = 7;
        link->modem.parity = 1;
        ASSERT_TRUE(link->OpenLink(c.modemRecord ? link->modem : link->rs232, true));
        EXPECT_EQ(link->rs232.speed, c.rs232Speed) << c.kind;
        EXPECT_EQ(link->rs232.parity, c.rs232Parity) << c.kind;
        EXPECT_EQ(link->modem.speed, 7) << c.kind;
        EXPECT_EQ(link->modem.parity, 1) << c.kind;
        link->modem.open = false;
    }
}

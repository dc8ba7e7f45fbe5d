// The ZP10 substitute's replies to the Text frames, through TComm64.

#include <QThread>

#include <gtest/gtest.h>

#include "link/async64.h"
#include "link/text_frames.h"
#include "base/text_format.h"
#include "sim/zp10_panel.h"

using namespace varnika;
namespace tf = varnika::textframe;

namespace {

// Exchanges text frames with a ZP10 panel substitute through the real port class and checks the
// replies by length and byte position. A request goes out through send(), receive() gathers a
// reply of known length, and ask() joins the two. The panel has to be started before the port is
// opened on its path. It keeps its mode and what it has received between requests, so the order of
// the frames within a test matters.
class Zp10Substitute : public ::testing::Test {
protected:
    void SetUp() override {
        panel.start();
        port.setDeviceName(panel.path());
        ASSERT_TRUE(port.open());
    }
    void send(const QByteArray& bytes) {
        ASSERT_EQ(port.write(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<int>(bytes.size())),
                  bytes.size());
    }
    QByteArray receive(int count) {
        // The buffer starts at the full length and is cut to what arrived: a 9 byte answer where
        // 266 were expected comes back with size 9, and silence comes back empty.
        QByteArray r(count, '\0');
        int got = 0;
        while (got < count) {
            const int n = port.read(reinterpret_cast<std::uint8_t*>(r.data()) + got, count - got);
            if (n <= 0) break;
            got += n;
        }
        r.truncate(got);
        return r;
    }
    QByteArray ask(const QByteArray& request, int replySize) {
        // A failed assertion in send() leaves send() alone; receive() still runs and the test goes
        // on.
        send(request);
        return receive(replySize);
    }

    // Declared before port, so the port is destroyed first, while the panel still exists.
    sim::Zp10Panel panel{10, 0};
    TComm64 port;
};

}  // namespace

TEST_F(Zp10Substitute, AnswersEachTextFrame) {
    sim::Zp10Panel::OnlineState s;
    s.zones[0] = 0x11;
    s.zones[2] = '=';  // never reported: it would read as a troubles reply
    s.outputs[5] = 0x66;
    s.partitions[1] = 0x22;
    s.flags[0][1] = 0x33;
    s.troubles = 0x1001;
    panel.setOnline(s);

    const QByteArray block0 = ask(tf::readBlock(0), 266);
    EXPECT_TRUE(tf::blockReplyValid(bytesOf(block0)));
    EXPECT_EQ(block0.mid(9, 6), QByteArray("VER.0A"));

    const QByteArray status = ask(tf::onlinePoll(1, 0x05), 42);
    ASSERT_EQ(status.size(), 42);
    EXPECT_TRUE(status.startsWith("\x01OK.PCF1\x05"));
    EXPECT_EQ(status.at(12), 0x11);
    EXPECT_NE(status.at(14), '=');
    EXPECT_EQ(status.at(33), 0x66);
    EXPECT_EQ(status.at(34), 0x22);
    EXPECT_EQ(status.at(35), 0x33);
    EXPECT_EQ(status.at(41), '\r');
    EXPECT_EQ(panel.keysReceived(), QList<std::uint8_t>{0x05});

    const QByteArray troubles = ask(tf::readTroubles(), 16);
    ASSERT_EQ(troubles.size(), 16);
    EXPECT_TRUE(troubles.startsWith("\x01OK.PCF"));
    EXPECT_EQ(troubles.at(14), '=');
    // The low byte comes first: 0x01 + 256 * 0x10 gives 0x1001. The casts stop bytes from 0x80 up
    // turning negative where char is signed.
    EXPECT_EQ(static_cast<std::uint8_t>(troubles.at(12)) + 256 * static_cast<std::uint8_t>(troubles.at(13)), 0x1001);

    const std::array<std::uint8_t, 12> clock{0x09, 0x07, 0x15, 0x03, 0x20, 0x06, 0x09, 0x07, 0x15, 0x03, 0x20, 0x06};
    EXPECT_TRUE(ask(tf::clockSetting(clock), 9).startsWith("\x01OK.PCF"));
    EXPECT_EQ(panel.lastClockSetting(), QByteArray(reinterpret_cast<const char*>(clock.data()), 12));

    EXPECT_TRUE(ask(tf::restartAfterWrite(), 9).startsWith("\x01OK.PCF"));
    EXPECT_EQ(panel.restarts(), 1);
    // Unlike leaveDownload(), this request leaves the panel in download mode, so the refused
    // request below still gets its answer.
    EXPECT_TRUE(ask(tf::leaveToOnline(), 9).startsWith("\x01OK.PCF"));
    EXPECT_TRUE(panel.inDownloadMode());
    EXPECT_EQ(ask(tf::request("XX.YYYY"), 9), QByteArray("\x01NG.PCFY\r"));
}

TEST_F(Zp10Substitute, LeavesDownloadModeUntilTheWakeUpByte) {
    EXPECT_TRUE(ask(tf::leaveDownload(), 9).startsWith("\x01OK.PCF"));
    EXPECT_FALSE(panel.inDownloadMode());
    send(tf::readBlock(0));
    EXPECT_TRUE(receive(1).isEmpty());  // silent outside download mode
    EXPECT_EQ(ask(tf::wakeUp(), 9), QByteArray("\x01OK.PCF?\r"));
    EXPECT_TRUE(panel.inDownloadMode());
    EXPECT_EQ(ask(tf::readBlock(2), 266).size(), 266);
}

TEST_F(Zp10Substitute, MissingDataFrameLetsTheNextCommandThrough) {
    EXPECT_EQ(ask(tf::writeBlock(3), 9), QByteArray("\x01OK.PCF3\r"));
    // Outlasts the panel's wait for the data that writeBlock(3) announced, so the next bytes count
    // as a command and not as block data.
    QThread::msleep(sim::Zp10Panel::kDataTimeoutMs + 100);
    EXPECT_EQ(ask(tf::readBlock(3), 266).size(), 266);
    EXPECT_EQ(ask(tf::writeBlock(4), 9), QByteArray("\x01NG.PCF4\r"));  // event blocks are not writable
}

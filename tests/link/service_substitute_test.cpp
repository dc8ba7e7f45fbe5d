// The service-protocol panel substitute driven over its pseudo-terminal with
// the program's own port, frame builders and reply openers.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "link/announcement.h"
#include "link/async64.h"
#include "link/link_state.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "link/service_frames.h"
#include "link_test_util.h"
#include "sim/service_panel.h"
#include "support/test_env.h"
#include "support/wait.h"

using varnika::test::waitFor;

using namespace varnika;
namespace sf = varnika::serviceframe;
namespace an = varnika::announcement;
using sim::ServiceFamily;
using sim::ServicePanel;

namespace {

// Gives a writable view of the array's own bytes, so that the reply openers can work in place. The
// view is good until the array is resized or destroyed.
std::span<std::uint8_t> span(QByteArray& a) {
    return {reinterpret_cast<std::uint8_t*>(a.data()), static_cast<std::size_t>(a.size())};
}
// Read-only view; the array must outlive it.
std::span<const std::uint8_t> cspan(const QByteArray& a) {
    return {reinterpret_cast<const std::uint8_t*>(a.constData()), static_cast<std::size_t>(a.size())};
}
// Takes at most N bytes. Shorter input is filled up with zeros, longer input is cut.
template <std::size_t N>
std::array<std::uint8_t, N> arrayOf(const QByteArray& a) {
    std::array<std::uint8_t, N> r{};
    std::copy_n(a.constData(), std::min<std::size_t>(N, a.size()), reinterpret_cast<char*>(r.data()));
    return r;
}

// ZP6 and ZP10 take three password bytes, ZP5 takes eight; startPanel picks by family.
const QByteArray kZp6Password = QByteArray::fromHex("C0FFEE");
const QByteArray kZp5Password = QByteArray::fromHex("0102030405060708");

// Drives the panel substitute through the bare port, with no SerialLink. Incoming bytes collect in
// `buffer`, frame() cuts frames out of it, and ask6() and ask5() build a request, send it and open
// the reply. startPanel() must run before the other helpers.
class ServiceSubstitute : public ::testing::Test {
protected:
    void TearDown() override {
        port.close();
        panel.reset();
    }

    void startPanel(ServiceFamily family, int kind, int speed = 2400,
                    const std::function<void(ServicePanel&)>& configure = {}) {
        // A test may start several panels in turn, so bytes from the previous one are thrown away.
        // Such a test closes the port itself before it calls this again.
        buffer.clear();
        panel = std::make_unique<ServicePanel>(family, kind, speed);
        // An ASSERT in this helper leaves the helper, not the calling test.
        ASSERT_TRUE(panel->ready()) << panel->endpoint().error().toStdString();
        // The bit rate is set to 0 apart from the line speed given to the constructor. The port
        // still has to match that speed, as the line-speed test shows.
        panel->endpoint().setBitRate(0);
        panel->setComputerPassword(family == ServiceFamily::Zp5 ? kZp5Password : kZp6Password);
        panel->setRestartDelay(50);
        // Settings are made before the panel starts, so the first announcement already carries
        // them.
        if (configure) configure(*panel);
        // Read after `configure`, which may change the sub-version. The ZP5 builders and opener
        // take this value, so it has to agree with the panel.
        row = panel->subVersion();
        port.setDeviceName(panel->path());
        port.setBaudRate(speed == 4800 ? cbr4800 : cbr2400);
        port.setParity(paEven);
        // The port is open before the panel starts, so that the first announcement already finds a
        // reader.
        ASSERT_TRUE(port.open());
        panel->start();
    }

    void send(const QByteArray& bytes) {
        ASSERT_EQ(port.write(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<int>(bytes.size())),
                  bytes.size());
    }
    // Reads until `length` bytes from `opening` are there; returns them, or an empty array.
    QByteArray frame(const QByteArray& opening, int length, int timeoutMs = 3000) {
        QElapsedTimer t;
        t.start();
        for (;;) {
            // An empty opening matches at position 0, so such a call takes the next `length` bytes
            // whatever they are.
            const int at = static_cast<int>(buffer.indexOf(opening));
            if (at >= 0 && buffer.size() - at >= length) {
                const QByteArray f = buffer.mid(at, length);
                // Everything before the opening goes too, so older announcements or noise do not
                // pile up.
                buffer.remove(0, at + length);
                return f;
            }
            // The time is checked between reads, so the call can last longer than the limit by one
            // port read.
            if (t.elapsed() > timeoutMs) return {};
            // Exactly what is missing, so that the port returns as soon as it is there.
            const int want = at >= 0 ? at + length - static_cast<int>(buffer.size()) : length;
            std::uint8_t chunk[256];
            const int n = port.read(chunk, std::clamp(want, 1, 256));
            if (n > 0) buffer.append(reinterpret_cast<const char*>(chunk), n);
        }
    }
    // Anything that arrives within about one port time-out.
    QByteArray drain() {
        // One read is enough: it returns what has come or ends with the port's time-out. Bytes
        // left over from earlier calls are put in front.
        std::uint8_t chunk[64];
        const int n = port.read(chunk, sizeof chunk);
        QByteArray got = buffer;
        buffer.clear();
        if (n > 0) got.append(reinterpret_cast<const char*>(chunk), n);
        return got;
    }

    // ZP6/ZP10: sends a request and returns the opened reply ("OK"/"NG"/"ST" + header + `dataSize` bytes).
    QByteArray ask6(std::uint8_t cmd, int wb, int nb, const QByteArray& data = {}, int dataSize = 0,
                    const QByteArray& password = kZp6Password, int timeoutMs = 3000) {
        // Drops what came before the request, such as announcements, so that an old reply is not
        // taken for the new one.
        buffer.clear();
        sf::Zp6Request r{cmd, static_cast<std::uint8_t>(wb), static_cast<std::uint8_t>(nb), arrayOf<3>(password), data,
                         cmd == 'Y'};
        send(sf::buildZp6Request(r, 17));
        QByteArray reply;
        QElapsedTimer t;
        t.start();
        // An announcement or a repeated start byte also begins with 0x01. Such a candidate goes
        // back without its first byte and the search moves on: from 01 01 "OK" the first try fails
        // and the second starts at the right byte.
        while (reply.isEmpty() && t.elapsed() < timeoutMs) {
            reply = frame("\x01", sf::kZp6ReplyHeaderSize, timeoutMs);
            if (!reply.isEmpty() && reply.mid(1, 2) != "OK" && reply.mid(1, 2) != "NG" && reply.mid(1, 2) != "ST") {
                buffer.prepend(reply.mid(1));  // not a reply opening: look further
                reply.clear();
            }
        }
        if (reply.isEmpty()) return {};
        // A refusal carries no data, so waiting for some would run into the time-out. Data has to
        // be joined to the header before the reply is opened as a whole.
        if (reply.mid(1, 2) != "NG" && dataSize > 0) reply += frame(QByteArray(), dataSize);
        lastCode = sf::openZp6Reply(span(reply));
        return reply;
    }
    QByteArray read6(int wb, int nb, int timeoutMs = 3000) {
        // WB sets the size: 16 << WB gives 16, 32, 64 or 128 bytes for 0 to 3. A refusal and
        // silence both come back as an empty array; tests that must tell them apart use ask6 and
        // lastCode.
        const QByteArray r = ask6('u', wb, nb, {}, 16 << wb, kZp6Password, timeoutMs);
        return r.mid(1, 2) == "OK" ? r.mid(16) : QByteArray();
    }
    // Opens a ZP6 or ZP10 call: waits for an announcement, stops the announcing with "!", then
    // sends the start command '1' with the computer password. True needs both the "ST" reply and
    // the panel's own view that it is connected.
    bool connect6() {
        EXPECT_FALSE(frame("\x01HI", an::kSize).isEmpty());
        send("!");
        const QByteArray st = ask6('1', '*', '*');
        return st.mid(1, 2) == "ST" && panel->connected();
    }

    // ZP5: sends a request and returns the opened reply of `letters`, or an empty array.
    QByteArray ask5(const QByteArray& request, const char letters[2], int timeoutMs = 3000) {
        buffer.clear();
        send(request);
        // The letters fix both the opening to look for and the length. A reply with other letters
        // is not recognised and ends in the time-out, so a test that expects a refusal has to ask
        // for "ng".
        const int length = sf::zp5ReplyLength(letters[0], letters[1]);
        QByteArray reply = frame(QByteArray("\x01") + QByteArray(letters, 2), length, timeoutMs);
        // The opener needs the same sub-version row that the request was built with.
        if (reply.isEmpty() || !sf::openZp5Reply(span(reply), row)) return {};
        return reply;
    }
    // The same request opens a ZP5 call and, once connected, counts as a keep-alive.
    QByteArray start5(const QByteArray& password, const char letters[2] = "st", int timeoutMs = 3000) {
        return ask5(sf::buildZp5Request("ST", 9, password, row), letters, timeoutMs);
    }

    std::unique_ptr<ServicePanel> panel;
    TComm64 port;
    QByteArray buffer;
    int row = 0;
    // Result of opening the last ZP6 reply. In these tests 0 goes with success, 1 with a transfer
    // outside the pages, 2 with a planned refusal and 4 with a wrong password.
    int lastCode = 0;
};

}  // namespace

TEST_F(ServiceSubstitute, AnnouncesIdentityAndKindUntilTheExclamationMark) {
    struct Case {
        ServiceFamily family;
        int kind;
        QByteArray identity;
    };
    // The identity has three bytes for ZP6 and ZP10 and eight for ZP5.
    const Case cases[] = {{ServiceFamily::Zp6, 104, QByteArray::fromHex("ABCDEF")},
                          {ServiceFamily::Zp10, 6, QByteArray::fromHex("010203")},
                          {ServiceFamily::Zp5, 80, QByteArray::fromHex("A0A1A2A3A4A5A6A7")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        port.close();
        startPanel(c.family, c.kind, 2400, [&](ServicePanel& p) {
            p.setIdentity(c.identity);
            p.setSubVersion(3);
            // A short interval brings the two announcements that the loop reads without a long
            // wait.
            p.setAnnounceInterval(30);
        });
        for (int repeat = 0; repeat < 2; ++repeat) {
            if (c.family == ServiceFamily::Zp5) {
                // The literal is split because a hex escape takes in all hex digits that follow:
                // written together, the c and the 5 would become part of the escape.
                const QByteArray f = frame("\x01" "c5", an::kSize);
                an::Zp5Announcement a;
                ASSERT_EQ(an::parseZp5(cspan(f), a), an::ParseResult::Ok);
                EXPECT_EQ(a.subVersion, 3);
                EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(a.identity.data()), 8), c.identity);
            } else {
                const QByteArray f = frame("\x01HI", an::kSize);
                an::Zp6Announcement a;
                ASSERT_EQ(an::parseZp6(cspan(f), a), an::ParseResult::Ok);
                EXPECT_EQ(a.kind, c.kind);
                EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(a.identity.data()), 3), c.identity);
            }
        }
        send("!");
        ASSERT_TRUE(panel->waitForRequests(1, 2000));
        EXPECT_EQ(panel->requests().first(), "!");
        // The mark ends the announcing but does not open the call; that takes a start command.
        EXPECT_EQ(panel->phase(), ServicePanel::Phase::AwaitingStart);
    }
}

TEST_F(ServiceSubstitute, OtherAnnouncementKindsNeverConnect) {
    startPanel(ServiceFamily::Zp5, 80);
    // Announcements of the first kind may already be on the line; frame() passes over them to the
    // new opening.
    panel->setAnnouncement(ServicePanel::Announcement::Zp5Armed);
    EXPECT_FALSE(frame("\x01" "a5", an::kSize).isEmpty());
    // Even the right password gets no answer. The limit is 700 ms because this call is expected to
    // use up its whole time.
    EXPECT_EQ(start5(kZp5Password, "st", 700), QByteArray());
    panel->setAnnouncement(ServicePanel::Announcement::Zp64);
    EXPECT_FALSE(frame("\x01hi", an::kSize).isEmpty());
    EXPECT_FALSE(panel->connected());
}

TEST_F(ServiceSubstitute, Zp6StartNeedsTheComputerPassword) {
    startPanel(ServiceFamily::Zp6, 100);
    ASSERT_FALSE(frame("\x01HI", an::kSize).isEmpty());
    // Before the start a request is met with silence, not with a refusal.
    EXPECT_EQ(read6(0, 0, 700), QByteArray());  // nothing before the start
    // This password differs from the right one in its last byte alone. The refusal does not end
    // the attempt: the right start is accepted next.
    EXPECT_EQ(ask6('1', '*', '*', {}, 0, QByteArray::fromHex("C0FFEF")).mid(1, 2), "NG");
    EXPECT_EQ(lastCode, 4);
    EXPECT_FALSE(panel->connected());
    const QByteArray st = ask6('1', '*', '*');
    EXPECT_EQ(st.mid(1, 2), "ST");
    EXPECT_EQ(lastCode, 0);
    // The reply repeats the command it answers, which lets a caller match the two.
    EXPECT_EQ(static_cast<std::uint8_t>(st.at(sf::kZp6ReplyCommandPos)), '1');
    EXPECT_TRUE(panel->connected());
    // In the call every request carries the password too.
    EXPECT_EQ(ask6('u', 0, 0, {}, 16, QByteArray::fromHex("000000")).mid(1, 2), "NG");
    EXPECT_EQ(lastCode, 4);
}

TEST_F(ServiceSubstitute, Zp5ThirdWrongStartRefusesAndFallsSilent) {
    startPanel(ServiceFamily::Zp5, 80);
    ASSERT_FALSE(frame("\x01" "c5", an::kSize).isEmpty());
    const QByteArray wrong = QByteArray::fromHex("0102030405060709");
    EXPECT_FALSE(start5(wrong, "ng").isEmpty());
    EXPECT_FALSE(start5(wrong, "ng").isEmpty());
    // Sent without ask5 because the third wrong start brings no "ng" reply but a frame that opens
    // with "b5" and has the size of an announcement.
    send(sf::buildZp5Request("ST", 9, wrong, row));
    EXPECT_FALSE(frame("\x01" "b5", an::kSize).isEmpty());
    EXPECT_EQ(panel->phase(), ServicePanel::Phase::Silent);
    // Silence covers the right password as well, until the panel is told to announce again.
    EXPECT_EQ(start5(kZp5Password, "st", 500), QByteArray());

    panel->startAnnouncing();
    ASSERT_FALSE(frame("\x01" "c5", an::kSize).isEmpty());
    const QByteArray st = start5(kZp5Password);
    ASSERT_FALSE(st.isEmpty());
    // The start reply carries the eight identity bytes at indexes 4 to 11.
    EXPECT_EQ(st.mid(4, 8), panel->identity());
    EXPECT_TRUE(panel->connected());
}

TEST_F(ServiceSubstitute, Zp6ReadsWritesAndReadsBack) {
    startPanel(ServiceFamily::Zp10, 6);
    ASSERT_TRUE(connect6());
    // NB counts blocks of 16 bytes: block 2 starts at byte 32, and WB 1 reads 32 bytes.
    EXPECT_EQ(read6(1, 2), panel->config().mid(32, 32));
    // Block 13 holds the identity at bytes 8 to 10 and the computer password at 11 to 13.
    EXPECT_EQ(read6(0, 13).mid(8, 6), panel->identity() + kZp6Password);  // has_cent, has_komp
    panel->recordEvent(QByteArray::fromHex("11223344"));
    // Block 64 is the start of the event memory, where free places read as zeros.
    EXPECT_EQ(read6(0, 64).left(8), QByteArray::fromHex("1122334400000000"));

    const QByteArray data = QByteArray::fromHex("00112233445566778899AABBCCDDEEFF").repeated(4);
    // A write is sent twice: 0xA5 brings the first copy, which is held, and 'Z' the second, which
    // stores the data if both agree.
    QByteArray r = ask6(0xA5, 2, 36, data);
    EXPECT_EQ(r.mid(1, 2), "OK");
    EXPECT_EQ(static_cast<std::uint8_t>(r.at(sf::kZp6ReplyCommandPos)), 0xA5);
    EXPECT_EQ(r.at(sf::kZp6ReplyWbPos), 2);
    EXPECT_EQ(r.at(sf::kZp6ReplyNbPos), 36);
    EXPECT_NE(panel->config().mid(36 * 16, 64), data);  // held until the second copy
    EXPECT_EQ(ask6('Z', 2, 36, data).mid(1, 2), "OK");
    EXPECT_EQ(read6(2, 36), data);
    EXPECT_EQ(ask6('R', 0, 0).at(sf::kZp6ReplyCommandPos), 'R');
    EXPECT_EQ(panel->endsOfWrite(), 1);
    // WB 2 covers four blocks, 36 to 39. Each counts as stored once although the data went over
    // the line twice.
    EXPECT_EQ(panel->writesStored(), (QMap<int, int>{{36, 1}, {37, 1}, {38, 1}, {39, 1}}));
    // A second copy that differs from the first is refused and stores nothing.
    ask6(0xA5, 0, 3, data.left(16));
    EXPECT_EQ(ask6('Z', 0, 3, QByteArray(16, '\x77')).mid(1, 2), "NG");
    EXPECT_EQ(panel->writesStored().value(3), 0);

    // A block that carries has_komp gives the panel its new computer password
    // for the next connection; the call goes on with the one it started with.
    QByteArray block13 = panel->config().mid(13 * 16, 16);
    block13.replace(11, 3, QByteArray::fromHex("0D0E0F"));
    ask6(0xA5, 0, 13, block13);
    EXPECT_EQ(ask6('Z', 0, 13, block13).mid(1, 2), "OK");
    // Still sent with the old password and accepted, though block 13 already holds the new one.
    EXPECT_EQ(ask6(0xAA, 0, 0).mid(1, 2), "OK");
    // The command list is copied here, before 'A' ends the call and the new password comes into
    // force.
    const QList<ServicePanel::Command> log = panel->commands();
    EXPECT_EQ(ask6('A', 0, 0).mid(1, 2), "OK");
    EXPECT_EQ(panel->computerPassword(), QByteArray::fromHex("0D0E0F"));

    ASSERT_GE(log.size(), 6);
    EXPECT_EQ(log[0].name, "1");
    const auto write = std::find_if(log.begin(), log.end(), [](const auto& c) { return c.name == "\xA5"; });
    ASSERT_NE(write, log.end());
    EXPECT_EQ(std::tuple(write->wb, write->nb, write->dataSize, write->positive), std::tuple(2, 36, 64, true));
}

TEST_F(ServiceSubstitute, Zp6WriteWhoseScrambledDataHoldsTheTerminatorIsTakenWhole) {
    startPanel(ServiceFamily::Zp6, 98);
    ASSERT_TRUE(connect6());
    // Data chosen so that bytes 20..22 go on the line as 0xFF 0xFF 0xFF under key 17.
    QByteArray data(64, '\x5C');
    // Builds from the current content of `data`, so the second call shows the changed bytes.
    auto build = [&] { return sf::buildZp6Request({0xA5, 2, 20, arrayOf<3>(kZp6Password), data}, 17); };
    const QByteArray plain = build();
    // Data byte i sits at frame index 18 + i. Scrambled byte XOR plain byte gives the key byte k;
    // with k XOR 0xFF as data, the line carries k XOR k XOR 0xFF = 0xFF.
    for (int i = 20; i < 23; ++i) data[i] = static_cast<char>(plain[18 + i] ^ data[i] ^ '\xFF');
    // Confirms the construction: data byte 20 is frame byte 38. Without this check a change in the
    // scrambling would leave the test passing for no reason.
    ASSERT_EQ(build().mid(38, 3), QByteArray(3, '\xFF'));
    EXPECT_EQ(ask6(0xA5, 2, 20, data).mid(1, 2), "OK");
    EXPECT_EQ(ask6('Z', 2, 20, data).mid(1, 2), "OK");
    // Reading back shows that the data was not cut short at the three 0xFF bytes.
    EXPECT_EQ(read6(2, 20), data);
}

TEST_F(ServiceSubstitute, Zp6RefusesTransfersOutsideThePages) {
    struct Case {
        ServiceFamily family;
        std::uint8_t cmd;
        int wb, nb;
        bool ok;
    };
    // A transfer covers 1 << WB blocks from NB on. WB 3 at NB 8 takes blocks 8 to 15 and is
    // accepted; at NB 9 it would reach 16. WB 2 at NB 48 ends at 51, while WB 3 there would end at
    // 55.
    const Case cases[] = {
        {ServiceFamily::Zp10, 'u', 3, 8, true},    {ServiceFamily::Zp10, 'u', 3, 9, false},  // crosses block 16
        {ServiceFamily::Zp10, 'u', 1, 14, true},   {ServiceFamily::Zp10, 'u', 1, 15, false},
        {ServiceFamily::Zp10, 'u', 2, 48, true},   {ServiceFamily::Zp10, 'u', 3, 48, false}, // passes block 51
        {ServiceFamily::Zp10, 'u', 0, 51, true},   {ServiceFamily::Zp10, 'u', 1, 51, false},
        {ServiceFamily::Zp10, 'u', 0, 52, false},  {ServiceFamily::Zp10, 'u', 3, 120, true},
        {ServiceFamily::Zp10, 'u', 4, 0, false},   {ServiceFamily::Zp10, 0xA5, 0, 64, false}, // events are read-only
        {ServiceFamily::Zp6, 'u', 3, 24, true},    {ServiceFamily::Zp6, 'u', 0, 32, false},  // past 512 bytes
    };
    for (ServiceFamily family : {ServiceFamily::Zp10, ServiceFamily::Zp6}) {
        port.close();
        // One panel serves the cases of its family, so a refused transfer must leave the call open
        // for the next case.
        startPanel(family, family == ServiceFamily::Zp6 ? 101 : 12);
        ASSERT_TRUE(connect6());
        for (const Case& c : cases) {
            if (c.family != family) continue;
            SCOPED_TRACE(testing::Message() << int(c.cmd) << " WB " << c.wb << " NB " << c.nb);
            const QByteArray data = c.cmd == 0xA5 ? QByteArray(16 << c.wb, '\x42') : QByteArray();
            // Data is expected in the reply to a read alone; a positive write reply is just the
            // header.
            const QByteArray r = ask6(c.cmd, c.wb, c.nb, data, c.cmd == 'u' ? 16 << c.wb : 0);
            EXPECT_EQ(r.mid(1, 2), c.ok ? "OK" : "NG");
            EXPECT_EQ(lastCode, c.ok ? 0 : 1);
        }
    }
}

TEST_F(ServiceSubstitute, Zp6CallCommandsAnswerInKind) {
    startPanel(ServiceFamily::Zp6, 100);
    ASSERT_TRUE(connect6());
    struct Case {
        std::uint8_t cmd;
        int wb, nb;
        QByteArray data;
        int dataSize;
    };
    // The last number is the count of data bytes in the reply, behind its 16-byte header.
    const Case cases[] = {{0xAA, '*', '*', {}, 0}, {'Y', 1, 0xFF, {}, 28}, {'i', 0, 0, {}, 2},
                          {150, 0, 0, QByteArray(12, '\x01'), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.cmd));
        const QByteArray r = ask6(c.cmd, c.wb, c.nb, c.data, c.dataSize);
        // A reply that lacks some of its data would come out shorter here, because ask6 returns
        // what it has when the time runs out.
        ASSERT_EQ(r.size(), 16 + c.dataSize);
        EXPECT_EQ(r.mid(1, 2), "OK");
        EXPECT_EQ(static_cast<std::uint8_t>(r.at(3)), c.cmd);
        EXPECT_EQ(static_cast<std::uint8_t>(r.at(sf::kZp6ReplyCommandPos)), c.cmd);
        if (c.cmd == 'Y') {
            EXPECT_EQ(r.at(4), r.at(11));  // what the status handler checks
            EXPECT_EQ(r.at(9), 1);
        }
    }
    EXPECT_EQ(panel->keepAlives(), 1);
    // An unknown command is refused rather than ignored.
    EXPECT_EQ(ask6('Q', 0, 0).mid(1, 2), "NG");
}

TEST_F(ServiceSubstitute, EndAndSuspendCloseTheCallAndAnnouncingResumes) {
    for (const std::uint8_t cmd : {std::uint8_t('A'), std::uint8_t('&')}) {
        SCOPED_TRACE(cmd);
        port.close();
        startPanel(ServiceFamily::Zp10, 3);
        ASSERT_TRUE(connect6());
        const QByteArray r = ask6(cmd, '*', '*');
        EXPECT_EQ(r.mid(1, 2), "OK");
        EXPECT_EQ(static_cast<std::uint8_t>(r.at(sf::kZp6ReplyCommandPos)), cmd);
        EXPECT_FALSE(panel->connected());
        // ask6 does not take the returning announcements for replies, because their letters are
        // neither OK, NG nor ST.
        EXPECT_EQ(read6(0, 0, 700), QByteArray());  // the call is over
        EXPECT_FALSE(frame("\x01HI", an::kSize).isEmpty());
    }
    for (const char* letters : {"SP", "SZ"}) {
        SCOPED_TRACE(letters);
        port.close();
        startPanel(ServiceFamily::Zp5, 80);
        ASSERT_FALSE(frame("\x01" "c5", an::kSize).isEmpty());
        ASSERT_FALSE(start5(kZp5Password).isEmpty());
        // ZP5 replies use the request's letters in lower case, 32 higher in ASCII: "SP" is
        // answered by "sp". The array has no terminating zero, which is enough for ask5, as it
        // reads two letters.
        const char reply[2] = {static_cast<char>(letters[0] + 32), static_cast<char>(letters[1] + 32)};
        EXPECT_FALSE(ask5(sf::buildZp5Request(letters, 4, kZp5Password, row), reply).isEmpty());
        EXPECT_FALSE(panel->connected());
        EXPECT_FALSE(frame("\x01" "c5", an::kSize).isEmpty());
    }
}

TEST_F(ServiceSubstitute, Zp5ReadsAndWritesBlocks) {
    startPanel(ServiceFamily::Zp5, 80, 2400, [](ServicePanel& p) { p.setSubVersion(7); });
    ASSERT_FALSE(frame("\x01" "c5", an::kSize).isEmpty());
    ASSERT_FALSE(start5(kZp5Password).isEmpty());

    QByteArray rd = ask5(sf::buildZp5ReadRequest(21, 3, row), "rd");
    // The reply has 38 bytes: the block number at index 4, the 32 data bytes at 5 to 36 and one
    // byte behind them.
    ASSERT_EQ(rd.size(), 38);
    EXPECT_EQ(rd.at(4), 3);
    // ZP5 blocks are 32 bytes long, so block 3 starts at byte 96.
    EXPECT_EQ(rd.mid(5, 32), panel->config().mid(96, 32));

    const QByteArray block = QByteArray::fromHex("DEADBEEF").repeated(8);
    QByteArray wr = ask5(sf::buildZp5WriteRequest(22, 5, arrayOf<32>(block), row), "wr");
    ASSERT_EQ(wr.size(), 6);
    EXPECT_EQ(wr.at(4), 5);
    // Must be read before the next ask5, which empties the buffer. The empty opening takes the
    // very next byte after the reply.
    EXPECT_EQ(frame(QByteArray(), 1), "\xFF");  // the byte the program's handler waits for
    EXPECT_EQ(panel->config().mid(160, 32), block);
    EXPECT_EQ(panel->writesStored().value(5), 1);
    EXPECT_EQ(ask5(sf::buildZp5ReadRequest(23, 5, row), "rd").mid(5, 32), block);

    panel->recordEvent(QByteArray::fromHex("01020304"));
    // Block 32 is the first block of the event memory.
    rd = ask5(sf::buildZp5ReadRequest(24, 32, row), "rd");
    EXPECT_EQ(rd.mid(5, 8), QByteArray::fromHex("0102030400000000"));

    // The 512 configuration bytes make blocks 0 to 15 and the events start at 32, so block 20
    // belongs to neither.
    EXPECT_FALSE(ask5(sf::buildZp5ReadRequest(25, 20, row), "ng").isEmpty());      // no such block
    EXPECT_FALSE(ask5(sf::buildZp5WriteRequest(26, 40, arrayOf<32>(block), row), "ng").isEmpty());  // events
    EXPECT_FALSE(start5(kZp5Password).isEmpty());  // keep-alive
    EXPECT_EQ(panel->keepAlives(), 1);
}

TEST_F(ServiceSubstitute, MemoryFileIsLoadedAndWrittenBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath("zp5.bin");
    // The file holds 512 configuration bytes followed by 1024 event bytes.
    QByteArray memory(512 + 1024, '\x33');
    // One event record, followed by an empty place of four zeros; the rest of the event area keeps
    // its 0x33 filling.
    memory.replace(512, 8, QByteArray::fromHex("AABBCCDD00000000"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(memory);
    }
    // Loaded before the panel starts. A failed ASSERT leaves the lambda, not the test.
    startPanel(ServiceFamily::Zp5, 80, 2400, [&](ServicePanel& p) { ASSERT_TRUE(p.loadMemory(path)); });
    panel->recordEvent(QByteArray::fromHex("01020304"));  // goes on behind the newest record
    // The new record goes into the empty place. The last four bytes were 0x33 in the file and now
    // read as zeros: the place behind the newest record is cleared.
    EXPECT_EQ(panel->events().left(12), QByteArray::fromHex("AABBCCDD0102030400000000"));
    ASSERT_FALSE(frame("\x01" "c5", an::kSize).isEmpty());
    ASSERT_FALSE(start5(kZp5Password).isEmpty());
    const QByteArray block(32, '\x5C');
    // Block 15 is the last configuration block, bytes 480 to 511, right before the events.
    ASSERT_FALSE(ask5(sf::buildZp5WriteRequest(1, 15, arrayOf<32>(block), row), "wr").isEmpty());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray saved = f.readAll();
    EXPECT_EQ(saved.mid(15 * 32, 32), block);
    EXPECT_EQ(saved.mid(0, 32), memory.left(32));
    // The event recorded before the call is in the file as well, next to the block written during
    // it.
    EXPECT_EQ(saved.mid(512, 8), QByteArray::fromHex("AABBCCDD01020304"));
}

TEST_F(ServiceSubstitute, ServiceFaults) {
    startPanel(ServiceFamily::Zp6, 100);
    sim::ServiceFaults f;
    f.ignoreStart = 1;
    panel->setServiceFaults(f);
    ASSERT_FALSE(frame("\x01HI", an::kSize).isEmpty());
    send("!");
    send(sf::buildZp6StartFrame(3, arrayOf<3>(kZp6Password)));
    // No reply will come, so the test waits until the panel has noted the command before it looks
    // at the state.
    ASSERT_TRUE(panel->waitForCommands(1, 2000));
    EXPECT_FALSE(panel->connected());
    EXPECT_EQ(ask6('1', '*', '*').mid(1, 2), "ST");

    // A garbled reading differs once, in one byte, in a sound frame.
    f = {};
    f.garbledReads = 1;
    panel->setServiceFaults(f);
    // The fault hits this first reading. The next two agree with each other, which shows that the
    // first one was the altered one.
    const QByteArray first = read6(1, 4);
    const QByteArray second = read6(1, 4);
    ASSERT_EQ(first.size(), 32);
    int differing = 0;
    // The comparison adds 1 for each position that differs.
    for (int i = 0; i < 32; ++i) differing += first[i] != second[i];
    EXPECT_EQ(differing, 1);
    EXPECT_EQ(read6(1, 4), second);

    f = {};
    f.preambleRepeats = 2;
    panel->setServiceFaults(f);
    // Sent without ask6, which would pass over the repeated start bytes that are to be seen here.
    send(sf::buildZp6Request({0xAA, 0, 0, arrayOf<3>(kZp6Password), {}, false}, 5));
    EXPECT_FALSE(frame("\x01\x01\x01OK", 2 + sf::kZp6ReplyHeaderSize).isEmpty());

    sim::FaultPlan plan;
    plan.ngReplies = 1;
    panel->setFaults(plan);
    // The preamble fault is still set, so ask6 has to step over two extra start bytes. The planned
    // refusal has its own code, 2, and is used up by this one request.
    EXPECT_EQ(ask6('u', 0, 0, {}, 16).mid(1, 2), "NG");
    EXPECT_EQ(lastCode, 2);
    EXPECT_EQ(read6(0, 0), panel->config().left(16));
}

TEST_F(ServiceSubstitute, AnnouncementIsGarbageAtAnotherLineSpeed) {
    startPanel(ServiceFamily::Zp6, 100, 4800, [](ServicePanel& p) { p.setAnnounceInterval(30); });
    port.setBaudRate(cbr2400);
    // Both drains empty the buffer too, so what is kept in `heard` came after the speed change.
    drain();  // whatever went out before the speed changed
    const QByteArray heard = drain();
    // Bytes do arrive at the wrong speed; they are garbled, not missing, and contain no start
    // byte.
    ASSERT_GT(heard.size(), 4);
    EXPECT_FALSE(heard.contains('\x01'));
    port.setBaudRate(cbr4800);
    // Clears garbled bytes received just before the speed was set back.
    drain();
    const QByteArray f = frame("\x01HI", an::kSize);
    an::Zp6Announcement a;
    EXPECT_EQ(an::parseZp6(cspan(f), a), an::ParseResult::Ok);
    EXPECT_FALSE(panel->connected());
}

TEST_F(ServiceSubstitute, RunsAsAProcess) {
    QProcess sim;
    const QString dir = test::programDir().isEmpty() ? QCoreApplication::applicationDirPath() + "/../bin" : test::programDir();
    sim.start(dir + "/varnika-sim", {"service", "--family", "zp6", "--kind", "105", "--identity", "0A0B0C",
                                     "--speed", "4800", "--baud", "0"});
    ASSERT_TRUE(sim.waitForStarted(3000));
    ASSERT_TRUE(sim.waitForReadyRead(3000));
    // The panel runs in another process here, so the port is set up by hand instead of by
    // startPanel.
    port.setDeviceName(QString::fromLocal8Bit(sim.readLine()).trimmed());
    port.setBaudRate(cbr4800);
    ASSERT_TRUE(port.open());
    const QByteArray f = frame("\x01HI", an::kSize);
    an::Zp6Announcement a;
    ASSERT_EQ(an::parseZp6(cspan(f), a), an::ParseResult::Ok);
    EXPECT_EQ(a.kind, 105);
    EXPECT_EQ(a.identity, (std::array<std::uint8_t, 3>{0x0A, 0x0B, 0x0C}));
    port.close();
    sim.terminate();
    EXPECT_TRUE(sim.waitForFinished(3000));

    QProcess bad;
    bad.start(dir + "/varnika-sim", {"service", "--family", "zp5", "--kind", "100"});
    // No terminate() is needed: kind 100 does not go with the zp5 family, and the program must end
    // by itself with code 2.
    ASSERT_TRUE(bad.waitForFinished(3000));
    EXPECT_EQ(bad.exitCode(), 2);
}

// The program's link (receive path, cleaning, ring) against the paced panel:
// noise and a long preamble in front of every reply leave the reply at the
// read position, one 0x01 in front.
TEST(ServiceSubstituteLink, RepliesReachTheRingThroughNoiseAndLongPreambles) {
    ServicePanel panel(ServiceFamily::Zp6, 100, 4800);  // where the link opens without a local-service route
    ASSERT_TRUE(panel.ready());
    panel.setComputerPassword(kZp6Password);
    sim::FaultPlan plan;
    plan.noise = QByteArray::fromHex("0055");
    panel.setFaults(plan);
    sim::ServiceFaults faults;
    faults.preambleRepeats = 2;
    panel.setServiceFaults(faults);
    panel.start();

    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    // Declared after the objects it points to, so it is destroyed before them.
    SerialLink link(&port, &log, &pending, &prompts, &modemLog);
    link.timer().setDriver(ResponseTimer::Driver::Manual);
    link.setPanelKind(100);
    link.rs232.name = panel.path();
    link.rs232.parity = paEven;
    ASSERT_TRUE(link.OpenLink(link.rs232, true));

    QList<QByteArray> replies;
    // The handler reads this through a reference, so it has to be set before the request whose
    // reply it describes.
    int expected = 16;
    link.setLinkState(linkstate::ModemRead);
    link.setStateHandler(linkstate::ModemRead, [&] {
        LinkPort& ring = link.port();
        if (ring.RxByteAt(1) != 0x01 || ring.RxCount() < 3) return;
        // The second letter tells replies, "ST" or "OK", from announcements, which have "HI".
        // Skipping the start byte makes the rest of the announcement something for the cleaning to
        // drop.
        if (ring.RxByteAt(2) != 'S' && ring.RxByteAt(2) != 'O') {
            ring.RxSkip(1);  // an announcement
            return;
        }
        QByteArray r(expected, '\0');
        // A false result leaves the handler to be called again when more bytes have come.
        if (!ring.RxTake(reinterpret_cast<std::uint8_t*>(r.data()), expected)) return;
        sf::openZp6Reply(span(r));
        replies.append(r);
    });
    // The start is sent with no "!" before it; the start command alone opens the call.
    link.SendFrame(sf::buildZp6StartFrame(11, arrayOf<3>(kZp6Password)));
    ASSERT_TRUE(test::waitFor([&] { return replies.size() == 1; }, 4000));
    EXPECT_EQ(replies[0].mid(0, 3), "\x01ST");
    // The read reply is the 16-byte header and 16 << 1 = 32 data bytes.
    expected = 16 + 32;
    link.SendFrame(sf::buildZp6Request({'u', 1, 4, arrayOf<3>(kZp6Password), {}, false}, 12));
    ASSERT_TRUE(test::waitFor([&] { return replies.size() == 2; }, 4000));
    EXPECT_EQ(replies[1].mid(0, 3), "\x01OK");
    // Block 4 begins at byte 4 * 16 = 64.
    EXPECT_EQ(replies[1].mid(16), panel.config().mid(64, 32));
    EXPECT_EQ(link.port().RxCount(), 0);
    link.CloseLink(link.rs232);
}

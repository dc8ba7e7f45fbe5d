// The Hayes modem substitute with a service panel on its line, driven through
// the program's own port (TComm64) on the modem's pseudo-terminal.

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include "link/announcement.h"
#include "link/async64.h"
#include "link/service_frames.h"
#include "sim/hayes_modem.h"
#include "sim/service_panel.h"

using namespace varnika;
namespace sf = varnika::serviceframe;
namespace an = varnika::announcement;
using sim::HayesModem;
using sim::ServiceFamily;
using sim::ServicePanel;

namespace {

const QByteArray kZp6Password = QByteArray::fromHex("C0FFEE");
const QByteArray kZp5Password = QByteArray::fromHex("0102030405060708");

template <std::size_t N>
std::array<std::uint8_t, N> arrayOf(const QByteArray& a) {
    std::array<std::uint8_t, N> r{};
    std::copy_n(a.constData(), std::min<std::size_t>(N, a.size()), reinterpret_cast<char*>(r.data()));
    return r;
}

class ModemLine : public ::testing::Test {
protected:
    void TearDown() override {
        port.close();
        modem.reset();
        panel.reset();
    }

    // A modem with a panel of `family` on its line; short timings.
    void start(ServiceFamily family = ServiceFamily::Zp6, int kind = 104,
               const std::function<void(HayesModem&, ServicePanel&)>& configure = {}) {
        buffer.clear();
        panel = std::make_unique<ServicePanel>(family, kind);
        ASSERT_TRUE(panel->ready());
        panel->setComputerPassword(family == ServiceFamily::Zp5 ? kZp5Password : kZp6Password);
        panel->setAnnounceInterval(200);
        modem = std::make_unique<HayesModem>();
        ASSERT_TRUE(modem->ready());
        QString error;
        ASSERT_TRUE(modem->attachPanel(*panel, &error)) << error.toStdString();
        modem->setDialDelay(100);
        modem->setAnswerDelay(100);
        modem->setRingInterval(150);
        modem->setFarHangUpDelay(100);
        modem->setCallBackDelay(200);
        if (configure) configure(*modem, *panel);
        modem->start();
        port.setDeviceName(modem->path());
        port.setBaudRate(cbr115200);
        ASSERT_TRUE(port.open());
    }

    void send(const QByteArray& bytes) {
        ASSERT_EQ(port.write(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<int>(bytes.size())),
                  bytes.size());
    }
    void pull() {
        std::uint8_t chunk[64];
        const int n = port.read(chunk, 1);
        if (n > 0) buffer.append(reinterpret_cast<const char*>(chunk), n);
    }
    // Everything up to and including `needle` (removed from the buffer), or empty after the time.
    QByteArray until(const QByteArray& needle, int timeoutMs = 3000) {
        QElapsedTimer t;
        t.start();
        for (;;) {
            const qsizetype at = buffer.indexOf(needle);
            if (at >= 0) {
                const QByteArray got = buffer.left(at + needle.size());
                buffer.remove(0, at + needle.size());
                return got;
            }
            if (t.elapsed() > timeoutMs) return {};
            pull();
        }
    }
    // `length` bytes from `opening` on, or empty after the time.
    QByteArray frame(const QByteArray& opening, int length, int timeoutMs = 3000) {
        if (until(opening, timeoutMs).isEmpty()) return {};
        buffer.prepend(opening);
        QElapsedTimer t;
        t.start();
        while (buffer.size() < length && t.elapsed() < timeoutMs) pull();
        if (buffer.size() < length) return {};
        const QByteArray f = buffer.left(length);
        buffer.remove(0, length);
        return f;
    }
    // What arrives within `ms`.
    QByteArray quiet(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) pull();
        const QByteArray got = buffer;
        buffer.clear();
        return got;
    }
    // A command line and the modem's answer (echo off).
    QByteArray command(const QByteArray& line, const QByteArray& ends = "\r\n", int timeoutMs = 3000) {
        send(line + '\r');
        return until(ends, timeoutMs);
    }

    // The panel's announcement, the start and its reply's opening ("ST", "OK", "st", "sd").
    QByteArray startCall() {
        if (panel->family() == ServiceFamily::Zp5) {
            if (frame("\x01" "c5", an::kSize).isEmpty()) return "no announcement";
            send("!");
            send(sf::buildZp5StartFrame(9, arrayOf<8>(kZp5Password), panel->subVersion()));
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 3000) {
                pull();
                for (const char* letters : {"st", "sd", "ng"}) {
                    const qsizetype at = buffer.indexOf(QByteArray("\x01") + letters);
                    if (at >= 0 && buffer.size() - at >= 13) {
                        buffer.remove(0, at + 13);
                        return letters;
                    }
                }
            }
            return "no reply";
        }
        if (frame("\x01HI", an::kSize).isEmpty()) return "no announcement";
        send("!");
        send(sf::buildZp6StartFrame(17, arrayOf<3>(kZp6Password)));
        QByteArray reply = frame("\x01", sf::kZp6ReplyHeaderSize);
        while (!reply.isEmpty() && reply.mid(1, 2) == "HI") reply = frame("\x01", sf::kZp6ReplyHeaderSize);
        return reply.isEmpty() ? QByteArray("no reply") : reply.mid(1, 2);
    }

    std::unique_ptr<ServicePanel> panel;
    std::unique_ptr<HayesModem> modem;
    TComm64 port;
    QByteArray buffer;
};

TEST_F(ModemLine, DialledPanelAnnouncesThroughTheModemAndTheHangUpEndsTheCallQuietly) {
    start(ServiceFamily::Zp6, 104, [](HayesModem& m, ServicePanel&) { m.setNumber("123456"); });
    EXPECT_EQ(command("ATZ", "OK\r\n"), "ATZ\r\r\nOK\r\n");  // echo after reset
    EXPECT_EQ(command("ATE0V1Q0&D2\\N0\\V2", "OK\r\n"), "ATE0V1Q0&D2\\N0\\V2\r\r\nOK\r\n");
    EXPECT_EQ(command("ATX4M1L2", "OK\r\n"), "\r\nOK\r\n");
    send("ATM1DT123456\r");
    EXPECT_EQ(until("\r\n", 3000), "\r\n");
    EXPECT_EQ(until("\r\n", 3000), "CONNECT 2400\r\n");
    EXPECT_EQ(modem->state(), HayesModem::State::Data);
    EXPECT_EQ(startCall(), "ST");
    EXPECT_TRUE(panel->connected());
    ASSERT_EQ(modem->dials().size(), 1);
    EXPECT_EQ(modem->dials().first().number, "123456");
    EXPECT_FALSE(modem->dials().first().pulse);
    EXPECT_FALSE(modem->dials().first().commandMode);
    EXPECT_GT(modem->counters().toPanel, 21);
    EXPECT_GE(modem->counters().toProgram, 13 + 16);

    // The program's hang-up: "ATH\r" (DTR is not seen on a pseudo-terminal).
    send("ATH\r");
    ASSERT_TRUE(modem->waitForState(HayesModem::State::Command, 2000));
    EXPECT_EQ(panel->phase(), ServicePanel::Phase::Silent);
    EXPECT_EQ(quiet(600), "");  // no "NO CARRIER" after the program's own hang-up, no announcements
    EXPECT_EQ(modem->counters().localHangUps, 1);
    EXPECT_EQ(command("AT", "OK\r\n"), "\r\nOK\r\n");  // command mode again
}

TEST_F(ModemLine, DialToCommandModeThenAnswerTakesTheCall) {
    for (bool refuseAnswer : {false, true}) {
        SCOPED_TRACE(refuseAnswer ? "ATA refused, ATDR" : "ATA");
        start(ServiceFamily::Zp10, 6, [&](HayesModem& m, ServicePanel&) {
            m.setEcho(false);
            if (refuseAnswer) m.setRefusedCommands({"ATA"});
        });
        EXPECT_EQ(command("ATM1DT555;", "OK\r\n"), "\r\nOK\r\n");
        EXPECT_EQ(modem->state(), HayesModem::State::Command);
        if (refuseAnswer) {
            EXPECT_EQ(command("ATA", "ERROR\r\n"), "\r\nERROR\r\n");
            send("ATDR\r");
        } else {
            send("ATA\r");
        }
        EXPECT_FALSE(until("\r\nCONNECT 2400\r\n").isEmpty());
        EXPECT_EQ(startCall(), "ST");
        ASSERT_FALSE(modem->dials().isEmpty());
        EXPECT_TRUE(modem->dials().first().commandMode);
        TearDown();
    }
}

TEST_F(ModemLine, RingsUntilAnsweredOrTheCallerGivesUp) {
    start(ServiceFamily::Zp6, 104, [](HayesModem& m, ServicePanel&) { m.setEcho(false); });
    modem->ring(2);
    EXPECT_EQ(until("RING\r\n"), "\r\nRING\r\n");
    EXPECT_EQ(until("RING\r\n"), "\r\nRING\r\n");
    ASSERT_TRUE(modem->waitForState(HayesModem::State::Command, 2000));  // the caller gave up
    EXPECT_EQ(quiet(300), "");
    EXPECT_EQ(modem->counters().rings, 2);

    modem->incomingCall();
    EXPECT_EQ(until("RING\r\n"), "\r\nRING\r\n");
    send("ATA\r");
    EXPECT_FALSE(until("\r\nCONNECT 2400\r\n").isEmpty());
    EXPECT_EQ(startCall(), "ST");
}

TEST_F(ModemLine, AutomaticAnswerAfterTheRingsOfRegisterZero) {
    start(ServiceFamily::Zp6, 104, [](HayesModem& m, ServicePanel&) { m.setEcho(false); });
    EXPECT_EQ(command("ATS0=3", "OK\r\n"), "\r\nOK\r\n");
    modem->incomingCall();
    const QByteArray got = until("CONNECT 2400\r\n");
    EXPECT_EQ(got.count("RING"), 3);
    EXPECT_EQ(startCall(), "ST");
}

}  // namespace

// Hostile lines over each exchange of the controller: every case ends in the
// controller's handling (a repeat after a silent tick, or the dropped
// connection), the port stays usable and nothing else changes.

#include <gtest/gtest.h>

#include "wlk100_fixture.h"

namespace varnika::test {

namespace {
// Puts a fault plan on a controller that is already connected and has read everything, then runs a
// read, a write or plain polling over it. Each table row names the exchange, the faults and the
// expected end, and one parameterised test checks the outcome, the image and the device memory
// against copies taken before the faults. Rows whose device goes away also reconnect to a fresh
// substitute. The last test lets the silence run out on the same port and expects the connection
// to recover by itself.
class WlkHostile : public WlkLink {
protected:
    // The matching identifier lets the first read finish. Its outcome is cleared, so a test sees
    // only the results of its own exchange.
    void SetUp() override {
        WlkLink::SetUp();
        setImageIdentifier(QByteArray::fromHex("0102030405060708"));
        ASSERT_TRUE(connectAndRead());
        results.clear();
    }
};

// Lets a table row set one fault inline while the other fields keep their defaults.
sim::FaultPlan plan(const std::function<void(sim::FaultPlan&)>& set) {
    sim::FaultPlan p;
    set(p);
    return p;
}
}  // namespace

struct HostileCase {
    const char* name;
    enum Exchange { Read, Write, Poll } exchange;
    sim::FaultPlan faults;
    Outcome outcome;  // Done: recovered; NoReply: the connection dropped
};

// Three bad or silent replies stay below the ten silent ticks that drop a connection, so those
// rows recover; 100000 outlasts them. The closeAfterBytes rows cut the line inside a reply. The
// names become test names, so they must be unique and hold only letters, digits and underscores.
const HostileCase kCases[] = {
    {"read_noise", HostileCase::Read,
     plan([](auto& p) { p.noise = QByteArray::fromHex("00ff55ffff"); }), Outcome::Done},
    {"read_short_replies", HostileCase::Read, plan([](auto& p) { p.ngReplies = 3; }),
     Outcome::Done},
    {"read_corrupted_checks", HostileCase::Read, plan([](auto& p) { p.corruptReplies = 3; }),
     Outcome::Done},
    {"read_a_few_silent_replies", HostileCase::Read, plan([](auto& p) { p.silentReplies = 3; }),
     Outcome::Done},
    {"read_silence", HostileCase::Read, plan([](auto& p) { p.silentReplies = 100000; }),
     Outcome::NoReply},
    {"read_device_gone_mid_reply", HostileCase::Read, plan([](auto& p) { p.closeAfterBytes = 6; }),
     Outcome::NoReply},
    {"write_noise", HostileCase::Write,
     plan([](auto& p) { p.noise = QByteArray::fromHex("ff00ff"); }), Outcome::Done},
    {"write_short_replies", HostileCase::Write, plan([](auto& p) { p.ngReplies = 2; }),
     Outcome::Done},
    {"write_corrupted_checks", HostileCase::Write, plan([](auto& p) { p.corruptReplies = 3; }),
     Outcome::Done},
    {"write_silence", HostileCase::Write, plan([](auto& p) { p.silentReplies = 100000; }),
     Outcome::NoReply},
    {"write_device_gone_mid_reply", HostileCase::Write,
     plan([](auto& p) { p.closeAfterBytes = 3; }), Outcome::NoReply},
    {"poll_corrupted_checks", HostileCase::Poll, plan([](auto& p) { p.corruptReplies = 3; }),
     Outcome::Done},
    {"poll_silence", HostileCase::Poll, plan([](auto& p) { p.silentReplies = 100000; }),
     Outcome::NoReply},
};

class WlkHostileLine : public WlkHostile, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(WlkHostileLine, EndsInItsHandling) {
    const HostileCase& c = GetParam();
    const QByteArray deviceBefore = unit->memory();
    const auto imageBefore = data.image;
    if (c.exchange == HostileCase::Write) {
        // Entry 2 starts at 256 + 2 * 8 = 272, which is 8 * 34. Name 7 starts at 648 + 16 * 7 =
        // 760, which is 8 * 95, and its 16 bytes fill two records.
        controller->memory().entry(2)[3] = 11;                     // record 34
        controller->memory().setName(7, QStringLiteral("Garaż"));  // records 95, 96
    }
    // Set before the exchange starts, so that its first reply can already be hit.
    unit->setFaults(c.faults);
    switch (c.exchange) {
        case HostileCase::Read:
            ASSERT_TRUE(controller->read());
            break;
        case HostileCase::Write:
            ASSERT_TRUE(controller->write());
            break;
        case HostileCase::Poll:
            break;
    }
    // Polling adds no entry to results, so the end is seen from the faults being used up with the
    // connection still there, or from the connection being lost.
    if (c.exchange == HostileCase::Poll) {
        ASSERT_TRUE(runUntil([&] {
            return c.outcome == Outcome::Done
                       ? unit->faults().corruptReplies == 0 && controller->connected()
                       : !controller->connected();
        }));
        EXPECT_EQ(data.image, imageBefore);
        EXPECT_EQ(unit->memory(), deviceBefore);
        return;
    }
    ASSERT_TRUE(runUntil([this] { return !results.isEmpty(); }));
    EXPECT_EQ(results, QList<Outcome>{c.outcome});
    EXPECT_FALSE(controller->busy());
    if (c.exchange == HostileCase::Read) {
        // Whatever arrived broken never reached the image.
        const QByteArray image(reinterpret_cast<const char*>(data.image.data()), 648);
        if (c.outcome == Outcome::Done) {
            EXPECT_EQ(image, deviceBefore.left(648));
        }
        // Records 0 to 80 are the 648 image bytes. The image matched the device before the faults,
        // so even a read that was cut off must leave each record equal to the device's.
        for (int r = 0; r <= 80; ++r) {
            const QByteArray rec = image.mid(8 * r, 8);
            EXPECT_TRUE(rec == deviceBefore.mid(8 * r, 8)) << r;
        }
        EXPECT_EQ(unit->memory(), deviceBefore);
    } else {
        QByteArray expected = deviceBefore;
        expected[8 * 34 + 3] = 11;
        // The name is stored as one byte per letter, ż as bf, and filled with spaces to 16 bytes.
        expected.replace(648 + 16 * 7, 16, QByteArray("Gara\xbf").leftJustified(16, ' '));
        const QByteArray now = unit->memory();
        // 648 image bytes and 768 name bytes make 1416, which is 177 records. A dropped write may
        // leave a mix of old and new records, but no half-written one.
        for (int r = 0; r < 177; ++r) {
            // A record is either as it was or as written: never anything else.
            const QByteArray rec = now.mid(8 * r, 8);
            EXPECT_TRUE(rec == deviceBefore.mid(8 * r, 8) || rec == expected.mid(8 * r, 8)) << r;
        }
        if (c.outcome == Outcome::Done) {
            EXPECT_EQ(now, expected);
        }
    }
    if (c.outcome != Outcome::NoReply) return;
    EXPECT_FALSE(controller->connected());
    EXPECT_EQ(controller->topLabel(), QStringLiteral("Nie połączono  "));
    // A negative value means the plan never closed the line, so the silent rows end here.
    if (c.faults.closeAfterBytes < 0) return;
    // The device went away: the port opens on the next one and reads it (after a
    // broken write only when asked: the edits not yet written stay).
    port.close();
    QString error;
    unit = sim::startWlk100Substitute(0, {}, &error);
    ASSERT_TRUE(unit) << error.toStdString();
    // The new substitute has its own path, so the link needs the new name before it is opened.
    link->rs232.name = unit->path();
    ASSERT_TRUE(link->OpenLink(link->rs232, true));
    results.clear();
    // The unwritten edits hold back the automatic read, so results stays empty until a read is
    // asked for. After a broken read the connection reads by itself.
    if (c.exchange == HostileCase::Write) {
        ASSERT_TRUE(runUntil([this] { return controller->connected() && !controller->busy(); }));
        EXPECT_TRUE(results.isEmpty());
        EXPECT_EQ(controller->memory().entry(2)[3], 11);
        ASSERT_TRUE(controller->read());
    }
    ASSERT_TRUE(runUntil([this] { return !results.isEmpty(); }));
    EXPECT_EQ(results, QList<Outcome>{Outcome::Done});
}

INSTANTIATE_TEST_SUITE_P(Cases, WlkHostileLine, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Forty lost replies outlast the ten silent ticks and then run out. No transfer was running, so
// the single Done comes from the read after the reconnection.
TEST_F(WlkHostile, ThePortStaysUsableAfterTheControllerFellSilent) {
    unit->setFaults(plan([](auto& p) { p.silentReplies = 40; }));
    ASSERT_TRUE(runUntil([this] { return !controller->connected(); }));
    // The faults run out: the version comes back and the connection reads again.
    ASSERT_TRUE(runUntil([this] { return !results.isEmpty(); }));
    EXPECT_EQ(results, QList<Outcome>{Outcome::Done});
    EXPECT_TRUE(controller->connected());
}

}  // namespace varnika::test

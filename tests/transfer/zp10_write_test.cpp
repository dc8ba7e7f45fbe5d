// Writing configuration into the ZP10 substitute over the cable.

#include "link/link_state.h"
#include "paneldata/field_entries.h"
#include "zp10_fixture.h"
#include "support/wait.h"

using varnika::test::waitFor;

using namespace varnika;
using namespace varnika::test;

TEST_F(Zp10Transfer, WritesEveryBlockThenRestarts) {
    // Kind 4 takes three blocks and kind 6 four, so the whole exchange has five or six commands.
    for (const auto& [kind, blocks] : {std::pair{4, 3}, std::pair{6, 4}}) {
        SCOPED_TRACE(kind);
        TearDown();
        results.clear();
        start(kind, kind);
        // The data come from a file: the panel memory differs everywhere.
        for (int i = 0; i < 1024; ++i) data.image[i] = static_cast<std::uint8_t>(255 - (i & 0xFF));
        // The pattern has overwritten the version text at the start of the image, so it is put
        // back: "VER.04" for kind 4.
        std::copy_n("VER.0", 5, data.image.begin());
        data.image[5] = static_cast<std::uint8_t>('0' + kind);
        // Marks the data as not read from this panel. For kind 6 this matters for bytes 826 and
        // 827, which are then sent as "33".
        data.panelRead = false;
        // Taken before the write, because the image now holds the pattern at this place.
        const QByteArray keypads = panel->config().mid(fields::adr_man.a, 2);
        ASSERT_TRUE(writer->start());
        ASSERT_TRUE(waitDone());
        EXPECT_EQ(results, QList<Outcome>{Outcome::Done});
        // The order is fixed: block 0 is read first to check the version, then the blocks are
        // written, and the restart comes last.
        QStringList expected{QStringLiteral("RD.PCF0")};
        for (int b = 0; b < blocks; ++b) expected << QStringLiteral("WR.PCF%1").arg(b);
        expected << QStringLiteral("WM.RSTX");
        EXPECT_EQ(commands(), expected);
        EXPECT_EQ(panel->restarts(), 1);
        EXPECT_EQ(pending.information(), QStringLiteral("Zapisano dane."));
        EXPECT_EQ(link->linkState(), linkstate::Stop);
        const QByteArray memory = panel->config();
        // Since memory and image must be equal, the keypad addresses kept from the panel have to
        // be copied into the image as well.
        EXPECT_EQ(memory.left(blocks * 256), imageBytes().left(blocks * 256));
        EXPECT_EQ(referenceBytes().left(blocks * 256), imageBytes().left(blocks * 256));
        EXPECT_EQ(memory.mid(fields::adr_man.a, 2), keypads);  // the panel's keypad addresses stay
        if (kind >= 6) {
            EXPECT_EQ(memory.mid(826, 2), QByteArray("33"));
        }
    }
}

TEST_F(Zp10Transfer, ReadEditWriteReachesThePanel) {
    start(6, 6);
    ASSERT_TRUE(reader->startRead());
    ASSERT_TRUE(waitDone());
    // Saved before the write, so the case of data read from the panel can be told from the "33"
    // used for file data.
    const QByteArray option = panel->config().mid(826, 2);
    // The exclusive or with a nonzero value is sure to change the byte. Byte 300 lies in block 1,
    // at offset 44.
    data.image[300] ^= 0x5A;
    const QByteArray edited = imageBytes();
    results.clear();
    ASSERT_TRUE(writer->start());
    ASSERT_TRUE(waitDone());
    EXPECT_EQ(panel->config().at(300), edited.at(300));
    EXPECT_EQ(panel->config().mid(826, 2), option);  // read from the panel: sent as read
    // After a complete write the reference must match the image, or the edit would still count as
    // unwritten.
    EXPECT_EQ(referenceBytes(), imageBytes());
}

TEST_F(Zp10Transfer, AnotherDataVersionIsNotWritten) {
    // The panel is kind 4 and the data kind 6, so the check after block 0 has to stop the write
    // before a WR command is sent.
    start(4, 6, 0);
    ASSERT_TRUE(writer->start());
    ASSERT_TRUE(waitDone());
    EXPECT_EQ(results, QList<Outcome>{Outcome::VersionMismatch});
    EXPECT_EQ(commands(), QStringList{QStringLiteral("RD.PCF0")});
    EXPECT_EQ(pending.information(),
              QStringLiteral("Wersja danych różni się od aktualnej wersji centrali.\r(ZP10V6 - "
                             "ZP10V4)\rZapis niemożliwy."));
    EXPECT_EQ(link->linkState(), linkstate::Stop);
    // The write request must be withdrawn too, not just the link state.
    EXPECT_FALSE(link->writeRequest());
}

TEST_F(Zp10Transfer, NegativeWriteRepliesGiveUpAfterTenRepeats) {
    start(4, 4, 0);
    bool armed = false;
    const auto first =
        QObject::connect(&link->port(), &LinkPort::frameSent, [&](const QByteArray& f, bool) {
            // Arming only once matters: the repeats carry the same command, and setting the faults
            // again would restart the count.
            if (!armed && f.startsWith("\x01WR.PCF0")) {
                armed = true;
                sim::FaultPlan faults;
                faults.ngReplies = 10;
                panel->setFaults(faults);
            }
        });
    ASSERT_TRUE(writer->start());
    ASSERT_TRUE(waitDone());
    EXPECT_EQ(results.first(), Outcome::Done);  // ten repeats still succeed

    results.clear();
    armed = false;
    // The flag is cleared for the second run, so the old handler would otherwise refuse block 0 as
    // well.
    QObject::disconnect(first);
    QObject::connect(&link->port(), &LinkPort::frameSent, [&](const QByteArray& f, bool) {
        if (!armed && f.startsWith("\x01WR.PCF1")) {
            armed = true;
            sim::FaultPlan faults;
            faults.ngReplies = 11;
            panel->setFaults(faults);
        }
    });
    // Byte 700 lies in block 2, while the write breaks off at block 1. The change never gets out,
    // and so the reference must keep the old value.
    data.image[700] ^= 1;
    ASSERT_TRUE(writer->start());
    ASSERT_TRUE(waitDone());
    EXPECT_EQ(results.first(), Outcome::TransmitErrors);
    EXPECT_EQ(pending.error(), QStringLiteral("Błędy transmisji"));
    // The one restart counted here belongs to the first, successful write.
    EXPECT_EQ(panel->restarts(), 1);  // no restart after the broken write
    EXPECT_NE(referenceBytes().at(700), imageBytes().at(700));
}

TEST_F(Zp10Transfer, SilenceEndsAWriteWithNoReplyInTheCheckOrTheBlocks) {
    // Six attempts are made in either phase. In the second case the answered RD.PCF0 comes first,
    // so seven commands are expected.
    const struct {
        bool silentCheck;  // silent from the start, else from Link state 2 on
        QStringList commands;
    } cases[] = {{true, QStringList(6, QStringLiteral("RD.PCF0"))},
                 {false, QStringList{QStringLiteral("RD.PCF0")} + QStringList(6, QStringLiteral("WR.PCF0"))}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.silentCheck);
        TearDown();
        results.clear();
        // The messages outlive a pass, and the error text of the first would satisfy the check in
        // the second.
        pending.clear();
        start(4, 4, 0);
        sim::FaultPlan faults;
        faults.silentReplies = 100;
        if (c.silentCheck) panel->setFaults(faults);
        // Link state 2 is set before the first write command is handed to the link thread.
        QObject::connect(link, &SerialLink::linkStateChanged, [&](int state) {
            if (state == linkstate::Write) panel->setFaults(faults);
        });
        data.image[700] ^= 1;
        ASSERT_TRUE(writer->start());
        // The number of requests answered before the silence begins; the attempts are counted on
        // top of it.
        const int before = c.silentCheck ? 0 : 1;
        // (The substitute waits 1.5 s for the data frame of each unanswered command.)
        for (int attempt = 1; attempt <= 6; ++attempt) {
            ASSERT_TRUE(waitFor([&] { return panel->requests().size() >= before + attempt; }, 3000)) << attempt;
            ASSERT_TRUE(waitFor([&] { return link->timer().enabled(); }, 3000)) << attempt;
            // Expiring only after the request was seen and the timer runs ties each expiry to one
            // attempt. The sixth ends the write.
            link->timer().expire();
        }
        EXPECT_EQ(results, QList<Outcome>{Outcome::NoReply});
        EXPECT_EQ(commands(), c.commands);
        EXPECT_EQ(pending.error(), QStringLiteral("Centrala alarmowa nie odpowiada."));
        EXPECT_EQ(link->linkState(), linkstate::Stop);
        EXPECT_FALSE(writer->running());
        EXPECT_FALSE(reader->running());
        // The check uses the read state and the blocks use the write state. Both claims must be
        // released, or a later exchange could not take the link.
        EXPECT_FALSE(link->stateClaimed(linkstate::Read) || link->stateClaimed(linkstate::Write));
        EXPECT_EQ(panel->restarts(), 0);
    }
}

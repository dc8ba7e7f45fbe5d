// Reading configuration and events from the ZP10 substitute over the cable.

#include <QDir>
#include <QFile>

#include "events/event_file.h"
#include "link/link_state.h"
#include "paneldata/passwords.h"
#include "paneldata/field_access.h"
#include "zp10_fixture.h"
#include "support/wait.h"

using varnika::test::waitFor;

using namespace varnika;
using namespace varnika::test;
namespace pw = varnika::passwords;

namespace {

// Panel memory with the given passwords (plain order) at the ZP10 fields.
QByteArray memoryWith(const sim::Zp10Panel& p, const QByteArray& panelPw,
                      const QByteArray& computerPw) {
    QByteArray m = p.config();
    // Six hex digits make three bytes, so the replacement keeps the length and the passwords fill
    // bytes 216..218 and 219..221.
    m.replace(216, 3, QByteArray::fromHex(panelPw));
    m.replace(219, 3, QByteArray::fromHex(computerPw));
    return m;
}

// The zero padding makes the columns fixed, so the name starts at offset 34 even for short
// passwords.
QString indexLine(const char* kind, const char* panelPw, const char* computerPw, const char* name) {
    return QLatin1String(kind) + QString::fromLatin1(panelPw).leftJustified(16, QLatin1Char('0')) +
           QString::fromLatin1(computerPw).leftJustified(16, QLatin1Char('0')) +
           QLatin1String(name);
}

}  // namespace

TEST_F(Zp10Transfer, ReadsTheBlocksOfTheKindAtCableSpeed) {
    // Kind 4 is read as three blocks, 768 bytes, and kind 6 as four, 1024 bytes.
    for (const auto& [kind, blocks] : {std::pair{4, 3}, std::pair{6, 4}}) {
        SCOPED_TRACE(kind);
        // Each pass needs a new panel and cable. On the first pass there is nothing to take down
        // yet.
        TearDown();
        results.clear();
        start(kind, kind);
        ASSERT_TRUE(reader->startRead());
        ASSERT_TRUE(waitDone());
        EXPECT_EQ(results.first(), Outcome::Done);
        QStringList expected;
        for (int b = 0; b < blocks; ++b) expected << QStringLiteral("RD.PCF%1").arg(b);
        EXPECT_EQ(commands(), expected);
        const QByteArray memory = panel->config();
        // A read fills both copies: the reference keeps what the panel holds, and the image is
        // what the user edits.
        EXPECT_EQ(referenceBytes().left(blocks * 256), memory.left(blocks * 256));
        EXPECT_EQ(imageBytes().left(blocks * 256), memory.left(blocks * 256));
        EXPECT_TRUE(data.panelRead);
        EXPECT_EQ(link->linkState(), linkstate::Stop);
        EXPECT_EQ(pending.information(), QStringLiteral("Odczytano dane centrali."));
        // The revision is the second byte of the field, so it is checked against the byte after
        // its start.
        EXPECT_EQ(data.firmwareRevision,
                  static_cast<std::uint8_t>(memory.at(fields::_rev_date.a + 1)));
        // Progress must end exactly at its full value, or the display would stop short of the end.
        EXPECT_EQ(link->status().G1().progress, link->status().G1().full);
    }
}

TEST_F(Zp10Transfer, AnotherKindClearsTheFileNameAndIsSelected) {
    // The panel is kind 5 while the data set is kind 4. The data must follow the panel, and the
    // old file name no longer fits them.
    start(5, 4);
    data.currentFileName = QStringLiteral("SKLEP.C04");
    ASSERT_TRUE(reader->startRead());
    ASSERT_TRUE(waitDone());
    EXPECT_EQ(data.kind(), 5);
    EXPECT_TRUE(data.currentFileName.isEmpty());
    EXPECT_EQ(chooserCalls, 0);  // nothing in the index
}

TEST_F(Zp10Transfer, OffersTheFilesOfThePanelUnlessItsOwnFileIsOpen) {
    start(4, 4);
    panel->setConfig(memoryWith(*panel, "123456", "ABCDEF"));
    // Only two of the four lines fit: INNA has another kind and OBCA another panel password. The
    // two that fit stand in reverse order to show that the offer is sorted.
    indexLines = {indexLine("04", "123456", "ABCDEF", "ZETA.C04"),
                  indexLine("04", "123456", "ABCDEF", "ALFA.C04"),
                  indexLine("05", "123456", "ABCDEF", "INNA.C05"),
                  indexLine("04", "999999", "ABCDEF", "OBCA.C04")};
    // The choice counts in the offered list, not in the index, so 0 means ALFA although ZETA comes
    // first above.
    choice = 0;
    ASSERT_TRUE(reader->startRead());
    ASSERT_TRUE(waitDone());
    ASSERT_EQ(chooserCalls, 1);
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered[0].name, QStringLiteral("ALFA"));
    EXPECT_EQ(offered[1].name, QStringLiteral("ZETA"));
    ASSERT_EQ(opened.size(), 1);
    // The extension comes out in lower case, unlike the C04 of the index line, and a comparison of
    // names has to allow for that.
    EXPECT_EQ(QFileInfo(opened[0]).fileName(), QStringLiteral("ALFA.c04"));
    // The read bytes replace what the opened file brought.
    EXPECT_EQ(imageBytes().left(768), panel->config().left(768));
    EXPECT_EQ(pw::ReadPassword(data, data.image, pw::Which::Panel), QStringLiteral("123456"));

    // Reading again with that file open and the same passwords asks nothing.
    results.clear();
    ASSERT_TRUE(reader->startRead());
    ASSERT_TRUE(waitDone());
    // The counter runs on through the test, so 1 means that the second read did not ask.
    EXPECT_EQ(chooserCalls, 1);
    EXPECT_EQ(data.currentFileName, QStringLiteral("ALFA.c04"));

    // Cancel in the list clears the file name.
    choice.reset();
    // Another name and another panel password make the open data foreign to the panel, which
    // forces the question again.
    data.currentFileName = QStringLiteral("OTHER.C04");
    pw::WritePassword(data, pw::Which::Panel, QStringLiteral("777777"));
    results.clear();
    ASSERT_TRUE(reader->startRead());
    ASSERT_TRUE(waitDone());
    EXPECT_EQ(chooserCalls, 2);
    EXPECT_TRUE(data.currentFileName.isEmpty());
}

TEST_F(Zp10Transfer, FactoryPasswordsRaiseTheNewPasswordsRequest) {
    start(4, 4, 0);
    // Both halves use the same computer password, so the panel password alone makes the
    // difference: 9E4B7C raises the request and 445566 does not.
    panel->setConfig(memoryWith(*panel, "9E4B7C", "112233"));
    ASSERT_TRUE(reader->startRead());
    ASSERT_TRUE(waitDone());
    EXPECT_TRUE(request.pending);
    // Cleared by hand, so that the last check shows what the second read did.
    request.pending = false;
    panel->setConfig(memoryWith(*panel, "445566", "112233"));
    results.clear();
    ASSERT_TRUE(reader->startRead());
    ASSERT_TRUE(waitDone());
    EXPECT_FALSE(request.pending);
}

TEST_F(Zp10Transfer, NegativeRepliesAbortAfterTenRepeats) {
    start(4, 4, 0);
    sim::FaultPlan faults;
    // One more than the ten repeats allowed. The first request and ten repeats make 11 requests,
    // and the eleventh refusal ends the read.
    faults.ngReplies = 11;
    panel->setFaults(faults);
    ASSERT_TRUE(reader->startRead());
    ASSERT_TRUE(waitDone());
    EXPECT_EQ(results.first(), Outcome::TransmitErrors);
    EXPECT_EQ(commands().size(), 11);
    EXPECT_EQ(pending.error(), QStringLiteral("Błędy transmisji (TX) - odczyt przerwano."));
    EXPECT_TRUE(log.lines().contains(QStringLiteral("NG, cnt=11")));
    EXPECT_EQ(link->linkState(), linkstate::Stop);
    // A broken read must not mark the data as coming from the panel.
    EXPECT_FALSE(data.panelRead);
}

TEST_F(Zp10Transfer, TenNegativeRepliesStillComplete) {
    start(4, 4, 0);
    sim::FaultPlan faults;
    faults.ngReplies = 10;
    panel->setFaults(faults);
    ASSERT_TRUE(reader->startRead());
    ASSERT_TRUE(waitDone());
    EXPECT_EQ(results.first(), Outcome::Done);
    // Three blocks and ten repeats give 13 requests, so the limit is reached but not passed.
    EXPECT_EQ(commands().size(), 13);
}

TEST_F(Zp10Transfer, BadChecksAbortWithTheReceiveText) {
    start(4, 4, 0);
    sim::FaultPlan faults;
    // Damaged replies have the same limit as refusals, but lead to the receive text instead of the
    // transmit text.
    faults.corruptReplies = 11;
    panel->setFaults(faults);
    ASSERT_TRUE(reader->startRead());
    ASSERT_TRUE(waitDone());
    EXPECT_EQ(commands().size(), 11);
    EXPECT_EQ(pending.error(), QStringLiteral("Błędy transmisji (RX) - odczyt przerwano."));
    EXPECT_TRUE(log.lines().contains(QStringLiteral("Rx bad CRC, cnt=11")));
}

TEST_F(Zp10Transfer, AnAbortedReadKeepsTheImagePasswords) {
    start(4, 4, 0);
    panel->setConfig(memoryWith(*panel, "123456", "ABCDEF"));
    pw::WritePassword(data, pw::Which::Panel, QStringLiteral("A1A2A3"));
    pw::WritePassword(data, pw::Which::Computer, QStringLiteral("B1B2B3"));
    // Block 0 arrives, then block 1 is refused eleven times.
    bool armed = false;
    // The faults are set when the request for block 1 goes out, so block 0 has already been
    // answered. The flag limits this to the first such frame; a repeat would otherwise refill the
    // count.
    QObject::connect(&link->port(), &LinkPort::frameSent, [&](const QByteArray& f, bool) {
        if (!armed && f.startsWith("\x01RD.PCF1")) {
            armed = true;
            sim::FaultPlan faults;
            faults.ngReplies = 11;
            panel->setFaults(faults);
        }
    });
    // A reader of its own beside the wiring's idle one: it claims Link state 1 while it runs.
    Zp10Reader own(TransferContext{*link, data, pending, log, &events}, request);
    // start() connected only the cable's own exchanges, so this reader has to report its outcome
    // separately.
    QObject::connect(&own, &Exchange::finished, [this](Outcome o) { results.append(o); });
    ASSERT_TRUE(own.startRead());
    ASSERT_TRUE(waitDone());
    EXPECT_EQ(results.first(), Outcome::TransmitErrors);
    EXPECT_EQ(pw::ReadPassword(data, data.image, pw::Which::Panel), QStringLiteral("A1A2A3"));
    EXPECT_EQ(pw::ReadPassword(data, data.image, pw::Which::Computer), QStringLiteral("B1B2B3"));
    // The reference takes over each block as it arrives, while the image keeps its passwords until
    // a read completes. After the abort the two therefore differ on purpose.
    EXPECT_EQ(pw::ReadPassword(data, data.reference, pw::Which::Panel), QStringLiteral("123456"));
    EXPECT_EQ(referenceBytes().left(256), panel->config().left(256));
    EXPECT_FALSE(data.panelRead);
}

TEST_F(Zp10Transfer, SilenceGivesUpAfterSixAttempts) {
    start(4, 4, 0);
    sim::FaultPlan faults;
    // Far more than the six attempts, so the panel does not start answering during the test.
    faults.silentReplies = 100;
    panel->setFaults(faults);
    ASSERT_TRUE(reader->startRead());
    for (int attempt = 1; attempt <= 6; ++attempt) {
        // Both conditions are needed before expire(): the timer must be running, and the panel
        // must have seen this attempt. Otherwise an expiry could be lost or the count of requests
        // could lag behind.
        ASSERT_TRUE(waitFor([&] { return link->timer().enabled(); }, 3000)) << attempt;
        ASSERT_TRUE(panel->waitForRequests(attempt, 3000));
        link->timer().expire();
    }
    // Checked without another wait, because the sixth expiry ends the read within the call itself.
    EXPECT_EQ(pending.error(), QStringLiteral("Centrala alarmowa nie odpowiada."));
    EXPECT_EQ(commands(), QStringList(6, QStringLiteral("RD.PCF0")));
    EXPECT_EQ(link->linkState(), linkstate::Stop);
    EXPECT_EQ(results, QList<Outcome>{Outcome::NoReply});
    EXPECT_FALSE(reader->running());
}

TEST_F(Zp10Transfer, CancelStopsAtAnyBlock) {
    start(6, 6);
    QObject::connect(&link->port(), &LinkPort::frameSent, [&](const QByteArray& f, bool) {
        // The hex escape ends before R, which is not a hex digit, so the prefix is the byte 01
        // followed by the command. Cancelling here leaves blocks 0 and 1 complete and block 2 on
        // its way.
        if (f.startsWith("\x01RD.PCF2")) reader->cancel();
    });
    ASSERT_TRUE(reader->startRead());
    ASSERT_TRUE(waitDone());
    EXPECT_EQ(results.first(), Outcome::Cancelled);
    EXPECT_EQ(link->linkState(), linkstate::Stop);
    EXPECT_FALSE(data.panelRead);
    EXPECT_EQ(referenceBytes().left(512), panel->config().left(512));
    // The late reply to block 2 is not taken.
    waitFor([] { return false; }, 800);
    // At 4800 bits per second the 256 bytes need over 0.4 s, so a pause of 0.8 s leaves time for
    // them to come in. They must still not reach the reference.
    EXPECT_NE(referenceBytes().mid(512, 256), panel->config().mid(512, 256));
}

TEST_F(Zp10Transfer, EventsArriveNewestFirstAndOnlyOnce) {
    start(4, 4);
    // The events are stored under a name derived from the data file, so without one the read is
    // refused at the start.
    EXPECT_FALSE(reader->startEvents());  // no file name yet
    EXPECT_EQ(Zp10Reader::saveFirstText(),
              QStringLiteral("Przed odczytem zdarzeń zapisz dane centrali na dysku!"));
    data.currentFileName = QStringLiteral("SKLEP.C04");
    // The events get the bytes 0x10, 0x20 and 0x30 in the order of recording, which makes 0x30 the
    // newest.
    for (int i = 1; i <= 3; ++i) panel->recordEvent(QByteArray(4, static_cast<char>(0x10 * i)));
    ASSERT_TRUE(reader->startEvents());
    ASSERT_TRUE(waitDone(20000));
    // The events take the four blocks after the configuration, PCF4 to PCF7.
    EXPECT_EQ(commands(), (QStringList{"RD.PCF4", "RD.PCF5", "RD.PCF6", "RD.PCF7"}));
    EXPECT_EQ(pending.information(), QStringLiteral("Odczytano listę zdarzeń centrali."));
    // The event file lies in the data folder and differs from SKLEP.C04 only in the first letter
    // of the extension.
    const QString file = QDir(dir.path()).filePath(QStringLiteral("SKLEP.E04"));
    ASSERT_TRUE(QFile::exists(file));
    // The size is checked before indexing, since a shorter list would be read past its end.
    ASSERT_GE(events.entries().size(), 3u);
    EXPECT_EQ(events.entries()[0].record.b[0], 0x30);
    EXPECT_EQ(events.entries()[1].record.b[0], 0x20);
    EXPECT_EQ(events.entries()[2].record.b[0], 0x10);
    const qint64 size = QFileInfo(file).size();

    // Read again with nothing new: the file stays and the user is told so.
    results.clear();
    ASSERT_TRUE(reader->startEvents());
    ASSERT_TRUE(waitDone(20000));
    EXPECT_EQ(results, QList<Outcome>{Outcome::Done});
    EXPECT_EQ(pending.information(), QStringLiteral("Centrala nie ma nowych zdarzeń."));
    // An unchanged size shows that events already stored were recognised and not appended again.
    EXPECT_EQ(QFileInfo(file).size(), size);
    EXPECT_GE(events.entries().size(), 3u);

    panel->recordEvent(QByteArray(4, 0x40));
    results.clear();
    ASSERT_TRUE(reader->startEvents());
    ASSERT_TRUE(waitDone(20000));
    EXPECT_EQ(pending.information(), QStringLiteral("Odczytano listę zdarzeń centrali."));
    // The new event goes in front of those already held.
    EXPECT_EQ(events.entries()[0].record.b[0], 0x40);
}

TEST_F(Zp10Transfer, AnEventReadOfAnEmptyPanelSaysSoAndStoresNothing) {
    start(6, 6, 0);
    data.currentFileName = QStringLiteral("NOWY.C06");
    const QString file = QDir(dir.path()).filePath(QStringLiteral("NOWY.E06"));
    // A panel straight from the works (every slot empty), and one whose
    // memory was cleared behind the write position (a zero record, the rest empty).
    QByteArray cleared(1024, '\xFF');
    cleared.replace(0, 4, QByteArray(4, '\0'));
    // The file name is the same in both passes, so a file left behind by the first would also be
    // noticed in the second.
    for (const QByteArray& memory : {QByteArray(1024, '\xFF'), cleared}) {
        panel->setEvents(memory);
        results.clear();
        ASSERT_TRUE(reader->startEvents());
        ASSERT_TRUE(waitDone(20000));
        EXPECT_EQ(results, QList<Outcome>{Outcome::Done});
        EXPECT_EQ(pending.information(), QStringLiteral("Centrala nie ma nowych zdarzeń."));
        // With nothing to store, not even an empty file may be created.
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_TRUE(events.entries().empty());
    }
}

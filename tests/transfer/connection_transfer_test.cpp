/*
 * Runs the read, write and event transfers against a scripted panel on an in-memory line and
 * checks which requests they send, in which order and with which log lines. A test calls start()
 * first, since it creates the panel, the link and the transfers, and then prepares the panel's
 * memory and the program's image. run() starts a transfer and waits for its outcome. The panel
 * records the requests and the fixture collects the modem log in trail, so both can be compared
 * afterwards. The response timer is manual: time-outs come from expire() calls in the tests.
 */
#include "connection_fixture.h"
#include "support/wait.h"

#include <algorithm>

using varnika::test::waitFor;

namespace varnika::test {
namespace {

using Family = ServiceResponder::Family;

// Panel event records 0..count-1 (record i: i+1, 0x40, 0x21, 0x03), then the zero record.
void writeEvents(std::array<std::uint8_t, 1024>& memory, int from, int count) {
    // Records before `from` stay as they are, so a second call appends to the first: with from 66,
    // the first new record replaces the zero record that the earlier call left there.
    for (int i = from; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i * 4);
        memory[at] = static_cast<std::uint8_t>(i + 1);
        memory[at + 1] = 0x40;
        memory[at + 2] = 0x21;
        memory[at + 3] = 0x03;
    }
    // With 256 records the 1024 bytes are full and there is no place for a zero record.
    if (count < 256) std::fill_n(memory.begin() + count * 4, 4, std::uint8_t{0});
}

// ---- ZP5 ----

class Zp5Transfer : public ConnectionTransfer {};

TEST_F(Zp5Transfer, ReadAsksBlocks0To13Then15AndRepeatsBrokenRepliesWithoutLimit) {
    start(80);
    // Set before the read starts; the panel answers from this array and the checks below compare
    // against it.
    fillPattern(panel->config, 3);
    panel->corruptNext(12);  // more than any error limit
    // The length is given because the bytes begin with a zero, which would otherwise end the
    // string at once.
    panel->noiseFirst(QByteArray("\x00\x55\x01\x01", 4));
    ASSERT_EQ(run([this] { return transfers->read(); }), Outcome::Done);

    // Twelve broken replies and one good one make 13 requests for block 0. Blocks 1 to 13 follow
    // once each, then 15.
    QList<int> expected(13, 0);
    for (int nb = 1; nb <= 13; ++nb) expected.append(nb);
    expected.append(15);
    EXPECT_EQ(blocks('r'), expected);
    EXPECT_TRUE(std::equal(data.image.begin(), data.image.begin() + 448, panel->config.begin()));
    // Block 15 keeps its own address, 15 * 32 = 480, and does not move up into the gap of block
    // 14.
    EXPECT_TRUE(std::equal(data.image.begin() + 480, data.image.begin() + 512, panel->config.begin() + 480));
    EXPECT_EQ(data.image[448], 0) << "NB 14 is not read";
    EXPECT_EQ(data.image, data.reference);
    EXPECT_TRUE(data.panelRead);
    EXPECT_EQ(link->linkState(), linkstate::ModemReady);

    EXPECT_EQ(trail.first(), "Start odczytu.");
    // One repeat is logged for each of the 12 corrupted replies.
    EXPECT_EQ(trail.count("Powtarza..."), 12);
    EXPECT_TRUE(trail.contains("Odczyt. . . . .          OK."));   // even NB
    EXPECT_TRUE(trail.contains("Odczyt. . . . . . . . . .OK."));  // odd NB
    // At the end the modem log itself holds just the closing line; the earlier ones survive in
    // trail.
    EXPECT_EQ(modemLog.lines(), QStringList{"Odczytano dane centrali."});
    EXPECT_EQ(pending.information(), "Odczytano dane centrali.");
    EXPECT_EQ(devLines("ODCZYT   , NB=15"), 1);
}

TEST_F(Zp5Transfer, WriteSendsOnlyChangedBlocksAndResendsOnBusyCode) {
    start(80);
    fillPattern(panel->config, 5);
    std::copy(panel->config.begin(), panel->config.end(), data.image.begin());
    // Makes image and reference alike, so the two bytes changed next are the whole difference.
    readState();
    data.image[100] ^= 0xFF;  // NB 3
    // 447 is the last byte of block 13, as 14 * 32 = 448, so this also covers the upper edge of
    // the block.
    data.image[447] ^= 0xFF;  // NB 13
    panel->busyNext(1);
    ASSERT_EQ(run([this] { return transfers->write(); }), Outcome::Done);

    // The panel is busy for the first request, so block 3 goes out twice before block 13 has its
    // turn.
    EXPECT_EQ(blocks('w'), (QList<int>{3, 3, 13}));
    EXPECT_TRUE(std::equal(data.image.begin(), data.image.begin() + 448, panel->config.begin()));
    EXPECT_EQ(data.reference, data.image);
    EXPECT_EQ(trail.first(), "Start zapisu. ");
    EXPECT_EQ(trail.count("Powtarzam."), 0) << "code 0xFF is no repeat";
    EXPECT_TRUE(trail.contains("Zapis . . . . . . . . . .OK."));
    EXPECT_EQ(modemLog.lines(), QStringList{"Zapisano dane do centrali."});
    EXPECT_EQ(link->linkState(), linkstate::ModemReady);
}

TEST_F(Zp5Transfer, WriteRepeatsRefusedBlocksAndWarnsAfterRepeatedErrors) {
    start(80);
    readState();
    data.image[40] = 1;  // NB 1
    // Four refusals and then an acceptance: block 1 (40 / 32 = 1) is sent five times. Each refusal
    // is logged as a repeat, while the warning about many errors appears once.
    panel->negativeNext(4);
    ASSERT_EQ(run([this] { return transfers->write(); }), Outcome::Done);
    EXPECT_EQ(blocks('w'), (QList<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(trail.count("Powtarzam."), 4);
    EXPECT_EQ(trail.count("UWAGA: dużo błędów transmisji."), 1);
    EXPECT_EQ(panel->config[40], 1);
}

TEST_F(Zp5Transfer, NothingChangedAsksBeforeWritingAll) {
    start(80);
    readState();
    prompts.answers = {Answer::No};
    EXPECT_EQ(run([this] { return transfers->write(); }), Outcome::Cancelled);
    EXPECT_EQ(prompts.questions, QStringList{"Dane w komputerze i w centrali są identyczne.\rWykonać zapis wszystkich danych?"});
    EXPECT_TRUE(panel->requests().isEmpty());
    // The refused question leaves the connection idle, so the same transfer can be started again
    // below.
    EXPECT_EQ(link->linkState(), linkstate::ModemReady);

    prompts.answers = {Answer::Yes};
    ASSERT_EQ(run([this] { return transfers->write(); }), Outcome::Done);
    QList<int> all;
    // The confirmed full write goes through blocks 0 to 12, whereas a changed byte in block 13 is
    // sent when just the differences are written, as in the test above.
    for (int nb = 0; nb <= 12; ++nb) all.append(nb);
    EXPECT_EQ(blocks('w'), all);
}

TEST_F(Zp5Transfer, DataFromAFileAsksToWriteAllData) {
    start(80);
    // Without a read from the panel there is no basis for calling the data identical, so the
    // question is a different one from the test above.
    data.panelRead = false;
    prompts.answers = {Answer::No};
    EXPECT_EQ(run([this] { return transfers->write(); }), Outcome::Cancelled);
    EXPECT_EQ(prompts.questions, QStringList{"Wykonać zapis wszystkich danych?"});
    EXPECT_TRUE(panel->requests().isEmpty());
}

TEST_F(Zp5Transfer, EventReadGoesRoundTheRingOnceThenFromTheNewestKnownEvent) {
    start(80);
    // The event read does not start without a file name, as the last ZP5 test shows.
    data.currentFileName = QStringLiteral("zp5.c50");
    panel->events.fill(0xFF);
    writeEvents(panel->events, 0, 66);  // newest: record 65 at 260, in NB 40
    ASSERT_EQ(run([this] { return transfers->readEvents(); }), Outcome::Done);
    // No event is stored yet, so the whole ring is read: 32 blocks of 32 bytes are its 1024 bytes,
    // beginning at block 32.
    QList<int> ring;
    for (int nb = 32; nb <= 63; ++nb) ring.append(nb);
    EXPECT_EQ(blocks('r'), ring);
    ASSERT_FALSE(events.entries().empty());
    EXPECT_EQ(events.entries().front().address, 260);
    EXPECT_EQ(modemLog.lines(), QStringList{"Odczytano listę zdarzeń centrali."});

    writeEvents(panel->events, 66, 81);  // new records up to 80 (NB 42), the zero record behind
    // Forgets the first reading, so that blocks() shows the second one alone.
    panel->clearRequests();
    ASSERT_EQ(run([this] { return transfers->readEvents(); }), Outcome::Done);
    // The newest known event at 260 is in block 32 + 260 / 32 = 40. Record 80 at 320 and the zero
    // record at 324 are both in block 42, where the reading stops.
    EXPECT_EQ(blocks('r'), (QList<int>{40, 41, 42}));
    EXPECT_EQ(events.entries().front().address, 320);
    EXPECT_TRUE(trail.contains("Odczyt zdarzeń. .        OK."));
}

TEST_F(Zp5Transfer, EventReadWithoutAFileNameDoesNotStart) {
    start(80);
    data.currentFileName.clear();
    // False means that nothing was started, and the link keeps its idle state.
    EXPECT_FALSE(transfers->readEvents());
    EXPECT_EQ(link->linkState(), linkstate::ModemReady);
}

// ---- ZP6 / ZP10 ----

class ServiceRead : public ConnectionTransfer, public ::testing::WithParamInterface<int> {};

TEST_P(ServiceRead, ReadsEveryBlockTwiceIntoImageAndReference) {
    const int kind = GetParam();
    start(kind);
    fillPattern(panel->config, kind);
    ASSERT_EQ(run([this] { return transfers->read(); }), Outcome::Done);
    const int last = isZp6(kind) ? 31 : 51;
    const auto reads = panel->requests('u');
    QList<int> expected;
    // Requests of eight blocks, each made twice: up to block 31 they start at 0, 8, 16 and 24, up
    // to block 51 they go on to 40.
    for (int nb = 0; nb <= std::min(last, 47); nb += 8) expected << nb << nb;
    if (last == 51) expected << 48 << 48;
    EXPECT_EQ(blocks('u'), expected);
    // The last request for 52 blocks covers just 48 to 51. Four blocks are WB 2, eight are WB 3.
    for (const auto& r : reads) EXPECT_EQ(r.wb, r.nb == 48 ? 2 : 3) << "NB " << r.nb;
    const int size = (last + 1) * 16;
    EXPECT_TRUE(std::equal(data.image.begin(), data.image.begin() + size, panel->config.begin()));
    // The first byte behind the configuration is still zero, so the read did not run past its last
    // block.
    EXPECT_EQ(data.image[static_cast<std::size_t>(size)], 0);
    EXPECT_EQ(data.reference, data.image);
    EXPECT_TRUE(data.panelRead);
    EXPECT_EQ(link->linkState(), linkstate::ModemReady);
    EXPECT_EQ(trail.first(), "Start odczytu.");
    // The first and the second reading of a block have different log lines; these two belong to
    // block 0.
    EXPECT_EQ(trail.at(1), "Odczyt. . . . .          OK.");
    EXPECT_EQ(trail.at(2), "Odczyt . . . . . . . . . OK.");
    EXPECT_EQ(trail.last(), "Odczytano dane centrali.");
    EXPECT_EQ(devLines("ODCZYT 1, NB=8 WB=3"), 1);
    EXPECT_EQ(devLines("ODCZYT 2, NB=8 WB=3"), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ServiceRead, ::testing::Values(98, 100, 6));

class ServiceTransfer : public ConnectionTransfer {};

TEST_F(ServiceTransfer, ReadingsThatDisagreeAreRepeatedAndShrinkAfterTheThirdMismatch) {
    start(100);
    fillPattern(panel->config, 9);
    // Three readings at block 8 come out different from the one before.
    panel->unstable(8, 3);
    panel->negativeNext(0);
    ASSERT_EQ(run([this] { return transfers->read(); }), Outcome::Done);
    QList<int> wbsAt8;
    for (const auto& r : panel->requests('u'))
        if (r.nb == 8) wbsAt8.append(r.wb);
    // Each reading is compared with the previous one, so three mismatches take four readings. The
    // request is then halved to four blocks and starts over with a fresh pair.
    EXPECT_EQ(wbsAt8, (QList<int>{3, 3, 3, 3, 2, 2}));
    EXPECT_EQ(devLines("RD2<>RD1 !!!"), 3);
    EXPECT_EQ(trail.count("Powtarzam."), 3);
    // The smaller size stays for the rest of the read.
    EXPECT_EQ(blocks('u').mid(blocks('u').indexOf(12)), (QList<int>{12, 12, 16, 16, 20, 20, 24, 24, 28, 28}));
    EXPECT_TRUE(std::equal(data.image.begin(), data.image.begin() + 512, panel->config.begin()));
}

TEST_F(ServiceTransfer, NegativeAndStrayRepliesAreRepeatedNotTaken) {
    start(100);
    fillPattern(panel->config, 11);
    panel->negativeNext(1);
    panel->corruptNext(1);  // a reply for another block: dropped, the time-out repeats
    // Not run(), because the test has to step in with a time-out while the transfer is under way.
    ASSERT_TRUE(transfers->read());
    // The refusal is answered with a second request at once. The reply to that one is dropped, so
    // nothing moves until the timer expires; waiting for the second request makes sure the
    // time-out falls there.
    ASSERT_TRUE(waitFor([this] { return panel->requests().size() >= 2 && link->timer().enabled(); }));
    link->timer().expire();
    ASSERT_TRUE(waitDone());
    EXPECT_EQ(results.first(), Outcome::Done);
    // Refused, dropped, then the two readings that agree: four requests for block 0.
    EXPECT_EQ(blocks('u').mid(0, 4), (QList<int>{0, 0, 0, 0}));
    EXPECT_EQ(trail.count("Brak odpowiedzi."), 1);
    EXPECT_TRUE(std::equal(data.image.begin(), data.image.begin() + 512, panel->config.begin()));
}

TEST_F(ServiceTransfer, OneChangedByteInBlock20WritesOnlyBlock20WithWb0) {
    start(100);
    fillPattern(panel->config, 1);
    std::copy(panel->config.begin(), panel->config.end(), data.image.begin());
    readState();
    data.image[20 * 16 + 3] ^= 0x5A;
    ASSERT_EQ(run([this] { return transfers->write(); }), Outcome::Done);
    const auto reqs = panel->requests();
    // One block takes four requests: the first copy, the second copy, the read-back and the
    // closing 'R'.
    ASSERT_EQ(reqs.size(), 4);
    const std::uint8_t commands[] = {0xA5, 'Z', 'u', 'R'};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(reqs[i].command, commands[i]);
        EXPECT_EQ(reqs[i].nb, 20);
        EXPECT_EQ(reqs[i].wb, 0);
    }
    EXPECT_EQ(reqs[0].dataSize, 16);
    // The read-back request names the block and carries no data.
    EXPECT_EQ(reqs[2].dataSize, 0);
    EXPECT_EQ(reqs[3].command, 'R');
    EXPECT_TRUE(std::equal(data.image.begin(), data.image.begin() + 512, panel->config.begin()));
    EXPECT_EQ(data.reference, data.image);
    EXPECT_EQ(devLines("1: 33% 2: 25% 4: 16% 8: 10%"), 1);
    EXPECT_EQ(trail.count("Zapis . . . . .          OK."), 1);
    EXPECT_EQ(modemLog.lines(), QStringList{"Zapisano dane do centrali."});
    EXPECT_EQ(pending.information(), "Zapisano dane do centrali.");
    EXPECT_EQ(link->linkState(), linkstate::ModemReady);
}

TEST_F(ServiceTransfer, Blocks8To15GoInOne128ByteFrame) {
    start(100);
    readState();
    // The byte in block b gets the value b, so the check of block 15 below also shows that it was
    // not mixed up with a neighbour.
    for (int b = 8; b <= 15; ++b) data.image[static_cast<std::size_t>(b * 16 + 1)] = static_cast<std::uint8_t>(b);
    ASSERT_EQ(run([this] { return transfers->write(); }), Outcome::Done);
    const auto first = panel->requests(0xA5);
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0].nb, 8);
    EXPECT_EQ(first[0].wb, 3);
    EXPECT_EQ(first[0].dataSize, 128);
    EXPECT_EQ(panel->config[15 * 16 + 1], 15);
}

TEST_F(ServiceTransfer, WriteErrorsRestartTheBlockAndShrinkAfterTheFourth) {
    start(100);
    readState();
    // The same eight blocks that go out as one frame when nothing fails.
    for (int b = 8; b <= 15; ++b) data.image[static_cast<std::size_t>(b * 16)] = 0xEE;
    panel->negativeNext(4);
    ASSERT_EQ(run([this] { return transfers->write(); }), Outcome::Done);
    QList<int> wbs;
    for (const auto& r : panel->requests(0xA5)) wbs.append(r.wb);
    // Four refusals of the first copy, then WB 2: blocks 8..11 and 12..15.
    EXPECT_EQ(wbs, (QList<int>{3, 3, 3, 3, 2, 2}));
    EXPECT_EQ(trail.count("Powtarzam."), 4);
    // Block 15 belongs to the second of the two smaller frames, so its value shows that the write
    // went on to the end after shrinking.
    EXPECT_EQ(panel->config[15 * 16], 0xEE);
}

TEST_F(ServiceTransfer, NothingChangedAsksTheIdenticalQuestion) {
    start(98);
    readState();
    prompts.answers = {Answer::No};
    EXPECT_EQ(run([this] { return transfers->write(); }), Outcome::Cancelled);
    EXPECT_EQ(prompts.questions, QStringList{"Dane w komputerze i w centrali są identyczne.\rWykonać zapis wszystkich danych?"});
    EXPECT_TRUE(panel->requests().isEmpty());
    EXPECT_EQ(link->linkState(), linkstate::ModemReady);
}

TEST_F(ServiceTransfer, Zp10WriteReadsBlock15FirstAndKeepsThePanelsKeypadAddresses) {
    start(6);
    fillPattern(panel->config, 2);
    std::copy(panel->config.begin(), panel->config.end(), data.image.begin());
    // Taken before the panel's bytes change, so both copies hold the old keypad addresses and
    // differ from the panel.
    readState();
    panel->config[242] = 0x12;
    panel->config[243] = 0x34;
    data.image[30 * 16] ^= 0x01;  // block 30
    ASSERT_EQ(run([this] { return transfers->write(); }), Outcome::Done);
    const auto reqs = panel->requests();
    // Two readings of block 15, then the four requests of a one-block write.
    ASSERT_GE(reqs.size(), 6);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(reqs[i].command, 'u');
        EXPECT_EQ(reqs[i].nb, 15);
        EXPECT_EQ(reqs[i].wb, 0);
    }
    EXPECT_EQ(data.image[242], 0x12);
    // The reference has to follow too. If just the image took the panel's addresses, block 15
    // would differ and be written.
    EXPECT_EQ(data.reference[243], 0x34);
    // Only block 30 is written: the keypad addresses came into both copies.
    EXPECT_EQ(blocks(0xA5), QList<int>{30});
    EXPECT_EQ(panel->config[30 * 16], data.image[30 * 16]);
}

TEST_F(ServiceTransfer, EventReadStartsAtTheNewestStoredEventAndStopsAtTheMarker) {
    start(6);
    data.currentFileName = QStringLiteral("zp10.c06");
    panel->events.fill(0xFF);
    writeEvents(panel->events, 0, 125);  // newest: record 124 at 0x1F0
    ASSERT_EQ(run([this] { return transfers->readEvents(); }), Outcome::Done);
    EXPECT_EQ(blocks('u').first(), 64);
    // With no event stored, the ring is read in requests of eight blocks from 64; the one at 120
    // covers the last blocks, up to 127.
    EXPECT_EQ(blocks('u').last(), 120);
    ASSERT_FALSE(events.entries().empty());
    EXPECT_EQ(events.entries().front().address, 0x1F0);

    writeEvents(panel->events, 125, 128);  // three more; the zero record at 0x200
    panel->clearRequests();
    ASSERT_EQ(run([this] { return transfers->readEvents(); }), Outcome::Done);
    // Address 0x1F0 is in block 64 + 31 = 95, which also holds the three new records. The zero
    // record at 0x200 is the first in block 96 and ends the reading.
    EXPECT_EQ(blocks('u'), (QList<int>{95, 95, 96, 96}));
    EXPECT_EQ(devLines("ZDARZENIA - jast znacznik, koniec odczytu"), 1);
    EXPECT_EQ(events.entries().front().address, 0x1FC);
    EXPECT_EQ(trail.last(), "Odczytano listę zdarzeń centrali.");
}

TEST_F(ServiceTransfer, ChangedNewestEventMakesTheReadGoRoundTheWholeRing) {
    start(6);
    data.currentFileName = QStringLiteral("zp10.c06");
    panel->events.fill(0xFF);
    writeEvents(panel->events, 0, 125);
    ASSERT_EQ(run([this] { return transfers->readEvents(); }), Outcome::Done);
    // One flipped bit is enough: the record at the stored address no longer equals the stored one,
    // so the new events cannot be joined to the old list.
    panel->events[0x1F0] ^= 0x80;  // the stored newest event is gone from its place
    panel->clearRequests();
    ASSERT_EQ(run([this] { return transfers->readEvents(); }), Outcome::Done);
    EXPECT_EQ(devLines("ZDARZENIA - brak ciągłości"), 1);
    const QList<int> nbs = blocks('u');
    // The reading starts in the middle of the ring at 95, wraps from the end to 64 and closes with
    // the request for 88 to 95, which meets its starting point.
    EXPECT_EQ(nbs.first(), 95);
    EXPECT_EQ(nbs.last(), 88) << "back at block 95";
    for (int nb : {96, 104, 112, 120, 64, 72, 80}) EXPECT_TRUE(nbs.contains(nb)) << nb;
}

TEST_F(ServiceTransfer, AVanishedPanelEndsWithNoReplyAfterSixTimeOuts) {
    start(100);
    panel->setSilent(true);
    ASSERT_TRUE(transfers->read());
    for (int i = 1; i <= 6 && results.isEmpty(); ++i) {
        // A round waits for its own request and an armed timer, so a single time-out is not
        // counted twice.
        ASSERT_TRUE(waitFor([this, i] { return panel->requests().size() >= i && link->timer().enabled(); }));
        link->timer().expire();
    }
    ASSERT_TRUE(waitDone());
    EXPECT_EQ(results.first(), Outcome::NoReply);
    EXPECT_EQ(panel->requests().size(), 6);
    // Five of the six time-outs lead to a repeat and its log line; the sixth ends the transfer.
    EXPECT_EQ(trail.count("Brak odpowiedzi."), 5);
    EXPECT_EQ(link->linkState(), linkstate::Modem);
    EXPECT_EQ(pending.error(), "Centrala alarmowa nie odpowiada.");
    EXPECT_FALSE(transfers->running());
    // The ended read must give back its claim on the link state, as a transfer that finished well
    // does.
    EXPECT_FALSE(link->stateClaimed(linkstate::ModemRead));
}

TEST_F(ServiceTransfer, StartsOnlyWhileTheConnectionIsIdle) {
    start(100);
    // Any state other than ModemReady serves here; the starts must be refused and return false.
    link->setLinkState(linkstate::Stop);
    EXPECT_FALSE(transfers->read());
    EXPECT_FALSE(transfers->write());
    link->setLinkState(linkstate::ModemReady);
    ASSERT_TRUE(transfers->read());
    EXPECT_FALSE(transfers->write()) << "one transfer at a time";
    // The panel's answer is not waited for: cancelling ends the transfer at once and returns the
    // link to its idle state.
    transfers->cancel();
    EXPECT_EQ(link->linkState(), linkstate::ModemReady);
    EXPECT_FALSE(transfers->running());
}

}  // namespace
}  // namespace varnika::test

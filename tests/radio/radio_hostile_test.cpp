// Hostile lines over every radio controller exchange: silence, noise, short
// replies, corrupted sums and the controller gone in the middle of a reply.
// Runs repeat without limit, so every finite fault ends in a completed run with
// exact data; a controller that is gone leaves the run waiting for "&Przerwij",
// after which the link is idle, nothing was taken from the broken replies, and
// the port works with the next controller.

#include "radio_fixture.h"

namespace varnika::test {

using radio::KeyfobRecord;

namespace {

enum class Exch { ReadList, ReadTimes, WriteTimes, WriteList, Learn };

const char* runName(Exch r) {
    switch (r) {
        case Exch::ReadList: return "list read";
        case Exch::ReadTimes: return "times read";
        case Exch::WriteTimes: return "times write";
        case Exch::WriteList: return "list write";
        case Exch::Learn: return "learning";
    }
    return "";
}

// One way for the line to fail. apply is called after the clean preparatory read, and gone selects
// the branch that expects a cancelled run instead of a completed one.
struct Fault {
    const char* name;
    std::function<void(sim::VtController&)> apply;
    bool gone = false;
};

constexpr std::uint32_t kLearnt = 0x0777777;

}  // namespace

class RadioHostile : public RadioLinkTest {
protected:
    // A learning attempt with a user who presses again while the dialog asks.
    bool learnPressing() {
        // Runs are told apart by the growth of learned, which is not cleared between the
        // combinations of the test.
        const qsizetype before = learned.size();
        if (!radio->learning().start()) return false;
        // Raised with each press, because the dialog goes back to asking when it gets the same
        // transmission twice.
        int counter = 0x0100;
        QElapsedTimer tick, pressed;
        tick.start();
        pressed.start();
        controller->press(kLearnt, counter++);
        return runUntil(
            [&] {
                const int s = radio->learning().state();
                // Presses are lost to the faults, so the user has to go on pressing. A new one is
                // queued only when the previous one has been taken and 150 ms have passed, which
                // keeps the queue to one press and gives the dialog time to change state.
                if ((s == KeyfobLearning::Asking || s == KeyfobLearning::Asking2) &&
                    controller->pendingPresses() == 0 && pressed.elapsed() > 150) {
                    controller->press(kLearnt, counter++);
                    pressed.restart();
                }
                if (tick.elapsed() >= 20) {
                    tick.restart();
                    radio->learning().tick();
                }
                return learned.size() > before;
            },
            0, 20000);
    }
    bool start(Exch run) {
        switch (run) {
            case Exch::ReadList: return radio->readList();
            case Exch::ReadTimes: radio->readTimes(); return true;
            case Exch::WriteTimes: radio->writeTimes({5, 6, 7, 8}); return true;
            case Exch::WriteList:
                // The two edits give the run something to write; an unchanged list would bring up
                // a question first. With five keyfobs, position 5 moves into position 2, and
                // position 3 gets channel option 1.
                radio->deleteKeyfob(2);
                radio->setChannelOption(3, 1);
                return radio->writeList();
            case Exch::Learn: return true;
        }
        return false;
    }
};

TEST_F(RadioHostile, EveryExchangeOnAHostileLine) {
    // The first five faults are limited or leave the reply readable, so repeating gets past them.
    // The last one closes the line after five bytes, and no number of repeats helps.
    const Fault faults[] = {
        {"silence", [](auto& c) { sim::FaultPlan p; p.silentReplies = 3; c.setFaults(p); }},
        {"noise before every reply", [](auto& c) { sim::FaultPlan p; p.noise = QByteArray::fromHex("00551377"); c.setFaults(p); }},
        {"short replies", [](auto& c) { c.setShortReplies(2, 6); }},
        {"corrupted sums", [](auto& c) { sim::FaultPlan p; p.corruptReplies = 3; c.setFaults(p); }},
        {"replies for the wrong record", [](auto& c) { sim::FaultPlan p; p.ngReplies = 2; c.setFaults(p); }},
        {"gone mid-reply", [](auto& c) { sim::FaultPlan p; p.closeAfterBytes = 5; c.setFaults(p); }, true},
    };
    for (Exch run : {Exch::ReadList, Exch::ReadTimes, Exch::WriteTimes, Exch::WriteList, Exch::Learn}) {
        for (const Fault& fault : faults) {
            SCOPED_TRACE(std::string(runName(run)) + ", " + fault.name);
            // SetUp has already opened a set, and the previous combination leaves its own behind.
            // Each pair of run and fault therefore starts with a new controller, link and
            // transfer.
            close();
            open(4, kKeyfobs);
            // Both runs build on a known table: the write needs keyfobs to change, and learning
            // should find position 6 as the first empty one after the five read.
            if (run == Exch::WriteList || run == Exch::Learn) {  // a clean read first
                ASSERT_TRUE(radio->readList());
                ASSERT_TRUE(runToEnd(0));
                // Drops the Done of the preparatory read, so that the later comparison with a list
                // of exactly one outcome holds.
                results.clear();
            }
            // The controller's state before the fault, as the reference for both branches: record
            // 0 with the channel settings and the 340 keyfob positions, 341 in all.
            std::array<sim::VtController::Record, 341> device{};
            for (int n = 0; n <= 340; ++n) device[static_cast<std::size_t>(n)] = controller->record(n);
            // A copy, not a reference, since learning works on the table itself.
            const radio::KeyfobTable tableBefore = radio->table();
            fault.apply(*controller);

            if (run == Exch::Learn) {
                if (!fault.gone) {
                    ASSERT_TRUE(learnPressing());
                    EXPECT_EQ(learned.last(), Outcome::Done);
                    const int p = radio->learning().result();
                    EXPECT_EQ(p, kKeyfobs + 1);
                    EXPECT_EQ(radio->table()[p].serial(), kLearnt);
                } else {
                    ASSERT_TRUE(radio->learning().start());
                    controller->press(kLearnt, 1);
                    int ticks = 0;
                    // Each 30 ms of quiet counts as one dialog tick followed by one Response timer
                    // expiry. After ten of them the attempt must still be open, so that close() is
                    // what cancels it.
                    runUntil([&] { return ticks >= 10; }, 30, 10000, [&] {
                        ++ticks;
                        radio->learning().tick();
                    });
                    radio->learning().close();
                    EXPECT_EQ(learned.last(), Outcome::Cancelled);
                    for (int n = 1; n <= 340; ++n) EXPECT_EQ(radio->table()[n].bytes, tableBefore[n].bytes) << n;
                }
                EXPECT_EQ(link->linkState(), linkstate::Stop);
                continue;
            }

            ASSERT_TRUE(start(run));
            // Taken after start(), because the list write has by then edited the table; these
            // edits belong to the run and must not be taken for data from a broken reply.
            const radio::KeyfobTable started = radio->table();
            if (!fault.gone) {
                // The default quiet time expires the Response timer after 150 ms without traffic,
                // which is what makes the run repeat a request whose reply was lost or spoilt.
                ASSERT_TRUE(runToEnd());
                EXPECT_EQ(results, QList<Outcome>{Outcome::Done});
                EXPECT_EQ(link->linkState(), linkstate::Stop);
                switch (run) {
                    case Exch::ReadList:
                        for (int n = 0; n <= 340; ++n) EXPECT_EQ(wireOf(n), controller->record(n)) << n;
                        break;
                    case Exch::ReadTimes:
                        EXPECT_EQ(wireOf(0), controller->record(0));
                        break;
                    case Exch::WriteTimes:
                        // The times sent were 5, 6, 7 and 8, so channel c holds 4 + c: channel 1
                        // has 5 and channel 4 has 8.
                        for (int c = 1; c <= 4; ++c) EXPECT_EQ(controller->channelTime(c), 4 + c);
                        break;
                    case Exch::WriteList:
                        EXPECT_EQ(controller->keyfobCount(), kKeyfobs - 1);
                        // The record that was last, at position 5, now stands at position 2; byte
                        // 3 is compared with the copy taken before the write.
                        EXPECT_EQ(controller->record(2)[3], device[kKeyfobs][3]);
                        // The channel option sits in bits 4 and 5 of byte 0, and start() set it to
                        // 1 for position 3.
                        EXPECT_EQ((controller->record(3)[0] >> 4) & 3, 1);
                        EXPECT_EQ(radio->table().toWrite(), 0);
                        break;
                    case Exch::Learn: break;
                }
                continue;
            }

            // Gone: the run repeats its request until "&Przerwij".
            int repeats = 0;
            // Six quiet periods, each followed by an expiry, give the run the chance to finish or
            // give up; the checks below show that it did neither.
            runUntil([&] { return repeats >= 6; }, 30, 10000, [&] { ++repeats; });
            EXPECT_TRUE(results.isEmpty());
            radio->stopRun();
            EXPECT_EQ(results, QList<Outcome>{Outcome::Cancelled});
            EXPECT_EQ(link->linkState(), linkstate::Stop);
            EXPECT_FALSE(link->timer().enabled());
            // Nothing came from the broken reply: every record is as the run left it
            // or as the controller holds it.
            for (int n = 0; n <= 340; ++n) {
                const auto now = radio->table()[n].bytes;
                const bool asStarted = now == started[n].bytes;
                // A record may have changed during the run if a whole reply came in before the
                // line broke, but then it must equal the controller's record and be marked as
                // known.
                const bool asDevice = wireOf(n) == device[static_cast<std::size_t>(n)] && radio->table()[n].known();
                EXPECT_TRUE(asStarted || asDevice) << n;
            }
            // The port goes on with the next controller.
            radio->detach();
            link->CloseLink(link->rs232);
            auto next = sim::startRadioSubstitute(4, 0, 1);
            ASSERT_TRUE(next);
            link->rs232.name = next->path();
            ASSERT_TRUE(link->OpenLink(link->rs232, true));
            radio->attach();
            radio->readTimes();
            // results still holds the Cancelled of the broken run, so the last entry is checked.
            // With a quiet time of 0 the timer is not expired, so the new controller has to answer
            // the first request.
            ASSERT_TRUE(runUntil([&] { return !results.isEmpty() && results.last() == Outcome::Done; }, 0));
            EXPECT_EQ(wireOf(0), next->record(0));
            // next is local to this block and goes away at its end, so the transfer and the port
            // let go of its line first.
            radio.reset();
            port.close();
        }
    }
}

}  // namespace varnika::test

// A module per family on a pseudo-terminal: speed search, identification,
// log in, the read of the whole memory, a data file round trip, a write of
// the changed blocks; refused logins, unsupported versions, hostile lines.

#include <QDir>
#include <QTemporaryDir>

#include "devices/tlm4/tlm4_codec.h"
#include "devices/tlm4/tlm4_file.h"
#include "devices/tlm4/tlm4_frames.h"
#include "paneldata/data_record.h"
#include "tlm4/tlm4_fixture.h"

using namespace varnika;
using namespace varnika::test;
using namespace varnika::tlm4;

// Opening the module is enough to make it search for the speed, log in and read; the test then
// edits the image and writes. The image is the editable copy and the reference is what the module
// is known to hold, so after the read and again after the write the two must agree.
TEST_F(Tlm4Pty, EachFamilyIsFoundReadSavedEditedAndWrittenBack) {
    const struct {
        QByteArray version;
        int speed;
        bool identText;
        int blocks;
    } cases[] = {
        {"1.05", 9600, false, 5}, {"1.08", 4800, false, 7}, {"1.10", 4800, false, 10}, {"1.12", 19200, false, 16},
        {"2.10", 9600, true, 57}, {"4.05", 4800, false, 64}, {"4.09", 19200, true, 64}, {"4.12", 9600, true, 91},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version.toStdString());
        sim::Tlm4Options o;
        o.version = c.version;
        o.speed = c.speed;
        o.identText = c.identText;
        start(o);
        const int bytes = c.blocks * kBlockSize;
        ASSERT_TRUE(runUntil([&] { return !ends.isEmpty(); }, 60))
            << log.lines().mid(log.lines().size() - 60).join(QLatin1Char('\n')).toStdString();  // connected and read on login
        EXPECT_EQ(ends.first(), Outcome::Done);
        // Speed indexes 4, 5 and 6 stand for 4800, 9600 and 19200 bit/s.
        EXPECT_EQ(module->speedIndex(), c.speed == 4800 ? 4 : c.speed == 9600 ? 5 : 6);
        EXPECT_EQ(module->lastBlock() + 1, c.blocks);
        EXPECT_EQ(commandsWith(ReadBlock), c.blocks);
        EXPECT_EQ(image(bytes), sub->memory().left(bytes));
        EXPECT_EQ(reference(bytes), sub->memory().left(bytes));
        EXPECT_EQ(module->dataVersion(), c.version);
        EXPECT_EQ(module->statusLine().colour, Tlm4StatusLine::Colour::Lime);
        if (c.identText) {
            EXPECT_TRUE(module->statusLine().text.contains(QStringLiteral("TLM-4 GSM")))
                << module->statusLine().text.toStdString();
        }

        // Save into a record and reopen into a fresh data set.
        QByteArray record = record::emptyRecord();
        storeInRecord(record, data, {module->dataVersion(), module->engine(), module->monitoringShown()});
        PanelDataSet reopened;
        const auto back = loadFromRecord(record, reopened);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->dataVersion, c.version);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(reopened.moduleImage.data()), bytes), image(bytes));

        // Edit the SMS centre (every family has it) and the last byte of memory.
        const int centre = module->layout().offset(Field::SmsCentre);
        writeDigits(Bytes(data.moduleImage).subspan(centre, 8), QStringLiteral("+48601000111"), module->charsets());
        data.moduleImage[static_cast<std::size_t>(bytes - 1)] ^= 0xFF;
        // Taken from the image after the edit, because the stored digits depend on the version:
        // 1.05 has no plus sign and drops it.
        QByteArray expected = image(bytes);
        // The finished read is still listed; left there, the wait for the write would end at once.
        ends.clear();
        ASSERT_TRUE(module->startWrite());
        ASSERT_TRUE(runUntil([&] { return !ends.isEmpty(); }));
        EXPECT_EQ(ends.first(), Outcome::Done);
        // For 2.10 the SMS centre is at offset 0, hence block 0, and the last byte is 57 * 16 - 1
        // = 911, hence block 56.
        const QList<int> changed{centre / kBlockSize, c.blocks - 1};
        EXPECT_EQ(sub->blocksWritten(), changed);
        EXPECT_EQ(sub->memory().left(bytes), expected);
        EXPECT_EQ(reference(bytes), expected);
        // The next row builds a new substitute and link, so the old ones are closed by hand;
        // TearDown does not empty the list of ends, hence the clear. The framework calls TearDown
        // once more after the test, so it has to cope with a module that is already gone.
        TearDown();
        ends.clear();
    }
}

TEST_F(Tlm4Pty, ARefusedLoginIsRetriedUntilTheModuleIsForgotten) {
    sim::Tlm4Options o;
    o.refuseLogin = true;
    start(o);
    ASSERT_TRUE(runUntil([&] { return sub->logins() >= 1; }));
    // No ticks are given while settling, so no tick can start a second log in before the waiting
    // state is checked.
    settle();
    EXPECT_FALSE(module->connected());
    EXPECT_EQ(module->statusLine().colour, Tlm4StatusLine::Colour::Yellow);
    EXPECT_TRUE(module->statusLine().text.endsWith(QStringLiteral(" - sprawdzam hasło komunikacji... ")))
        << module->statusLine().text.toStdString();
    // Log in again at every tick; after five refusals the module is identified anew.
    const int identifies = commandsWith(Identify);
    ASSERT_TRUE(runUntil([&] { return commandsWith(Identify) > identifies; }));
    EXPECT_EQ(sub->logins(), 5);
    EXPECT_EQ(commandsWith(ReadBlock), 0);
    // Accepted at last: connected and read.
    sub->setRefuseLogin(false);
    ASSERT_TRUE(runUntil([&] { return !ends.isEmpty(); }));
    EXPECT_EQ(ends.first(), Outcome::Done);
}

// The version is learned at identification, and the refusal has to hold from there on: no log in,
// no read and no write.
TEST_F(Tlm4Pty, AnUnsupportedVersionMovesNothing) {
    for (const QByteArray v : {"4.13", "1.13", "2.08", "3.00"}) {
        SCOPED_TRACE(v.toStdString());
        sim::Tlm4Options o;
        o.version = v;
        start(o);
        ASSERT_TRUE(runUntil([&] { return !module->moduleVersion().isEmpty(); }));
        EXPECT_TRUE(module->statusLine().text.contains(QStringLiteral("program nie obsługuje tej wersji.")));
        EXPECT_EQ(module->statusLine().colour, Tlm4StatusLine::Colour::Yellow);
        EXPECT_FALSE(module->startRead());
        // The condition is false on purpose, to let six ticks pass in which an attempt to log in
        // would show.
        runUntil([] { return false; }, 6);
        EXPECT_EQ(sub->logins(), 0);
        EXPECT_EQ(commandsWith(ReadBlock) + commandsWith(WriteBlock), 0);
        EXPECT_TRUE(sub->blocksWritten().isEmpty());
        TearDown();
    }
}

TEST_F(Tlm4Pty, StatusRepliesShowInputsOutputsAndKeepTheLinkUp) {
    sim::Tlm4Options o;
    o.version = "4.11";
    start(o);
    // 0x25 is 0010 0101: the low half sets inputs 1 and 3 and the high half blocks input 2, which
    // is expected below as I, b, I, i.
    QByteArray status = QByteArray::fromHex("2500");  // inputs 1 and 3 set, input 2 blocked
    // The level takes the top three bits, 5 << 5 = 0xA0; the 0x20 within 0x21 is already part of
    // that, so the byte comes to 0xA1 with bit 0 for the output.
    status[1] = static_cast<char>(0x21 | (5 << 5));    // output 1 on; level 5
    status.append('\0');
    QByteArray extended(28, '\0');
    extended[20] = 0x17;
    extended[24] = 0x40;  // second indicator "??"
    extended[27] = static_cast<char>(0x80 | 0x08);  // "Monitorowanie" shown; first indicator "??"
    extended.append(static_cast<char>(0x88));
    extended = extended.left(28);
    sub->setStatusBytes(status, extended);
    ASSERT_TRUE(runUntil([&] { return !ends.isEmpty(); }, 80));
    ASSERT_TRUE(runUntil([&] { return commandsWith(Status) >= 1 && commandsWith(ExtendedStatus) >= 1; }));
    // The counts rise when the substitute gets a command, so its replies may still be on their
    // way.
    settle();
    const Tlm4Indicators& in = module->indicators();
    EXPECT_EQ(QString(in.inputs.data(), 4), QStringLiteral("IbIi"));
    EXPECT_TRUE(in.outputSet[0]);
    EXPECT_FALSE(in.outputSet[1]);
    EXPECT_TRUE(in.outputsShown);
    EXPECT_EQ(in.level, 5);
    // The poll cases of the next test wait for this same value as the sign of a link in good
    // order.
    EXPECT_EQ(module->countdown(), 10);
    EXPECT_TRUE(module->connected());
}

namespace {
// Takes a plain function pointer, so the lambdas passed in cannot capture; whatever they leave
// alone keeps its default from FaultPlan.
sim::FaultPlan plan(void (*set)(sim::FaultPlan&)) {
    sim::FaultPlan p;
    set(p);
    return p;
}
}  // namespace

// The step decides when the faults begin: at identification, or after an undisturbed log in. Apart
// from the cases where the device goes away, recovery must come without help from the test and
// leave image, reference and module memory equal.
TEST_F(Tlm4Pty, HostileLinesEndInRepeatsOrACancelWithNothingWrongStored) {
    enum class Step { Identify, Read, Write, Poll };
    const struct {
        const char* name;
        Step step;
        sim::FaultPlan faults;
        bool deviceGone;
    } cases[] = {
        {"silence at identification", Step::Identify, plan([](auto& p) { p.silentReplies = 2; }), false},
        {"noise at identification", Step::Identify, plan([](auto& p) { p.noise = "\x01\xFF$9\r\n"; }), false},
        {"short identification", Step::Identify, plan([](auto& p) { p.ngReplies = 1; }), false},
        {"corrupted identification", Step::Identify, plan([](auto& p) { p.corruptReplies = 2; }), false},
        {"silence while reading", Step::Read, plan([](auto& p) { p.silentReplies = 3; }), false},
        {"noise while reading", Step::Read, plan([](auto& p) { p.noise = "zz$\r\n"; }), false},
        {"short block replies", Step::Read, plan([](auto& p) { p.ngReplies = 2; }), false},
        {"corrupted block replies", Step::Read, plan([](auto& p) { p.corruptReplies = 3; }), false},
        {"module gone mid-block", Step::Read, plan([](auto& p) { p.closeAfterBytes = 12; }), true},
        {"silence while writing", Step::Write, plan([](auto& p) { p.silentReplies = 2; }), false},
        {"corrupted acknowledgements", Step::Write, plan([](auto& p) { p.corruptReplies = 2; }), false},
        {"short acknowledgement", Step::Write, plan([](auto& p) { p.ngReplies = 1; }), false},
        {"module gone mid-acknowledgement", Step::Write, plan([](auto& p) { p.closeAfterBytes = 2; }), true},
        {"silent polls", Step::Poll, plan([](auto& p) { p.silentReplies = 3; }), false},
        {"corrupted polls", Step::Poll, plan([](auto& p) { p.corruptReplies = 3; }), false},
        {"noise between polls", Step::Poll, plan([](auto& p) { p.noise = QByteArray(40, '\x55'); }), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Tlm4Options o;
        o.version = "4.09";
        start(o);
        const int bytes = 64 * kBlockSize;
        if (c.step == Step::Identify) {
            sub->setFaults(c.faults);
        } else {
            // The read cases start their own read, so the automatic one is turned off to let the
            // faults strike the read under test. The write cases need it first, because changed
            // blocks can be told from unchanged ones only once the module has been read.
            module->setReadOnLogin(c.step == Step::Poll || c.step == Step::Write);
            ASSERT_TRUE(runUntil([&] { return c.step == Step::Read ? module->connected() : !ends.isEmpty(); }, 60));
            ends.clear();
            sub->setFaults(c.faults);
        }
        // Right for the cases where the module's contents win; the write cases replace it with the
        // edited image.
        QByteArray expected = sub->memory().left(bytes);
        const QByteArray before = reference(bytes);
        if (c.step == Step::Read) {
            ASSERT_TRUE(module->startRead());
        } else if (c.step == Step::Write) {
            // Bytes 100 and 900 lie in blocks 6 and 56, so the write has more than one
            // acknowledgement to wait for.
            data.moduleImage[100] ^= 0x5A;
            data.moduleImage[900] ^= 0x5A;
            expected = image(bytes);
            ASSERT_TRUE(module->startWrite());
        }
        if (c.deviceGone) {
            runUntil([] { return false; }, 5);
            EXPECT_TRUE(module->transferRunning());  // no limit: the block is asked for again
            // With no tick limit set, cancel is what ends such a transfer; it must return the link
            // to state 0 but leave the port open.
            module->cancel();
            settle();
            EXPECT_EQ(ends, QList<Outcome>{Outcome::Cancelled});
            EXPECT_EQ(link->linkState(), 0);
            EXPECT_FALSE(module->transferRunning());
            EXPECT_TRUE(link->isOpen());
            // Nothing half-received was stored or taken as confirmed.
            EXPECT_EQ(reference(bytes), before);
            TearDown();
            ends.clear();
            continue;
        }
        if (c.step == Step::Poll) {
            // The silent and corrupt counts run down as replies are spoiled; the noise case has
            // both at 0 and passes straight through.
            ASSERT_TRUE(runUntil([&] { return sub->faults().silentReplies + sub->faults().corruptReplies == 0; }));
            // A module declared lost and found again is read again.
            ASSERT_TRUE(runUntil([&] { return module->countdown() == 10 && module->connected() && !module->transferRunning(); }));
        } else {
            ASSERT_TRUE(runUntil([&] { return !ends.isEmpty(); }, 80));
            EXPECT_EQ(ends.first(), Outcome::Done);
        }
        EXPECT_EQ(image(bytes), expected);
        EXPECT_EQ(reference(bytes), expected);
        EXPECT_EQ(sub->memory().left(bytes), expected);
        EXPECT_EQ(link->linkState(), 0);
        TearDown();
        ends.clear();
    }
}

// The tick limit gives the transfer an end that it lacks by default: the first request and three
// repeats make the 4 ReadBlock commands, then it stops with NoReply. The 1000 silent replies
// merely outlast the test.
TEST_F(Tlm4Pty, TheCliLimitEndsASilentReadWithNoReply) {
    start({});
    module->setReadOnLogin(false);
    ASSERT_TRUE(runUntil([&] { return module->connected(); }));
    module->transfer().setTickLimit(3);
    sub->setFaults(plan([](auto& p) { p.silentReplies = 1000; }));
    ASSERT_TRUE(module->startRead());
    ASSERT_TRUE(runUntil([&] { return !ends.isEmpty(); }));
    EXPECT_EQ(ends, QList<Outcome>{Outcome::NoReply});
    EXPECT_EQ(commandsWith(ReadBlock), 4);
    EXPECT_EQ(link->linkState(), 0);
}

// A module found again is normally read again, which would overwrite the image. Here the byte at
// 600 differs from the reference, so the new log in must leave the image alone.
TEST_F(Tlm4Pty, AModuleThatComesBackDoesNotWipeUnwrittenEdits) {
    start({});
    ASSERT_TRUE(runUntil([&] { return !ends.isEmpty(); }, 60));
    data.moduleImage[600] ^= 0x11;  // an edit not yet written
    const QByteArray edited = image(1024);
    const int reads = commandsWith(ReadBlock);
    module->open();  // the module is found again and logs in
    ASSERT_TRUE(runUntil([&] { return module->connected(); }));
    settle();
    EXPECT_FALSE(module->transferRunning());
    EXPECT_EQ(commandsWith(ReadBlock), reads);
    EXPECT_EQ(image(1024), edited);
}

// Ticks are given directly and the test processes no events between them, so the cycle depends on
// the ticks alone. The speed changes on the fourth, seventh and tenth tick, and the tenth returns
// from 19200 to 4800.
TEST_F(Tlm4Pty, WithoutAModuleTheSpeedCyclesEveryThirdTick) {
    start({});
    sub->setFaults(plan([](auto& p) { p.silentReplies = 1000; }));
    QList<int> speeds;
    for (int i = 0; i < 12; ++i) {
        module->tick();
        speeds << module->speedIndex();
    }
    EXPECT_EQ(speeds, (QList<int>{4, 4, 4, 5, 5, 5, 6, 6, 6, 4, 4, 4}));
    EXPECT_EQ(link->rs232.speed, 4);
    EXPECT_EQ(link->rs232.parity, 0);
    EXPECT_TRUE(link->isOpen());
    EXPECT_EQ(module->statusLine().text, QStringLiteral("Moduł: GSM - brak połączenia "));
}

// Two seconds is the interval the module asks for; since the fixture gives the ticks by hand, the
// test does not wait that long.
TEST_F(Tlm4Pty, ALostAcknowledgementSendsTheSameBlockAfterTwoSeconds) {
    start({});
    module->setReadOnLogin(false);
    ASSERT_TRUE(runUntil([&] { return module->connected(); }));
    // This edit does not narrow the write to one block: start made the reference equal to the
    // image, but without a read that does not count as knowledge of the module.
    data.moduleImage[0] ^= 1;
    sub->setFaults(plan([](auto& p) { p.silentReplies = 1; }));
    ASSERT_TRUE(module->startWrite());
    EXPECT_EQ(module->interval(), 2000);
    EXPECT_EQ(module->writeBlock(), 0);
    ASSERT_TRUE(runUntil([&] { return !ends.isEmpty(); }));
    // Nothing read from this module yet: every block goes; block 0 twice, its first acknowledgement lost.
    const QList<int> written = sub->blocksWritten();
    // 64 blocks and one repeat.
    ASSERT_EQ(written.size(), 65);
    EXPECT_EQ(written.mid(0, 3), (QList<int>{0, 0, 1}));
    EXPECT_EQ(module->interval(), 500);
}

// The transfers over a service connection, end to end: the program's port
// and link against the service-protocol panel substitute on a pseudo-terminal.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "events/event_log.h"
#include "link/async64.h"
#include "link/link_state.h"
#include "link/modem_log.h"
#include "link/scramblers.h"
#include "link/serial_link.h"
#include "link/service_frames.h"
#include "paneldata/field_entries.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/passwords.h"
#include "sim/service_panel.h"
#include "support/test_env.h"
#include "transfer/connection_transfers.h"
#include "support/wait.h"
#include "support/immediate_transfers.h"

using varnika::test::waitFor;

namespace varnika::test {
namespace {

using sim::ServiceFamily;
using sim::ServicePanel;

// The step 13 is odd, so 256 bytes in a row all differ and a block stored at a neighbour's place
// is noticed. With seed 4 the bytes begin 4, 17, 30.
QByteArray pattern(int size, int seed) {
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i) b[i] = static_cast<char>((i * 13 + seed) & 0xFF);
    return b;
}

// Event records 0..count-1 (record i: i+1, 0x40, 0x21, 0x03) and the zero record behind them.
QByteArray eventRing(int count) {
    QByteArray ring(1024, '\xFF');
    for (int i = 0; i < count; ++i) {
        ring[i * 4] = static_cast<char>(i + 1);
        ring[i * 4 + 1] = 0x40;
        ring[i * 4 + 2] = 0x21;
        ring[i * 4 + 3] = 0x03;
    }
    // The zero record needs room behind the last event, so count may be 255 at most; with 256 the
    // replacement would make the ring longer than 1024 bytes.
    ring.replace(count * 4, 4, QByteArray(4, '\0'));
    return ring;
}

// A test calls connect() first, because the panel, the link and the transfers do not exist before
// it. Then it sets the panel's configuration or events and starts a transfer through run(), which
// hands back the outcome that the transfers reported to results.
class ServiceConnection : public ::testing::Test {
protected:
    // A panel of `kind` connected through its start frame; the link in Link state 9.
    void connect(int kind) {
        data.setProgramFolder(programDir());
        ASSERT_TRUE(data.selectPanelKind(kind));
        data.dataFolder = dir.path();
        data.currentFileName = QStringLiteral("panel.c") + QString::number(kind, 16);
        const bool zp5 = isZp5(kind);
        const ServiceFamily family = zp5 ? ServiceFamily::Zp5 : isZp6(kind) ? ServiceFamily::Zp6 : ServiceFamily::Zp10;
        panel = std::make_unique<ServicePanel>(family, kind, 4800);
        ASSERT_TRUE(panel->ready());
        panel->endpoint().setBitRate(0);
        // The password is kept as hex text and sent as bytes. Panel and start frame both get it
        // from the same image, so they agree.
        const QByteArray password =
            QByteArray::fromHex(passwords::ReadPassword(data, data.image, passwords::Which::Computer).toLatin1());
        panel->setComputerPassword(password);
        // The panel keeps its passwords in its configuration, as the image does.
        const Dl_Dt& panelField = zp5 ? fields::HasCent : fields::has_cent;
        const Dl_Dt& computerField = zp5 ? fields::HasKomp : fields::has_komp;
        panel->setIdentity(QByteArray::fromHex(
            passwords::ReadPassword(data, data.image, passwords::Which::Panel).toLatin1()));
        panel->setPasswordOffsets(panelField.a, computerField.a);
        panel->setSubVersion(data.zp5SubVersion);

        link = std::make_unique<SerialLink>(&port, &log, &pending, &prompts, &modemLog);
        // With the manual driver a time-out happens when a test calls expire(), so a slow machine
        // cannot add repeats to the requests the tests count.
        link->timer().setDriver(ResponseTimer::Driver::Manual);
        // The port's pauses are replaced by nothing, which keeps the tests short.
        link->port().setSleeper([](int) {});
        link->setPanelKindSource([this] { return int(data.kind()); });
        link->rs232.name = panel->path();
        ASSERT_TRUE(link->OpenLink(link->rs232, true));
        transfers = connectionTransfers(ConnectionParts{*link, data, pending, prompts, log, request, &events},
                                        [this](Outcome outcome) { results.append(outcome); });

        panel->start();
        // As the connection would after the announcement: Link state 9, then the start frame.
        link->setLocalConnection(true);
        link->setLinkState(linkstate::ModemReady);
        if (zp5) {
            // The array starts as zeros: a password shorter than 8 bytes is padded with them and a
            // longer one is cut, so the copy stays within both buffers. The other families do the
            // same with 3 bytes.
            std::array<std::uint8_t, 8> pw{};
            std::copy_n(password.constData(), std::min<qsizetype>(8, password.size()), reinterpret_cast<char*>(pw.data()));
            link->SendFrame(serviceframe::buildZp5StartFrame(FrameKeySource::next(), pw, data.zp5SubVersion));
        } else {
            std::array<std::uint8_t, 3> pw{};
            std::copy_n(password.constData(), std::min<qsizetype>(3, password.size()), reinterpret_cast<char*>(pw.data()));
            link->SendFrame(serviceframe::buildZp6StartFrame(FrameKeySource::next(), pw));
        }
        ASSERT_TRUE(waitFor([this] { return panel->connected(); }));
        // Ends the count that the start frame may have left, so that a later expire() concerns the
        // transfer under test.
        link->StopTimeout();
    }
    void TearDown() override {
        // The transfers go first because they work on the link; the link goes before the panel at
        // the other end of its port.
        transfers.reset();
        port.close();
        link.reset();
        panel.reset();
    }

    // Refused means that nothing started. NoReply is also returned when the waiting itself gives
    // up, so a test of a real NoReply has to look into results instead.
    Outcome run(const std::function<bool()>& start) {
        results.clear();
        if (!start()) return Outcome::Refused;
        if (!waitFor([this] { return !results.isEmpty(); })) return Outcome::NoReply;
        return results.first();
    }
    // Puts the data set into the state after a read without any traffic: write() then compares
    // image and reference and sends the blocks that differ. Changes meant to be written must come
    // after this call.
    void readState() {
        data.reference = data.image;
        data.panelRead = true;
    }
    QList<ServicePanel::Command> commands(const QByteArray& name) const {
        QList<ServicePanel::Command> c;
        for (const auto& x : panel->commands())
            if (x.name == name) c.append(x);
        return c;
    }
    QList<int> blocks(const QByteArray& name) const {
        QList<int> nbs;
        for (const auto& c : commands(name)) nbs.append(c.nb);
        return nbs;
    }
    // The image is viewed as char so that both sides have the same signedness. The caller keeps
    // from plus the size of bytes within the image.
    bool imageHolds(const QByteArray& bytes, int from = 0) const {
        return std::equal(bytes.begin(), bytes.end(), reinterpret_cast<const char*>(data.image.data()) + from);
    }

    QTemporaryDir dir;
    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    // With no answers scripted, a question ends the write as cancelled.
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    PanelDataSet data;
    EventLog events;
    NewPasswordsRequest request;
    std::unique_ptr<ServicePanel> panel;
    std::unique_ptr<SerialLink> link;
    std::unique_ptr<ConnectionTransfers> transfers;
    QList<Outcome> results;
};

TEST_F(ServiceConnection, Zp5ReadAsksBlocks0To13Then15) {
    connect(80);
    panel->setConfig(pattern(512, 4));
    // Taken back from the panel instead of using the pattern again, since the panel keeps its
    // passwords inside its configuration.
    const QByteArray config = panel->config();
    ASSERT_EQ(run([this] { return transfers->read(); }), Outcome::Done);
    QList<int> expected;
    for (int nb = 0; nb <= 13; ++nb) expected.append(nb);
    expected.append(15);
    EXPECT_EQ(blocks("RD"), expected);
    // ZP5 blocks are 32 bytes: 0 to 13 cover 14 * 32 = 448 bytes, and block 15 starts at 480.
    // Bytes 448 to 479 belong to block 14, which is not asked for, so they are left out of the
    // comparison.
    EXPECT_TRUE(imageHolds(config.left(448)));
    EXPECT_TRUE(imageHolds(config.mid(480, 32), 480));
    EXPECT_EQ(data.reference, data.image);
    EXPECT_TRUE(data.panelRead);
    EXPECT_EQ(link->linkState(), linkstate::ModemReady);
    EXPECT_TRUE(panel->connected());
}

TEST_F(ServiceConnection, Zp5WriteSendsOnlyChangedBlocks) {
    connect(80);
    panel->setConfig(pattern(512, 6));
    ASSERT_EQ(run([this] { return transfers->read(); }), Outcome::Done);
    data.image[100] ^= 0x0F;  // NB 3
    ASSERT_EQ(run([this] { return transfers->write(); }), Outcome::Done);
    EXPECT_EQ(blocks("WR"), QList<int>{3});
    EXPECT_EQ(static_cast<std::uint8_t>(panel->config()[100]), data.image[100]);
    EXPECT_EQ(data.reference, data.image);

    // The first write brought the reference level with the image, so nothing differs any more and
    // the program asks before it sends.
    ASSERT_EQ(run([this] { return transfers->write(); }), Outcome::Cancelled);
    EXPECT_EQ(prompts.questions.last(), "Dane w komputerze i w centrali są identyczne.\rWykonać zapis wszystkich danych?");
    EXPECT_EQ(blocks("WR"), QList<int>{3}) << "nothing more was written";
}

class ServiceConnectionRead : public ServiceConnection, public ::testing::WithParamInterface<int> {};

TEST_P(ServiceConnectionRead, ReadsTheWholeConfigurationTwiceBlockByBlock) {
    const int kind = GetParam();
    connect(kind);
    // Blocks are 16 bytes here: 512 bytes are blocks 0 to 31 and 832 bytes are blocks 0 to 51.
    const int size = isZp6(kind) ? 512 : 832;
    panel->setConfig(pattern(size, kind));
    const QByteArray config = panel->config();
    ASSERT_EQ(run([this] { return transfers->read(); }), Outcome::Done);
    EXPECT_TRUE(imageHolds(config));
    EXPECT_EQ(data.reference, data.image);
    const QList<int> nbs = blocks("u");
    // An even count has to be certain before the loop looks at nbs[i + 1]. The pairs hold because
    // no fault is set; a third reading of a block would shift them.
    ASSERT_EQ(nbs.size() % 2, 0);
    for (int i = 0; i < nbs.size(); i += 2) EXPECT_EQ(nbs[i], nbs[i + 1]);
    for (const auto& c : commands("u")) EXPECT_TRUE(c.positive) << "NB " << c.nb << " WB " << c.wb;
    // The number is the first block of the last request: 48 begins the final four blocks of 832
    // bytes, 24 the final eight of 512.
    EXPECT_EQ(nbs.last(), size == 832 ? 48 : 24);
    EXPECT_EQ(link->linkState(), linkstate::ModemReady);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ServiceConnectionRead, ::testing::Values(98, 100, 6));

TEST_F(ServiceConnection, OneChangedByteInBlock20WritesBlock20WithWb0) {
    connect(100);
    panel->setConfig(pattern(512, 1));
    const QByteArray config = panel->config();
    std::copy(config.begin(), config.end(), reinterpret_cast<char*>(data.image.data()));
    readState();
    // Byte 20 * 16 + 7 = 327 lies inside block 20, which spans 320 to 335. The exclusive or makes
    // sure the byte changes whatever it held.
    data.image[20 * 16 + 7] ^= 0xA5;
    ASSERT_EQ(run([this] { return transfers->write(); }), Outcome::Done);
    EXPECT_EQ(panel->writesStored().keys(), QList<int>{20});
    // A command is named by its byte, and 0xA5 is the first copy of a written block.
    const auto first = commands(QByteArray(1, '\xA5'));
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0].wb, 0);
    EXPECT_EQ(first[0].dataSize, 16);
    // The read-back after a write is a single reading, while a read transfer asks for each block
    // at least twice.
    EXPECT_EQ(blocks("u"), QList<int>{20}) << "the read-back";
    EXPECT_EQ(panel->endsOfWrite(), 1);
    // The bytes are compared unsigned: where char is signed, 0x80 and above would be negative and
    // never equal the image's value.
    EXPECT_TRUE(std::equal(data.image.begin(), data.image.begin() + 512, panel->config().begin(),
                           [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }));
    EXPECT_EQ(link->linkState(), linkstate::ModemReady);
}

TEST_F(ServiceConnection, Blocks8To15GoInOne128ByteFrame) {
    connect(98);
    readState();
    // One changed byte in each of eight neighbouring blocks is enough to have them sent together.
    for (int b = 8; b <= 15; ++b) data.image[static_cast<std::size_t>(b * 16 + 2)] = static_cast<std::uint8_t>(0x80 + b);
    ASSERT_EQ(run([this] { return transfers->write(); }), Outcome::Done);
    const auto first = commands(QByteArray(1, '\xA5'));
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0].nb, 8);
    // WB is the power of two of the number of blocks: 3 means 8 blocks, and 8 * 16 gives the 128
    // bytes checked below.
    EXPECT_EQ(first[0].wb, 3);
    EXPECT_EQ(first[0].dataSize, 128);
    EXPECT_EQ(panel->writesStored().keys(), (QList<int>{8, 9, 10, 11, 12, 13, 14, 15}));
}

// Whatever frame key the program draws, a 128-byte write is one first copy,
// one second copy and the read-back: scrambled data that happen to hold
// 0xFF 0xFF 0xFF do not cut the request short.
TEST_F(ServiceConnection, EveryFrameKeyCarriesAWholeWrite) {
    connect(98);
    panel->setConfig(QByteArray(512, '\0'));
    // Cleared after connect(), which still needs the passwords from the image. Both sides now hold
    // zeros, so a round changes just the eight bytes it sets.
    std::fill(data.image.begin(), data.image.begin() + 512, std::uint8_t{0});
    readState();
    // The key source is shared by the whole program. A destructor puts it back even when an ASSERT
    // leaves the test early, so later tests do not draw this test's fixed key.
    const struct RandomKeysAgain {
        ~RandomKeysAgain() { FrameKeySource::setSource({}); }
    } randomAgain;
    for (int key = 0; key < 127; ++key) {
        SCOPED_TRACE(key);
        FrameKeySource::setSource([key] { return static_cast<std::uint8_t>(key); });
        const int before = static_cast<int>(commands(QByteArray(1, '\xA5')).size());
        // The value runs from 1 to 127 and differs from the zero at the start and from the round
        // before, so all eight blocks are sent again for every key.
        for (int b = 8; b <= 15; ++b) data.image[static_cast<std::size_t>(b * 16)] = static_cast<std::uint8_t>(key + 1);
        ASSERT_EQ(run([this] { return transfers->write(); }), Outcome::Done);
        // Exactly one more first copy means that the panel took the frame at the first attempt.
        EXPECT_EQ(commands(QByteArray(1, '\xA5')).size(), before + 1);
        // Block 15 is the last of the eight, so its byte shows that the end of the frame arrived
        // too.
        EXPECT_EQ(static_cast<std::uint8_t>(panel->config().at(15 * 16)), key + 1);
    }
}

TEST_F(ServiceConnection, Zp10WriteReadsBlock15FirstWithWb0) {
    connect(6);
    QByteArray bytes = pattern(832, 3);
    // Bytes 242 and 243 lie in block 15, which spans 240 to 255. The panel and the program hold
    // different values there.
    bytes[242] = 0x21;
    bytes[243] = 0x43;
    panel->setConfig(bytes);
    const QByteArray config = panel->config();
    std::copy(config.begin(), config.end(), reinterpret_cast<char*>(data.image.data()));
    // Cleared before readState() copies the image, so image and reference agree and block 15 does
    // not count as changed by the user.
    data.image[242] = data.image[243] = 0;
    readState();
    data.image[40 * 16] ^= 0x01;
    ASSERT_EQ(run([this] { return transfers->write(); }), Outcome::Done);
    const auto all = panel->commands();
    // If no read was made, the index equals the size and the ASSERT below stops the test before
    // the list is accessed.
    const int firstRead = static_cast<int>(std::find_if(all.begin(), all.end(), [](const auto& c) { return c.name == "u"; }) - all.begin());
    ASSERT_LT(firstRead + 1, all.size());
    EXPECT_EQ(all[firstRead].nb, 15);
    EXPECT_EQ(all[firstRead].wb, 0);
    EXPECT_EQ(all[firstRead + 1].nb, 15);
    EXPECT_EQ(data.image[242], 0x21);
    // Block 15 is missing here although the image's bytes 242 and 243 have changed: values fetched
    // from the panel are not written back to it.
    EXPECT_EQ(panel->writesStored().keys(), QList<int>{40});
}

TEST_F(ServiceConnection, EventReadStartsAtTheBlockOfTheNewestStoredEvent) {
    connect(6);
    // 125 records are numbered 0 to 124, and 124 * 4 = 496 = 0x1F0.
    panel->setEvents(eventRing(125));  // newest: 0x1F0
    ASSERT_EQ(run([this] { return transfers->readEvents(); }), Outcome::Done);
    ASSERT_FALSE(events.entries().empty());
    EXPECT_EQ(events.entries().front().address, 0x1F0);
    const int before = static_cast<int>(panel->commands().size());
    // The new records follow at 0x1F4, 0x1F8 and 0x1FC, which puts the zero record behind them at
    // 0x200.
    for (int i = 0; i < 3; ++i) panel->recordEvent(QByteArray::fromHex("7A402103"));
    ASSERT_EQ(run([this] { return transfers->readEvents(); }), Outcome::Done);
    QList<int> nbs;
    for (const auto& c : panel->commands().mid(before))
        if (c.name == "u") nbs.append(c.nb);
    // The ring starts at block 64, and 0x1F0 / 16 = 31 gives block 95. The zero record at 0x200 is
    // in block 96, where the reading ends; both blocks are read twice.
    EXPECT_EQ(nbs, (QList<int>{95, 95, 96, 96}));
    EXPECT_EQ(events.entries().front().address, 0x1FC);
    EXPECT_EQ(events.entries().front().record.b[0], 0x7A);
}

TEST_F(ServiceConnection, AGarbledReadingIsReadAgainUntilTwoAgree) {
    connect(100);
    panel->setConfig(pattern(512, 8));
    const QByteArray config = panel->config();
    sim::ServiceFaults faults;
    // One bad reading makes the first pair disagree, so block 0 is asked for a third time.
    faults.garbledReads = 1;
    faults.preambleRepeats = 2;
    panel->setServiceFaults(faults);
    ASSERT_EQ(run([this] { return transfers->read(); }), Outcome::Done);
    EXPECT_TRUE(imageHolds(config));
    EXPECT_EQ(log.lines().count("RD2<>RD1 !!!"), 1);
    EXPECT_EQ(blocks("u").mid(0, 3), (QList<int>{0, 0, 0}));
}

TEST_F(ServiceConnection, AVanishedPanelEndsWithNoReply) {
    connect(100);
    panel->setConfig(pattern(512, 2));
    panel->hangUp();  // gone before the read: nothing answers any more
    // Started directly and not through run(), whose NoReply could also mean that its own waiting
    // ended.
    ASSERT_TRUE(transfers->read());
    // A reply already on its way may restart the count: expire until the link gives up.
    for (int i = 0; i < 20 && results.isEmpty(); ++i) {
        // The time-out must be armed before it is made to expire. The result is ignored, because
        // the link may already have given up and arm nothing more.
        waitFor([this] { return link->timer().enabled(); }, 2000);
        link->timer().expire();
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(waitFor([this] { return !results.isEmpty(); }, 5000));
    EXPECT_EQ(results.first(), Outcome::NoReply);
    // The link falls back to Modem and not to ModemReady, the state from which a transfer can
    // start.
    EXPECT_EQ(link->linkState(), linkstate::Modem);
    EXPECT_FALSE(transfers->running());
    EXPECT_EQ(pending.error(), "Centrala alarmowa nie odpowiada.");
}

}  // namespace
}  // namespace varnika::test

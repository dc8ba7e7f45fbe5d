// The WLK-100 controller end to end: TComm64 and SerialLink against the
// substitute on a pseudo-terminal.

#include <gtest/gtest.h>

#include "wlk100_fixture.h"

namespace varnika::test {

namespace {
// Runs the controller against a simulated unit and checks both ends: the outcomes, labels and
// prompts on one side, the request log and memory of the unit on the other. The usual path is to
// put an identifier into the image, connect, let the automatic read finish and clear results
// before the exchange under test. The identifier decides how far that read goes: a match reads all
// 177 records, a mismatch stops at record 28 unless a chosen file takes over. Later tests cover
// writes, registration, the idle cycle, silence and an unsupported version.
const QByteArray kUnitId = QByteArray::fromHex("0102030405060708");
// The last number is included: upTo(176) gives the 177 record numbers of a full transfer.
QList<int> upTo(int last) {
    QList<int> r;
    for (int i = 0; i <= last; ++i) r.append(i);
    return r;
}
}  // namespace

TEST_F(WlkLink, ConnectingReadsEverythingWhenTheIdentifierMatches) {
    setImageIdentifier(kUnitId);
    EXPECT_EQ(controller->topLabel(), QStringLiteral("Nie połączono  "));
    ASSERT_TRUE(connectAndRead());
    EXPECT_EQ(results, QList<Outcome>{Outcome::Done});
    EXPECT_EQ(controller->version(), QStringLiteral("1.08"));
    EXPECT_EQ(controller->topLabel(),
              QStringLiteral("Połączenie z Kontrolerem Systemu Bezprzewodowego, wersja:1.08 "));
    EXPECT_EQ(controller->identifierRead(), QStringLiteral("0102030405060708"));
    // One request per record on a clean line, in order.
    EXPECT_EQ(records(wlk::Rd).mid(0, 177), upTo(176));
    const QByteArray mem = unit->memory();
    EXPECT_EQ(imageBytes(0, 648), mem.left(648));
    auto& m = controller->memory();
    // The names follow the image at byte 648: 48 names of 16 bytes are 768 bytes, records 81 to
    // 176.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(m.names().data()), 768), mem.mid(648, 768));
    EXPECT_EQ(m.name(1), QStringLiteral("Drzwi wejściowe "));
    EXPECT_EQ(m.serial(0), 123456u);
    EXPECT_FALSE(m.recordChanged(28));
    // Poll replies arrive afterwards: levels of the used group, Count.
    ASSERT_TRUE(runUntil(
        [this] { return controller->levels()[0] != 0 && !controller->countText().isEmpty(); }));
    EXPECT_EQ(controller->voltageText(), QStringLiteral("12.2V"));
}

TEST_F(WlkLink, AnUnknownIdentifierStopsAtRecord28AndRestoresTheData) {
    // Byte 0 lies in a record that is read before the refusal, so both copies must be put back.
    // Byte 300 lies in record 37, which the refused read never reaches.
    data.image[0] = 2;
    data.reference[0] = 2;
    data.image[300] = 0x77;
    const auto before = data.image;
    ASSERT_TRUE(connectAndRead());
    EXPECT_EQ(results, QList<Outcome>{Outcome::Refused});
    EXPECT_EQ(
        pending.error(),
        QStringLiteral(
            "Zły identyfikator dostępu do urządzenia !\r\r Dalsza komunikacja jest niemożliwa."));
    EXPECT_EQ(records(wlk::Rd).last(), 28);  // nothing beyond record 28
    EXPECT_FALSE(records(wlk::Rd).contains(29));
    EXPECT_EQ(data.image, before);
    EXPECT_EQ(data.reference[0], 2);
    // The write refuses with the identifier read from the controller.
    prompts.errors.clear();
    EXPECT_FALSE(controller->write());
    EXPECT_EQ(prompts.errors,
              QStringList{QStringLiteral(
                  "Zły identyfikator dostępu do urządzenia !\r\rZapis niemożliwy.")});
}

TEST_F(WlkLink, TheIdentificationListOpensTheControllersFileAndKeepsRecords0To28) {
    data.dataFolder = QStringLiteral("/nonexistent");
    QStringList offered;
    QString opened;
    // The first entry carries the unit's identifier and the second carries nines, so only the
    // first may be offered. The opener fills both copies with 5A in place of a real file, which
    // shows later whose bytes survived.
    controller->setHooks(WlkHooks{
        [] {
            return QStringList{
                QStringLiteral("E1") + QStringLiteral("0102030405060708") +
                    QStringLiteral("0102030405060708") + QStringLiteral("dom.CE1"),
                QStringLiteral("E1") + QString(32, QLatin1Char('9')) + QStringLiteral("obcy.CE1")};
        },
        [&offered](const FileIdentificationList& list) -> std::optional<int> {
            for (const auto& item : list.items()) offered << item.name;
            return 0;
        },
        [&](const QString& path) {
            opened = path;
            data.image.fill(0x5A);  // the file's contents
            data.reference.fill(0x5A);
            return true;
        },
        {},
        {}});
    ASSERT_TRUE(connectAndRead());
    EXPECT_EQ(results, QList<Outcome>{Outcome::Done});
    EXPECT_EQ(offered, QStringList{QStringLiteral("dom")});
    EXPECT_TRUE(opened.endsWith(QStringLiteral("dom.cE1"))) << opened.toStdString();
    const QByteArray mem = unit->memory();
    // Records 0 to 28 are 29 * 8 = 232 bytes. Had the opened file replaced them, they would hold
    // 5A. The other 416 bytes are records 29 to 80, read after the file was opened.
    EXPECT_EQ(imageBytes(0, 232), mem.left(232));        // as read, not the file's
    EXPECT_EQ(imageBytes(232, 416), mem.mid(232, 416));  // the rest read on
    EXPECT_EQ(controller->memory().identifier(), QStringLiteral("0102030405060708"));
}

TEST_F(WlkLink, WritingSendsRecord0TheChangesAndRecord29) {
    setImageIdentifier(kUnitId);
    ASSERT_TRUE(connectAndRead());
    results.clear();
    auto& m = controller->memory();
    // Entry 1 starts at 256 + 8 = 264, which is record 33. Name 4 starts at 648 + 64 = 712, which
    // is record 89, and runs on into record 90.
    m.entry(1)[3] = 7;                          // output of slot 2: record 33
    m.setName(4, QStringLiteral("Sypialnia"));  // name 5: records 89, 90
    const int before = unit->count(wlk::Wr);
    ASSERT_TRUE(controller->write());
    ASSERT_TRUE(runUntil([this] { return !results.isEmpty(); }));
    EXPECT_EQ(results, QList<Outcome>{Outcome::Done});
    // Records 0 and 29 go out although the test did not edit them, and the numbers rise
    // throughout.
    EXPECT_EQ(records(wlk::Wr), (QList<int>{0, 29, 33, 89, 90}));
    EXPECT_EQ(unit->count(wlk::Wr) - before, 5);
    EXPECT_EQ(static_cast<std::uint8_t>(unit->record(33).at(3)), 7);
    EXPECT_EQ(unit->memory().mid(648 + 64, 16), QByteArray("Sypialnia").leftJustified(16, ' '));
    // A finished write leaves no record marked as changed, names included, so the same edits would
    // not be sent again.
    for (int r = 0; r <= 176; ++r) EXPECT_FALSE(m.recordChanged(r)) << r;
}

TEST_F(WlkLink, AWriteWithoutChangesAsksAndNoSendsNothing) {
    setImageIdentifier(kUnitId);
    ASSERT_TRUE(connectAndRead());
    prompts.answers = {Answer::No};
    EXPECT_FALSE(controller->write());
    EXPECT_EQ(prompts.questions,
              QStringList{QStringLiteral("Nie zmieniono danych.\r\rZapisać wszystko?")});
    EXPECT_FALSE(controller->write(true));  // from registration: silently nothing
    EXPECT_EQ(prompts.questions.size(), 1);
    // Gives a wrongly sent frame time to arrive before the count is compared with zero.
    settle();
    EXPECT_EQ(unit->count(wlk::Wr), 0);
    // Yes writes every record and asks for a synchronisation.
    results.clear();
    prompts.answers = {Answer::Yes};
    ASSERT_TRUE(controller->write());
    EXPECT_TRUE(controller->syncPending());
    // Both conditions are needed: the write's outcome alone does not show that the synchronisation
    // was sent.
    ASSERT_TRUE(runUntil([this] { return !results.isEmpty() && !controller->syncPending(); }));
    EXPECT_EQ(records(wlk::Wr), upTo(176));
    EXPECT_EQ(unit->count(wlk::Sync), 1);
}

TEST_F(WlkLink, NoWriteBeforeARead) {
    EXPECT_FALSE(controller->write());
    EXPECT_EQ(prompts.errors,
              QStringList{QStringLiteral("Nie odczytano danych\r\rZapis niemożliwy.")});
}

TEST_F(WlkLink, ADeviceReportsToRegistrationAfterItsDelay) {
    setImageIdentifier(kUnitId);
    ASSERT_TRUE(connectAndRead());
    QList<QPair<quint32, int>> reports;
    QObject::connect(controller.get(), &Wlk100Controller::newDeviceReported,
                     [&reports](quint32 s, int t) {
                         reports.append({s, t});
                     });
    unit->scheduleReport(0x0ABCDE, 11, 300);
    controller->setRegistrationShowing(true);
    // Counted once registration is showing, so that an equal count later proves the version poll
    // stayed quiet during the wait.
    const int polls = unit->count(wlk::RdVER);
    controller->requestNewDevice();
    ASSERT_TRUE(runUntil([&reports] { return !reports.isEmpty(); }));
    EXPECT_EQ(reports.front(), (QPair<quint32, int>{0x0ABCDE, 11}));
    EXPECT_EQ(unit->count(wlk::RdVER), polls);  // the tick sent nothing meanwhile
    EXPECT_EQ(unit->count(wlk::NewDevice), 1);
}

TEST_F(WlkLink, WithoutDevicesTheIdleCycleGoesStraightToRdNar) {
    QByteArray empty = sim::Wlk100Unit::sampleMemory();
    // Clears 48 entries of 8 bytes, bytes 256 to 639, so no device is left for the idle cycle to
    // ask about.
    empty.replace(256, 384, QByteArray(384, '\0'));
    unit->setMemory(empty);
    setImageIdentifier(kUnitId);
    ASSERT_TRUE(connectAndRead());
    const int before = static_cast<int>(unit->requests().size());
    for (int i = 0; i < 6; ++i) {
        controller->tick();
        // Lets the reply to one tick arrive before the next tick.
        settle(60);
    }
    QList<int> codes;
    const auto reqs = unit->requests();
    for (qsizetype i = before; i < reqs.size(); ++i)
        codes.append(static_cast<std::uint8_t>(reqs[i].at(3)));
    // After the read the cycle starts at step 0: no RdStat, SetPomiar or RdCNT of a group.
    EXPECT_FALSE(codes.contains(wlk::RdStat));
    EXPECT_FALSE(codes.contains(wlk::RdCNT));
    EXPECT_TRUE(codes.contains(wlk::RdNar));
}

TEST_F(WlkLink, SilenceDropsTheConnectionAndTheRunningRead) {
    setImageIdentifier(kUnitId);
    ASSERT_TRUE(connectAndRead());
    results.clear();
    unit->setFaults(sim::FaultPlan{{}, 1000, 0, 0, -1});
    ASSERT_TRUE(controller->read());
    ASSERT_TRUE(runUntil([this] { return !results.isEmpty(); }));
    // Rd 0, then a repeat at every silent tick until the tenth drops the connection.
    const qsizetype sent = records(wlk::Rd).mid(177).size();
    EXPECT_GE(sent, 9);
    EXPECT_LE(sent, 11);
    EXPECT_EQ(results, QList<Outcome>{Outcome::NoReply});
    EXPECT_FALSE(controller->connected());
    EXPECT_EQ(controller->topLabel(), QStringLiteral("Nie połączono  "));
}

TEST_F(WlkLink, AnUnsupportedVersionIsShownAndNotUsed) {
    unit->setVersion(1, 0, 9);
    ASSERT_TRUE(runUntil([this] { return controller->unsupportedVersion(); }));
    EXPECT_FALSE(controller->connected());
    EXPECT_EQ(controller->topLabel(),
              QStringLiteral("Połączenie z Kontrolerem Systemu Bezprzewodowego, wersja:1.09 "
                             "program nie obsługuje tej wersji.  "));
    // The version is checked before any record is asked for, so no read request goes out.
    EXPECT_EQ(unit->count(wlk::Rd), 0);
}

}  // namespace varnika::test

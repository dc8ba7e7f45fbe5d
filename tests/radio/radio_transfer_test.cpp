// Reading, learning, writing and re-reading a radio controller end to end.

#include <QFile>
#include <termios.h>

#include "radio_fixture.h"

namespace varnika::test {

using radio::KeyfobRecord;
using K = radio::Request::Kind;

namespace {
QList<int> range(int from, int to) {
    QList<int> a;
    for (int n = from; n <= to; ++n) a.append(n);
    return a;
}
}  // namespace

TEST_F(RadioLinkTest, ReadingTheListStopsAtTheFirstEmptyPosition) {
    EXPECT_EQ(link->rs232.parity, 0);  // the window runs the line at 1200/none
    EXPECT_EQ(link->rs232.speed, 2);
    ASSERT_TRUE(radio->readList());
    EXPECT_EQ(link->linkState(), linkstate::Radio);
    EXPECT_FALSE(radio->readList());
    ASSERT_TRUE(runToEnd(0));  // a clean line needs no repeat
    EXPECT_EQ(results, QList<Outcome>{Outcome::Done});
    EXPECT_EQ(requested(K::Read), range(0, kKeyfobs + 1));
    EXPECT_EQ(pending.information(), QStringLiteral("Koniec zapisu/odczytu"));
    EXPECT_EQ(link->linkState(), linkstate::Stop);
    EXPECT_EQ(radio->channels(), 4);
    for (int n = 0; n <= kKeyfobs; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(wireOf(n), controller->record(n));
        EXPECT_TRUE(radio->table()[n].known() && radio->table()[n].inSync());
    }
    const KeyfobRecord& first = radio->table()[1];
    EXPECT_EQ(first.serial(), sim::VtController::keyfobSerial(1));
    EXPECT_EQ(first.name(), radio::defaultName(first.serial()));
    // Positions after the end are known and in sync, and listed nowhere.
    EXPECT_TRUE(radio->table()[340].known() && radio->table()[340].inSync());
    EXPECT_EQ(radio::displayOrder(radio->table(), radio::SortColumn::Number).size(), std::size_t(kKeyfobs));
    EXPECT_EQ(radio::ChannelSettings::time(radio->table()[0], 1), 10);
    EXPECT_EQ(radio::ChannelSettings::mode(radio->table()[0], 1), radio::ChannelSettings::Mode::Bi);
    EXPECT_EQ(radio::ChannelSettings::mode(radio->table()[0], 2), radio::ChannelSettings::Mode::Mono);
    EXPECT_EQ(radio::ChannelSettings::mode(radio->table()[0], 3), radio::ChannelSettings::Mode::Puls);
    EXPECT_TRUE(log.lines().contains(QStringLiteral(">>: 55 00 00 08 5D ")));
    EXPECT_EQ(radio->requestText(), QStringLiteral("Read:6"));
    EXPECT_EQ(radio->receivedText(), QStringLiteral("Rx:6"));
}

// A reply for the empty position after the last keyfob, sent for the last
// keyfob's read, ends the list only once the last keyfob is read as well.
TEST_F(RadioLinkTest, TheListEndsOnlyWithEveryPositionBeforeItRead) {
    controller->setWrongReplyAt(kKeyfobs);
    ASSERT_TRUE(radio->readList());
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(results, QList<Outcome>{Outcome::Done});
    for (int n = 0; n <= 340; ++n) EXPECT_EQ(wireOf(n), controller->record(n)) << n;
    EXPECT_EQ(requested(K::Read).count(kKeyfobs), 2);
}

// The whole story: read, learn a keyfob, name it, change a channel time, write
// times and list, read again; the controller holds exactly the change, and the
// data file saves and opens again.
TEST_F(RadioLinkTest, ReadLearnRenameWriteAndReadAgain) {
    ASSERT_TRUE(radio->readList());
    ASSERT_TRUE(runToEnd(0));
    std::array<sim::VtController::Record, 341> before{};
    for (int n = 0; n <= 340; ++n) before[static_cast<std::size_t>(n)] = controller->record(n);

    const std::uint32_t serial = 0x0ABCDEF;
    controller->press(serial, 0x0010);
    ASSERT_TRUE(learn([&] { controller->press(serial, 0x0012); }));
    EXPECT_EQ(learned, QList<Outcome>{Outcome::Done});
    EXPECT_EQ(messages, (QStringList{"Nacisnij przycisk pilota", "Nacisnij jeszcze raz", "Pilot wczytany."}));
    const int position = radio->learning().result();
    EXPECT_EQ(position, kKeyfobs + 1);
    EXPECT_EQ(radio->table()[position].serial(), serial);
    EXPECT_EQ(radio::remarkText(radio->table()[position]), QStringLiteral("Nowy, do zapisania"));
    radio->learning().editName(QStringLiteral("Brama garażu"));
    radio->learning().store(2, {});  // "Następny" with "3 i 4"
    radio->learning().close();
    EXPECT_EQ(radio->table()[position].channelOption(), 2);
    radio->setName(2, QStringLiteral("Furtka"));  // a name only: nothing to write

    radio->writeTimes({15, 20, 30, 40});
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(controller->channelTime(1), 15);
    ASSERT_TRUE(radio->writeList());
    EXPECT_EQ(link->linkState(), linkstate::Radio);
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(results.last(), Outcome::Done);
    EXPECT_EQ(pending.information(), QStringLiteral("Koniec zapisu/odczytu"));
    // The write and its read-back went out back to back.
    EXPECT_EQ(requested(K::Write).count(position), 1);

    for (int n = 0; n <= 340; ++n) {
        SCOPED_TRACE(n);
        sim::VtController::Record expected = before[static_cast<std::size_t>(n)];
        if (n == 0) expected = {40, 30, 20, 15, expected[4], expected[5]};
        if (n == position) expected = sim::VtController::keyfobRecord(serial, 2, 0);
        EXPECT_EQ(controller->record(n), expected);
    }

    // Read again: the names come from the Name book.
    ASSERT_TRUE(radio->readList());
    ASSERT_TRUE(runToEnd(0));
    EXPECT_EQ(radio->table()[position].name(), QStringLiteral("Brama garażu"));
    EXPECT_EQ(radio->table()[2].name(), QStringLiteral("Furtka"));
    EXPECT_EQ(radio->table()[position].channelOption(), 2);
    EXPECT_EQ(radio::ChannelSettings::time(radio->table()[0], 1), 15);

    // The data file: saved under the controller's extension, opened again.
    const QString chosen = QDir(dir.path()).filePath(QStringLiteral("brama.dat"));
    const QString saved = radio->saveFile(chosen);
    EXPECT_EQ(saved, QDir(dir.path()).filePath(QStringLiteral("brama.VT4")));
    EXPECT_EQ(QFile(saved).size(), 17732);
    radio->detach();
    ASSERT_TRUE(QFile::exists(namesPath()));
    radio.reset();
    makeTransfer();
    EXPECT_EQ(radio->table()[position].serial(), 0u);
    ASSERT_TRUE(radio->loadFile(saved));
    EXPECT_EQ(prompts.informations.last(), QStringLiteral("Odczytano plik danych."));
    for (int n = 0; n <= 340; ++n) EXPECT_EQ(wireOf(n), controller->record(n)) << n;
    EXPECT_EQ(radio->table()[position].name(), QStringLiteral("Brama garażu"));
    EXPECT_EQ(radio->names().name(serial), QStringLiteral("Brama garażu"));
}

TEST_F(RadioLinkTest, DeletingAKeyfobMovesTheLastIntoItsPlace) {
    ASSERT_TRUE(radio->readList());
    ASSERT_TRUE(runToEnd(0));
    const auto last = controller->record(kKeyfobs);
    radio->deleteKeyfob(2);
    EXPECT_EQ(radio::remarkText(radio->table()[2]), QStringLiteral("Skasowany, do zapisania"));
    ASSERT_TRUE(radio->writeList());
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(controller->keyfobCount(), kKeyfobs - 1);
    EXPECT_EQ(controller->record(2)[3], last[3]);
    EXPECT_EQ(controller->record(kKeyfobs), sim::VtController::Record{});
    EXPECT_EQ(requested(K::Write), (QList<int>{2, kKeyfobs}));
}

TEST_F(RadioLinkTest, WritingAnUnchangedListAsksFirst) {
    ASSERT_TRUE(radio->readList());
    ASSERT_TRUE(runToEnd(0));
    prompts.answers = {Answer::No};
    EXPECT_FALSE(radio->writeList());
    EXPECT_EQ(prompts.questions,
              QStringList{QStringLiteral("Nie ma zmian na liście pitotów.\rZapisać całą listę do sterownika?")});
    EXPECT_EQ(radio->table().toWrite(), 0);
    EXPECT_TRUE(requested(K::Write).isEmpty());
    EXPECT_EQ(link->linkState(), linkstate::Stop);

    // Yes writes every position, the empty ones clear the controller's.
    controller->setRecord(200, sim::VtController::keyfobRecord(77, 0, 1));
    prompts.answers = {Answer::Yes};
    ASSERT_TRUE(radio->writeList());
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(requested(K::Write), range(1, 340));
    EXPECT_EQ(controller->keyfobCount(), kKeyfobs);
    EXPECT_EQ(controller->record(200), sim::VtController::Record{});
}

TEST_F(RadioLinkTest, LearningOutcomes) {
    // The same transmission twice sends the dialog back to asking.
    controller->press(0x1234, 0x0010);
    ASSERT_TRUE(learn([&] {
        controller->press(0x1234, 0x0010);
        controller->press(0x1234, 0x0011);
    }));
    EXPECT_EQ(learned.last(), Outcome::Done);
    const int first = radio->learning().result();
    EXPECT_EQ(first, 1);  // nothing read: position 1 is empty

    // Codes that do not match.
    controller->press(0x2222, 0x0010);
    ASSERT_TRUE(learn([&] { controller->press(0x2222, 0x0021); }));
    EXPECT_EQ(learned.last(), Outcome::ReceiveErrors);
    EXPECT_EQ(messages.last(), QStringLiteral("Niezgodne kody pilota, spróbuj jeszcze raz."));
    EXPECT_TRUE(radio->learning().nextEnabled());

    // A keyfob already in the list renews its position.
    controller->press(0x1234, 0xFFFE, true);
    ASSERT_TRUE(learn([&] { controller->press(0x1234, 0x000F, true); }));
    EXPECT_EQ(learned.last(), Outcome::Done);
    EXPECT_EQ(messages.last(), QStringLiteral("Pilot już obecny liście."));
    EXPECT_EQ(radio->learning().result(), first);
    EXPECT_EQ(radio->table()[first].counter(), 0x000F);
    EXPECT_EQ(radio::remarkText(radio->table()[first]), QStringLiteral("UWAGA: słaba bateria!"));

    // A user who presses twice as asked (varnika-sim radio --press).
    controller->pressTwice(0x5555, 7);
    ASSERT_TRUE(learn());
    EXPECT_EQ(learned.last(), Outcome::Done);
    EXPECT_EQ(radio->table()[radio->learning().result()].serial(), 0x5555u);

    // The controller stops listening.
    controller->setListenTime(0);
    radio->learning().close();
    ASSERT_TRUE(learn());
    EXPECT_EQ(learned.last(), Outcome::NoReply);
    EXPECT_EQ(messages.last(), QStringLiteral("Brak kodu pilota, spróbuj jeszcze raz."));
    EXPECT_EQ(prompts.sounds.count(QStringLiteral("Ding")), 9);
    EXPECT_EQ(link->linkState(), linkstate::Stop);
}

// The panel link gets 4800/even back when the window closes, after a run that
// completed and after one the controller left in the middle of a reply.
TEST_F(RadioLinkTest, TheLineComesBackAt4800EvenAfterFailures) {
    // A pseudo-terminal takes the speed but refuses a parity bit: the record shows the parity.
    auto lineIs4800Even = [this] {
        termios t{};
        return controller->endpoint().terminalSettings(t) && cfgetospeed(&t) == B4800 && link->rs232.parity == 2;
    };
    radio->detach();
    EXPECT_EQ(link->rs232.parity, 2);
    EXPECT_EQ(link->rs232.speed, 4);
    EXPECT_EQ(link->timer().interval(), 2000);
    EXPECT_TRUE(lineIs4800Even());

    radio->attach();
    ASSERT_TRUE(radio->readList());
    EXPECT_EQ(link->timer().interval(), 300);
    sim::FaultPlan gone;
    gone.closeAfterBytes = 4;
    controller->setFaults(gone);
    int repeats = 0;
    runUntil([&] { return repeats >= 8; }, 50, 30000, [&] { ++repeats; });
    EXPECT_TRUE(results.isEmpty());  // no answer: the run waits for "&Przerwij"
    EXPECT_EQ(link->linkState(), linkstate::Radio);
    radio->stopRun();
    EXPECT_EQ(results, QList<Outcome>{Outcome::Cancelled});
    EXPECT_EQ(link->linkState(), linkstate::Stop);
    radio.reset();  // closing the window without detach: the destructor does it
    EXPECT_EQ(link->rs232.parity, 2);
    EXPECT_EQ(link->rs232.speed, 4);
}

// Requests at the panel's 4800/even line get no answer from the controller.
TEST_F(RadioLinkTest, TheControllerAnswersOnlyAt1200None) {
    link->Preset4800Even();
    radio->readTimes();
    int repeats = 0;
    runUntil([&] { return repeats >= 2; }, 50, 10000, [&] { ++repeats; });
    EXPECT_GE(controller->wrongLineRequests(), 2);
    EXPECT_TRUE(results.isEmpty());
    link->Preset1200None();
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(results, QList<Outcome>{Outcome::Done});
    EXPECT_TRUE(radio->table()[0].known());
}

}  // namespace varnika::test

namespace varnika::test {

// The Response timer: an idle poll that gets no answer stops the timer; a run
// repeats its request at every tick without limit; the new-keyfob dialog's
// own asking leaves the ticks alone.
TEST_F(RadioLinkTest, ResponseTimerTicks) {
    sim::FaultPlan silent;
    silent.silentReplies = 1000;
    controller->setFaults(silent);
    radio->pollTick();
    ASSERT_TRUE(runUntil([&] { return link->timer().enabled(); }, 0, 5000));
    link->timer().expire();
    EXPECT_FALSE(link->timer().enabled());
    EXPECT_TRUE(controller->waitForRequests(1, 5000));

    radio->readTimes();
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(runUntil([&] { return link->timer().enabled(); }, 0, 5000));
        link->timer().expire();
    }
    ASSERT_TRUE(controller->waitForRequests(12, 5000));
    EXPECT_FALSE(controller->waitForRequests(13, 100));
    EXPECT_EQ(requested(K::Read), QList<int>(12, 0));
    EXPECT_TRUE(pending.error().isEmpty());
    EXPECT_TRUE(results.isEmpty());
    radio->stopRun();
    EXPECT_EQ(results, QList<Outcome>{Outcome::Cancelled});

    ASSERT_TRUE(radio->learning().start());
    ASSERT_TRUE(controller->waitForRequests(14, 5000));
    ASSERT_TRUE(runUntil([&] { return link->timer().enabled(); }, 0, 5000));
    link->timer().expire();
    EXPECT_FALSE(controller->waitForRequests(15, 300));  // the two ReadNew of the start only
    EXPECT_TRUE(link->timer().enabled());
    radio->learning().close();
}

}  // namespace varnika::test

// The modem side of a modem connection on the in-memory line: the test plays
// the modem (result codes) and the panel (announcement, replies).

#include "modem/modem_call.h"

#include "modem/service_connection_fixture.h"
#include "paneldata/field_entries.h"

namespace varnika::test {
namespace {

using namespace linkstate;

// Holds one ModemCall set on top of the base fixture's link and connection. Tests alternate
// between feed(), which plays the modem or panel, and commands() or sent(), which take what the
// program wrote since the last reading. A bare sent() therefore throws away output, so that the
// next check sees only newer commands.
class ModemCallTest : public ServiceConnectionFixture {
protected:
    void SetUp() override {
        ServiceConnectionFixture::SetUp();
        settings.init.modemName = QStringLiteral("US-Robotics");
        settings.init.reset = QStringLiteral("ATZ");
        settings.init.ini1 = QStringLiteral("E0V1Q0");
        settings.init.ini2 = QStringLiteral("S0=0");
        settings.rings = 3;
        // The settings have to be complete by now, because makeCall() hands them to the new call.
        makeCall();
    }
    void TearDown() override {
        // The call was built on *link and *connection, so it goes before the base fixture takes
        // those down.
        call.reset();
        ServiceConnectionFixture::TearDown();
    }
    void makeCall() {
        call = std::make_unique<ModemCall>(*link, *connection, data, &prompts);
        call->setSettings(settings);
        call->setManualTimers(true);
        // The delay runs its continuation in place, so whatever the call would do after a wait has
        // already happened when the triggering line returns.
        call->setDelay([](int, std::function<void()> then) { then(); });
        // The prompt reads typedNumber when it is asked, not now, so a test can change or clear
        // the answer after SetUp().
        call->setNumberPrompt([this] { return typedNumber; });
    }
    // Commands the program sent, as text lines (the hang-up's "ATH" included).
    QStringList commands() {
        QStringList out;
        // Each command ends with a CR, so the split leaves an empty piece at the end: "ATH\rATZ\r"
        // gives "ATH", "ATZ" and "". Empty pieces are dropped to keep the lists comparable.
        for (const QByteArray& l : sent().split('\r'))
            if (!l.isEmpty()) out << QString::fromLatin1(l);
        return out;
    }
    void ok() { feed("\r\nOK\r\n"); }
    // Initialised and waiting (step 6).
    void initialise() {
        // A failed ASSERT in here leaves only this helper; the calling test carries on with its
        // next line.
        ASSERT_TRUE(call->start(link->rs232));
        ASSERT_EQ(link->timer().interval(), ModemInitialiser::kHangUpPauseMs);
        // The hang-up's pause has to run out before the reset goes out; the timer is manual, so
        // the test ends it by hand.
        link->timer().expire();
        for (int i = 0; i < 4; ++i) ok();
        // The two strings from the settings are sent with "AT" in front, after the hang-up, the
        // reset and the mode command. Reading them here also empties the output, so a test starts
        // with no commands pending.
        ASSERT_EQ(commands(), (QStringList{"ATH", "ATZ", "ATX4M1L2", "ATE0V1Q0", "ATS0=0"}));
        ok();
        ASSERT_EQ(call->step(), ModemCall::Ready);
        ASSERT_EQ(call->connectionMode(), 2);
    }
    void setDoubleCall(bool on) {
        ASSERT_TRUE(fields::ee_swtch2.defined());
        auto& b = data.image[fields::ee_swtch2.a];
        // Only bit 0 carries the option and the other switches in the byte are kept: 0x05 becomes
        // 0x04 when it is turned off.
        b = on ? (b | 1) : (b & ~1);
    }
    // Matches a whole memo line, not a part of one.
    bool memoHas(const QString& line) const { return modemLog.lines().contains(line); }

    ModemCallSettings settings;
    std::unique_ptr<ModemCall> call;
    // An empty optional stands for a prompt that gives no number.
    std::optional<QString> typedNumber = QStringLiteral("0-22 123 45 67");
};

TEST_F(ModemCallTest, InitialisationEndsReadyOrWithItsFailure) {
    initialise();
    EXPECT_TRUE(memoHas("*** MODEM ZAINICJOWANY ***"));
    EXPECT_EQ(call->caption(), "Modem gotowy");
    EXPECT_TRUE(call->callVisible());
    EXPECT_TRUE(call->minimiseVisible());
    EXPECT_EQ(call->endButtonText(), "&Zamknij");
    EXPECT_EQ(link->linkState(), Modem);
    EXPECT_EQ(call->label(), "MODEM: US-Robotics na mem");

    // Closing also puts the caption back to its starting text and closes the port, which is why
    // each later round opens the link again before start().
    call->close();
    EXPECT_FALSE(link->isOpen());
    EXPECT_EQ(link->linkState(), Stop);
    EXPECT_EQ(call->caption(), "Inicjowanie modemu");

    // A refused command.
    ASSERT_TRUE(link->OpenLink(link->rs232, true));
    ASSERT_TRUE(call->start(link->rs232));
    link->timer().expire();
    ok();
    // The earlier OK accepted the reset, so this ERROR answers the mode command. The
    // initialisation stops there and leaves only the closing button.
    feed("\r\nERROR\r\n");
    EXPECT_TRUE(memoHas("*** BŁĘDNE POLECENIE ***"));
    EXPECT_EQ(link->linkState(), Stop);
    EXPECT_FALSE(call->callVisible());
    EXPECT_EQ(call->endButtonText(), "&Zamknij");
    call->endButton();
    EXPECT_FALSE(call->active());

    // A silent modem: the port is closed.
    ASSERT_TRUE(link->OpenLink(link->rs232, true));
    ASSERT_TRUE(call->start(link->rs232));
    link->timer().expire();
    // The first expiry ends the hang-up pause and sends the reset; this second one is the reply
    // time running out with no answer to it.
    link->timer().expire();
    EXPECT_TRUE(memoHas("*** MODEM NIE ODPOWIADA ***"));
    EXPECT_FALSE(link->isOpen());
}

TEST_F(ModemCallTest, AutomaticAnswerOnlyOnceTheSetNumberOfRingsIsThere) {
    initialise();
    int shown = 0;
    QObject::connect(call.get(), &ModemCall::showRequested, [&] { ++shown; });
    feed("\r\nRING\r\n");
    EXPECT_EQ(call->step(), ModemCall::Ringing);
    EXPECT_EQ(call->endButtonText(), "&Przerwij");
    EXPECT_FALSE(call->callVisible());
    EXPECT_EQ(link->timer().interval(), ModemCall::kRingWaitMs);
    EXPECT_EQ(lastMemo(), "Odebrano sygnał dzwonka...");
    EXPECT_TRUE(prompts.sounds.contains("ring"));
    feed("\r\nRING\r\n");
    // Two rings are still below the three set in SetUp(), so nothing may be sent yet.
    EXPECT_TRUE(commands().isEmpty());
    feed("\r\nRING\r\n");
    EXPECT_EQ(commands(), QStringList{"ATA"});
    EXPECT_EQ(call->step(), ModemCall::WaitingForCarrier);
    EXPECT_EQ(lastMemo(), "Odebranie telefonu...");
    EXPECT_EQ(link->timer().interval(), ModemCall::kAnswerWaitMs);
    // Each of the three rings asks for the window again, not just the first.
    EXPECT_EQ(shown, 3);
    // A ring report that comes while the modem answers is dropped.
    feed("\r\nRING\r\n");
    EXPECT_EQ(call->step(), ModemCall::WaitingForCarrier);
    // No carrier in time.
    link->timer().expire();
    EXPECT_TRUE(memoHas("BRAK SYGNAŁÓW CENTRALI"));
    EXPECT_EQ(lastMemo(), "Rozłączono.");
    // A lone "ATH" proves two things: the missing carrier led to a hang-up, and the dropped ring
    // did not cause a second "ATA".
    EXPECT_EQ(commands(), QStringList{"ATH"});
    EXPECT_EQ(call->step(), ModemCall::Ready);
    EXPECT_TRUE(call->callVisible());
}

TEST_F(ModemCallTest, ManualAnswerAndUnansweredRinging) {
    settings.autoAnswer = false;
    call->setSettings(settings);
    initialise();
    int hidden = 0;
    QObject::connect(call.get(), &ModemCall::hideRequested, [&] { ++hidden; });
    // Four rings exceed the limit of three, which shows that the count has no effect once
    // automatic answering is off.
    for (int i = 0; i < 4; ++i) feed("\r\nRING\r\n");
    EXPECT_TRUE(commands().isEmpty());
    EXPECT_TRUE(call->answerVisible());
    // Nobody answers within 7 s: back to waiting, the window hides.
    link->timer().expire();
    EXPECT_EQ(call->step(), ModemCall::Ready);
    EXPECT_FALSE(call->answerVisible());
    EXPECT_TRUE(call->callVisible());
    // Unanswered ringing leaves no trace: the memo is empty again, not closed with a message.
    EXPECT_TRUE(modemLog.lines().isEmpty());
    EXPECT_EQ(hidden, 1);

    feed("\r\nRING\r\n");
    // One ring is enough for answering by hand. The connection is told that this side answers,
    // which later decides how the panel's "OK" to the start command is read.
    call->answer();
    EXPECT_EQ(commands(), QStringList{"ATA"});
    EXPECT_TRUE(connection->answering());
    EXPECT_EQ(call->step(), ModemCall::WaitingForCarrier);
    EXPECT_EQ(call->endButtonText(), "Ro&złącz");
    // "Ro&złącz" hangs up.
    call->endButton();
    EXPECT_EQ(commands(), QStringList{"ATH"});
    EXPECT_EQ(call->step(), ModemCall::Ready);
}

TEST_F(ModemCallTest, SingleCallAnswersAfterTheDialOkAndFallsBackToReverseDial) {
    initialise();
    typedNumber = QStringLiteral("0-22 E5x F");
    call->call();
    // The dash, the blanks and the "x" are dropped from the typed text while digits, "E" and "F"
    // stay: "0-22 E5x F" becomes "022E5F".
    EXPECT_EQ(call->number(), "022E5F");
    // The command is put together as "AT", the speaker setting "M1", "DT" for tone dialling, the
    // number and ";". The semicolon returns the modem to command state after dialling, so its OK
    // can be followed by "ATA".
    EXPECT_EQ(commands(), QStringList{"ATM1DT022E5F;"});
    EXPECT_EQ(call->step(), ModemCall::Dialled);
    EXPECT_EQ(lastMemo(), "ŁĄCZENIE Z NUMEREM: 022E5F");
    EXPECT_EQ(link->timer().interval(), ModemCall::kDialWaitMs);
    EXPECT_FALSE(call->callVisible());
    // A ring while dialling is the program's own business: ignored.
    feed("\r\nRING\r\n");
    EXPECT_EQ(call->step(), ModemCall::Dialled);
    ok();
    EXPECT_EQ(commands(), QStringList{"ATA"});
    EXPECT_EQ(call->step(), ModemCall::WaitingForCarrier);
    EXPECT_EQ(lastMemo(), "Wybrano numer");
    feed("\r\nRING\r\n");
    // An ERROR in answer to "ATA" does not end the call yet: the reverse dial "ATDR" is tried in
    // its place, still waiting for a carrier. The ring just before it changes nothing.
    feed("\r\nERROR\r\n");
    EXPECT_EQ(commands(), QStringList{"ATDR"});
    EXPECT_EQ(call->step(), ModemCall::WaitingForCarrier);

    // Pulse dialling, the number kept: no prompt.
    call->endButton();
    sent();
    settings.toneDialling = false;
    settings.init.speaker = 0;
    call->setSettings(settings);
    // With the prompt now giving nothing, the call can only succeed with the number kept from
    // before. Speaker 0 turns "M1" into "M0" and pulse dialling turns "DT" into "DP".
    typedNumber.reset();
    call->call();
    EXPECT_EQ(commands(), QStringList{"ATM0DP022E5F;"});
}

// A modem that refuses the reverse dial too cannot connect: the call ends
// instead of sending "ATDR" for every "ERROR".
TEST_F(ModemCallTest, ARefusedReverseDialEndsTheCall) {
    initialise();
    // dial() takes the number directly, so the prompt plays no part here.
    call->dial(QStringLiteral("123"));
    ok();
    EXPECT_EQ(commands(), (QStringList{"ATM1DT123;", "ATA"}));
    feed("\r\nERROR\r\n");
    EXPECT_EQ(commands(), QStringList{"ATDR"});
    feed("\r\nERROR\r\n");
    EXPECT_EQ(commands(), QStringList{"ATH"});
    EXPECT_EQ(call->step(), ModemCall::Ready);
    EXPECT_TRUE(memoHas("BRAK SYGNAŁÓW CENTRALI"));
    // The next call gets its fallback again.
    call->dial(QStringLiteral("123"));
    ok();
    EXPECT_EQ(commands(), (QStringList{"ATM1DT123;", "ATA"}));
    feed("\r\nERROR\r\n");
    EXPECT_EQ(commands(), QStringList{"ATDR"});
    EXPECT_EQ(call->step(), ModemCall::WaitingForCarrier);
}

// A double call has two stages: a first call that the user ends by hand, then, after a pause
// counted by secondTick(), an ordinary single call to the same number.
TEST_F(ModemCallTest, DoubleCallPausesEightSecondsBeforeTheSecondCall) {
    setDoubleCall(true);
    initialise();
    call->dial(QStringLiteral("123"));
    // The first call is sent with "M2" and without the semicolon, unlike the single call's
    // "ATM1DT123;".
    EXPECT_EQ(commands(), QStringList{"ATM2DT123"});
    EXPECT_EQ(call->step(), ModemCall::FirstCall);
    EXPECT_EQ(call->endButtonText(), "Ro&złącz");
    EXPECT_TRUE(memoHas("TELEFONUJE DO: 123"));
    EXPECT_EQ(lastMemo(), QString("Po %1 dzwonkach naciśnij \"Rozłącz\" lub spację").arg(call->panelRings()));
    // In the first call the end button hangs up and begins the pause; it does not give up the
    // whole call. Once the pause runs, the same button is labelled for closing.
    call->endButton();
    EXPECT_EQ(commands(), QStringList{"ATH"});
    EXPECT_EQ(modemLog.lines(), (QStringList{"Rozłączenie.", "Pauza: 8 sek."}));
    EXPECT_EQ(call->step(), ModemCall::Pause);
    EXPECT_EQ(call->endButtonText(), "&Zamknij");
    // The pause starts at 8, so seven ticks show 7 down to 1 without sending anything, and the
    // eighth tick dials.
    for (int n = 7; n >= 1; --n) {
        call->secondTick();
        EXPECT_EQ(lastMemo(), QString("Pauza: %1 sek.").arg(n));
    }
    EXPECT_TRUE(commands().isEmpty());
    call->secondTick();
    EXPECT_EQ(commands(), QStringList{"ATM1DT123;"});
    EXPECT_EQ(call->step(), ModemCall::Dialled);
    ok();
    EXPECT_EQ(commands(), QStringList{"ATA"});
}

TEST_F(ModemCallTest, ModemGivingTheCallUpEndsItAtOnce) {
    initialise();
    for (const char* code : {"NO CARRIER", "BUSY", "NO DIALTONE", "NO ANSWER"}) {
        SCOPED_TRACE(code);
        call->dial(QStringLiteral("5551234"));
        // The dial command is taken out here, so the check below sees only the hang-up.
        sent();
        feed(QByteArray("\r\n") + code + "\r\n");
        EXPECT_TRUE(memoHas("BRAK SYGNAŁÓW CENTRALI"));
        EXPECT_EQ(lastMemo(), "Rozłączono.");
        EXPECT_EQ(commands(), QStringList{"ATH"});
        EXPECT_EQ(call->step(), ModemCall::Ready);
        // Without clearing, the message from one code would satisfy memoHas() for the next one.
        modemLog.clear();
    }
}

// The table names, for each panel kind, where the option bit and the ring count lie. It holds
// pointers to the fields, so their offsets are read only after selectPanelKind() has run for that
// row.
TEST_F(ModemCallTest, DoubleCallOptionAndRingCountComeFromThePanelImage) {
    const struct {
        int kind;
        const Dl_Dt* option;
        int optionOffset;  // from the field
        std::uint8_t bit;
        const Dl_Dt* rings;
        std::uint8_t ringByte;
        int ringCount;
    } cases[] = {
        {100, &fields::ee_swtch2, 0, 0x01, &fields::ee_ilrng, 0xF9, 9},
        {4, &fields::ee_swtch2, 0, 0x01, &fields::ee_ilrng, 0xFD, 5},
        {80, &fields::iOpcjeT1, 1, 0x02, &fields::IleDzwonk, 0xFB, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(data.selectPanelKind(c.kind));
        ASSERT_TRUE(c.option->defined() && c.rings->defined());
        data.image.fill(0);
        EXPECT_FALSE(call->doubleCallOption());
        // Every bit except the option's is set, for example 0xFE for bit 0x01, and the answer must
        // still be no. That shows the neighbouring bits are masked out.
        data.image[c.option->a + c.optionOffset] = static_cast<std::uint8_t>(~c.bit);
        EXPECT_FALSE(call->doubleCallOption());
        data.image[c.option->a + c.optionOffset] = c.bit;
        EXPECT_TRUE(call->doubleCallOption());
        // The upper bits are set on purpose and must not reach the count: 0xF9 gives 9, 0xFD gives
        // 5 and 0xFB gives 3.
        data.image[c.rings->a] = c.ringByte;
        EXPECT_EQ(call->panelRings(), c.ringCount);
    }
}

TEST_F(ModemCallTest, WrongStepShowsItsStatus) {
    initialise();
    feed("\r\nRING\r\n");
    // Calling is refused while the modem rings; the error shown is the text of the current step.
    call->call();
    EXPECT_EQ(prompts.errors, QStringList{"Modem odbiera sygn. dzwonka"});
    // A step without a text of its own shows its number, and a negative one counts as not ready.
    EXPECT_EQ(ModemCall::stepText(11), "Błąd - kod: 11");
    EXPECT_EQ(ModemCall::stepText(-1), "Modem nie gotowy.");
    // "&Przerwij": the ringing is ignored.
    call->endButton();
    EXPECT_EQ(call->step(), ModemCall::Ready);
    // Ignoring the ring sends no hang-up, since nothing has been answered yet.
    EXPECT_TRUE(commands().isEmpty());
}

TEST_F(ModemCallTest, CarrierHandsTheCallToTheConnectionAndItsEndReturnsToReady) {
    passwords::WritePassword(data, passwords::Which::Computer, QStringLiteral("A1B2C3"));
    initialise();
    call->dial(QStringLiteral("5551234"));
    sent();
    ok();
    sent();
    // The announcement follows the result line in the same block, and the line ends with a CR
    // alone. The bytes after that CR belong to the panel and must reach the connection without
    // loss.
    feed(QByteArray("\r\nCONNECT 2400/ARQ\r") + zp6Announcement(100));
    EXPECT_TRUE(memoHas("Odebrano sygnał z centrali."));
    EXPECT_TRUE(memoHas("(CONNECT 2400/ARQ)"));
    EXPECT_EQ(log.lines().count("RX CONNECT"), 1);
    // Byte 3 of the opened telegram is the command: '1' starts the connection, 'A' ends it and '&'
    // suspends it.
    EXPECT_EQ(openedZp6(sent())[3], '1');
    EXPECT_EQ(call->step(), ServiceConnection::StartSent);
    // The mode is 2 while the modem waits and 3 once a carrier has handed the line to the
    // connection.
    EXPECT_EQ(call->connectionMode(), 3);
    feed(zp6Answer("ST", '1'));
    EXPECT_EQ(link->linkState(), ModemReady);
    EXPECT_EQ(call->step(), ServiceConnection::Connected);
    EXPECT_EQ(call->endButtonText(), "&Zakończ");
    EXPECT_TRUE(call->suspendVisible());
    // "&Zakończ" sends the end; the panel confirms; the modem waits again.
    call->endButton();
    EXPECT_EQ(openedZp6(sent())[3], 'A');
    feed(zp6Answer("OK", 'A'));
    EXPECT_EQ(outcomes, QList<Outcome>{Outcome::Done});
    EXPECT_EQ(call->step(), ModemCall::Ready);
    EXPECT_EQ(call->connectionMode(), 2);
    EXPECT_EQ(link->linkState(), Modem);
    EXPECT_TRUE(call->callVisible());
    EXPECT_EQ(call->caption(), "Modem gotowy");
    // The modem is the owner of Link state 8 again: a ring is seen.
    sent();
    // Three rings arriving in one block are counted one by one, so the third still triggers the
    // answer.
    feed("\r\nRING\r\n\r\nRING\r\n\r\nRING\r\n");
    EXPECT_EQ(commands(), QStringList{"ATA"});
}

TEST_F(ModemCallTest, SuspendedCallCountsDownWhileTheModemWaits) {
    initialise();
    call->dial(QStringLiteral("5551234"));
    ok();
    feed(QByteArray("\r\nCONNECT 2400\r\n") + zp6Announcement(100));
    sent();
    feed(zp6Answer("ST", '1'));
    ASSERT_EQ(link->linkState(), ModemReady);
    // 3,723,000 ms are 3600 + 120 + 3 seconds, shown as 01:02:03.
    now += 3'723'000;
    connection->secondTick();
    EXPECT_EQ(call->caption(), "Połączenie: 01:02:03");
    call->suspend();
    EXPECT_EQ(openedZp6(sent())[3], '&');
    feed(zp6Answer("OK", '&'));
    EXPECT_EQ(call->step(), ModemCall::Ready);
    EXPECT_TRUE(call->callVisible());
    now += 1000;
    connection->secondTick();
    // The countdown runs from the moment of suspension, not from the start of the connection: one
    // second later, 03:59:59 is left of four hours.
    EXPECT_EQ(lastMemo(), "Zawieszono połączenie.  Czas: 03:59:59");
    // The next carrier ends the suspension.
    sent();
    call->dial(QStringLiteral("5551234"));
    ok();
    // The carrier alone clears the suspension; no announcement has come yet.
    feed("\r\nCONNECT 2400\r\n");
    EXPECT_EQ(connection->suspensionStart(), 0);
}

TEST_F(ModemCallTest, CallBackWaitsForTheRing) {
    initialise();
    call->dial(QStringLiteral("5551234"));
    ok();
    sent();
    feed(QByteArray("\r\nCONNECT 1200\r\n") + zp6Announcement(100));
    sent();
    // The same "OK" to the start command has two meanings. After dialling it announces a call
    // back, so the line is hung up; after answering, as further down, it completes the connection.
    feed(zp6Answer("OK", '1'));  // not answering: the panel will call back
    EXPECT_TRUE(memoHas("Centrala będzie oddzwaniać."));
    EXPECT_EQ(call->step(), ModemCall::Ready);
    EXPECT_EQ(link->linkState(), Modem);
    EXPECT_TRUE(call->callVisible());
    EXPECT_TRUE(sent().startsWith("ATH\r"));
    // The call back: answered after three rings, then the panel reports and is connected.
    feed("\r\nRING\r\n\r\nRING\r\n\r\nRING\r\n");
    EXPECT_EQ(commands(), QStringList{"ATA"});
    feed(QByteArray("\r\nCONNECT 1200\r\n"));
    // The carrier starts a new wait, now for the panel's announcement.
    EXPECT_EQ(link->timer().interval(), ModemCall::kCarrierWaitMs);
    feed(zp6Announcement(100));
    sent();
    feed(zp6Answer("OK", '1'));  // answering: OK counts as ST
    EXPECT_EQ(link->linkState(), ModemReady);
}

TEST_F(ModemCallTest, NoAnnouncementAfterTheCarrier) {
    initialise();
    call->dial(QStringLiteral("5551234"));
    ok();
    feed("\r\nCONNECT 2400\r\n");
    sent();
    // The carrier is there, so the expiry reports a missing announcement, a different message from
    // the one for a missing carrier.
    link->timer().expire();
    EXPECT_TRUE(memoHas("BRAK ZGŁOSZENIA CENTRALI"));
    EXPECT_EQ(lastMemo(), "Rozłączono.");
    EXPECT_EQ(call->step(), ModemCall::Ready);
    EXPECT_EQ(commands(), QStringList{"ATH"});
}

TEST_F(ModemCallTest, LocalKindsAnswerWithTheirInstructions) {
    initialise();
    modemLog.clear();
    call->setKind(ModemCall::Kind::Local);
    EXPECT_EQ(modemLog.lines(), ModemCall::instructions(ModemCall::Kind::Local));
    EXPECT_EQ(modemLog.lines().last(), "3) Naciśnij klawisz \"Połącz\".");
    // A local call sends "ATA" at once, with no number, prompt or dialling.
    call->call();
    EXPECT_EQ(commands(), QStringList{"ATA"});
    EXPECT_EQ(lastMemo(), "Po usłyszeniu sygnału modemu wybierz w centrali funkcję serwisową 112");
    EXPECT_EQ(link->timer().interval(), ModemCall::kLocalAnswerWaitMs);
    call->endButton();
    sent();
    call->setKind(ModemCall::Kind::Zp6NoKeypad);
    EXPECT_EQ(call->kind(), ModemCall::Kind::Zp6NoKeypad);
    EXPECT_EQ(lastMemo(), "5) Naciśnij klawisz \"Połącz\".");
    call->call();
    feed("\r\nCONNECT 2400\r\n");
    EXPECT_TRUE(memoHas("Zdejmij zworkę z kołków RESET."));
    EXPECT_TRUE(prompts.sounds.contains("Ding"));
    // A ZP6 of the open file's kind starts at once, without the identification.
    sent();
    // The announcement carries its own identification bytes, yet the start command must follow
    // directly and the message about a missing version must not appear.
    feed(zp6Announcement(100, {0x65, 0x43, 0x21}));
    EXPECT_EQ(openedZp6(sent())[3], '1');
    EXPECT_FALSE(memoHas("W KATALOGU DANYCH NIE MA CENTRALI W TEJ WERSJI"));
    EXPECT_TRUE(prompts.sounds.contains("TuDuDu"));
    EXPECT_EQ(prompts.informations, QStringList{"Połączono lokalnie z centralą ZP6."});
    feed(zp6Answer("OK", '1'));  // answering: OK counts as ST
    EXPECT_EQ(link->linkState(), ModemReady);
    // Not offered for a ZP5.
    call->close();
    useZp5();
    call->setKind(ModemCall::Kind::Zp6NoKeypad);
    // The request is not refused with an error: the kind falls back to Remote.
    EXPECT_EQ(call->kind(), ModemCall::Kind::Remote);
}

}  // namespace
}  // namespace varnika::test

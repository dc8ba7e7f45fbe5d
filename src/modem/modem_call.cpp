/*
 * Leads a modem through its command and result-code dialogue and hands the line to the
 * ServiceConnection once a carrier is reported. Bytes enter through onReply(), which passes them
 * to the initialiser while it runs and to onModemText() in mode 2, where step_ decides how a
 * result code is taken. Steps also end by time-out, by the one-second tick or by a button, and a
 * failed call goes back through hangUpToReady() to toReady(). The claim on the link must be
 * released before the connection's run begins and is taken again when it ends. start() comes
 * first: while active_ is false, replies are flushed and buttons ignored.
 */
#include "modem/modem_call.h"

#include <QCoreApplication>

#include "base/developer_log.h"
#include "base/panel_kind.h"
#include "base/text_format.h"
#include "base/codepage.h"
#include "base/user_prompts.h"
#include "link/link_state.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "modem/service_connection.h"
#include "paneldata/field_entries.h"
#include "paneldata/panel_data_set.h"

namespace varnika {

using namespace linkstate;

namespace {

// Supplies the context name under which tr() looks the texts up; with another name here existing
// translations would no longer be found.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TFormModProc)
};

// The bare word shows that a ring is arriving; the full report with its line ends is what gets
// counted, so a half-received report does not count yet.
const QByteArray kRing("RING");
const QByteArray kRingReport("\r\nRING\r\n");
const QByteArray kOk("\r\nOK\r\n");

}  // namespace

ModemCall::ModemCall(SerialLink& link, ServiceConnection& connection, PanelDataSet& data, UserPrompts* prompts,
                     QObject* parent)
    : QObject(parent), link_(link), connection_(connection), data_(data), prompts_(prompts), init_(link) {
    second_.setInterval(1000);
    connect(&second_, &QTimer::timeout, this, &ModemCall::secondTick);
    connect(&init_, &ModemInitialiser::memoChanged, this, [this] {
        // Copies the newest line alone, which relies on memoChanged being emitted once for each
        // line the initialiser adds.
        if (!init_.memo().isEmpty()) addMemo(init_.memo().last());
    });
    connect(&init_, &ModemInitialiser::finished, this, [this](ModemInitialiser::Outcome outcome) {
        // An outcome that arrives after close() must not bring buttons and captions back.
        if (!active_) return;
        if (outcome == ModemInitialiser::Outcome::Ready) {
            caption_ = Texts::tr("Modem gotowy");
            toReady();
            emit ready();
            return;
        }
        // A refused command or a silent modem: only "&Zamknij" is left.
        mode_ = 0;
        // With mode 0, onReply() flushes whatever the modem still sends and endButton() closes the
        // window.
        caption_ = Texts::tr("Inicjowanie modemu");
        endText_ = Texts::tr("&Zamknij");
        callVisible_ = answerVisible_ = minimiseVisible_ = false;
        emit viewChanged();
    });
    connect(&connection_, &Exchange::finished, this, [this](Outcome) { onCallEnded(); });
    connect(&connection_, &ServiceConnection::viewChanged, this, &ModemCall::viewChanged);
    caption_ = Texts::tr("Inicjowanie modemu");
    endText_ = Texts::tr("&Zamknij");
}

ModemCall::~ModemCall() {
    // The claim's handlers capture this, so they are given back before the members they use are
    // destroyed.
    claim_.release();
    init_.stop();
}

void ModemCall::setManualTimers(bool manual) {
    // start() looks at this flag too and leaves the timer off; the redial pause then runs down
    // only as secondTick() is called from outside.
    manualTimers_ = manual;
    if (manual) second_.stop();
}

// ---------------------------------------------------------------- window open and close

bool ModemCall::claim() {
    // A claim already held is kept, so toReady() can ask for one without checking first. The
    // handlers passed below are the way modem text and expired waits reach this class.
    if (claim_.held()) return true;
    claim_ = link_.claimState(Modem, {[this] { onReply(); }, [this] { onTimeout(); }, [this] { hangUpToReady(); }});
    return claim_.held();
}

void ModemCall::installHooks() {
    // Works on a copy of the present hooks and replaces one of them, so hooks that others have set
    // stay in place.
    ConnectionHooks hooks = connection_.hooks();
    // Before the announcement is looked for: rings have no place in a call.
    hooks.modemConnectionReply = [this] {
        ReceiveRing& ring = link_.port().ring();
        // A report whose end has not arrived is not found and stays in the buffer. When one is
        // found, the bytes in front of it are skipped as well.
        const int at = ring.RxFindOffset(kRingReport);
        if (at >= 0) ring.RxSkip(at + kRingReport.size());
        return false;
    };
    connection_.setHooks(hooks);
}

bool ModemCall::start(PortSettings& record) {
    // The refusals come before the view and step are touched, so a failed check leaves the window
    // as it was.
    if (!link_.isOpen() || connection_.running()) return false;
    if (!claim()) return false;
    installHooks();
    // Kept by address, because close() shuts the port with it: the caller's record has to live at
    // least until then.
    record_ = &record;
    active_ = true;
    // Delayed actions from an earlier session carry the old number and so do nothing.
    ++generation_;
    step_ = Initialising;
    mode_ = 1;
    secondCall_ = false;
    label_ = Texts::tr("MODEM: ") + settings_.init.modemName + Texts::tr(" na ") + record.name;
    caption_ = Texts::tr("Inicjowanie modemu");
    endText_ = Texts::tr("&Zamknij");
    callVisible_ = answerVisible_ = minimiseVisible_ = false;
    clearMemo();
    if (!manualTimers_) second_.start();
    emit viewChanged();
    return init_.startDriven(record, settings_.init);
}

void ModemCall::close() {
    if (!active_) return;
    // Cleared before the connection is cancelled: should its finished signal come during cancel(),
    // onCallEnded() returns at once and does not make the modem ready again.
    active_ = false;
    ++generation_;
    if (connection_.running()) connection_.cancel();
    connection_.clearSuspension();
    init_.stop();
    link_.StopTimeout();
    link_.port().RxFlush();
    if (record_) link_.CloseLink(*record_);
    claim_.release();
    second_.stop();
    step_ = Initialising;
    mode_ = 0;
    pause_ = 0;
    caption_ = Texts::tr("Inicjowanie modemu");
    endText_ = Texts::tr("&Zamknij");
    callVisible_ = answerVisible_ = minimiseVisible_ = false;
    link_.setLinkState(Stop);
    emit viewChanged();
    emit closed();
}

// ---------------------------------------------------------------- state and view

int ModemCall::step() const { return connection_.running() ? connection_.step() : step_; }

// Mode 0 means no usable modem, 1 initialising and 2 initialised. During a connection's run its
// own mode counts instead.
int ModemCall::connectionMode() const { return connection_.running() ? connection_.connectionMode() : mode_; }

QString ModemCall::caption() const {
    // The connection's caption applies once its run has moved on from the Modem state. A requested
    // end shows it too, even when the run is already over.
    if (connection_.running() && link_.linkState() != Modem) return connection_.caption();
    if (connection_.endRequested()) return connection_.caption();
    return caption_;
}

QString ModemCall::endButtonText() const {
    // Stricter than caption(): an end request without an open run is not enough, so after the run
    // the button belongs to this object again.
    if (connection_.running() && (isConnectionState(link_.linkState()) || connection_.endRequested()))
        return connection_.endButtonText();
    return endText_;
}

bool ModemCall::suspendVisible() const { return connection_.running() && connection_.suspendVisible(); }

QString ModemCall::stepText(int step) {
    switch (step) {
        case 0: return Texts::tr("Modem w trakcie inicjowania");
        case 1: return Texts::tr("Modem odbiera sygn. dzwonka");
        case 2: return Texts::tr("Modem w trakcie łączenia z ZP64");
        case 3: return Texts::tr("Modem w odebrał zgłoszenie ZP64");
        case 4: return Texts::tr("Modem wysyła \"start\"");
        case 5: return Texts::tr("Modem wysyła \"stop\"");
        case 6: return Texts::tr("Modem czeka na telefon z ZP64");
        case 7: return Texts::tr("Modem telefonuje/odbiera telefon");
        case 8: return Texts::tr("Modem połączony z ZP64");
        case 9: return Texts::tr("Modem realizuje podwójne wywołanie");
        case 10: return Texts::tr("Pauza przed ponownym telefonowaniem");
        case 11: return Texts::tr("Błąd - kod: ") + QString::number(11);
        case 12: return Texts::tr("Ponowne telefonowanie do ZP64");
        default: return Texts::tr("Modem nie gotowy.");
    }
}

QString ModemCall::digitsOf(const QString& number) {
    QString out;
    // Separators and other letters fall away, and the test is case-sensitive: "022-45E f1" becomes
    // "02245E1".
    for (QChar c : number)
        if (c.isDigit() || c == QLatin1Char('E') || c == QLatin1Char('F')) out += c;
    return out;
}

bool ModemCall::doubleCallOption() const {
    const int kind = data_.kind();
    if (isZp5(kind)) {
        // Option byte 5 of the ZP5: the byte after the dialer options.
        if (!fields::iOpcjeT1.defined()) return false;
        // Tests bit 1 of that byte: 0x06 gives true, 0x05 false. The other panels have the option
        // in bit 0 of ee_swtch2.
        return (data_.image[fields::iOpcjeT1.a + 1u] & 0x02) != 0;
    }
    if (!fields::ee_swtch2.defined()) return false;
    return (data_.image[fields::ee_swtch2.a] & 0x01) != 0;
}

int ModemCall::panelRings() const {
    const int kind = data_.kind();
    if (isZp5(kind)) return fields::IleDzwonk.defined() ? data_.image[fields::IleDzwonk.a] & 0x07 : 0;
    if (!fields::ee_ilrng.defined()) return 0;
    // The count shares its byte with other bits, so it is masked: 0x2B reads as 11 rings on a ZP6
    // and as 3 on the others.
    return data_.image[fields::ee_ilrng.a] & (isZp6(kind) ? 0x0F : 0x07);
}

void ModemCall::addMemo(const QString& line) {
    if (ModemConnectionLog* m = link_.modemLog()) m->addLine(line);
}

void ModemCall::clearMemo() {
    if (ModemConnectionLog* m = link_.modemLog()) m->clear();
}

void ModemCall::setStep(int step) {
    step_ = step;
    emit viewChanged();
}

void ModemCall::restartTimer(int ms) {
    // The interval is set before the restart, so that the wait runs with the new length and not
    // with that of the previous step.
    link_.timer().setInterval(ms);
    link_.RestartTimeout();
}

// The carriage return ends the command line; without it the modem would go on collecting
// characters.
void ModemCall::sendText(const QString& command) { link_.SendFrame(toPanelText(command) + '\r'); }

void ModemCall::hangUp() { link_.port().HangUp(); }

void ModemCall::later(int ms, std::function<void()> then) {
    // The number is captured now and compared when the wait is over. start(), close() and
    // toReady() raise it, so an action queued for a call that has since been dropped does not run.
    const unsigned generation = generation_;
    auto guarded = [this, generation, then = std::move(then)] {
        if (generation == generation_ && active_) then();
    };
    if (delay_)
        delay_(ms, guarded);
    else
        QTimer::singleShot(ms, this, guarded);
}

// Ready: mode 2, step 6, "&Połącz" offered.
void ModemCall::toReady() {
    // Raised first, so that a pending "ATA" cannot answer on a line that has just been released.
    // The rest clears what belonged to one call: the second-call flag, the single "ATDR" allowed,
    // the pause and the answering flag. number_ is kept for the next call.
    ++generation_;
    claim();
    link_.StopTimeout();
    if (link_.linkState() != Modem) link_.setLinkState(Modem);
    mode_ = 2;
    step_ = Ready;
    secondCall_ = false;
    reverseDialSent_ = false;
    pause_ = 0;
    connection_.setAnswering(false);
    caption_ = Texts::tr("Modem gotowy");
    endText_ = Texts::tr("&Zamknij");
    callVisible_ = true;
    answerVisible_ = false;
    minimiseVisible_ = true;
    emit viewChanged();
}

void ModemCall::hangUpToReady() {
    // The line is dropped before toReady() offers "&Połącz" again, so a new call does not start on
    // an open one.
    hangUp();
    addMemo(Texts::tr("Rozłączono."));
    toReady();
}

// ---------------------------------------------------------------- receiving

void ModemCall::onReply() {
    // Bytes that come in while the window is closed would otherwise wait in the buffer and be
    // taken for replies at the next start.
    if (!active_) {
        link_.port().RxFlush();
        return;
    }
    if (init_.running()) {
        init_.handleReply();
        return;
    }
    // Initialisation has failed or not completed: the text belongs to no call.
    if (mode_ != 2) {
        link_.port().RxFlush();
        return;
    }
    onModemText();
}

bool ModemCall::onModemText() {
    ReceiveRing& ring = link_.port().ring();
    // The text is looked at in place, and each branch removes what it has used. What no branch
    // recognises stays and is seen again together with the next bytes, so a code split over two
    // arrivals is still found.
    const QByteArray got = ring.unread();
    if (got.contains(kRing)) {
        const int s = step_;
        if (s == WaitingForCarrier || s == FirstCall || s == Pause || s == Dialled || s == SecondCall) {
            // The program is calling (step 11 too: the line is taken): the ring report is dropped.
            const int at = ring.RxFindOffset(kRing);
            ring.RxSkip(at + kRing.size());
            return true;
        }
        onRing();
        return true;
    }
    // dialSingle() ends its command with a semicolon, so the modem goes back to command mode after
    // the digits and reports OK. "ATA" then makes it take the line and look for a carrier.
    if (step_ == Dialled && got.contains(kOk)) {
        ring.RxFlush();
        later(kAnswerDelayMs, [this] {
            // Step changes alone do not raise the generation, so the step is checked again. If a
            // second OK queues another wait, the first sends "ATA" and the second finds
            // WaitingForCarrier and does nothing.
            if (step_ != Dialled) return;
            sendText(QStringLiteral("ATA"));
            addMemo(Texts::tr("Wybrano numer"));
            setStep(WaitingForCarrier);
            restartTimer(kDialledAnswerWaitMs);
        });
        return true;
    }
    if (step_ == WaitingForCarrier && got.contains("\r\nERROR")) {
        ring.RxFlush();
        // The reverse dial is the one fallback: a modem that refuses it too cannot connect.
        if (!reverseDialSent_) {
            // Stays set until toReady(), so a second ERROR in the same call ends it. The wait is
            // not restarted here.
            reverseDialSent_ = true;
            sendText(QStringLiteral("ATDR"));
            return true;
        }
        addMemo(QStringLiteral("ERROR"));
        addMemo(Texts::tr("BRAK SYGNAŁÓW CENTRALI"));
        hangUpToReady();
        return true;
    }
    // The modem gave the call up: no need to wait for the time-out.
    if (step_ == WaitingForCarrier || step_ == Dialled || step_ == SecondCall) {
        // FirstCall is left out on purpose of the double call: it ends by button or time-out and
        // is followed by the pause, not by the ready state.
        for (const char* code : {"NO CARRIER", "BUSY", "NO DIALTONE", "NO ANSWER"}) {
            if (!got.contains(code)) continue;
            ring.RxFlush();
            addMemo(QString::fromLatin1(code));
            addMemo(Texts::tr("BRAK SYGNAŁÓW CENTRALI"));
            hangUpToReady();
            return true;
        }
    }
    // For "\r\nCONNECT 9600\r\n" at is 2 and end is 14: the line passed on is "CONNECT 9600" and
    // 15 bytes are skipped. Bytes after that stay in the buffer, since the panel's announcement
    // may already be among them.
    const int at = got.indexOf("CONNECT");
    if (at >= 0) {
        const int end = got.indexOf('\r', at);
        if (end < 0) return false;  // the rest of the line is on its way
        ring.RxSkip(end + 1);
        onConnect(got.mid(at, end - at));
        return true;
    }
    return false;
}

void ModemCall::onRing() {
    emit showRequested();
    clearMemo();
    addMemo(Texts::tr("Odebrano sygnał dzwonka..."));
    // The reports are left in the buffer, so they add up over successive calls of this method
    // while the step stays Ringing.
    step_ = Ringing;
    if (prompts_) prompts_->playSound(QStringLiteral("ring"));
    endText_ = Texts::tr("&Przerwij");
    callVisible_ = false;
    restartTimer(kRingWaitMs);
    if (settings_.autoAnswer) {
        const QByteArray got = link_.port().ring().unread();
        // With rings at 2, the first report only starts the 7-second wait; the second brings the
        // count to 2 and "ATA" is sent. If the caller gives up, the wait expires and onTimeout()
        // flushes the buffer, so the count begins again at zero.
        if (got.count(kRingReport) >= qMax(1, settings_.rings)) {
            link_.port().RxFlush();
            connection_.setAnswering(true);
            sendText(QStringLiteral("ATA"));
            addMemo(Texts::tr("Odebranie telefonu..."));
            step_ = WaitingForCarrier;
            endText_ = Texts::tr("Ro&złącz");
            restartTimer(kAnswerWaitMs);
        }
    } else {
        answerVisible_ = true;
    }
    emit viewChanged();
}

void ModemCall::onConnect(const QByteArray& line) {
    connection_.clearSuspension();
    // One log entry per call; onCallEnded() clears the flag.
    if (!connectLogged_) {
        connectLogged_ = true;
        if (DeveloperLog* log = link_.developerLog()) log->addLine(QStringLiteral("RX CONNECT"));
    }
    addMemo(Texts::tr("Odebrano sygnał z centrali."));
    addMemo(QStringLiteral("(") + QString::fromLatin1(line) + QStringLiteral(")"));
    if (kind_ == Kind::Zp6NoKeypad) {
        addMemo(Texts::tr("Zdejmij zworkę z kołków RESET."));
        if (prompts_) prompts_->playSound(QStringLiteral("Ding"));
    }
    // The call is the connection's from here.
    link_.StopTimeout();
    // Read before the hand-over and set again after it, so that the new run knows which side
    // placed the call whatever awaitModemAnnouncement() does to the flag. The claim goes first
    // because the run needs the link state for itself.
    const bool answering = connection_.answering();
    claim_.release();
    if (!connection_.awaitModemAnnouncement()) {
        // The run did not start, so the link has no owner: it is claimed back before the line is
        // dropped.
        claim();
        hangUpToReady();
        return;
    }
    connection_.setAnswering(answering);
    endText_ = Texts::tr("Ro&złącz");
    callVisible_ = answerVisible_ = false;
    // From here the wait is for the panel's announcement and its expiry concerns the connection,
    // as this object's handlers are released.
    restartTimer(kCarrierWaitMs);
    emit viewChanged();
    // An announcement that came with the carrier line.
    if (link_.port().RxCount() > 0) link_.onBytesWaiting(link_.port().RxCount());
}

// The connection's run ended (ended, suspended, called back, dropped): the modem waits again.
void ModemCall::onCallEnded() {
    // A held claim means that the modem side already has the link back, and a second pass through
    // toReady() would reset a step in progress.
    if (!active_ || claim_.held()) return;
    connectLogged_ = false;
    // Taken before toReady(), which writes its own caption; putting it back lets the user still
    // read how the call ended.
    const QString keptCaption = connection_.caption();
    toReady();
    caption_ = keptCaption.isEmpty() ? Texts::tr("Modem gotowy") : keptCaption;
    emit viewChanged();
}

// ---------------------------------------------------------------- time-outs

void ModemCall::onTimeout() {
    if (!active_) {
        link_.StopTimeout();
        return;
    }
    if (init_.running()) {
        init_.handleTimeout();
        return;
    }
    switch (step_) {
        // The caller stopped ringing: the window that onRing() asked to show is hidden again.
        case Ringing:
            link_.port().RxFlush();
            clearMemo();
            toReady();
            emit hideRequested();
            return;
        case WaitingForCarrier:
        case Dialled:
        case SecondCall:
            addMemo(Texts::tr("BRAK SYGNAŁÓW CENTRALI"));
            hangUpToReady();
            return;
        case FirstCall:
            endFirstCall();
            return;
        default:
            link_.StopTimeout();
            return;
    }
}

// ---------------------------------------------------------------- buttons

void ModemCall::call() {
    if (!active_) return;
    // In the local kinds the modem is wired to the panel's telephone connector, so there is no
    // number to dial and the modem goes straight to "ATA".
    if (kind_ != Kind::Remote) {
        answer();
        return;
    }
    const int s = step();
    // Both the link state and the mode must fit. If either does not, the step says nothing useful,
    // and stepText(-1) gives the general "not ready" text.
    const bool ready = link_.linkState() == Modem && connectionMode() == 2 &&
                       (s == Ready || s == FirstCall || s == SecondCall) && !connection_.running();
    if (!ready) {
        const QString status = link_.linkState() != Modem || connectionMode() != 2 ? stepText(-1) : stepText(s);
        if (prompts_) prompts_->error(status);
        return;
    }
    if (number_.isEmpty()) {
        if (prompts_) prompts_->playSound(QStringLiteral("Ding"));
        const std::optional<QString> typed = numberPrompt_ ? numberPrompt_() : std::nullopt;
        if (!typed) return;
        // The typed text may hold no usable character, as in "abc"; then nothing is dialled and
        // the next press asks again.
        number_ = digitsOf(*typed);
        if (number_.isEmpty()) return;
    }
    // secondCall_ keeps the second half of a double call from starting another first half.
    if (doubleCallOption() && !secondCall_)
        dialFirst();
    else
        dialSingle();
}

void ModemCall::dial(const QString& number) {
    // Text without a usable character leaves the number empty, and call() then asks for one.
    number_ = digitsOf(number);
    call();
}

void ModemCall::dialFirst() {
    link_.port().RxFlush();
    connection_.setAnswering(false);
    step_ = FirstCall;
    // M2 keeps the speaker on, because the user has to count the rings and hang up after the
    // number named in the memo. For tone dialling and 1234 the command is "ATM2DT1234", without
    // the semicolon that dialSingle() adds.
    sendText((settings_.toneDialling ? QStringLiteral("ATM2DT") : QStringLiteral("ATM2DP")) + number_);
    addMemo(Texts::tr("TELEFONUJE DO: ") + number_);
    addMemo(Texts::tr("Po ") + QString::number(panelRings()) + Texts::tr(" dzwonkach naciśnij \"Rozłącz\" lub spację"));
    restartTimer(kDialWaitMs);
    callVisible_ = false;
    endText_ = Texts::tr("Ro&złącz");
    emit viewChanged();
}

void ModemCall::dialSingle() {
    link_.port().RxFlush();
    connection_.setAnswering(false);
    step_ = Dialled;
    // Speaker mode 1, tone dialling and 1234 give "ATM1DT1234;". The semicolon brings the OK for
    // which onModemText() waits in step Dialled.
    sendText(QStringLiteral("ATM") + QString::number(settings_.init.speaker) +
             (settings_.toneDialling ? QStringLiteral("DT") : QStringLiteral("DP")) + number_ + QStringLiteral(";"));
    addMemo(Texts::tr("ŁĄCZENIE Z NUMEREM: ") + number_);
    restartTimer(kDialWaitMs);
    callVisible_ = false;
    endText_ = Texts::tr("Ro&złącz");
    emit viewChanged();
}

// The end of the first call of a double call: the pause before the second.
void ModemCall::endFirstCall() {
    link_.StopTimeout();
    hangUp();
    clearMemo();
    addMemo(Texts::tr("Rozłączenie."));
    // This memo line must stay the last one, since secondTick() replaces the last line as it
    // counts.
    pause_ = kPauseSeconds;
    addMemo(Texts::tr("Pauza: ") + QString::number(pause_) + Texts::tr(" sek."));
    step_ = Pause;
    endText_ = Texts::tr("&Zamknij");
    emit viewChanged();
}

void ModemCall::secondTick() {
    if (!active_ || step_ != Pause || connection_.running()) return;
    // From 8 the memo counts down to 1, and the eighth tick dials. The timer has been running
    // since start(), so the first tick can come early and the pause lasts between seven and eight
    // seconds.
    --pause_;
    if (pause_ >= 1) {
        if (ModemConnectionLog* m = link_.modemLog())
            m->replaceLast(Texts::tr("Pauza: ") + QString::number(pause_) + Texts::tr(" sek."));
        return;
    }
    pause_ = 0;
    // Stays true until toReady(). dialSingle() moves the step on to Dialled before it returns, so
    // the second call then follows the path of a single one.
    secondCall_ = true;
    step_ = SecondCall;
    dialSingle();
}

void ModemCall::answer() {
    if (!active_ || connection_.running() || mode_ != 2) return;
    // Drops the collected ring reports, which would otherwise be read as a new ring after "ATA".
    link_.port().RxFlush();
    step_ = WaitingForCarrier;
    connection_.setAnswering(true);
    sendText(QStringLiteral("ATA"));
    switch (kind_) {
        case Kind::Remote: addMemo(Texts::tr("Odebranie telefonu...")); break;
        case Kind::Local:
            addMemo(Texts::tr("Uruchomienie modemu..."));
            addMemo(QString());
            addMemo(QString());
            addMemo(Texts::tr("Po usłyszeniu sygnału modemu wybierz w centrali funkcję serwisową") +
                    (isZp6(data_.kind()) ? QStringLiteral(" 112") : QStringLiteral(" 77")));
            break;
        case Kind::Zp6NoKeypad:
            addMemo(Texts::tr("Uruchomienie modemu..."));
            addMemo(QString());
            addMemo(Texts::tr("Po usłyszeniu sygnału modemu załącz zasilanie centrali alarmowej."));
            addMemo(QString());
            break;
    }
    restartTimer(kLocalAnswerWaitMs);
    answerVisible_ = callVisible_ = false;
    endText_ = Texts::tr("Ro&złącz");
    emit viewChanged();
}

void ModemCall::endButton() {
    if (!active_) return;
    if (connection_.running()) {
        // Connected: the end command; before that the call is dropped (hang-up, ready).
        connection_.end();
        return;
    }
    // Initialising or failed: there is no call to drop, so the button closes the window.
    if (link_.linkState() != Modem || mode_ != 2) {
        close();
        return;
    }
    switch (step_) {
        case Ringing:
            link_.StopTimeout();
            link_.port().RxFlush();
            clearMemo();
            toReady();
            return;
        case Ready: close(); return;
        // The first press only ends the first call and starts the pause; a press during the pause
        // takes the default branch and gives up the double call.
        case FirstCall: endFirstCall(); return;
        default: hangUpToReady(); return;
    }
}

void ModemCall::suspend() { connection_.suspend(); }

// ---------------------------------------------------------------- connection kinds

void ModemCall::setKind(Kind kind) {
    // The kind without a keypad exists for the ZP6 alone; with another panel the choice falls back
    // to Remote.
    if (kind == Kind::Zp6NoKeypad && !isZp6(data_.kind())) kind = Kind::Remote;
    // Passed on before the check for an unchanged kind, so the connection gets the flag even when
    // nothing else changes.
    connection_.setLocalModemLine(kind != Kind::Remote);
    if (kind_ == kind) return;
    kind_ = kind;
    if (callVisible_) showInstructions();
    emit viewChanged();
}

// Empty entries are blank lines in the memo.
QStringList ModemCall::instructions(Kind kind) {
    switch (kind) {
        case Kind::Remote: return {QString(), Texts::tr("Aby zatelefonować do centrali naciśnij klawisz \"Połącz\".")};
        case Kind::Local:
            return {QStringLiteral("1) ") + Texts::tr("Połącz modem ze złączem telefonicznym centrali zgodnie z opisem w instrukcji."),
                    QString(), QStringLiteral("2) ") + Texts::tr("Uruchom tryb serwisowy."), QString(),
                    QStringLiteral("3) ") + Texts::tr("Naciśnij klawisz \"Połącz\".")};
        case Kind::Zp6NoKeypad:
            return {QStringLiteral("1) ") + Texts::tr("Wyłącz zasilanie sieciowe centrali."), QString(),
                    QStringLiteral("2) ") + Texts::tr("Odłącz akumulator."), QString(),
                    QStringLiteral("3) ") + Texts::tr("Załóż zworkę na kołki RESET"), QString(),
                    QStringLiteral("4) ") + Texts::tr("Połącz modem ze złączem telefonicznym centrali zgodnie z opisem w instrukcji."),
                    QString(), QStringLiteral("5) ") + Texts::tr("Naciśnij klawisz \"Połącz\".")};
    }
    return {};
}

void ModemCall::showInstructions() {
    // Without this check the steps would be written into the memo of a call in progress.
    if (!active_ || !callVisible_) return;
    for (const QString& line : instructions(kind_)) addMemo(line);
}

}  // namespace varnika

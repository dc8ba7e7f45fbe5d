/*
 * Plays a Hayes-style modem on a pseudo-terminal, with a simulated panel at the far end of the
 * phone line. The device thread parses AT lines and moves a call between its states; what has to
 * happen later waits in one pending slot that the tick fires. A second thread carries panel bytes
 * to the program at the connect speed. Two locks keep the threads apart: wire_ orders what the
 * program receives and mu_ guards the call state. Where both are needed wire_ is taken first, and
 * methods whose names end in Locked expect the caller to hold it.
 */
#include "sim/hayes_modem.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

namespace varnika::sim {

namespace {

constexpr int kHeldPartialMs = 200;  // a possible "ATH" that goes no further is passed on after this
constexpr int kBitsPerByte = 10;
constexpr int kProgramBacklog = 2048;  // relayed bytes the program leaves unread before more are lost

bool numberChar(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F') || c == '*' || c == '#';
}

// Where "ATH" [digit] CR starts in `bytes`: `partial` set when it runs into the end unfinished.
qsizetype findHangUp(const QByteArray& bytes, bool& partial) {
    // Letters match in either case. "xxATH0" with a CR gives 2; "xxAT" also gives 2 but with
    // `partial` set, because the rest may still come; "ATHx" gives -1. The earliest start wins, so
    // everything before it can be passed on.
    static const char pattern[] = "ATH";
    partial = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        qsizetype j = i;
        int k = 0;
        while (k < 3 && j < bytes.size() && std::toupper(static_cast<unsigned char>(bytes[j])) == pattern[k]) {
            ++j;
            ++k;
        }
        if (j == bytes.size()) {
            partial = true;
            return i;
        }
        if (k < 3) continue;
        if (std::isdigit(static_cast<unsigned char>(bytes[j]))) ++j;
        if (j == bytes.size()) {
            partial = true;
            return i;
        }
        if (bytes[j] == '\r') return i;
    }
    return -1;
}

// Expects a full match at `at`, so the CR is there to be counted: "ATH0" with its CR gives 5 and
// "ATH" with its CR 4.
qsizetype hangUpLength(const QByteArray& bytes, qsizetype at) {
    qsizetype j = at + 3;
    if (j < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[j]))) ++j;
    return j + 1 - at;
}

}  // namespace

HayesModem::HayesModem(int bitRate) : DeviceSubstitute(bitRate) {
    if (::pipe2(relayWake_, O_CLOEXEC | O_NONBLOCK) != 0) relayWake_[0] = relayWake_[1] = -1;
    std::lock_guard g(mu_);
    resetProfile();
}

// The order matters: the device thread is joined first, since it calls this class's onInput and
// onTick and uses the panel, then the relay thread, which polls panelFd_ and relayWake_. Only then
// can the descriptors be closed.
HayesModem::~HayesModem() {
    stop();
    relayStop_ = true;
    if (relayWake_[1] >= 0) [[maybe_unused]] auto n = ::write(relayWake_[1], "x", 1);
    if (relay_.joinable()) relay_.join();
    if (panel_) panel_->stopAnnouncing();
    if (panelFd_ >= 0) ::close(panelFd_);
    for (int fd : relayWake_)
        if (fd >= 0) ::close(fd);
}

// --- settings ---------------------------------------------------------------

void HayesModem::setEcho(bool on) {
    std::lock_guard g(mu_);
    // Kept in the profile too, so that ATZ or AT&F brings back this choice and not a fixed
    // default.
    profileEcho_ = on;
    echo_ = on;
}

void HayesModem::setRefusedCommands(const QStringList& commands) {
    std::lock_guard g(mu_);
    refused_ = commands;
}

void HayesModem::setSilent(bool on) {
    std::lock_guard g(mu_);
    silent_ = on;
}

void HayesModem::setDialOutcome(DialOutcome outcome) {
    std::lock_guard g(mu_);
    dialOutcome_ = outcome;
}

void HayesModem::setNumber(const QString& number) {
    std::lock_guard g(mu_);
    number_ = number.toUpper();
}

void HayesModem::setConnectSpeed(int bitsPerSecond) {
    std::lock_guard g(mu_);
    connectSpeed_ = std::max(bitsPerSecond, 0);
}

void HayesModem::setDialDelay(int ms) {
    std::lock_guard g(mu_);
    dialDelayMs_ = std::max(ms, 0);
}

void HayesModem::setAnswerDelay(int ms) {
    std::lock_guard g(mu_);
    answerDelayMs_ = std::max(ms, 0);
}

void HayesModem::setRingInterval(int ms) {
    std::lock_guard g(mu_);
    ringIntervalMs_ = std::max(ms, 10);
}

void HayesModem::setCallerPatience(int rings) {
    std::lock_guard g(mu_);
    callerPatience_ = std::max(rings, 1);
}

void HayesModem::setCallBackDelay(int ms) {
    std::lock_guard g(mu_);
    callBackDelayMs_ = std::max(ms, 0);
}

void HayesModem::setFarHangUpDelay(int ms) {
    std::lock_guard g(mu_);
    farHangUpDelayMs_ = std::max(ms, 0);
}

void HayesModem::setDoubleCall(bool on, int windowMs) {
    std::lock_guard g(mu_);
    doubleCall_ = on;
    doubleCallWindowMs_ = std::max(windowMs, 0);
    firstCallSeen_ = false;
}

void HayesModem::setLocalLine(bool on) {
    std::lock_guard g(mu_);
    localLine_ = on;
}

// Call with mu_ held. S0 stays 0, so the modem answers no ring by itself until the program sets
// it; S7 = 50 gives a carrier wait of 50 s and S12 = 50 a guard time of 50 * 20 = 1000 ms.
void HayesModem::resetProfile() {
    echo_ = profileEcho_;
    verbose_ = true;
    quiet_ = false;
    s_.fill(0);
    s_[2] = 43;  // escape character '+'
    s_[3] = 13;
    s_[4] = 10;
    s_[5] = 8;
    s_[6] = 2;
    s_[7] = 50;  // carrier wait, s
    s_[8] = 2;
    s_[9] = 6;
    s_[10] = 14;
    s_[12] = 50;  // escape guard time, 1/50 s
}

// --- the far end ------------------------------------------------------------

ServicePanel* HayesModem::createPanel(ServiceFamily family, int kind, int lineSpeed, QString* error) {
    // The modem owns the panel, and the returned pointer stays valid as long as the modem, since
    // moving the unique_ptr leaves the object where it is. On failure the new panel is destroyed
    // and `error`, if given, is set.
    auto panel = std::make_unique<ServicePanel>(family, kind, lineSpeed);
    if (!panel->ready()) {
        if (error) *error = panel->endpoint().error();
        return nullptr;
    }
    if (!attachPanel(*panel, error)) return nullptr;
    ownPanel_ = std::move(panel);
    return ownPanel_.get();
}

// Keeps a plain pointer to the panel, which must outlive the modem: the destructor still calls
// stopAnnouncing() on it. A second panel is refused.
bool HayesModem::attachPanel(ServicePanel& panel, QString* error) {
    if (panel_) {
        if (error) *error = QStringLiteral("a panel is already on the line");
        return false;
    }
    const int fd = ::open(panel.path().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = QStringLiteral("cannot open %1").arg(panel.path());
        return false;
    }
    // The panel's modem talks to it at the panel's own speed.
    termios t{};
    if (::tcgetattr(fd, &t) == 0) {
        ::cfmakeraw(&t);
        const speed_t speed = panel.lineSpeed() == 4800 ? B4800 : B2400;
        ::cfsetispeed(&t, speed);
        ::cfsetospeed(&t, speed);
        t.c_cflag |= PARENB | CLOCAL | CREAD;
        ::tcsetattr(fd, TCSANOW, &t);
    }
    panel.stopAnnouncing();
    panel.start();
    panelFd_ = fd;
    {
        std::lock_guard g(mu_);
        panel_ = &panel;
        // Ends and call-backs counted before now belong to no call of this modem; without these
        // starting values onTick would take them for new ones and could ring the program.
        panelEnds_ = panel.callsEnded();
        panelCallBacks_ = panel.callBacksRequested();
    }
    relayStop_ = false;
    relay_ = std::thread(&HayesModem::relayLoop, this);
    return true;
}

// --- observation ------------------------------------------------------------

HayesModem::State HayesModem::state() const {
    std::lock_guard g(mu_);
    return state_;
}

bool HayesModem::online() const {
    const State s = state();
    return s == State::Data || s == State::OnlineCommand;
}

QList<HayesModem::Dial> HayesModem::dials() const {
    std::lock_guard g(mu_);
    return dials_;
}

QStringList HayesModem::dialledNumbers() const {
    std::lock_guard g(mu_);
    QStringList out;
    for (const Dial& d : dials_) out.append(d.number);
    return out;
}

HayesModem::Counters HayesModem::counters() const {
    std::lock_guard g(mu_);
    return counters_;
}

bool HayesModem::waitForState(State state, int timeoutMs) const {
    std::unique_lock g(mu_);
    return stateCv_.wait_for(g, std::chrono::milliseconds(timeoutMs), [&] { return state_ == state; });
}

// --- output -----------------------------------------------------------------

void HayesModem::result(const char* verbose, int numeric) {
    std::lock_guard w(wire_);
    resultLocked(verbose, numeric);
}

// Needs wire_ held but not mu_, which it takes itself to read the settings and gives up before
// sending. In quiet or silent mode nothing is sent, and no fault of the plan is used up.
void HayesModem::resultLocked(const char* verbose, int numeric) {
    QByteArray text;
    {
        std::lock_guard g(mu_);
        if (quiet_ || silent_) return;
        text = verbose_ ? QByteArray("\r\n") + verbose + "\r\n" : QByteArray::number(numeric) + '\r';
    }
    reply(text);
}

QByteArray HayesModem::connectText() const {
    return connectSpeed_ > 0 ? "CONNECT " + QByteArray::number(connectSpeed_) : QByteArray("CONNECT");
}

int HayesModem::connectCode() const {
    switch (connectSpeed_) {
        case 1200: return 5;
        case 2400: return 10;
        case 4800: return 11;
        case 9600: return 12;
        default: return 1;
    }
}

void HayesModem::setState(State s) {
    state_ = s;
    stateCv_.notify_all();
}

// --- input ------------------------------------------------------------------

void HayesModem::onInput(QByteArray& input) {
    State s;
    {
        std::lock_guard g(mu_);
        s = state_;
    }
    switch (s) {
        case State::Data: dataInput(input); return;
        case State::Dialling:
        case State::Answering: {
            // A key pressed while the modem connects aborts the call.
            std::lock_guard w(wire_);
            // The program gets NO CARRIER first, and the state is back to Command before the same
            // input is read as a command line.
            endCallLocked(true);
            break;
        }
        default: break;
    }
    commandInput(input);
}

// An unfinished line stays in `input`, where the next read adds to it. A line feed sent after a CR
// ends up at the start of the next line and is dropped when that line is complete.
void HayesModem::commandInput(QByteArray& input) {
    for (;;) {
        const qsizetype cr = input.indexOf('\r');
        if (cr < 0) break;
        QByteArray line = input.left(cr);
        input.remove(0, cr + 1);
        line.replace('\n', QByteArray());
        runLine(line);
    }
    // A line never ends: keep the input bounded.
    if (input.size() > 4096) input.clear();
}

void HayesModem::runLine(const QByteArray& line) {
    const QByteArray command = line.trimmed();
    if (command.size() < 2 || qstrnicmp(command.constData(), "AT", 2) != 0) return;
    recordRequest(command);
    bool echo = false;
    bool refuse = false;
    {
        std::lock_guard g(mu_);
        if (silent_) return;
        echo = echo_;
        refuse = refused_.contains(QString::fromLatin1(command), Qt::CaseInsensitive);
    }
    // takeNgFault() stands on the left so that it is called, and its counter goes down, even for a
    // command already on the refused list.
    refuse = takeNgFault() || refuse;
    // Built before the line is parsed, so "ATE0" itself is still echoed and the echo stops with
    // the next line.
    const QByteArray echoed = echo ? line + '\r' : QByteArray();
    // Echo, register values and result go out as one reply(), so a fault of the plan hits the
    // command's whole answer and it counts once.
    auto finalResult = [&](const char* verbose, int numeric, const QByteArray& info = {}) {
        std::lock_guard w(wire_);
        QByteArray text = echoed + info;
        {
            std::lock_guard g(mu_);
            if (!quiet_) text += verbose_ ? QByteArray("\r\n") + verbose + "\r\n" : QByteArray::number(numeric) + '\r';
        }
        if (!text.isEmpty()) reply(text);
    };
    if (refuse) return finalResult("ERROR", 4);

    const QByteArray body = command.mid(2);
    enum class Action { None, Answer, Dial, Online };
    Action action = Action::None;
    QByteArray dialString;
    QByteArray info;
    bool hangUp = false;
    bool reset = false;
    bool bad = false;
    {
        std::lock_guard g(mu_);
        qsizetype i = 0;
        // Stops taking digits once v reaches 100000, which rules out overflow: 123456789 gives
        // 123456, and the '7' left behind makes the line fail. Without digits it moves nothing and
        // gives `fallback`.
        auto number = [&](int fallback) {
            if (i >= body.size() || !std::isdigit(static_cast<unsigned char>(body[i]))) return fallback;
            int v = 0;
            while (i < body.size() && std::isdigit(static_cast<unsigned char>(body[i])) && v < 100000)
                v = v * 10 + (body[i++] - '0');
            return v;
        };
        while (i < body.size() && !bad && action == Action::None) {
            const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(body[i++])));
            switch (c) {
                case ' ': break;
                case 'A': action = Action::Answer; break;
                case 'D':
                    // D takes the rest of the line and ends the loop, so settings have to come
                    // before it: "ATE0DT12" turns the echo off and then dials 12.
                    action = Action::Dial;
                    dialString = body.mid(i).toUpper();
                    break;
                case 'O':
                    number(0);
                    action = Action::Online;
                    break;
                case 'H': hangUp = number(0) == 0 || hangUp; break;
                case 'Z':
                    number(0);
                    reset = true;
                    break;
                case 'E': echo_ = number(0) != 0; break;
                case 'V': verbose_ = number(0) != 0; break;
                case 'Q': quiet_ = number(0) != 0; break;
                case 'S': {
                    const int reg = number(-1);
                    // A bare S gives -1 and fails just as S256 does. With the profile's values
                    // "S7?" answers 050, and "S7=" without digits stores 0.
                    if (reg < 0 || reg > 255) {
                        bad = true;
                        break;
                    }
                    if (i < body.size() && body[i] == '=') {
                        ++i;
                        const int v = number(0);
                        if (v > 255)
                            bad = true;
                        else
                            s_[reg] = v;
                    } else if (i < body.size() && body[i] == '?') {
                        ++i;
                        info += "\r\n" + QByteArray::number(s_[reg]).rightJustified(3, '0') + "\r\n";
                    }
                    break;
                }
                case '&':
                case '\\':
                case '%':
                case '*':
                case '#':
                    // These prefixes need a letter after them. Apart from &F, the command and its
                    // digits are accepted without effect, as are the plain letters that reach the
                    // default case, so "AT&C1X4" gets OK.
                    if (i >= body.size() || !std::isalpha(static_cast<unsigned char>(body[i]))) {
                        bad = true;
                        break;
                    }
                    if (c == '&' && std::toupper(static_cast<unsigned char>(body[i])) == 'F') reset = true;
                    ++i;
                    number(0);
                    break;
                case '+': i = body.size(); break;  // extended command: the rest of the line
                default:
                    if (c >= 'A' && c <= 'Z')
                        number(0);
                    else
                        bad = true;
            }
        }
        if (reset) resetProfile();
    }
    if (bad) return finalResult("ERROR", 4, info);

    // Done before the action, so "ATH0DT12" ends the old call and then dials. A line that failed
    // has already returned and ends no call.
    if (hangUp || reset) {
        std::lock_guard w(wire_);
        localHangUpLocked();
    }
    switch (action) {
        case Action::None: return finalResult("OK", 0, info);
        case Action::Online: {
            std::lock_guard w(wire_);
            bool resumed = false;
            {
                std::lock_guard g(mu_);
                if (state_ == State::OnlineCommand) {
                    setState(State::Data);
                    resumed = true;
                }
            }
            if (!echoed.isEmpty()) send(echoed);
            if (resumed) {
                std::lock_guard g(mu_);
                resultTextLocked(connectText(), connectCode());
            } else {
                resultLocked("NO CARRIER", 3);
            }
            return;
        }
        case Action::Answer: {
            // The result comes later from onTick, so the echo goes out now, through send(), which
            // leaves the fault plan for the result.
            if (!echoed.isEmpty()) {
                std::lock_guard w(wire_);
                send(echoed);
            }
            answer();
            return;
        }
        case Action::Dial: {
            Dial d;
            // From "T0-12 345;" the number becomes 012345: characters that numberChar() refuses
            // are skipped, the last P or T decides between pulse and tone, and ';' ends the number
            // and asks for a return to command mode.
            for (char c : dialString) {
                if (c == ';') {
                    d.commandMode = true;
                    break;
                }
                if (c == 'P') d.pulse = true;
                if (c == 'T') d.pulse = false;
                if (c == 'R') d.reverse = true;
                if (numberChar(c)) d.number += QLatin1Char(c);
            }
            if (!echoed.isEmpty()) {
                std::lock_guard w(wire_);
                send(echoed);
            }
            beginDial(d);
            return;
        }
    }
}

// --- calls ------------------------------------------------------------------

void HayesModem::schedule(Pending what, int ms) {
    // There is one slot, so a new entry replaces the old: answering a ringing call cancels its
    // next ring, and using a held call cancels its time limit. onTick fires the entry on the first
    // pass at or after due_.
    pending_ = what;
    due_ = Clock::now() + std::chrono::milliseconds(ms);
}

void HayesModem::report(const char* verbose, int numeric, int ms) {
    // onTick uses the text through a plain pointer after releasing mu_, so it has to outlive the
    // wait; the callers pass string literals.
    reportText_ = verbose;
    reportCode_ = numeric;
    schedule(Pending::Report, ms);
}

void HayesModem::answer() {
    std::lock_guard g(mu_);
    const int carrierWait = s_[7] * 1000;
    // What can be answered is a ringing call, the panel on a local line, or a call held after a
    // dial ending in ';'. For a held call the NoCarrier outcome shows up here, since beginDial
    // lets such a dial get as far as OK.
    if (state_ == State::Ringing || (localLine_ && panel_)) {
        setState(State::Answering);
        schedule(Pending::Connect, answerDelayMs_);
    } else if (heldCall_) {
        heldCall_ = false;
        setState(State::Answering);
        if (dialOutcome_ == DialOutcome::NoCarrier)
            report("NO CARRIER", 3, answerDelayMs_);
        else
            schedule(Pending::Connect, answerDelayMs_);
    } else {
        // Off hook in answer mode with nobody on the line.
        setState(State::Answering);
        report("NO CARRIER", 3, carrierWait);
    }
}

// Call with mu_ held; asking uses up the first call. With a window of 2000 ms, a dial 1 s after
// the unanswered call ended gets through, while one after 3 s fails and itself becomes the first
// call once it ends.
bool HayesModem::panelAnswers(Clock::time_point now) {
    if (!doubleCall_) return true;
    const bool second = firstCallSeen_ && now - firstCallEnded_ <= std::chrono::milliseconds(doubleCallWindowMs_);
    firstCallSeen_ = false;
    return second;
}

void HayesModem::beginDial(const Dial& dial) {
    const auto now = Clock::now();
    {
        // Recorded before the outcome is known, so failed dials are listed too. mu_ is released
        // before answer(), which takes it itself.
        std::lock_guard g(mu_);
        dials_.append(dial);
    }
    if (dial.number.isEmpty() && dial.reverse) return answer();  // "ATDR": off hook in answer mode
    std::lock_guard g(mu_);
    if (dial.number.isEmpty() && heldCall_) {
        // "ATD" on the held call: originate on it.
        heldCall_ = false;
        setState(State::Dialling);
        return schedule(Pending::Connect, answerDelayMs_);
    }
    heldCall_ = false;
    setState(State::Dialling);
    unansweredCall_ = false;
    if (!panel_) return report("NO DIALTONE", 6, dialDelayMs_);
    switch (dialOutcome_) {
        case DialOutcome::NoDialTone: return report("NO DIALTONE", 6, dialDelayMs_);
        case DialOutcome::Busy: return report("BUSY", 7, dialDelayMs_);
        case DialOutcome::NoAnswer: return report("NO ANSWER", 8, dialDelayMs_);
        case DialOutcome::NoCarrier:
            if (!dial.commandMode) return report("NO CARRIER", 3, dialDelayMs_);
            break;
        case DialOutcome::Panel: break;
    }
    if (!number_.isEmpty() && dial.number != number_) return report("NO CARRIER", 3, dialDelayMs_);
    if (!panelAnswers(now)) {
        // Rings at the far end until the program gives up or the carrier wait runs out.
        unansweredCall_ = true;
        return report("NO CARRIER", 3, s_[7] * 1000);
    }
    schedule(dial.commandMode ? Pending::Hold : Pending::Connect, dialDelayMs_);
}

void HayesModem::incomingCall() {
    int patience;
    {
        std::lock_guard g(mu_);
        patience = callerPatience_;
    }
    ring(patience);
}

void HayesModem::ring(int count) {
    std::lock_guard g(mu_);
    if (state_ != State::Command || heldCall_) return;  // the line is busy
    setState(State::Ringing);
    ringsLeft_ = std::max(count, 1);
    ringsSent_ = 0;
    schedule(Pending::NextRing, 0);
}

void HayesModem::connect() {
    {
        // Data state and CONNECT go together under wire_: relayLoop takes wire_ before it sends,
        // so no panel byte can reach the program ahead of CONNECT.
        std::lock_guard w(wire_);
        std::lock_guard g(mu_);
        if (!panel_) return;
        setState(State::Data);
        pending_ = Pending::None;
        heldCall_ = false;
        unansweredCall_ = false;
        ++counters_.connects;
        panelEnds_ = panel_->callsEnded();
        panelCallBacks_ = panel_->callBacksRequested();
        if (panelFd_ >= 0) ::tcflush(panelFd_, TCIOFLUSH);  // nothing of an earlier call
        resultTextLocked(connectText(), connectCode());
        held_.clear();
        lastInput_ = Clock::now();
    }
    // Started after CONNECT has gone out and both locks are released, so the announcements belong
    // to a call the program knows about.
    panel_->startAnnouncing();
}

// Unlike resultLocked(), this one expects mu_ to be held as well as wire_. Calling resultLocked()
// in its place would lock mu_ a second time on the same thread.
void HayesModem::resultTextLocked(const QByteArray& verbose, int numeric) {
    if (quiet_ || silent_) return;
    reply(verbose_ ? "\r\n" + verbose + "\r\n" : QByteArray::number(numeric) + '\r');
}

// Call with wire_ held and mu_ free. A call-back that is due stays due, because the panel rings
// back after the call that asked for it is over.
void HayesModem::endCallLocked(bool reportLoss) {
    std::lock_guard g(mu_);
    const bool wasOnline = state_ == State::Data || state_ == State::OnlineCommand;
    if (wasOnline && panel_) panel_->stopAnnouncing();  // the panel never calls into the modem
    // Both ways out of an unanswered dial pass here, the program giving up and the carrier wait
    // running out, so either one opens the double call window.
    if (unansweredCall_ && state_ == State::Dialling) {
        firstCallSeen_ = true;  // the first call of a double call
        firstCallEnded_ = Clock::now();
    }
    unansweredCall_ = false;
    heldCall_ = false;
    pending_ = Pending::None;
    farHangUpDue_ = false;
    if (reportLoss) {
        ++counters_.carrierLosses;
        if (!quiet_ && !silent_) reply(verbose_ ? QByteArray("\r\nNO CARRIER\r\n") : QByteArray("3\r"));
    }
    setState(State::Command);
}

void HayesModem::localHangUpLocked() {
    bool call = false;
    {
        std::lock_guard g(mu_);
        // An incoming call rings on whatever the modem does.
        call = (state_ != State::Command && state_ != State::Ringing) || heldCall_;
        if (call) ++counters_.localHangUps;
    }
    if (call) endCallLocked(false);
}

void HayesModem::dropLine() {
    std::lock_guard w(wire_);
    if (online()) endCallLocked(true);
}

void HayesModem::dropLineAfter(int bytes) {
    std::lock_guard g(mu_);
    dropBudget_ = std::max(bytes, 0);
}

// One budget covers both directions. With 5 left, 3 bytes all pass and leave 2; of the next 4 only
// 2 pass, the budget goes back to -1 (no limit), and the caller sees 2 < 4 and drops the line. A
// budget used up exactly keeps the line until one more byte comes.
int HayesModem::takeBudget(int bytes) {
    std::lock_guard g(mu_);
    if (dropBudget_ < 0) return -1;
    const int pass = std::min(bytes, dropBudget_);
    dropBudget_ -= pass;
    if (pass < bytes) dropBudget_ = -1;  // used up: the caller drops the line
    return pass;
}

// --- data mode --------------------------------------------------------------

void HayesModem::dataInput(QByteArray& input) {
    const auto now = Clock::now();
    // Held bytes go in front again, so a "+" or "AT" cut off by a read is judged together with
    // what follows. held_ and its times are used from onInput and onTick, both on the device
    // thread, and need no lock.
    QByteArray bytes = held_ + input;
    input.clear();
    const bool heldPlus = !held_.isEmpty() && held_.count('+') == held_.size();
    held_.clear();
    int guardMs;
    {
        std::lock_guard g(mu_);
        guardMs = s_[12] * 20;
    }
    const bool allPlus = bytes.size() <= 3 && bytes.count('+') == bytes.size();
    // The escape starts only after guardMs without input and may arrive in pieces. Any other byte
    // joined to it turns it all into data: "+++" followed by "B" reaches the panel as "+++B".
    if (allPlus && (heldPlus || now - lastInput_ >= std::chrono::milliseconds(guardMs))) {
        // Perhaps the escape: it counts once the guard time has passed in silence.
        if (!heldPlus) plusSince_ = now;
        held_ = bytes;
        lastInput_ = now;
        return;
    }
    lastInput_ = now;
    bool partial = false;
    const qsizetype at = findHangUp(bytes, partial);
    if (at < 0) return relayToPanel(bytes);
    relayToPanel(bytes.left(at));
    if (partial) {
        held_ = bytes.mid(at);
        heldSince_ = now;
        return;
    }
    {
        std::lock_guard w(wire_);
        if (!online()) return;  // the line went meanwhile
        localHangUpLocked();
    }
    // The hang-up itself sends no result. The modem is back in Command state, so what follows the
    // CR is read as commands and not as data.
    QByteArray rest = bytes.mid(at + hangUpLength(bytes, at));
    commandInput(rest);
}

// Call without wire_, which dropLine() takes at the end. The loop may sleep for each byte, so the
// state is checked again every time, and the rest is discarded when the call ends midway.
void HayesModem::relayToPanel(const QByteArray& bytes) {
    if (bytes.isEmpty() || panelFd_ < 0) return;
    const int budget = takeBudget(static_cast<int>(bytes.size()));
    const QByteArray out = budget >= 0 ? bytes.left(budget) : bytes;
    // Byte by byte, each once it has crossed the line: the far modem passes it
    // on to the panel at once, so the two lines carry a frame at the same time.
    for (qsizetype i = 0; i < out.size() && !stopping();) {
        pace(toPanelSchedule_, 1);
        {
            std::lock_guard g(mu_);
            if (state_ != State::Data) return;
            ++counters_.toPanel;
        }
        ssize_t n = 0;
        while (!stopping() && (n = ::write(panelFd_, out.constData() + i, 1)) != 1) {
            // EAGAIN means there is no room towards the panel: wait for it, 50 ms at a time so
            // that stop() is noticed. Another error gives up the remaining bytes.
            if (n < 0 && errno != EAGAIN && errno != EINTR) break;
            pollfd p{panelFd_, POLLOUT, 0};
            ::poll(&p, 1, 50);
        }
        if (n != 1) break;
        ++i;
    }
    if (budget >= 0 && budget < bytes.size()) dropLine();
}

// `at` is the time at which the last byte of one direction is through; each direction has its own,
// so they do not slow each other. At 2400 bit/s, 24 bytes take 24 * 10 * 1000000 / 2400 = 100000
// microseconds. max() keeps idle time from being saved up for a burst, and a speed of 0 means no
// waiting at all.
void HayesModem::pace(Clock::time_point& at, int bytes) const {
    int speed;
    {
        std::lock_guard g(mu_);
        speed = connectSpeed_;
    }
    if (speed <= 0 || bytes <= 0) return;
    const auto now = Clock::now();
    at = std::max(now, at) + std::chrono::microseconds(static_cast<long long>(bytes) * kBitsPerByte * 1000000LL / speed);
    std::this_thread::sleep_until(at);
}

void HayesModem::relayLoop() {
    Clock::time_point arrives{};
    while (!relayStop_) {
        pollfd p[2] = {{panelFd_, POLLIN, 0}, {relayWake_[0], POLLIN, 0}};
        if (::poll(p, 2, 100) <= 0 || !(p[0].revents & POLLIN)) continue;
        char buf[512];
        const ssize_t n = ::read(panelFd_, buf, sizeof buf);
        if (n <= 0) continue;
        if (!online()) continue;                                       // nobody on the line: lost
        if (endpoint().unreadByProgram() > kProgramBacklog) continue;  // the program does not read: lost
        const int budget = takeBudget(static_cast<int>(n));
        const QByteArray chunk(buf, budget >= 0 ? budget : static_cast<int>(n));
        // Paced before wire_ is taken, so the device thread can still send during the wait. That
        // is why the state is checked again under the lock: the call may have ended, or been
        // paused by "+++", in the meantime.
        pace(arrives, static_cast<int>(chunk.size()));
        {
            std::lock_guard w(wire_);
            {
                std::lock_guard g(mu_);
                if (state_ != State::Data) continue;
                counters_.toProgram += static_cast<int>(chunk.size());
            }
            send(chunk);
        }
        if (budget >= 0 && budget < n) dropLine();
    }
}

// --- time -------------------------------------------------------------------

void HayesModem::onTick() {
    const auto now = Clock::now();
    // The panel's side of the call.
    if (panel_) {
        const int ends = panel_->callsEnded();
        const int callBacks = panel_->callBacksRequested();
        bool quiet = false;
        {
            std::lock_guard g(mu_);
            if (ends != panelEnds_) {
                panelEnds_ = ends;
                quiet = true;
                if (state_ == State::Data || state_ == State::OnlineCommand) {
                    farHangUpDue_ = true;
                    farHangUpAt_ = now + std::chrono::milliseconds(farHangUpDelayMs_);
                }
            }
            if (callBacks != panelCallBacks_) {
                panelCallBacks_ = callBacks;
                callBackDue_ = true;
                // Counted from the tick that sees the request: with a hang-up delay of 300 ms and
                // a call-back delay of 1000 ms, the ringing starts 1300 ms later at the earliest.
                callBackAt_ = now + std::chrono::milliseconds(farHangUpDelayMs_ + callBackDelayMs_);
            }
        }
        if (quiet) panel_->stopAnnouncing();
    }

    bool farHangUp = false;
    bool callBack = false;
    Pending fire = Pending::None;
    {
        std::lock_guard g(mu_);
        if (farHangUpDue_ && now >= farHangUpAt_) {
            farHangUpDue_ = false;
            farHangUp = true;
        }
        if (callBackDue_ && now >= callBackAt_) {
            if (state_ == State::Command && !heldCall_ && !farHangUpDue_) {
                callBackDue_ = false;
                callBack = true;
            } else {
                callBackAt_ = now + std::chrono::milliseconds(ringIntervalMs_);  // the line is busy: later
            }
        }
        if (pending_ != Pending::None && now >= due_) {
            fire = pending_;
            // Cleared before the work is done, because a handler may schedule the next entry, as
            // each ring does.
            pending_ = Pending::None;
        }
    }
    if (farHangUp) {
        std::lock_guard w(wire_);
        if (online()) {
            {
                std::lock_guard g(mu_);
                ++counters_.farHangUps;
            }
            endCallLocked(true);
        }
    }
    if (callBack) incomingCall();

    switch (fire) {
        case Pending::None: break;
        case Pending::Connect: connect(); break;
        case Pending::Report: {
            std::lock_guard w(wire_);
            const char* text;
            int code;
            {
                std::lock_guard g(mu_);
                text = reportText_;
                code = reportCode_;
            }
            endCallLocked(false);
            resultLocked(text, code);
            break;
        }
        case Pending::Hold: {
            {
                // The dial ended in ';': commands work again while the line is held, and ATA or an
                // ATD without a number picks the call up. If neither comes within S7 seconds, 50
                // by default, HeldCallEnds lets the call go without telling the program.
                std::lock_guard g(mu_);
                setState(State::Command);
                heldCall_ = true;
                schedule(Pending::HeldCallEnds, s_[7] * 1000);
            }
            result("OK", 0);
            break;
        }
        case Pending::HeldCallEnds: {
            std::lock_guard g(mu_);
            heldCall_ = false;  // the far end gave up waiting for the carrier
            break;
        }
        case Pending::NextRing: {
            bool rang = false;
            {
                std::lock_guard g(mu_);
                if (state_ != State::Ringing) break;
                if (ringsLeft_ <= 0) {
                    setState(State::Command);  // the caller gave up
                    break;
                }
                --ringsLeft_;
                ++ringsSent_;
                ++counters_.rings;
                rang = true;
                // With S0 = 2 the second ring is still reported and the call is then answered.
                // With S0 = 0 the rings go on until ringsLeft_ is 0, and one interval later the
                // modem returns to Command.
                if (s_[0] > 0 && ringsSent_ >= s_[0]) {
                    setState(State::Answering);
                    schedule(Pending::Connect, answerDelayMs_);
                } else {
                    schedule(Pending::NextRing, ringIntervalMs_);
                }
            }
            if (rang) result("RING", 2);
            break;
        }
    }

    // Data mode: a held "+++" or an unfinished "ATH".
    if (!held_.isEmpty() && state() == State::Data) {
        int guardMs;
        {
            std::lock_guard g(mu_);
            guardMs = s_[12] * 20;
        }
        const bool plus = held_.count('+') == held_.size();
        // Measured from the first plus. Exactly three become the escape and are kept from the
        // panel; one or two were data and are passed on late.
        if (plus && now - plusSince_ >= std::chrono::milliseconds(guardMs)) {
            const QByteArray pluses = held_;
            held_.clear();
            if (pluses.size() == 3) {
                {
                    std::lock_guard g(mu_);
                    setState(State::OnlineCommand);
                }
                result("OK", 0);
            } else {
                relayToPanel(pluses);
            }
        } else if (!plus && now - heldSince_ >= std::chrono::milliseconds(kHeldPartialMs)) {
            const QByteArray bytes = held_;
            held_.clear();
            relayToPanel(bytes);
        }
    }
}

// Echo and refused commands are set before start(), so the first command already meets them.
// Returns null, with `error` set if given, when the pseudo-terminal is not open.
std::unique_ptr<HayesModem> startHayesModem(int bitRate, bool echo, const QStringList& refused, QString* error) {
    auto modem = std::make_unique<HayesModem>(bitRate);
    if (!modem->ready()) {
        if (error) *error = modem->endpoint().error();
        return nullptr;
    }
    modem->setEcho(echo);
    modem->setRefusedCommands(refused);
    modem->start();
    return modem;
}

}  // namespace varnika::sim

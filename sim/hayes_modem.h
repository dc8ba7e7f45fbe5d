#pragma once
// Substitute of a Hayes-compatible modem on its serial port (the program's
// side) and, optionally, of the telephone line behind it with a panel at the
// far end.
//
// Command mode: lines that begin with "AT" (any case) and end with a carriage
// return; other bytes are ignored. A line holds any number of commands
// ("ATX4M1L2", "ATE0V1Q0&D2\N0\V2", "ATS0=0S9=1S7=120S10=255"): letters with
// an optional number, "&", "\", "%", "*" or "#" with a letter and a number,
// "Sn=v" and "Sn?" (registers 0..255, values 0..255), and "+..." (the rest of
// the line). Anything else answers "ERROR" (settings before it stay). Kept:
// E (echo), V (verbose / numeric codes), Q (quiet), S0 (answer after that many
// rings), S7 (seconds to wait for a carrier), S12 (escape guard time in 1/50 s).
// Z and &F restore the stored profile (echo as setEcho(), V1, Q0, registers)
// and hang up. A answers, D dials, H hangs up, O returns to data mode.
// Verbose result codes are framed "\r\nOK\r\n"; numeric ones "0\r". With echo
// on, the command line and its carriage return come back before the answer.
//
// The line (with a panel attached):
// - Dialling "ATD[T|P][R]number[;]": after dialDelay() the far end answers.
//   The panel's number (setNumber(); any number when empty) is answered by the
//   panel; another number gives "NO CARRIER". With ";" the modem says "OK"
//   and stays in command mode with the call held: "ATA" (or "ATDR") then takes
//   the answering role and "CONNECT <speed>" follows after answerDelay(). An
//   unanswered held call ends after the carrier wait (S7).
// - Incoming: incomingCall() rings "RING" every ringInterval() ms until "ATA"
//   (or S0 rings), or until the caller gives up after callerPatience() rings.
//   With setLocalLine(true) the modem is cabled to the panel's telephone
//   socket: "ATA" connects without a ring.
// - Data mode: after CONNECT the panel announces (startAnnouncing()); bytes
//   are relayed both ways at the connect speed. A pseudo-terminal carries no
//   DTR, so the program's hang-up is seen by the "ATH\r" it sends before
//   dropping DTR: "ATH" [digit] CR in data mode (or in command mode after the
//   "+++" escape) ends the call quietly, the panel falls silent. "+++" with
//   guard time before and after gives "OK" and command mode with the call up
//   ("ATO" returns to data mode).
// - When the panel ends a call itself (end, suspend, or its call-back reply),
//   its modem hangs up farHangUpDelay() ms later: "NO CARRIER" if the program
//   has not hung up first. After a call-back reply the panel calls back
//   callBackDelay() ms after that hang-up (an incoming call; the panel
//   announces and then takes the start).
// - Double call (setDoubleCall): a call to the panel is answered only when it
//   comes within the window after an earlier unanswered call ended; the first
//   one rings at the far end until the program hangs up (or the carrier wait
//   runs out: "NO CARRIER").
// - Any bytes while dialling or answering abort the call ("NO CARRIER"), and
//   a command line among them is then run.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "sim/device_substitute.h"
#include "sim/service_panel.h"

namespace varnika::sim {

class HayesModem : public DeviceSubstitute {
public:
    enum class State {
        Command,        // on hook (or a held call after "ATD...;")
        Dialling,       // dialled, waiting for the far end
        Ringing,        // an incoming call rings
        Answering,      // "ATA": waiting for the carrier
        Data,           // connected, relaying
        OnlineCommand,  // connected, in command mode after "+++"
    };
    // What every dial meets instead of the panel (until changed).
    enum class DialOutcome { Panel, NoDialTone, Busy, NoAnswer, NoCarrier };

    struct Dial {
        QString number;  // digits and the letters A..F, * and #
        bool pulse = false;
        bool reverse = false;        // "R": answer mode
        bool commandMode = false;    // ";": back to command mode after dialling
    };
    struct Counters {
        int rings = 0;            // "RING" reports sent
        int connects = 0;         // "CONNECT" reports sent
        int carrierLosses = 0;    // "NO CARRIER" reports sent
        int localHangUps = 0;     // calls the program ended (ATH)
        int farHangUps = 0;       // calls the panel's side ended
        int toPanel = 0;          // bytes relayed to the panel
        int toProgram = 0;        // bytes relayed from the panel
    };

    // bitRate paces the program's side (0: unpaced); the relay runs at the connect speed.
    explicit HayesModem(int bitRate = 0);
    // Both threads stop before this object is gone; an attached panel must outlive it.
    ~HayesModem() override;

    // The stored profile's echo: after power-on, ATZ and AT&F ("E" changes it until then).
    void setEcho(bool on);
    // Command lines (without the carriage return, case ignored) answered "ERROR".
    void setRefusedCommands(const QStringList& commands);
    // Answers nothing at all (no echo, no result codes, no dialling).
    void setSilent(bool on);
    void setDialOutcome(DialOutcome outcome);

    // The far end. createPanel() makes one the modem owns; attachPanel() takes
    // one that outlives the modem. Either opens the panel's terminal as the
    // program would, starts it and keeps it silent until a call connects.
    // Call before start(). False (with `error`) when the terminal cannot be opened.
    ServicePanel* createPanel(ServiceFamily family, int kind, int lineSpeed = 2400, QString* error = nullptr);
    bool attachPanel(ServicePanel& panel, QString* error = nullptr);
    ServicePanel* panel() const { return panel_; }

    // Line settings (any time).
    void setNumber(const QString& number);     // empty: every number reaches the panel
    void setConnectSpeed(int bitsPerSecond);   // the "CONNECT" speed and the relay pace; 0: unpaced "CONNECT"
    void setDialDelay(int ms);                 // dial to answer (default 2000)
    void setAnswerDelay(int ms);               // "ATA" to "CONNECT" (default 1000)
    void setRingInterval(int ms);              // between "RING" reports (default 3000)
    void setCallerPatience(int rings);         // rings before an incoming caller gives up (default 10)
    void setCallBackDelay(int ms);             // panel's hang-up to its call-back (default 5000)
    void setFarHangUpDelay(int ms);            // panel's end of a call to its modem's hang-up (default 500)
    void setDoubleCall(bool on, int windowMs = 60000);
    void setLocalLine(bool on);

    // The line, now.
    void incomingCall();               // rings callerPatience() times at most
    void ring(int count);              // an incoming call that rings `count` times at most
    void dropLine();                   // carrier lost: "NO CARRIER", the panel's call ends
    void dropLineAfter(int bytes);     // the same once this many more bytes are relayed (both ways)

    State state() const;
    bool online() const;               // Data or OnlineCommand
    QList<Dial> dials() const;
    QStringList dialledNumbers() const;
    Counters counters() const;
    // Waits until `state` holds (true) or the time is up.
    bool waitForState(State state, int timeoutMs) const;

protected:
    void onInput(QByteArray& input) override;
    void onTick() override;

private:
    using Clock = std::chrono::steady_clock;
    // What the line does next, at due_.
    enum class Pending { None, Connect, Report, Hold, HeldCallEnds, NextRing };

    // Command mode.
    void commandInput(QByteArray& input);
    void runLine(const QByteArray& line);
    // Data mode: relays, watches for the hang-up and the escape; consumes input.
    void dataInput(QByteArray& input);
    bool takeHangUpLine(QByteArray& input);

    // Output (result codes and relayed data share the wire in order).
    void result(const char* verbose, int numeric);
    void resultLocked(const char* verbose, int numeric);             // wire_ held
    void resultTextLocked(const QByteArray& verbose, int numeric);   // wire_ and mu_ held
    QByteArray connectText() const;                                  // mu_ held
    int connectCode() const;                                         // mu_ held

    void setState(State s);                        // mu_ held
    void schedule(Pending what, int ms);           // mu_ held
    void report(const char* verbose, int numeric, int ms);  // mu_ held: the call ends with this result
    void answer();
    void beginDial(const Dial& dial);
    void connect();                                // "CONNECT", data mode, the panel announces
    void endCallLocked(bool reportLoss);           // wire_ held: command mode, the panel quiet
    void localHangUpLocked();                      // wire_ held
    void resetProfile();                           // mu_ held
    bool panelAnswers(Clock::time_point now);      // mu_ held

    void relayToPanel(const QByteArray& bytes);
    void relayLoop();
    void pace(Clock::time_point& schedule, int bytes) const;
    int takeBudget(int bytes);  // bytes that may pass before a planned drop; -1: no plan

    mutable std::mutex wire_;   // order of everything written to the program; taken before mu_
    mutable std::mutex mu_;
    mutable std::condition_variable stateCv_;

    // Settings (state_).
    bool profileEcho_ = true;
    QStringList refused_;
    bool silent_ = false;
    DialOutcome dialOutcome_ = DialOutcome::Panel;
    QString number_;
    int connectSpeed_ = 2400;
    int dialDelayMs_ = 2000;
    int answerDelayMs_ = 1000;
    int ringIntervalMs_ = 3000;
    int callerPatience_ = 10;
    int callBackDelayMs_ = 5000;
    int farHangUpDelayMs_ = 500;
    bool doubleCall_ = false;
    int doubleCallWindowMs_ = 60000;
    bool localLine_ = false;

    // Modem (state_).
    bool echo_ = true;
    bool verbose_ = true;
    bool quiet_ = false;
    std::array<int, 256> s_{};
    State state_ = State::Command;
    bool heldCall_ = false;         // after "ATD...;": the far end is on the line
    Pending pending_ = Pending::None;
    Clock::time_point due_{};
    const char* reportText_ = "";
    int reportCode_ = 0;
    int ringsLeft_ = 0;
    int ringsSent_ = 0;             // of the current incoming call
    Clock::time_point farHangUpAt_{};
    bool farHangUpDue_ = false;
    Clock::time_point callBackAt_{};
    bool callBackDue_ = false;
    Clock::time_point firstCallEnded_{};
    bool firstCallSeen_ = false;
    bool unansweredCall_ = false;   // the current dial rings at the far end without an answer
    int dropBudget_ = -1;
    QList<Dial> dials_;
    Counters counters_;
    int panelEnds_ = 0;             // the panel's counters as last seen
    int panelCallBacks_ = 0;

    // Data mode (device thread).
    QByteArray held_;               // a possible "ATH" or "+++" not yet passed on
    Clock::time_point heldSince_{};
    Clock::time_point plusSince_{};
    Clock::time_point lastInput_{};
    Clock::time_point toPanelSchedule_{};

    // The far end.
    std::unique_ptr<ServicePanel> ownPanel_;
    ServicePanel* panel_ = nullptr;
    int panelFd_ = -1;
    int relayWake_[2] = {-1, -1};
    std::atomic<bool> relayStop_{false};
    std::thread relay_;
};

// Starts a modem substitute (no line) on its own pseudo-terminal; null with
// `error` set when it cannot start. Destroying the object stops it.
std::unique_ptr<HayesModem> startHayesModem(int bitRate = 0, bool echo = false,
                                            const QStringList& refused = {}, QString* error = nullptr);

}  // namespace varnika::sim

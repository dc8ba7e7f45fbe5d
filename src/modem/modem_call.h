#pragma once
// The modem side of a modem connection: initialisation when the window shows,
// rings and answering (automatic after the set number of rings, or by hand),
// dialling (single call, or the panel's double call with its pause), the
// modem's result codes up to the carrier, and the time-outs of those steps.
// From the carrier on, the ServiceConnection runs the call (announcement,
// start, connected, end); when its run ends the modem is ready again.
//
// Link state 8 has one owner at a time: this object (claimed while the modem
// is initialising, ready, ringing, dialling or waiting for the carrier) or the
// connection's run (from "CONNECT" to the end of the call). The claim is
// handed over at the carrier and taken back when the run finishes.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

#include "link/link_claim.h"
#include "modem/modem_init.h"

namespace varnika {

class PanelDataSet;
class ServiceConnection;
class UserPrompts;

// The modem settings a call uses (the communication settings' modem part).
struct ModemCallSettings {
    ModemInitSettings init;
    bool toneDialling = true;  // "DT", else "DP"
    bool autoAnswer = true;
    int rings = 2;  // rings before an automatic answer
};

class ModemCall : public QObject {
    Q_OBJECT
public:
    // Modem steps (the connection's steps 2, 3, 4 and 8 come from it while its run is open).
    enum Step : int {
        Initialising = 0,
        Ringing = 1,
        Carrier = 2,
        PanelReported = 3,
        StartAcknowledged = 4,
        Stopping = 5,
        Ready = 6,
        WaitingForCarrier = 7,
        Connected = 8,
        FirstCall = 9,
        Pause = 10,
        Dialled = 11,
        SecondCall = 12,
    };
    // "zdalnie", "lokalnie", "ZP6 bez manip."
    enum class Kind { Remote, Local, Zp6NoKeypad };

    static constexpr int kRingWaitMs = 7000;
    static constexpr int kAnswerWaitMs = 40000;
    static constexpr int kDialWaitMs = 250000;
    static constexpr int kDialledAnswerWaitMs = 2500000;
    static constexpr int kCarrierWaitMs = 40000;
    static constexpr int kLocalAnswerWaitMs = 30000;
    static constexpr int kAnswerDelayMs = 50;
    static constexpr int kPauseSeconds = 8;

    ModemCall(SerialLink& link, ServiceConnection& connection, PanelDataSet& data, UserPrompts* prompts,
              QObject* parent = nullptr);
    ~ModemCall() override;

    void setSettings(const ModemCallSettings& settings) { settings_ = settings; }
    const ModemCallSettings& settings() const { return settings_; }
    // The number prompt ("Numer telefonu"); none: dialling without a number stops.
    void setNumberPrompt(std::function<std::optional<QString>()> prompt) { numberPrompt_ = std::move(prompt); }
    // How the short waits run (50 ms before "ATA"); none: a single-shot timer.
    void setDelay(std::function<void(int ms, std::function<void()> then)> delay) { delay_ = std::move(delay); }
    // Tests tick the one-second timer themselves (secondTick).
    void setManualTimers(bool manual);

    // Showing the window: initialises the modem on the open port of `record`
    // (Link state 8, mode 1). False when the port is not open.
    bool start(PortSettings& record);
    // Closing the window: the call (if any) dropped, the port closed, Link state 0.
    void close();
    bool active() const { return active_; }

    // "&Połącz": dials (remote) or prepares for the panel's call (local kinds).
    void call();
    // Stores the number (digits, "E" and "F" kept) and dials it.
    void dial(const QString& number);
    // "&Odbierz".
    void answer();
    // BitBtnNie, by step: close, stop the ringing, hang up, end the connection.
    void endButton();
    // "Zawieś".
    void suspend();
    // The one-second timer: the redial pause.
    void secondTick();

    void setKind(Kind kind);
    Kind kind() const { return kind_; }
    // The instructions for `kind` shown when the window activates.
    static QStringList instructions(Kind kind);
    // Adds them to the memo while "&Połącz" is offered.
    void showInstructions();

    // State.
    int step() const;
    int connectionMode() const;
    QString number() const { return number_; }
    void setNumber(const QString& number) { number_ = digitsOf(number); }
    int pauseLeft() const { return pause_; }
    // The panel's double-call option and its ring count (Panel image).
    bool doubleCallOption() const;
    int panelRings() const;
    // The status text "&Połącz" shows in step `step` ("Modem nie gotowy." when not ready).
    static QString stepText(int step);
    static QString digitsOf(const QString& number);

    // What the window shows.
    QString caption() const;
    QString label() const { return label_; }
    QString endButtonText() const;
    bool callVisible() const { return callVisible_; }
    bool answerVisible() const { return answerVisible_; }
    bool minimiseVisible() const { return minimiseVisible_; }
    bool suspendVisible() const;

    ModemInitialiser& initialiser() { return init_; }

signals:
    // Caption, buttons or step changed.
    void viewChanged();
    void showRequested();
    void hideRequested();
    // The window closed the call (port closed, Link state 0).
    void closed();
    // The modem is initialised and waits (mode 2, step 6).
    void ready();

private:
    bool claim();
    void onReply();
    void onTimeout();
    bool onModemText();
    void onRing();
    void onConnect(const QByteArray& line);
    void onCallEnded();
    void sendText(const QString& command);
    void addMemo(const QString& line);
    void clearMemo();
    void setStep(int step);
    void restartTimer(int ms);
    void hangUp();
    void toReady();
    void hangUpToReady();
    void dialFirst();
    void dialSingle();
    void endFirstCall();
    void later(int ms, std::function<void()> then);
    void installHooks();

    SerialLink& link_;
    ServiceConnection& connection_;
    PanelDataSet& data_;
    UserPrompts* prompts_;
    ModemInitialiser init_;
    LinkClaim claim_;
    PortSettings* record_ = nullptr;
    ModemCallSettings settings_;
    std::function<std::optional<QString>()> numberPrompt_;
    std::function<void(int, std::function<void()>)> delay_;
    QTimer second_;
    bool manualTimers_ = false;
    unsigned generation_ = 0;

    bool active_ = false;
    int step_ = Initialising;
    int mode_ = 0;
    Kind kind_ = Kind::Remote;
    bool secondCall_ = false;
    bool connectLogged_ = false;
    bool reverseDialSent_ = false;  // "ATDR" after a refused answer, once per call
    int pause_ = 0;
    QString number_;
    QString label_;
    QString caption_;
    QString endText_;
    bool callVisible_ = false;
    bool answerVisible_ = false;
    bool minimiseVisible_ = false;
};

}  // namespace varnika

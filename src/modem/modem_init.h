#pragma once
// Modem initialisation over the link: hang-up, the reset command, the mode
// command (ATX4/ATX0 with speaker mode and volume) and the two initialisation
// strings, each sent when the modem has answered "OK" to the one before. Runs
// in Link state 8 (modem connection mode 1) and ends ready (mode 2), with a
// refused command or without an answer. The modem test runs it alone.

#include <QObject>
#include <QString>
#include <QStringList>

#include "link/serial_link.h"
#include "modem/modem_profiles.h"

namespace varnika {

// The modem settings an initialisation uses.
struct ModemInitSettings {
    QString modemName;
    QString reset;
    QString ini1;
    QString ini2;
    bool dialToneCheck = true;  // "ATX4" instead of "ATX0"
    int speaker = 1;            // "M" + mode
    int volume = 2;             // "L" + volume
};

// The temporary port record of the modem test: speed and port as chosen,
// 8 data bits, no parity, 1 stop bit, DTR on, RTS off.
PortSettings modemTestRecord(const ModemChoice& choice);
// The test's settings: the chosen commands, the exchange-signal check on,
// speaker mode 1, volume 2.
ModemInitSettings modemTestSettings(const ModemChoice& choice);

class ModemInitialiser : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Running, Ready, CommandError, NoAnswer };
    static constexpr int kHangUpPauseMs = 300;
    static constexpr int kReplyWaitMs = 10000;

    explicit ModemInitialiser(SerialLink& link, QObject* parent = nullptr);
    ~ModemInitialiser() override;

    // Starts on the open port of `record` (closed again when the modem does
    // not answer). False when the port is not open.
    bool start(PortSettings& record, const ModemInitSettings& settings);
    // The same for an owner that holds Link state 8 itself and passes its
    // replies and time-outs on (handleReply, handleTimeout).
    bool startDriven(PortSettings& record, const ModemInitSettings& settings);
    void handleReply() { onReceive(); }
    void handleTimeout() { onTimeout(); }
    // Gives Link state 8 back: handlers released, Response timer stopped, Link
    // state 0 (a driven run leaves handlers and state to its owner).
    void stop();

    bool running() const { return active_ && outcome_ == Outcome::Running; }
    Outcome outcome() const { return outcome_; }
    int step() const { return step_; }
    int connectionMode() const { return mode_; }
    const QStringList& memo() const { return memo_; }
    // The command that sets dialling checks, speaker and volume ("ATX4M1L2").
    static QString modeCommand(const ModemInitSettings& settings);

signals:
    void memoChanged();
    void finished(varnika::ModemInitialiser::Outcome outcome);

private:
    bool begin(PortSettings& record, const ModemInitSettings& settings);
    void onReceive();
    void onTimeout();
    void send(const QString& command);
    void addMemo(const QString& line);
    void finish(Outcome outcome);

    SerialLink& link_;
    PortSettings* record_ = nullptr;
    ModemInitSettings settings_;
    bool active_ = false;
    bool driven_ = false;
    Outcome outcome_ = Outcome::Running;
    int step_ = 0;
    int mode_ = 0;
    QStringList memo_;
};

}  // namespace varnika

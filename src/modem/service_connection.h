#pragma once
// The service connection to a ZP5, ZP6 or ZP10 panel on the service protocol:
// the panel's announcement and the choice of its data file, the start command
// and its retries, the replies in the call (connected, ended, suspended,
// call-back, refusals), the keep-alive, the end and the suspension, the
// connection time. One run lasts from waiting for the announcement to the end
// of the connection; its end is finished(Outcome).
//
// Link states: 15 (local start, waiting for the announcement), 8 (modem
// connection mode 2: waiting for the announcement; mode 3: start sent, or the
// end command outstanding) and 9 (connected, idle) are claimed by the run. In
// the transfer states 10, 11 and 13 a dispatcher route takes the frames that
// concern the connection (ZP6/ZP10: OK "A", OK "&", ST; ZP5: "st", "sd",
// "sp", "sz") and leaves everything else to the exchange holding the state.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "link/exchange.h"
#include "link/link_route.h"
#include "paneldata/file_identification.h"

namespace varnika {

class ModemConnectionLog;
class PanelDataSet;
class UserPrompts;

// Calls back into the front end; every member is optional.
struct ConnectionHooks {
    std::function<QStringList()> indexLines;  // the Data file index
    FileChooser chooseFile;                   // the identification list, modal (none: Cancel)
    std::function<bool(const QString& path)> openDataFile;  // Open of the chosen data file
    std::function<void(const QString& path)> addRecentFile;
    std::function<void()> refreshPanelLabel;
    // True while a transfer or on-line exchange runs (the keep-alive waits).
    std::function<bool()> transferBusy;
    // Stops a running transfer before the end command goes out.
    std::function<void()> cancelTransfers;
    // Hangs the modem up (default: the link's HangUp); never called in a local connection.
    std::function<void()> hangUp;
    // A ZP5 keypad reply ("ol", 14 bytes, opened).
    std::function<void(const QByteArray& reply)> zp5KeypadReply;
    // Received bytes in Link state 8 in modem connection mode 1 (modem commands)
    // and, before the announcement is looked for, in mode 2 (rings, result codes):
    // true when the hook took them.
    std::function<void()> modemCommandReply;
    std::function<bool()> modemConnectionReply;
};

enum class ServiceFamily { None, Zp6Zp10, Zp5 };

class ServiceConnection : public Exchange {
    Q_OBJECT
public:
    // Modem steps of the connection (the modem issue adds the others).
    enum Step : int {
        Initialising = 0,
        WaitingForPanel = 2,  // carrier up or local start: waiting for the announcement
        StartSent = 3,        // panel reported, start command sent
        StartAcknowledged = 4,
        Ready = 6,
        Connected = 8,
    };
    enum class Command { Start, KeepAlive, End, Suspend };

    static constexpr int kStartRetries = 3;
    static constexpr int kKeepAliveFirstMs = 10000;
    static constexpr int kKeepAliveMs = 3000;
    static constexpr int kKeepAliveMisses = 16;
    static constexpr int kLocalResponseMs = 1000;
    static constexpr int kRemoteResponseMs = 5000;
    static constexpr int kZp5ConnectedResponseMs = 4000;
    static constexpr int kEndResponseMs = 3000;
    static constexpr qint64 kSuspensionMs = 4LL * 3600 * 1000;

    ServiceConnection(SerialLink& link, PanelDataSet& data, PendingMessages& pending,
                      UserPrompts* prompts = nullptr, QObject* parent = nullptr);
    ~ServiceConnection() override;

    void setHooks(ConnectionHooks hooks) { hooks_ = std::move(hooks); }
    const ConnectionHooks& hooks() const { return hooks_; }
    // Tests drive the keep-alive and the one-second timer themselves
    // (keepAliveTick, secondTick) and the clock.
    void setManualTimers(bool manual);
    void setClock(std::function<qint64()> nowMs) { now_ = std::move(nowMs); }

    // Local service connection: Link state 15, waiting for the announcement
    // on the RS-232 cable. False while a run is open or when the state is held.
    bool awaitLocalAnnouncement();
    // Modem connection: a carrier is up, Link state 8, mode 2, step 2.
    bool awaitModemAnnouncement();

    // "&Zakończ": in Link states 9..13 sends the end command (repeated by the
    // Response timer until the panel confirms); before the connection is up
    // the run is dropped.
    void end();
    // "Zawieś": sends the suspend command (Link states 9..13).
    void suspend();
    // A transfer in the call gave up after the link's six time-outs: the panel
    // is gone, so the call is dropped (a local connection returns to idle).
    void transferGaveUp();
    // The keep-alive timer's tick (10 s after the start, then every 3 s).
    void keepAliveTick();
    // The one-second tick: connection time caption, suspension countdown.
    void secondTick();

    // State.
    ServiceFamily family() const { return family_; }
    int announcedKind() const { return announcedKind_; }
    int step() const { return step_; }
    int connectionMode() const { return mode_; }
    bool local() const { return local_; }
    bool connected() const { return running() && step_ == Connected; }
    bool endRequested() const { return endFlag_; }
    bool answering() const { return answering_; }
    void setAnswering(bool on) { answering_ = on; }
    // The modem is cabled to the panel ("lokalnie", "ZP6 bez manip."): a ZP6 of
    // the open data file's kind is started without the identification list.
    void setLocalModemLine(bool on) { localModemLine_ = on; }
    bool localModemLine() const { return localModemLine_; }
    int keepAliveCount() const { return keepAliveCount_; }
    int startRetries() const { return startRetries_; }
    // Milliseconds since the epoch; 0 when none.
    qint64 connectionStart() const { return startMs_; }
    qint64 suspensionStart() const { return suspendedMs_; }
    void clearSuspension() { suspendedMs_ = 0; }
    // The computer password the frames carry (3 bytes for ZP6/ZP10, 8 for ZP5):
    // the Panel image's, or the chosen index line's after an identification.
    QByteArray computerPassword() const;
    // A connection command frame for the announced family, with a fresh key.
    QByteArray commandFrame(Command command) const;

    // What the connection window shows.
    QString caption() const { return caption_; }
    QString endButtonText() const { return endText_; }
    bool suspendVisible() const { return suspendVisible_; }

    // "hh:mm:ss" of a duration.
    static QString durationText(qint64 ms);

signals:
    // The announcement was accepted and the start command sent (the local prompt closes).
    void announcementAccepted();
    // The panel acknowledged the start: Link state 9.
    void established();
    // The window should be shown (not in a local connection).
    void showWindowRequested();
    // Caption, buttons or step changed.
    void viewChanged();

protected:
    void onReply() override;
    void repeat() override;

private:
    class CallRoute : public LinkRoute {
    public:
        explicit CallRoute(ServiceConnection& owner);
        bool take(SerialLink& link) override;

    private:
        ServiceConnection& owner_;
    };

    SerialLink& linkRef() const { return link(); }
    ModemConnectionLog* memo() const;
    void addMemo(const QString& line);
    void setView(const QString& caption, const QString& endText, bool suspendVisible);
    void send(Command command);
    qint64 nowMs() const { return now_ ? now_() : defaultNow(); }
    static qint64 defaultNow();

    // Announcements (Link state 15, or 8 in mode 2).
    void onAnnouncement();
    void refuse(const QString& text);
    void acceptAnnouncement(int kind, const QString& identity, const QByteArray& plain13,
                            const QByteArray& firstBytes);
    bool unsupportedVersion(int kind, int zp5Row, QString* text) const;
    void identify(int kind, const QString& identity, bool* several);
    void chooseFile();

    // Frames in the call.
    void onZp6Frames();
    bool takeZp6Frame(bool routeOnly);
    void handleZp6(const QByteArray& frame);
    void onZp5Frames();
    void handleZp5(const QByteArray& frame);
    bool takeFromRoute();

    // Connection events.
    void onStarted();
    void onCallBack();
    void onEnded();
    void onSuspended();
    void failStart();
    void dropCall(Outcome outcome, const QString& text);
    void hangUp();
    bool repeatEnd();
    void afterEnd();
    void startKeepAlive();

    PanelDataSet& data_;
    UserPrompts* prompts_;
    ConnectionHooks hooks_;
    CallRoute route_;
    RouteRegistration routeRegistration_;
    QTimer keepAlive_;
    QTimer second_;
    bool manualTimers_ = false;
    std::function<qint64()> now_;

    ServiceFamily family_ = ServiceFamily::None;
    int announcedKind_ = 0;
    int step_ = Ready;
    int mode_ = 0;
    bool local_ = false;
    bool endFlag_ = false;
    bool answering_ = false;
    bool localModemLine_ = false;
    bool choosing_ = false;
    int startRetries_ = 0;
    int keepAliveCount_ = 0;
    qint64 startMs_ = 0;
    qint64 suspendedMs_ = 0;
    FileIdentificationList idList_;
    QString takenPassword_;  // the second key of the index line picked by the identification
    // The password the panel accepted at the start: every frame of the call
    // carries it, even after the data set's password was read or edited (the
    // panel takes written passwords for its next connection).
    QByteArray callPassword_;
    QString caption_;
    QString endText_;
    bool suspendVisible_ = false;
};

}  // namespace varnika

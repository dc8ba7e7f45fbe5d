#pragma once
// SerialLink: the link as the rest of the program sees it — the LinkPort with
// its Link state, Response timer and Retry counter, the port records it opens
// and closes, the receive path with its registered routes and the Receive
// dispatcher, the status display values and the wire trace. Runs on the
// user-interface thread.

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "link/link_claim.h"
#include "link/link_port.h"
#include "link/link_route.h"
#include "link/link_status.h"
#include "link/response_timer.h"
#include "link/wire_trace.h"

namespace varnika {

class DeveloperLog;
class ModemConnectionLog;
class PendingMessages;
class UserPrompts;

// The line part of a Port settings record (indexes as the record stores them).
struct PortSettings {
    QString name;
    int stopbits = 0;
    int speed = 4;
    int parity = 0;
    int databits = 4;
    bool dtr = true;
    bool rts = true;
    bool open = false;
};

class SerialLink : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void()>;
    static constexpr int kMaxRetries = 6;

    SerialLink(SerialLine* line, DeveloperLog* log, PendingMessages* pending, UserPrompts* prompts,
               ModemConnectionLog* modemLog, QObject* parent = nullptr);
    ~SerialLink() override;

    LinkPort& port() { return port_; }
    ResponseTimer& timer() { return timer_; }
    LinkStatus& status() { return status_; }
    WireTrace& trace() { return trace_; }
    DeveloperLog* developerLog() const { return log_; }
    // Explains why a port did not open (the connection doctor); its text follows the error.
    void setPortDoctor(std::function<QString(const QString& port)> doctor) { portDoctor_ = std::move(doctor); }
    // Explains why a device gave no reply on the cable (bytes heard since the
    // exchange began); its text follows "no reply".
    using NoAnswerDoctor = std::function<QString(const QString& port, int speedIndex, qint64 bytesHeard)>;
    void setNoAnswerDoctor(NoAnswerDoctor doctor) { noAnswerDoctor_ = std::move(doctor); }
    // Bytes received since the link last left the idle states.
    qint64 bytesHeard() const { return bytesHeard_; }
    ModemConnectionLog* modemLog() const { return modemLog_; }

    // The two port records (RS-232 and modem); the settings code fills them.
    PortSettings rs232;
    PortSettings modem;

    // Context the link needs from the Panel data set and the main window.
    void setPanelKindSource(std::function<int()> source) { kindSource_ = std::move(source); }
    void setPanelKind(int kind) { kind_ = kind; }
    int panelKind() const { return kindSource_ ? kindSource_() : kind_; }
    int linkState() const { return state_; }
    void setLinkState(int state);
    bool localConnection() const { return local_; }
    void setLocalConnection(bool on);
    bool writeRequest() const { return writeRequest_; }
    void setWriteRequest(bool on) { writeRequest_ = on; }
    int expectedReplyLength() const { return expectedLength_; }
    void setExpectedReplyLength(int length) { expectedLength_ = length; }
    int lastReplyError() const { return lastError_; }
    void setLastReplyError(int code) { lastError_ = code; }

    // The Response timer starts when the frame has left, unless the exchange
    // stopped it in between (its reply may arrive before the link thread reports).
    void SendFrame(const QByteArray& frame) {
        startTimerOnSend_ = true;
        port_.SendFrame(frame);
    }

    // Opens `record` with the line settings of the current Panel kind (from the
    // first registered route, in route order, that serves it, else 4800 as for ZP10); on
    // failure with `report` the error box "Port:<name> niedostępny lub już w użyciu!".
    bool OpenLink(PortSettings& record, bool report);
    // Hang-up sequence, then close; the record is marked closed.
    void CloseLink(PortSettings& record);
    bool isOpen() const { return port_.line().isOpen(); }
    void ParityOff();
    void ParityRestore();
    void Preset1200None();
    void Preset4800Even();

    void RestartTimeout();
    void StartTimeout();
    void StopTimeout();
    int retryCounter() const { return timer_.tag(); }
    // The Response timer tick; `fromTimer` false when called after an error reply.
    void TmrRsToutTimer(bool fromTimer = true);
    void RefreshLinkStatus();

    // Routes: registered until the registration is dropped; they frame bytes
    // while active and give their kinds' line settings while registered.
    [[nodiscard]] RouteRegistration addRoute(LinkRoute& route);
    // Whether a registered route of that name is active.
    bool routeActive(const QString& name) const;
    // What the owner of a Link state answers: replies (Receive dispatcher), the
    // repeat of its last request (Response timer) and the end after six counted
    // time-outs (`giveUp`, called once the link has stopped and posted its message).
    struct StateHandlers {
        Handler reply;
        Handler repeat;
        Handler giveUp;
    };
    // Claims `state` until the claim is released. A state another claim holds is
    // refused (the claim returned is not held); handlers set without a claim are replaced.
    LinkClaim claimState(int state, StateHandlers handlers);
    bool stateClaimed(int state) const;
    // Handlers without an owner (link tests, tools): refused (false) while the state is claimed.
    bool setStateHandler(int state, Handler handler);
    bool setRepeatHandler(int state, Handler handler);
    // Returns true when a connection end is in progress (and repeats its step).
    void setConnectionEndRepeat(std::function<bool()> hook) { connectionEnd_ = std::move(hook); }
    // True while the tick must do nothing (WLK-100/TLM-4 modes, new-keyfob window).
    void setTimerSuppressed(std::function<bool()> hook) { suppressed_ = std::move(hook); }

    // The receive path for `count` waiting bytes (the port's receive event).
    void onBytesWaiting(int count);

signals:
    void linkStateChanged(int state);
    // A port that could not be opened (the error box text).
    void portUnavailable(const QString& text);

private:
    friend class RouteRegistration;
    friend class LinkClaim;
    void releaseClaim(int state, std::uint64_t id);
    struct RouteEntry {
        int id;
        LinkRoute* route;
    };
    void removeRoute(int id);
    bool hasRoute(int id) const;
    // Runs the active routes of `stage` in order until one takes the bytes.
    bool runRoutes(RouteStage stage);
    bool routesTakeTimeout();
    void applyKindLineSettings(PortSettings& record);
    void updateModemDelay();
    void dispatch();
    void cleanForFrames();

    DeveloperLog* log_;
    PendingMessages* pending_;
    UserPrompts* prompts_;
    std::function<QString(const QString& port)> portDoctor_;
    NoAnswerDoctor noAnswerDoctor_;
    qint64 bytesHeard_ = 0;
    ModemConnectionLog* modemLog_;
    LinkPort port_;
    ResponseTimer timer_;
    LinkStatus status_;
    WireTrace trace_;

    std::function<int()> kindSource_;
    int kind_ = 0;
    int state_ = 0;
    bool local_ = false;
    bool writeRequest_ = false;
    int expectedLength_ = 0;
    int lastError_ = 0;
    int savedParity_ = 0;
    bool startTimerOnSend_ = false;

    std::vector<RouteEntry> routes_;  // by stage, then rank
    int nextRouteId_ = 1;
    std::array<Handler, 16> stateHandlers_{};
    std::array<Handler, 16> repeatHandlers_{};
    std::array<Handler, 16> giveUpHandlers_{};
    std::array<std::uint64_t, 16> claims_{};  // the claim holding each state, 0: none
    std::uint64_t lastClaim_ = 0;
    std::function<bool()> connectionEnd_;
    std::function<bool()> suppressed_;
};

}  // namespace varnika

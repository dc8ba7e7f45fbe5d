#include "link/serial_link.h"

#include <QCoreApplication>

#include <algorithm>

#include "base/developer_log.h"
#include "link/link_state.h"
#include "link/modem_log.h"
#include "base/pending_messages.h"
#include "base/text_format.h"
#include "base/user_prompts.h"

namespace varnika {

using namespace linkstate;

SerialLink::SerialLink(SerialLine* line, DeveloperLog* log, PendingMessages* pending, UserPrompts* prompts,
                       ModemConnectionLog* modemLog, QObject* parent)
    : QObject(parent),
      log_(log),
      pending_(pending),
      prompts_(prompts),
      modemLog_(modemLog),
      port_(line),
      timer_(),
      status_(),
      trace_(log) {
    rs232.name = QStringLiteral("COM2");
    modem.name = QStringLiteral("COM4");
    connect(&port_, &LinkPort::bytesWaiting, this, &SerialLink::onBytesWaiting);
    connect(&port_, &LinkPort::frameSent, this, [this](const QByteArray& frame, bool) {
        trace_.sent(frame);
        // StopTimeout() clears the flag when the reply beat this report, which keeps the timer
        // from starting for a finished exchange.
        if (startTimerOnSend_) StartTimeout();
    });
    connect(&port_, &LinkPort::sendPassDone, this, &SerialLink::RefreshLinkStatus);
    connect(&port_, &LinkPort::ringOverrun, this, [this](int dropped) {
        if (log_) log_->addLine(QStringLiteral("Rx overrun, dropped=%1").arg(dropped));
    });
    connect(&timer_, &ResponseTimer::timeout, this, [this] { TmrRsToutTimer(true); });
}

SerialLink::~SerialLink() = default;

void SerialLink::setLinkState(int state) {
    if (state_ == state) return;
    if (state_ == Stop || state_ == Modem) bytesHeard_ = 0;  // an exchange begins
    state_ = state;
    status_.setRepeatAttempt(0);
    updateModemDelay();
    emit linkStateChanged(state);
}

void SerialLink::setLocalConnection(bool on) {
    local_ = on;
    updateModemDelay();
}

void SerialLink::updateModemDelay() { port_.setModemDelay(isModemWaitState(state_) && !local_); }

void SerialLink::applyKindLineSettings(PortSettings& record) {
    const int kind = panelKind();
    LineSettings settings;  // ZP10 and every kind no route serves: 4800, parity as stored
    for (const RouteEntry& e : routes_) {
        if (const std::optional<LineSettings> s = e.route->lineSettings(kind)) {
            settings = *s;
            break;
        }
    }
    // Unless the route asks for the opened record, the values go to rs232 even when the modem
    // record is being opened, and that record then keeps its own speed and parity.
    PortSettings& target = settings.intoOpenedRecord ? record : rs232;
    target.speed = settings.speed;
    if (settings.parity) target.parity = *settings.parity;
}

bool SerialLink::OpenLink(PortSettings& record, bool report) {
    applyKindLineSettings(record);
    setLinkState(Stop);
    port_.RxFlush();
    port_.setCtsFlag(true);
    SerialLine& line = port_.line();
    // A setting the line cannot take leaves the previous one; the port still opens.
    bool applied = line.setParityIndex(record.parity);
    // The call stands before `&& applied` so that every setting is tried even after one was
    // refused.
    applied = line.setStopbitsIndex(record.stopbits) && applied;
    applied = line.setDatabitsIndex(record.databits) && applied;
    applied = line.setBaudRateIndex(record.speed) && applied;
    if (!applied && log_) log_->addLine(record.name + QStringLiteral(": ") + line.lastError());
    line.setDeviceName(record.name);
    if (!line.isOpen()) line.open();
    if (line.isOpen()) {
        // Marked before the refresh, which uses modem.open to tell a modem connection from an
        // RS-232 one.
        record.open = true;
        line.setDTR(record.dtr ? 1 : 0);
        line.setRTS(record.rts ? 1 : 0);
        RefreshLinkStatus();
        return true;
    }
    if (report) {
        QString text = QCoreApplication::translate("SerialLink", "Port:") + record.name +
                       QCoreApplication::translate("SerialLink", " niedostępny lub już w użyciu!");
        if (portDoctor_)
            if (const QString why = portDoctor_(record.name); !why.isEmpty()) text += QLatin1Char('\n') + why;
        emit portUnavailable(text);
        if (prompts_)
            prompts_->error(text);
        else if (pending_) {
            pending_->setError(text);
            pending_->show();
        }
    }
    RefreshLinkStatus();
    return false;
}

void SerialLink::CloseLink(PortSettings& record) {
    port_.HangUp();
    if (port_.line().isOpen()) port_.line().close();
    record.open = false;
    RefreshLinkStatus();
}

void SerialLink::ParityOff() {
    // Call once before each ParityRestore(): a second call would save the 0 set here as the parity
    // to restore.
    savedParity_ = rs232.parity;
    rs232.parity = 0;
    port_.SetLinkParity(0);
}

void SerialLink::ParityRestore() {
    rs232.parity = savedParity_;
    port_.SetLinkParity(savedParity_);
}

void SerialLink::Preset1200None() {
    rs232.parity = 0;
    rs232.speed = 2;
    port_.SetLinkParity(0);
    port_.SetLinkBaud(2);
}

void SerialLink::Preset4800Even() {
    timer_.setInterval(2000);
    rs232.parity = 2;
    rs232.speed = 4;
    port_.SetLinkParity(2);
    port_.SetLinkBaud(4);
}

void SerialLink::RestartTimeout() {
    status_.setRepeatAttempt(0);
    timer_.setTag(0);
    timer_.restart();
}

// Keeps the retry count, and a timer already running keeps its interval; RestartTimeout() resets
// both.
void SerialLink::StartTimeout() { timer_.setEnabled(true); }

void SerialLink::StopTimeout() {
    startTimerOnSend_ = false;
    status_.setRepeatAttempt(0);
    timer_.setTag(0);
    timer_.setEnabled(false);
}

void SerialLink::TmrRsToutTimer(bool fromTimer) {
    const int kind = panelKind();
    if (suppressed_ && suppressed_()) return;
    if (fromTimer) lastError_ = 0;
    if (routesTakeTimeout()) return;
    if (state_ == Stop || state_ == ModemReady || state_ == LocalServiceStart) {
        StopTimeout();
        return;
    }
    if (port_.line().isOpen()) {
        // A line without readable modem status (a pseudo-terminal) keeps the last known state.
        const int cts = port_.line().ctsStatus();
        if (cts >= 0) port_.setCtsFlag(cts == 1);
    }
    int count = timer_.tag();
    if (log_) log_->addLine(logline::responseTimeout(count, state_));
    if ((kind >= 4 && kind <= 73) || port_.ctsFlag()) timer_.setTag(++count);

    if (count < kMaxRetries) {
        if (isModemWaitState(state_) && connectionEnd_ && connectionEnd_()) return;
        if (state_ == ModemRead || state_ == ModemWrite) {
            if (log_) log_->addLine(HexDump(bytesOf(port_.ring().unread())));
            if (modemLog_) modemLog_->addLine(QStringLiteral("Brak odpowiedzi."));
        }
        // Polling never gives up and is not reported; other exchanges show the attempt.
        const bool polling = state_ == Online || state_ == ModemOnline;
        if (!polling) status_.setRepeatAttempt(count + 1);
        // A copy: the repeat may end the exchange and release its claim.
        const Handler repeat = repeatHandlers_[static_cast<std::size_t>(state_ & 15)];
        if (repeat) repeat();
        if (polling) timer_.setTag(0);
        return;
    }
    const Handler giveUp = giveUpHandlers_[static_cast<std::size_t>(state_ & 15)];
    status_.setRepeatAttempt(0);
    timer_.setTag(0);
    timer_.setEnabled(false);
    startTimerOnSend_ = false;
    const bool overModem = isModemWaitState(state_);
    setLinkState(overModem ? Modem : Stop);
    if (pending_) {
        QString text = QCoreApplication::translate("SerialLink", "Centrala alarmowa nie odpowiada.");
        if (noAnswerDoctor_ && !overModem)
            if (const QString why = noAnswerDoctor_(port_.line().deviceName(), port_.line().baudRateIndex(), bytesHeard_);
                !why.isEmpty())
                text += QLatin1Char('\n') + why;
        pending_->setError(text);
        pending_->show();
    }
    // The exchange that held the state ends with no reply.
    if (giveUp) giveUp();
}

void SerialLink::RefreshLinkStatus() {
    LinkStatusInputs in;
    in.linkState = state_;
    in.panelKind = panelKind();
    in.writeRequest = writeRequest_;
    in.expectedReplyLength = expectedLength_;
    in.rxCount = port_.RxCount();
    in.writePosition = port_.ring().writePosition();
    in.ctsFlag = port_.ctsFlag();
    // Both records share one line, so an open line counts as RS-232 unless the modem record is
    // marked open.
    in.modemPortOpen = modem.open && port_.line().isOpen();
    in.modemPortName = modem.name;
    in.rs232Open = port_.line().isOpen() && !in.modemPortOpen;
    in.rs232PortName = rs232.name;
    in.rs232SpeedIndex = rs232.speed;
    status_.refresh(in);
}

RouteRegistration SerialLink::addRoute(LinkRoute& route) {
    // Only strictly later entries match, so routes of equal stage and rank keep their registration
    // order. The list holds a pointer, so the route must outlive its registration.
    const auto after = [&route](const RouteEntry& e) {
        return e.route->stage() > route.stage() || (e.route->stage() == route.stage() && e.route->rank() > route.rank());
    };
    const int id = nextRouteId_++;
    routes_.insert(std::find_if(routes_.begin(), routes_.end(), after), RouteEntry{id, &route});
    return RouteRegistration(this, id);
}

void SerialLink::removeRoute(int id) {
    std::erase_if(routes_, [id](const RouteEntry& e) { return e.id == id; });
}

bool SerialLink::routeActive(const QString& name) const {
    return std::any_of(routes_.begin(), routes_.end(),
                       [&name](const RouteEntry& e) { return e.route->name() == name && e.route->active(); });
}

bool SerialLink::runRoutes(RouteStage stage) {
    // A route may drop registrations (its own or others') while it runs.
    const std::vector<RouteEntry> order = routes_;
    // hasRoute() is asked first, because an entry of the copy may have been dropped by an earlier
    // route and its pointer may no longer be valid.
    for (const RouteEntry& e : order)
        if (hasRoute(e.id) && e.route->stage() == stage && e.route->active() && e.route->take(*this)) return true;
    return false;
}

bool SerialLink::routesTakeTimeout() {
    const std::vector<RouteEntry> order = routes_;
    for (const RouteEntry& e : order)
        if (hasRoute(e.id) && e.route->active() && e.route->takeTimeout(*this)) return true;
    return false;
}

bool SerialLink::hasRoute(int id) const {
    return std::any_of(routes_.begin(), routes_.end(), [id](const RouteEntry& e) { return e.id == id; });
}

LinkClaim SerialLink::claimState(int state, StateHandlers handlers) {
    if (state < 0 || state >= kCount || stateClaimed(state)) return {};
    const auto i = static_cast<std::size_t>(state);
    // Ids start at 1, as 0 in claims_ marks a free state.
    claims_[i] = ++lastClaim_;
    stateHandlers_[i] = std::move(handlers.reply);
    repeatHandlers_[i] = std::move(handlers.repeat);
    giveUpHandlers_[i] = std::move(handlers.giveUp);
    return LinkClaim(this, state, lastClaim_);
}

bool SerialLink::stateClaimed(int state) const {
    return state >= 0 && state < kCount && claims_[static_cast<std::size_t>(state)] != 0;
}

void SerialLink::releaseClaim(int state, std::uint64_t id) {
    if (state < 0 || state >= kCount) return;
    const auto i = static_cast<std::size_t>(state);
    // A claim already released leaves a later one alone: with claim 8 holding the state, releasing
    // id 7 changes nothing.
    if (claims_[i] != id) return;
    claims_[i] = 0;
    stateHandlers_[i] = {};
    repeatHandlers_[i] = {};
    giveUpHandlers_[i] = {};
}

bool SerialLink::setStateHandler(int state, Handler handler) {
    if (state < 0 || state >= kCount || stateClaimed(state)) return false;
    stateHandlers_[static_cast<std::size_t>(state)] = std::move(handler);
    return true;
}

bool SerialLink::setRepeatHandler(int state, Handler handler) {
    if (state < 0 || state >= kCount || stateClaimed(state)) return false;
    repeatHandlers_[static_cast<std::size_t>(state)] = std::move(handler);
    return true;
}

}  // namespace varnika

/*
 * Offers an event-driven service connection as blocking steps. connect() and end() start an action
 * and then run the event loop in waitUntil() until the finished signal has filled outcome_, the
 * panel is connected or the time is up.
 */
#include "modem/local_service_link.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

#include "link/serial_link.h"

namespace varnika {

LocalServiceLink::LocalServiceLink(SerialLink& link, PanelDataSet& data, PendingMessages& pending,
                                   UserPrompts* prompts)
    : link_(link),
      registration_(link.addRoute(prompt_)),
      connection_(link, data, pending, prompts),
      start_(link, data, connection_, prompt_) {
    QObject::connect(&connection_, &Exchange::finished, &connection_, [this](Outcome o) { outcome_ = o; });
}

// Cancelled in the body, while the members still exist for any signal this raises.
LocalServiceLink::~LocalServiceLink() { connection_.cancel(); }

bool LocalServiceLink::waitUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        // The condition is tested before the time, so one that already holds succeeds even with a
        // time-out of 0. Other event handlers run during the wait.
        if (t.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

bool LocalServiceLink::connect(LocalServiceStart::Panel panel, int timeoutMs) {
    // An outcome left from an earlier run would end the wait at once.
    outcome_.reset();
    if (!start_.start(panel)) return false;
    waitUntil([this] { return connection_.connected() || outcome_.has_value(); }, timeoutMs);
    if (connection_.connected()) return true;
    if (start_.prompting()) start_.abort();
    return false;
}

Outcome LocalServiceLink::end(int timeoutMs) {
    if (!connection_.running()) return outcome_.value_or(Outcome::Cancelled);
    outcome_.reset();
    connection_.end();
    if (!waitUntil([this] { return outcome_.has_value(); }, timeoutMs)) connection_.cancel();
    return outcome_.value_or(Outcome::Cancelled);
}

}  // namespace varnika

/*
 * Gives the time-out signal from a QTimer or from manual expire() calls. A change of driver or of
 * the enabled flag is recorded first, then sync() starts or stops the QTimer to match, leaving a
 * running one undisturbed.
 */
#include "link/response_timer.h"

namespace varnika {

ResponseTimer::ResponseTimer(QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (enabled_) emit timeout();
    });
}

void ResponseTimer::setDriver(Driver driver) {
    driver_ = driver;
    sync();
}

void ResponseTimer::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    sync();
}

void ResponseTimer::setInterval(int ms) {
    interval_ = ms > 0 ? ms : 1;
    if (timer_.isActive()) timer_.start(interval_);
}

void ResponseTimer::restart() {
    enabled_ = true;
    // sync() starts only an inactive timer, so without this stop a running interval would just
    // continue.
    timer_.stop();
    sync();
}

void ResponseTimer::expire() {
    if (enabled_) emit timeout();
}

void ResponseTimer::sync() {
    const bool run = enabled_ && driver_ == Driver::Qt;
    if (run && !timer_.isActive()) timer_.start(interval_);
    if (!run) timer_.stop();
}

}  // namespace varnika

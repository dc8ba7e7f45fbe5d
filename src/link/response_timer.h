#pragma once
// The Response timer: a repeating timer with an interval and a tag (the Retry
// counter). Its time comes from a driver: Qt's timer in the program, a manual
// driver in tests, where expire() stands for one elapsed interval.

#include <QObject>
#include <QTimer>

namespace varnika {

class ResponseTimer : public QObject {
    Q_OBJECT
public:
    enum class Driver { Qt, Manual };
    static constexpr int kDefaultIntervalMs = 2000;

    explicit ResponseTimer(QObject* parent = nullptr);

    void setDriver(Driver driver);
    Driver driver() const { return driver_; }

    bool enabled() const { return enabled_; }
    // Enabling a running timer does not restart its interval.
    void setEnabled(bool on);
    int interval() const { return interval_; }
    // A running timer starts a fresh interval.
    void setInterval(int ms);
    // Stops and starts again: a fresh full interval.
    void restart();
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Manual driver: one interval has passed (ticks only while enabled).
    void expire();

signals:
    void timeout();

private:
    void sync();

    Driver driver_ = Driver::Qt;
    bool enabled_ = false;
    int interval_ = kDefaultIntervalMs;
    int tag_ = 0;
    QTimer timer_;
};

}  // namespace varnika

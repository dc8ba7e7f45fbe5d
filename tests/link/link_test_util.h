#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

namespace varnika::test {

// Runs the event loop until `done` holds or the time is up; returns `done()`.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 3000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

// Lets queued events run for a while.
inline void pump(int ms) {
    waitUntil([] { return false; }, ms);
}

inline QByteArray bytes(std::initializer_list<int> values) {
    QByteArray a;
    for (int v : values) a.append(static_cast<char>(v));
    return a;
}

}  // namespace varnika::test

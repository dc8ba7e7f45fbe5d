#pragma once
// A transfer measured against its wire floor: each iteration starts it, waits
// (processing events) until it has ended, and checks that it completed; the
// counters give the floor, the mean time and their ratio.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <functional>

namespace varnika::bench {

inline void measureAgainstFloor(benchmark::State& state, double floorS, const std::function<bool()>& start,
                                const bool& done, const std::function<bool()>& completed) {
    double totalS = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        if (!start()) {
            state.SkipWithError("the transfer did not start");
            return;
        }
        while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        totalS += t.nsecsElapsed() / 1e9;
        if (!completed()) {
            state.SkipWithError("the transfer did not complete");
            return;
        }
    }
    const double measured = totalS / double(state.iterations());
    state.counters["floor_s"] = floorS;
    state.counters["measured_s"] = measured;
    state.counters["ratio_to_floor"] = measured / floorS;
}

}  // namespace varnika::bench

/*
 * Runs the real serial link, routes and controller against a simulated unit and pumps the event
 * loop until a condition holds. SetUp starts the unit, opens the port on its path and then
 * attaches the controller to both routes. From there runUntil processes events and ticks the
 * controller, and each finished transfer adds its outcome to `results`. A test clears `results`
 * before it waits for another transfer, since a leftover outcome ends the wait at once. TearDown
 * takes the controller away first and the unit last.
 */
#pragma once
// The program's serial code (TComm64 + SerialLink + the WLK-100 routes and
// controller) against the WLK-100 substitute on a pseudo-terminal. Ticks are
// run by the fixture, so a test decides when time passes.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "devices/wlk100/wlk100_controller.h"
#include "devices/wlk100/wlk100_frames.h"
#include "devices/wlk100/wlk100_routes.h"
#include "link/async64.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "paneldata/panel_data_set.h"
#include "sim/wlk100_unit.h"

namespace varnika::test {

// A derived fixture calls this SetUp before its own steps, and this TearDown after releasing
// whatever uses the controller.
class WlkLink : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        unit = sim::startWlk100Substitute(0, {}, &error);
        ASSERT_TRUE(unit) << error.toStdString();
        link = std::make_unique<SerialLink>(&port, &log, &pending, &prompts, &modemLog);
        // The empty function replaces real sleeping in the port code, so its pauses cost the tests
        // no time.
        link->port().setSleeper([](int) {});
        // The data set and the link each keep a panel kind, and both are set to the same one
        // before the port opens.
        data.selectPanelKind(225);
        link->setPanelKind(225);
        frameReg = link->addRoute(frames);
        streamReg = link->addRoute(stream);
        link->rs232.name = unit->path();
        ASSERT_TRUE(link->OpenLink(link->rs232, true));
        controller = std::make_unique<Wlk100Controller>(*link, data, pending, prompts, &log);
        controller->attach(frames, stream);
        // Delayed steps run at once, inside the call that asks for them, so no test has to wait
        // for them.
        controller->setDelay([](int, std::function<void()> then) { then(); });
        controller->setShown(true);
        controller->setTimerRunning(false);  // the fixture ticks
        QObject::connect(controller.get(), &Wlk100Controller::transferEnded,
                         [this](Outcome o) { results.append(o); });
    }
    void TearDown() override {
        // The controller works on the link and the link on the port, so they go in that order. Its
        // signal also writes to `results`, which is still alive here.
        controller.reset();
        port.close();
        link.reset();
        unit.reset();
    }

    // Processes events, a tick every `tickMs`, until `done` or the time-out.
    bool runUntil(const std::function<bool()>& done, int tickMs = Wlk100Controller::kTickMs,
                  int timeoutMs = 30000) {
        // `total` limits the whole wait and `tick` spaces the controller's ticks.
        QElapsedTimer total, tick;
        total.start();
        tick.start();
        // The condition is tested first, so one that already holds returns true without an event
        // being processed or a tick run.
        while (!done()) {
            if (total.elapsed() > timeoutMs) return false;
            // Each round handles events for at most 5 ms, so the condition and the tick are looked
            // at often.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            // With tickMs 0 the controller isn't ticked at all. The clock restarts after a tick,
            // so late ticks aren't made up for.
            if (tickMs > 0 && tick.elapsed() >= tickMs) {
                controller->tick();
                tick.restart();
            }
        }
        return true;
    }
    // Waits for the replies to what was sent, without ticks.
    void settle(int ms = 150) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // Nothing is started here: the ticks make the controller connect and read. True says only that
    // a transfer has ended, so a test that needs success must look at the outcome.
    bool connectAndRead() {
        return runUntil([this] { return !results.isEmpty(); });
    }
    // The records of the requests with `code`, in order.
    QList<int> records(std::uint8_t code) const {
        QList<int> r;
        for (const QByteArray& q : unit->requests())
            if (q.size() > 4 && static_cast<std::uint8_t>(q.at(3)) == code)
                r.append(static_cast<std::uint8_t>(q.at(4)));
        return r;
    }
    // The range from `from` to `from + count` must lie inside the image.
    QByteArray imageBytes(int from, int count) const {
        return QByteArray(reinterpret_cast<const char*>(data.image.data()) + from, count);
    }
    // Writes to bytes 224 to 231, which is record 28. The argument must hold at least eight bytes.
    void setImageIdentifier(const QByteArray& eight) {
        for (int i = 0; i < 8; ++i)
            data.image[static_cast<std::size_t>(224 + i)] = static_cast<std::uint8_t>(eight[i]);
    }

    std::unique_ptr<sim::Wlk100Unit> unit;
    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    PanelDataSet data;
    std::unique_ptr<SerialLink> link;
    Wlk100Route frames;
    Wlk100SignalRoute stream;
    RouteRegistration frameReg;
    RouteRegistration streamReg;
    std::unique_ptr<Wlk100Controller> controller;
    QList<Outcome> results;
};

}  // namespace varnika::test

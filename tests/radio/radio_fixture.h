/*
 * Sets up the shared ground for the radio tests: a controller substitute on a pseudo-terminal, the
 * serial link opened on its path, and a RadioTransfer attached to that link. The Response timer
 * and the learning ticks are manual, so time passes only as far as the helpers let it. runUntil
 * pumps Qt events, watches the request count and the unread bytes, and expires the timer by hand
 * once both stand still. Outcomes arrive by signal in results and learned, and runToEnd and learn
 * wait for those lists to grow. open has to come before the helpers that run exchanges.
 */
#pragma once
// The program's serial code (TComm64 + SerialLink + RadioRoute + RadioTransfer)
// against the radio controller substitute on a pseudo-terminal.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "devices/radio/radio_route.h"
#include "devices/radio/radio_transfer.h"
#include "link/async64.h"
#include "link/link_state.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "sim/radio_controller.h"

namespace varnika::test {

class RadioLinkTest : public ::testing::Test {
protected:
    static constexpr int kKeyfobs = 5;

    void SetUp() override { open(4, kKeyfobs); }
    void TearDown() override { close(); }

    void open(int channels, int keyfobs) {
        // learned and messages are left as they are, so a test that opens again must look at their
        // last entry or at their growth.
        results.clear();
        pending.clear();
        QString error;
        controller = sim::startRadioSubstitute(channels, 0, keyfobs, &error);
        ASSERT_TRUE(controller) << error.toStdString();
        link = std::make_unique<SerialLink>(&port, &log, &pending, &prompts, &modemLog);
        link->timer().setDriver(ResponseTimer::Driver::Manual);
        link->port().setSleeper([](int) {});  // no pause before each frame
        registration = link->addRoute(route);
        link->rs232.name = controller->path();
        link->rs232.parity = 2;
        ASSERT_TRUE(link->OpenLink(link->rs232, true));
        makeTransfer();
    }
    // Also called by tests that reopen the window on a live link. Reset radio first: the
    // assignment builds the new object before it destroys the old one, and both would share the
    // link and the route.
    void makeTransfer() {
        radio = std::make_unique<RadioTransfer>(*link, route, pending, &log, &prompts, namesPath());
        radio->setManualPoll(true);
        radio->learning().setManualTicks(true);
        radio->setDelay([](int, std::function<void()> then) { then(); });
        // These connections have no context object and last as long as their sender, so dropping
        // radio ends them before the lists they fill are destroyed.
        QObject::connect(radio.get(), &Exchange::finished, [this](Outcome o) { results.append(o); });
        QObject::connect(&radio->learning(), &Exchange::finished, [this](Outcome o) { learned.append(o); });
        QObject::connect(&radio->learning(), &KeyfobLearning::message, [this](const QString& m) { messages.append(m); });
        radio->attach();
    }
    // The order matters: radio holds references to link, route and pending, so it goes first, and
    // the registration is given up while the link still exists. A second call finds null pointers
    // and does nothing to them.
    void close() {
        radio.reset();
        port.close();
        registration.reset();
        link.reset();
        controller.reset();
    }
    QString namesPath() const { return QDir(dir.path()).filePath(QStringLiteral("Plt.lst")); }

    // Runs until `done`. While the line stays quiet for `quietMs` with the
    // Response timer running, one interval is taken to have passed (0: never).
    bool runUntil(const std::function<bool()>& done, int quietMs = 150, int timeoutMs = 30000,
                  const std::function<void()>& onQuiet = {}) {
        QElapsedTimer total;
        total.start();
        QElapsedTimer quiet;
        quiet.start();
        // No real count is negative, so the first pass counts as activity and starts the quiet
        // period afresh.
        qsizetype seen = -1;
        int rx = -1;
        while (!done()) {
            if (total.elapsed() > timeoutMs) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            const qsizetype now = controller->requests().size();
            const int unread = link->port().RxCount();
            if (now != seen || unread != rx) {
                seen = now;
                rx = unread;
                quiet.restart();
            } else if (quietMs > 0 && quiet.elapsed() > quietMs) {
                // The callback runs before the expiry, so a test that counts quiet periods has its
                // last count in place before the final repeat is provoked.
                if (onQuiet) onQuiet();
                if (link->timer().enabled()) link->timer().expire();
                quiet.restart();
            }
        }
        return true;
    }
    bool runToEnd(int quietMs = 150) {
        // Taken at the call, so outcomes of earlier runs don't end the wait; start the run first,
        // and call this before its end can be delivered.
        const qsizetype before = results.size();
        return runUntil([&] { return results.size() > before; }, quietMs);
    }
    // A learning attempt: the dialog's ticks every 20 ms; `atSecondPress` runs
    // once the dialog asks for the second press.
    bool learn(const std::function<void()>& atSecondPress = {}) {
        // Success here means that an outcome arrived, whichever it was; callers check
        // learned.last() themselves.
        const qsizetype before = learned.size();
        if (!radio->learning().start()) return false;
        bool asked = false;
        QElapsedTimer tick;
        tick.start();
        return runUntil(
            [&] {
                if (!asked && radio->learning().state() == KeyfobLearning::Asking2) {
                    asked = true;
                    if (atSecondPress) atSecondPress();
                }
                if (tick.elapsed() >= 20) {
                    tick.restart();
                    radio->learning().tick();
                }
                return learned.size() > before;
            },
            0);
    }

    // Requests of a kind as record numbers, in order.
    QList<int> requested(radio::Request::Kind kind) const {
        QList<int> n;
        for (const QByteArray& r : controller->requests()) {
            radio::Request q;
            if (radio::parseRequest({reinterpret_cast<const std::uint8_t*>(r.constData()),
                                     static_cast<std::size_t>(r.size())}, q) > 0 && q.kind == kind)
                n.append(radio::recordOf(q.address));
        }
        return n;
    }
    // Copies the program's side of a position into the substitute's record type, so that both can
    // be compared with EXPECT_EQ.
    sim::VtController::Record wireOf(int n) const {
        const auto w = radio->table()[n].wire();
        return {w[0], w[1], w[2], w[3], w[4], w[5]};
    }

    // Outlives each RadioTransfer, so a second makeTransfer finds the names file the first one
    // saved.
    QTemporaryDir dir;
    std::unique_ptr<sim::VtController> controller;
    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    RadioRoute route;
    RouteRegistration registration;
    std::unique_ptr<SerialLink> link;
    std::unique_ptr<RadioTransfer> radio;
    QList<Outcome> results;
    QList<Outcome> learned;
    QStringList messages;
};

}  // namespace varnika::test

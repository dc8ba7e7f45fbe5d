#pragma once
// The program's serial code (TComm64 + SerialLink + Tlm4Module) against the
// module substitute on a pseudo-terminal. The module's timer is driven by
// hand: a tick is given whenever the line has been quiet for a while.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "devices/tlm4/tlm4_module.h"
#include "devices/tlm4/tlm4_route.h"
#include "link/async64.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "paneldata/panel_data_set.h"
#include "sim/tlm4_substitute.h"

namespace varnika::test {

class Tlm4Pty : public ::testing::Test {
protected:
    void TearDown() override {
        if (module) module->close();
        port.close();
        module.reset();
        registration.reset();
        link.reset();
        sub.reset();
    }

    // Starts the substitute and opens the program's side at 4800 bit/s; the
    // program's image holds `password` in the "Hasło DWNL:" field, as a file would.
    void start(const sim::Tlm4Options& options, const QByteArray& memory = {}, const QByteArray& password = "1234") {
        data.moduleImage.fill(0);
        data.moduleReference.fill(0);
        std::copy(password.begin(), password.end(), data.moduleImage.begin() + 756);
        data.moduleReference = data.moduleImage;
        log.clear();
        QString error;
        sub = sim::startTlm4Substitute(options, 0, memory, &error);
        ASSERT_TRUE(sub) << error.toStdString();
        link = std::make_unique<SerialLink>(&port, &log, &pending, &prompts, &modemLog);
        link->setPanelKind(244);
        link->port().setSleeper([](int) {});
        registration = link->addRoute(route);
        link->rs232.name = sub->path();
        ASSERT_TRUE(link->OpenLink(link->rs232, true));
        module = std::make_unique<Tlm4Module>(*link, route, data, pending, &log);
        module->setTimerDriven(false);
        module->transfer().setEndDelay(0);
        QObject::connect(module.get(), &Tlm4Module::transferEnded, [this](Outcome o) { ends.append(o); });
        module->open();
    }

    // Runs until `done` holds, ticking after `quietMs` without new bytes; false
    // after `maxTicks` ticks.
    bool runUntil(const std::function<bool()>& done, int maxTicks = 40, int quietMs = 40) {
        int ticks = 0;
        QElapsedTimer quiet;
        quiet.start();
        qsizetype seen = -1;
        while (!done()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            const qsizetype now = sub->commands().size() + sub->repliesSent() * 1000;
            if (now != seen) {
                seen = now;
                quiet.restart();
            } else if (quiet.elapsed() > quietMs) {
                if (++ticks > maxTicks) return false;
                module->tick();
                quiet.restart();
            }
        }
        return true;
    }
    // Lets the line settle without ticks.
    void settle(int ms = 80) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    QByteArray image(int bytes) const {
        return QByteArray(reinterpret_cast<const char*>(data.moduleImage.data()), bytes);
    }
    QByteArray reference(int bytes) const {
        return QByteArray(reinterpret_cast<const char*>(data.moduleReference.data()), bytes);
    }
    int commandsWith(std::uint8_t code) const {
        int n = 0;
        for (const QByteArray& c : sub->commands())
            if (static_cast<std::uint8_t>(c.at(0)) == code) ++n;
        return n;
    }

    std::unique_ptr<sim::Tlm4Substitute> sub;
    TComm64 port;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    PanelDataSet data;
    Tlm4Route route;
    RouteRegistration registration;
    std::unique_ptr<SerialLink> link;
    std::unique_ptr<Tlm4Module> module;
    QList<Outcome> ends;
};

}  // namespace varnika::test

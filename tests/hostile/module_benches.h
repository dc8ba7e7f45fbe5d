#pragma once
// The side devices as the matrix's rigs meet them: a TLM-4 module substitute
// (version 4.09) behind the program's link and Tlm4Module, and a WLK-100
// substitute behind the link and Wlk100Controller. The rigs add what their
// exchange starts, checks and counts as its end.

#include <memory>

#include "devices/tlm4/tlm4_module.h"
#include "devices/tlm4/tlm4_route.h"
#include "devices/wlk100/wlk100_controller.h"
#include "devices/wlk100/wlk100_routes.h"
#include "hostile_rig.h"
#include "link/serial_link.h"
#include "sim/tlm4_substitute.h"
#include "sim/wlk100_unit.h"

namespace varnika::test::hostile {

class Tlm4Bench : public Rig {
public:
    ~Tlm4Bench() override {
        if (module) module->close();
        port.close();
        module.reset();
        registration.reset();
        link.reset();
        sub.reset();
    }
    sim::DeviceSubstitute& device() override { return *sub; }
    int wrongSpeed() const override { return 2400; }  // a speed the search never tries
    void checkReadBack() override { EXPECT_EQ(image(), sub->memory().left(kBytes)); }

protected:
    static constexpr int kBytes = 64 * 16;

    // The substitute and the program's side; `onEnd` gets every transfer's end.
    void connect(bool readOnLogin, std::function<void(Outcome)> onEnd) {
        ASSERT_NO_FATAL_FAILURE(startSubstitute({}));
        std::copy_n("1234", 4, data.moduleImage.begin() + 756);
        data.moduleReference = data.moduleImage;
        link = std::make_unique<SerialLink>(&port, &log, &pending, &prompts, &modemLog);
        link->setPanelKind(244);
        link->port().setSleeper([](int) {});
        registration = link->addRoute(route);
        link->rs232.name = sub->path();
        ASSERT_TRUE(link->OpenLink(link->rs232, true));
        module = std::make_unique<Tlm4Module>(*link, route, data, pending, &log);
        module->setTimerDriven(false);
        module->setReadOnLogin(readOnLogin);
        module->transfer().setEndDelay(0);
        QObject::connect(module.get(), &Tlm4Module::transferEnded, std::move(onEnd));
    }
    // A healthy module on the line: the old one's faults cleared, or a new
    // one with its memory on a fresh port.
    void replaceModule(bool newDevice) {
        if (!newDevice) {
            sub->setFaults({});
            return;
        }
        const QByteArray memory = sub->memory();
        link->CloseLink(link->rs232);
        ASSERT_NO_FATAL_FAILURE(startSubstitute(memory));
        link->rs232.name = sub->path();
        ASSERT_TRUE(link->OpenLink(link->rs232, true));
    }
    QByteArray image() const { return bytesOf(data.moduleImage).left(kBytes); }
    QByteArray reference() const { return bytesOf(data.moduleReference).left(kBytes); }

    void tick() override { module->tick(); }
    int quietMs() const override { return 40; }
    int requestCount() override { return static_cast<int>(sub->commands().size()); }

    std::unique_ptr<sim::Tlm4Substitute> sub;
    Tlm4Route route;
    RouteRegistration registration;
    std::unique_ptr<SerialLink> link;
    std::unique_ptr<Tlm4Module> module;

private:
    void startSubstitute(const QByteArray& memory) {
        sim::Tlm4Options o;
        o.version = "4.09";
        QString error;
        sub = sim::startTlm4Substitute(o, 0, memory, &error);
        ASSERT_TRUE(sub) << error.toStdString();
    }
};

class WlkBench : public Rig {
public:
    ~WlkBench() override {
        controller.reset();
        port.close();
        link.reset();
        unit.reset();
    }
    sim::DeviceSubstitute& device() override { return *unit; }
    int wrongSpeed() const override { return 4800; }
    // A healthy controller on the line: the old one's faults cleared, or a new
    // one with its memory on a fresh port.
    void heal(bool newDevice) override {
        if (!newDevice) {
            unit->setFaults({});
            return;
        }
        const QByteArray memory = unit->memory();
        port.close();
        QString error;
        unit = sim::startWlk100Substitute(0, memory, &error);
        ASSERT_TRUE(unit) << error.toStdString();
        link->rs232.name = unit->path();
        ASSERT_TRUE(link->OpenLink(link->rs232, true));
    }
    void checkReadBack() override { EXPECT_EQ(image(), unit->memory().left(kRecordBytes)); }

protected:
    static constexpr int kRecordBytes = 648;

    // The substitute and the program's side, the window not yet shown; `onEnd`
    // gets every transfer's end.
    void connect(std::function<void(Outcome)> onEnd) {
        QString error;
        unit = sim::startWlk100Substitute(0, {}, &error);
        ASSERT_TRUE(unit) << error.toStdString();
        link = std::make_unique<SerialLink>(&port, &log, &pending, &prompts, &modemLog);
        link->port().setSleeper([](int) {});
        data.selectPanelKind(225);
        link->setPanelKind(225);
        frameReg = link->addRoute(frames);
        streamReg = link->addRoute(stream);
        link->rs232.name = unit->path();
        ASSERT_TRUE(link->OpenLink(link->rs232, true));
        for (int i = 0; i < 8; ++i) data.image[static_cast<std::size_t>(224 + i)] = static_cast<std::uint8_t>(i + 1);
        controller = std::make_unique<Wlk100Controller>(*link, data, pending, prompts, &log);
        controller->attach(frames, stream);
        controller->setDelay([](int, std::function<void()> then) { then(); });
        QObject::connect(controller.get(), &Wlk100Controller::transferEnded, std::move(onEnd));
    }
    // The window shown, its timer driven by the rig.
    void show() {
        controller->setShown(true);
        controller->setTimerRunning(false);
    }
    QByteArray image() const { return bytesOf(data.image).left(kRecordBytes); }

    void tick() override { controller->tick(); }

    std::unique_ptr<sim::Wlk100Unit> unit;
    std::unique_ptr<SerialLink> link;
    Wlk100Route frames;
    Wlk100SignalRoute stream;
    RouteRegistration frameReg, streamReg;
    std::unique_ptr<Wlk100Controller> controller;
};

}  // namespace varnika::test::hostile

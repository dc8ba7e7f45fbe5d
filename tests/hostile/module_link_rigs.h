#pragma once
// The module links in the hostile-line matrix: the TLM-4 module's connection
// (speed search, identification, log in, status polls) and the WLK-100
// controller's (identification, the idle poll cycle). Neither ends by itself:
// the run is over when the user closes the window, and what it ended in is
// whether the link was connected then, with the status line it showed. The
// port test connects to a healthy device and reads its memory.

#include <QTimer>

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

// Where the fault begins: at the first reply, after the identification, after the log in.
enum class Phase { Identify, Login, Polls };

class Tlm4LinkRig : public Rig {
public:
    explicit Tlm4LinkRig(Phase phase) : phase_(phase) {}
    ~Tlm4LinkRig() override {
        if (module) module->close();
        port.close();
        module.reset();
        registration.reset();
        link.reset();
        sub.reset();
    }
    void open() override {
        ASSERT_NO_FATAL_FAILURE(startModule({}));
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
        module->setReadOnLogin(false);
        module->transfer().setEndDelay(0);
        QObject::connect(module.get(), &Tlm4Module::transferEnded, [this](Outcome o) {
            if (checking) results.append(o);
        });
    }
    void prepare() override {
        data.moduleImage[100] ^= 0x5A;  // an edit not yet written
        deviceBefore = sub->memory();
        imageBefore = bytesOf(data.moduleImage);
    }
    sim::DeviceSubstitute& device() override { return *sub; }
    int cleanReplies() const override { return static_cast<int>(phase_); }
    int wrongSpeed() const override { return 2400; }  // a speed the search never tries
    bool start() override {
        module->open();
        return module->isOpen();
    }
    bool startCheckRead() override {
        checking = true;
        if (!module->isOpen()) module->open();
        if (!runUntil([this] { return module->connected(); }, 60)) return false;
        EXPECT_EQ(bytesOf(data.moduleImage), imageBefore) << "edits kept over the new connection";
        return module->startRead();
    }
    QString doneText() const override { return {}; }
    QString shownText() const override { return checking ? Rig::shownText() : shown; }
    bool busy() const override { return module->isOpen() || module->transferRunning() || link->linkState() != 0; }
    void checkData(bool) override {
        EXPECT_EQ(sub->memory(), deviceBefore);
        EXPECT_EQ(bytesOf(data.moduleImage), imageBefore);
    }
    void heal(bool newDevice) override {
        if (!newDevice) {
            sub->setFaults({});
            return;
        }
        const QByteArray memory = sub->memory();
        link->CloseLink(link->rs232);
        ASSERT_NO_FATAL_FAILURE(startModule(memory));
        link->rs232.name = sub->path();
        ASSERT_TRUE(link->OpenLink(link->rs232, true));
    }
    void checkReadBack() override {
        EXPECT_EQ(bytesOf(data.moduleImage).left(kBytes), sub->memory().left(kBytes));
    }

protected:
    void tick() override { module->tick(); }
    // The window closes.
    void stop() override {
        shown = module->statusLine().text;
        const bool connected = module->connected();
        module->close();
        results.append(connected ? Outcome::Done : Outcome::NoReply);
    }
    int quietMs() const override { return 40; }
    // What the status line shows depends on the number of ticks: all of them run, however slow.
    int stopAfterMs() const override { return 20000; }
    int requestCount() override { return static_cast<int>(sub->commands().size()); }

private:
    static constexpr int kBytes = 64 * 16;
    void startModule(const QByteArray& memory) {
        sim::Tlm4Options o;
        o.version = "4.09";
        QString error;
        sub = sim::startTlm4Substitute(o, 0, memory, &error);
        ASSERT_TRUE(sub) << error.toStdString();
    }
    const Phase phase_;
    std::unique_ptr<sim::Tlm4Substitute> sub;
    Tlm4Route route;
    RouteRegistration registration;
    std::unique_ptr<SerialLink> link;
    std::unique_ptr<Tlm4Module> module;
    QByteArray deviceBefore, imageBefore;
    QString shown;
    bool checking = false;
};

class WlkLinkRig : public Rig {
public:
    explicit WlkLinkRig(Phase phase) : phase_(phase) {}
    ~WlkLinkRig() override {
        controller.reset();
        port.close();
        link.reset();
        unit.reset();
    }
    void open() override {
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
        controller->setTimerRunning(false);
        QObject::connect(controller.get(), &Wlk100Controller::transferEnded, [this](Outcome o) {
            if (recording) results.append(o);
        });
        if (phase_ == Phase::Polls) {
            recording = true;
            // Connected and read: the idle poll cycle runs.
            controller->setShown(true);
            controller->setTimerRunning(false);
            ASSERT_TRUE(runUntil([this] { return !results.isEmpty(); }, 60)) << trail();
            ASSERT_EQ(results.first(), Outcome::Done);
            results.clear();
            recording = false;
        }
    }
    void prepare() override {
        if (phase_ == Phase::Polls) controller->memory().entry(2)[3] = 11;  // an edit not yet written
        deviceBefore = unit->memory();
        imageBefore = image();
    }
    sim::DeviceSubstitute& device() override { return *unit; }
    int cleanReplies() const override { return 0; }
    int wrongSpeed() const override { return 4800; }
    bool start() override {
        if (phase_ == Phase::Identify) {
            controller->setShown(true);
            controller->setTimerRunning(false);
        }
        return controller->shown();
    }
    bool startCheckRead() override {
        checking = true;
        recording = true;
        if (!controller->shown()) {
            controller->setShown(true);
            controller->setTimerRunning(false);
        }
        if (!runUntil([this] { return controller->connected() && !controller->busy(); }, 60)) return false;
        results.clear();
        // A controller that came back does not take over edits not yet written.
        if (phase_ == Phase::Polls) {
            EXPECT_EQ(image(), imageBefore) << "edits kept over the new connection";
        }
        return controller->read();
    }
    QString doneText() const override { return {}; }
    QString shownText() const override { return checking ? Rig::shownText() : shown; }
    bool busy() const override { return controller->busy() || controller->shown(); }
    void checkData(bool) override {
        EXPECT_EQ(unit->memory(), deviceBefore);
        // The idle cycle's record reads store the controller's own records.
        expectBlocksFrom(image(), imageBefore, unit->memory().left(648), 8, "image");
    }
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
    void checkReadBack() override { EXPECT_EQ(image(), unit->memory().left(648)); }

protected:
    void tick() override { controller->tick(); }
    // Past the answer countdown: a controller that stopped answering is dropped by then.
    int ticksBeforeStop() const override { return Wlk100Controller::kCountdown + 4; }
    int stopAfterMs() const override { return 20000; }
    // The window closes.
    void stop() override {
        shown = controller->topLabel();
        const bool connected = controller->connected();
        recording = false;
        controller->cancel();
        controller->setShown(false);
        results.append(connected ? Outcome::Done : Outcome::NoReply);
    }

private:
    QByteArray image() const { return bytesOf(data.image).left(648); }
    const Phase phase_;
    std::unique_ptr<sim::Wlk100Unit> unit;
    std::unique_ptr<SerialLink> link;
    Wlk100Route frames;
    Wlk100SignalRoute stream;
    RouteRegistration frameReg, streamReg;
    std::unique_ptr<Wlk100Controller> controller;
    QByteArray deviceBefore, imageBefore;
    QString shown;
    bool checking = false;
    bool recording = false;  // a read's end is the run's (not an identification's own read)
};

}  // namespace varnika::test::hostile

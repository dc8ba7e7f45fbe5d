// Every exchange with a device against every fault of its substitute, end to
// end on a pseudo-terminal: the run ends in its outcome with the text the user
// sees, the port works afterwards (a fresh read on the same link against a
// healthy device completes), and nothing the user did not confirm changed
// (what a failed read stored is the device's own bytes, block by block; a
// failed write leaves every block of the device as it was or as written).
// Polling and the module links never end by themselves: the user closes the
// window, and the matrix gives what they ended in then (online_rigs.h,
// module_link_rigs.h).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>


#include <QDir>
#include <QFile>

#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "devices/lcd/lcd_frames.h"
#include "devices/radio/radio_route.h"
#include "devices/radio/radio_transfer.h"
#include "devices/tlm4/tlm4_module.h"
#include "devices/tlm4/tlm4_route.h"
#include "devices/tlm4/tlm4_transfer.h"
#include "devices/wlk100/wlk100_controller.h"
#include "devices/wlk100/wlk100_routes.h"
#include "devices/lcd/lcd_transfer.h"
#include "events/event_log.h"
#include "link/async64.h"
#include "link/link_state.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "paneldata/panel_data_set.h"
#include "sim/lcd_keypad.h"
#include "link/scramblers.h"
#include "link/service_frames.h"
#include "paneldata/field_entries.h"
#include "paneldata/passwords.h"
#include "sim/radio_controller.h"
#include "sim/service_panel.h"
#include "transfer/connection_transfers.h"
#include "sim/tlm4_substitute.h"
#include "sim/wlk100_unit.h"
#include "sim/zp10_launch.h"
#include "support/test_env.h"
#include "hostile_rig.h"
#include "modem_rigs.h"
#include "module_link_rigs.h"
#include "online_rigs.h"
#include "transfer/cable_exchange.h"
#include "support/immediate_transfers.h"

namespace varnika::test {
namespace {

using namespace hostile;


// --- ZP10 on the cable: configuration read, write, event read ------------------

class Zp10Rig : public Rig {
public:
    enum class Run { Read, Write, Events };
    explicit Zp10Rig(Run run) : run_(run) {}
    ~Zp10Rig() override {
        port.close();
        cable.reset();
        panel.reset();
    }

    void open() override {
        QString error;
        panel = sim::startZp10Substitute(kKind, 0, {}, &error);
        ASSERT_TRUE(panel) << error.toStdString();
        cable = std::make_unique<CableExchange>(
            CableParts{port, data, pending, prompts, log, modemLog, request, &events});
        link = &cable->link();
        data.setProgramFolder(programDir());
        ASSERT_TRUE(data.selectPanelKind(kKind));
        data.dataFolder = dir.path();
        data.currentFileName = QStringLiteral("SKLEP.C06");
        link->timer().setDriver(ResponseTimer::Driver::Manual);
        link->port().setSleeper([](int) {});
        link->rs232.name = panel->path();
        ASSERT_TRUE(link->OpenLink(link->rs232, true));
        TransferHooks hooks = immediateHooks();
        cable->setHooks(hooks);
        QObject::connect(cable.get(), &CableExchange::finished, [this](Outcome o) { results.append(o); });
    }
    void prepare() override {
        for (int i = 1; i <= 40; ++i) panel->recordEvent(QByteArray(4, static_cast<char>(i)));
        if (run_ == Run::Write) {
            // Read first (the panel's own data), then an edit in every block.
            ASSERT_TRUE(cable->read());
            ASSERT_EQ(runToEnd(false), Outcome::Done);
            for (int b = 0; b < 4; ++b) data.image[static_cast<std::size_t>(b * 256 + 100)] ^= 0x5A;
        }
        deviceBefore = panel->config();
        imageBefore = bytesOf(data.image).left(1024);
        referenceBefore = bytesOf(data.reference).left(1024);
    }
    sim::DeviceSubstitute& device() override { return *panel; }
    int cleanReplies() const override { return run_ == Run::Write ? 3 : 1; }
    bool start() override {
        switch (run_) {
            case Run::Read: return cable->read();
            case Run::Write: return cable->write();
            case Run::Events: return cable->readEvents();
        }
        return false;
    }
    bool startCheckRead() override {
        run_ = Run::Read;
        return cable->read();
    }
    QString doneText() const override {
        switch (run_) {
            case Run::Read: return QStringLiteral("Odczytano dane centrali.");
            case Run::Write: return QStringLiteral("Zapisano dane.");
            case Run::Events: return QStringLiteral("Odczytano listę zdarzeń centrali.");
        }
        return {};
    }
    bool busy() const override { return cable->running() || link->linkState() != linkstate::Stop; }
    void checkData(bool done) override {
        const QByteArray image = bytesOf(data.image).left(1024);
        const QByteArray reference = bytesOf(data.reference).left(1024);
        const QByteArray memory = panel->config();
        const QString events = QDir(dir.path()).filePath(QStringLiteral("SKLEP.E06"));
        switch (run_) {
            case Run::Read:
                // Blocks arrive whole and checked, or not at all (block 0 of the
                // image keeps its passwords until the read is complete).
                expectBlocksFrom(image.mid(256), imageBefore.mid(256), memory.mid(256), 256, "image");
                expectBlocksFrom(reference, referenceBefore, memory, 256, "reference");
                if (done) {
                    EXPECT_EQ(reference, memory);
                }
                break;
            case Run::Write:
                expectBlocksFrom(memory, deviceBefore, image, 256, "panel memory");
                if (done) {
                    EXPECT_EQ(memory, image);
                    EXPECT_EQ(reference, image);
                } else {
                    EXPECT_EQ(image, imageBefore);  // the edits are kept for the next write
                }
                break;
            case Run::Events:
                EXPECT_EQ(image, imageBefore);
                EXPECT_EQ(QFile::exists(events), done);  // a broken read stores no event
                break;
        }
        if (run_ != Run::Write) {
            EXPECT_EQ(memory, deviceBefore);
        }
    }
    void heal(bool newDevice) override {
        // A panel left waiting for a data frame takes the next commands as its bytes: a write goes on
        // with a fresh panel holding the same memory.
        if (newDevice || run_ == Run::Write) {
            const QByteArray memory = panel->config();
            QString error;
            auto next = sim::startZp10Substitute(kKind, 0, {}, &error);
            ASSERT_TRUE(next) << error.toStdString();
            next->setConfig(memory);
            panel = std::move(next);
            link->CloseLink(link->rs232);
            link->rs232.name = panel->path();
            ASSERT_TRUE(link->OpenLink(link->rs232, true));
        } else {
            panel->setFaults({});
        }
        settle(50);
    }
    void checkReadBack() override {
        EXPECT_EQ(pending.information(), QStringLiteral("Odczytano dane centrali."));
        EXPECT_EQ(bytesOf(data.reference).left(1024), panel->config());
    }

protected:
    void tick() override {
        if (link->timer().enabled()) link->timer().expire();
    }
    void stop() override {
        if (cable->reader().running()) cable->reader().cancel();
        if (cable->writer().running()) cable->writer().cancel();
    }

private:
    static constexpr int kKind = 6;
    Run run_;
    QTemporaryDir dir;
    EventLog events;
    NewPasswordsRequest request;
    std::unique_ptr<sim::Zp10Panel> panel;
    std::unique_ptr<CableExchange> cable;
    SerialLink* link = nullptr;
    QByteArray deviceBefore, imageBefore, referenceBefore;
};

// --- LCD keypad page: read and write ------------------------------------------

class LcdRig : public Rig {
public:
    explicit LcdRig(bool write) : write_(write) {}
    ~LcdRig() override {
        port.close();
        lcd.reset();
        link.reset();
        keypad.reset();
    }
    void open() override {
        QString error;
        keypad = sim::startLcdSubstitute(0, {}, &error);
        ASSERT_TRUE(keypad) << error.toStdString();
        link = std::make_unique<SerialLink>(&port, &log, &pending, &prompts, &modemLog);
        link->timer().setDriver(ResponseTimer::Driver::Manual);
        link->port().setSleeper([](int) {});
        link->rs232.name = keypad->path();
        link->rs232.parity = 2;
        ASSERT_TRUE(link->OpenLink(link->rs232, true));
        lcd = std::make_unique<LcdTransfer>(*link, data, pending, &log);
        QObject::connect(lcd.get(), &Exchange::finished, [this](Outcome o) { results.append(o); });
    }
    void prepare() override {
        auto page = LcdTransfer::page(data, kKeypad);
        for (std::size_t i = 0; i < page.size(); ++i) page[i] = static_cast<std::uint8_t>(255 - (i * 3 & 0xFF));
        deviceBefore = keypad->page();
        pageBefore = bytesOf(page);
    }
    sim::DeviceSubstitute& device() override { return *keypad; }
    int cleanReplies() const override { return 40; }
    bool start() override { return write_ ? lcd->startWrite(kKeypad) : lcd->startRead(kKeypad); }
    bool startCheckRead() override {
        write_ = false;
        return lcd->startRead(kKeypad);
    }
    QString doneText() const override {
        return write_ ? QStringLiteral("Zapisano dane manipulatora LCD strefy 2.")
                      : QStringLiteral("Odczytano dane manipulatora LCD strefy 2.\rLCD v.3.12");
    }
    bool busy() const override { return lcd->running() || link->linkState() != linkstate::Stop; }
    void checkData(bool done) override {
        EXPECT_EQ(link->rs232.parity, 2);  // the parity the start switched off is back
        const QByteArray page = bytesOf(LcdTransfer::page(data, kKeypad));
        const QByteArray memory = keypad->page();
        if (!write_) {
            EXPECT_EQ(memory, deviceBefore);
            // Every step stored is the keypad's four bytes; a stopped read keeps what it read.
            expectBlocksFrom(page, pageBefore, memory, 4, "page");
            if (done) {
                EXPECT_EQ(page.left(lcd::kTransferBytes), memory.left(lcd::kTransferBytes));
            }
            return;
        }
        // Written four bytes at a time: every step is the old or the new bytes.
        expectBlocksFrom(memory.mid(4, lcd::kTransferBytes - 4), deviceBefore.mid(4, lcd::kTransferBytes - 4),
                         pageBefore.mid(4, lcd::kTransferBytes - 4), 4, "keypad page");
        EXPECT_EQ(memory.mid(lcd::kTransferBytes), deviceBefore.mid(lcd::kTransferBytes));
        if (done) {
            EXPECT_EQ(memory.mid(4, lcd::kTransferBytes - 4), pageBefore.mid(4, lcd::kTransferBytes - 4));
        }
        EXPECT_EQ(page.mid(4), pageBefore.mid(4));
    }
    void heal(bool newDevice) override {
        if (newDevice) {
            const QByteArray memory = keypad->page();
            QString error;
            auto next = sim::startLcdSubstitute(0, memory, &error);
            ASSERT_TRUE(next) << error.toStdString();
            keypad = std::move(next);
            link->CloseLink(link->rs232);
            link->rs232.name = keypad->path();
            ASSERT_TRUE(link->OpenLink(link->rs232, true));
        } else {
            keypad->setFaults({});
        }
        settle(50);
    }
    void checkReadBack() override {
        EXPECT_EQ(bytesOf(LcdTransfer::page(data, kKeypad)).left(lcd::kTransferBytes),
                  keypad->page().left(lcd::kTransferBytes));
    }

protected:
    void tick() override {
        if (link->timer().enabled()) link->timer().expire();
    }
    void stop() override { lcd->cancel(); }
    long long traffic() override { return Rig::traffic() + link->port().RxCount() * 7LL; }

private:
    static constexpr int kKeypad = 2;
    bool write_;
    std::unique_ptr<sim::LcdKeypad> keypad;
    std::unique_ptr<SerialLink> link;
    std::unique_ptr<LcdTransfer> lcd;
    QByteArray deviceBefore, pageBefore;
};

// --- TLM-4 module: the whole memory read and written ------------------------------

class Tlm4Rig : public Tlm4Bench {
public:
    explicit Tlm4Rig(bool write) : write_(write) {}
    void open() override {
        ASSERT_NO_FATAL_FAILURE(connect(true, [this](Outcome o) { results.append(o); }));
        module->open();
        // Connected and read on log in: the Reference copy is the module's memory.
        ASSERT_TRUE(runUntil([this] { return !results.isEmpty(); }, 60)) << trail();
        ASSERT_EQ(results.first(), Outcome::Done);
    }
    void prepare() override {
        if (write_) {
            data.moduleImage[100] ^= 0x5A;
            data.moduleImage[900] ^= 0x5A;
        }
        deviceBefore = sub->memory().left(kBytes);
        imageBefore = image();
        referenceBefore = reference();
    }
    int cleanReplies() const override { return write_ ? 1 : 5; }
    bool start() override { return write_ ? module->startWrite() : module->startRead(); }
    bool startCheckRead() override {
        write_ = false;
        if (!runUntil([this] { return module->connected() && !module->transferRunning(); }, 60)) return false;
        return module->startRead();
    }
    QString doneText() const override { return {}; }
    bool busy() const override { return module->transferRunning() || link->linkState() != 0; }
    void checkData(bool done) override {
        const QByteArray memory = sub->memory().left(kBytes);
        if (!write_) {
            EXPECT_EQ(memory, deviceBefore);
            expectBlocksFrom(image(), imageBefore, memory, 16, "module image");
            expectBlocksFrom(reference(), referenceBefore, memory, 16, "reference copy");
            if (done) {
                EXPECT_EQ(image(), memory);
            }
            return;
        }
        expectBlocksFrom(memory, deviceBefore, image(), 16, "module memory");
        // A block counts as written only once the module acknowledged it.
        expectBlocksFrom(reference(), referenceBefore, memory, 16, "reference copy");
        if (done) {
            EXPECT_EQ(memory, image());
        }
    }
    void heal(bool newDevice) override {
        if (newDevice) module->close();
        ASSERT_NO_FATAL_FAILURE(replaceModule(newDevice));
        if (!newDevice) return;
        module->setReadOnLogin(false);
        module->open();
    }

protected:
    void stop() override { module->cancel(); }

private:
    bool write_;
    QByteArray deviceBefore, imageBefore, referenceBefore;
};

// --- WLK-100 controller: memory read and write -------------------------------------

class WlkRig : public WlkBench {
public:
    explicit WlkRig(bool write) : write_(write) {}
    void open() override {
        ASSERT_NO_FATAL_FAILURE(connect([this](Outcome o) { results.append(o); }));
        show();
        // Connected and read.
        ASSERT_TRUE(runUntil([this] { return !results.isEmpty(); }, 60)) << trail();
        ASSERT_EQ(results.first(), Outcome::Done);
    }
    void prepare() override {
        deviceBefore = unit->memory();
        imageBefore = image();
        if (write_) {
            controller->memory().entry(2)[3] = 11;                     // record 34
            controller->memory().setName(7, QStringLiteral("Garaż"));  // records 95, 96
            written = deviceBefore;
            written[8 * 34 + 3] = 11;
            written.replace(648 + 16 * 7, 16, QByteArray("Gara\xbf").leftJustified(16, ' '));
        }
    }
    int cleanReplies() const override { return 3; }
    bool start() override { return write_ ? controller->write() : controller->read(); }
    bool startCheckRead() override {
        write_ = false;
        if (!runUntil([this] { return controller->connected() && !controller->busy(); }, 60)) return false;
        return controller->read();
    }
    QString doneText() const override { return {}; }
    bool busy() const override { return controller->busy(); }
    void checkData(bool done) override {
        const QByteArray memory = unit->memory();
        if (!write_) {
            EXPECT_EQ(memory, deviceBefore);
            expectBlocksFrom(image(), imageBefore, memory.left(kRecordBytes), 8, "image");
            return;
        }
        // A record is either as it was or as written: never anything else.
        expectBlocksFrom(memory, deviceBefore, written, 8, "controller memory");
        if (done) {
            EXPECT_EQ(memory, written);
        }
    }

protected:
    void stop() override { controller->cancel(); }

private:
    bool write_;
    QByteArray deviceBefore, imageBefore, written;
};

// --- Radio controller: keyfob list, channel times, keyfob learning ---------------

class RadioRig : public Rig {
public:
    enum class Run { ListRead, ListWrite, TimesRead, TimesWrite, Learn };
    explicit RadioRig(Run run) : run_(run) {}
    ~RadioRig() override {
        radio.reset();
        port.close();
        registration.reset();
        link.reset();
        controller.reset();
    }
    void open() override {
        QString error;
        controller = sim::startRadioSubstitute(4, 0, kKeyfobs, &error);
        ASSERT_TRUE(controller) << error.toStdString();
        link = std::make_unique<SerialLink>(&port, &log, &pending, &prompts, &modemLog);
        link->timer().setDriver(ResponseTimer::Driver::Manual);
        link->port().setSleeper([](int) {});
        registration = link->addRoute(route);
        link->rs232.name = controller->path();
        link->rs232.parity = 2;
        ASSERT_TRUE(link->OpenLink(link->rs232, true));
        radio = std::make_unique<RadioTransfer>(*link, route, pending, &log, &prompts,
                                                QDir(dir.path()).filePath(QStringLiteral("Plt.lst")));
        radio->setManualPoll(true);
        radio->learning().setManualTicks(true);
        radio->setDelay([](int, std::function<void()> then) { then(); });
        QObject::connect(radio.get(), &Exchange::finished, [this](Outcome o) {
            if (!learning) results.append(o);
        });
        QObject::connect(&radio->learning(), &Exchange::finished, [this](Outcome o) {
            if (learning) results.append(o);
        });
        QObject::connect(&radio->learning(), &KeyfobLearning::message, [this](const QString& m) { said = m; });
        radio->attach();
    }
    void prepare() override {
        if (run_ == Run::ListWrite || run_ == Run::Learn) {
            ASSERT_TRUE(radio->readList());
            ASSERT_EQ(runToEnd(false), Outcome::Done);
        }
        if (run_ == Run::ListWrite) {
            radio->deleteKeyfob(2);
            radio->setChannelOption(3, 1);
        }
        deviceBefore = records();
        tableBefore = table();
    }
    sim::DeviceSubstitute& device() override { return *controller; }
    int cleanReplies() const override {
        switch (run_) {
            case Run::ListRead: return 3;
            case Run::TimesRead:
            case Run::TimesWrite: return 0;  // one request: the fault is on its reply
            default: return 1;
        }
    }
    int wrongSpeed() const override { return 2400; }
    // The same bytes before every reply, none of them a reply code: a failed sum
    // skips the whole reply window, so a reply code in identical noise in front of
    // every repeat would hide that one record's reply each time.
    QByteArray noise() const override { return QByteArray::fromHex("00551377"); }
    bool start() override {
        started = table();
        said.clear();
        switch (run_) {
            case Run::ListRead: return radio->readList();
            case Run::ListWrite: return radio->writeList();
            case Run::TimesRead: radio->readTimes(); return radio->running();
            case Run::TimesWrite: radio->writeTimes(kTimes); return radio->running();
            case Run::Learn:
                learning = true;
                pressed.start();
                learnTick.start();
                controller->press(kLearnt, counter++);
                return radio->learning().start();
        }
        return false;
    }
    bool startCheckRead() override {
        run_ = Run::ListRead;
        learning = false;
        return radio->readList();
    }
    QString doneText() const override {
        switch (run_) {
            case Run::ListRead:
            case Run::ListWrite: return QStringLiteral("Koniec zapisu/odczytu");
            default: return {};  // the times show in their fields, the learnt keyfob in the dialog
        }
    }
    // The learning dialog's own line.
    QString shownText() const override { return run_ == Run::Learn ? said : Rig::shownText(); }
    bool busy() const override {
        return radio->running() || radio->learning().running() || link->linkState() != linkstate::Stop;
    }
    void checkData(bool done) override {
        const QList<QByteArray> now = records();
        const QList<QByteArray> t = table();
        switch (run_) {
            case Run::ListRead:
            case Run::TimesRead:
                EXPECT_EQ(now, deviceBefore);
                // Every record in the table is as the run started or as the controller holds it.
                for (int n = 0; n <= 340; ++n) EXPECT_TRUE(t[n] == started[n] || t[n] == now[n]) << "record " << n;
                if (done && run_ == Run::ListRead) {
                    EXPECT_EQ(t, now);
                }
                if (done && run_ == Run::TimesRead) {
                    EXPECT_EQ(t[0], now[0]);
                }
                return;
            case Run::ListWrite:
            case Run::TimesWrite:
                // Each record of the controller is as it was or holds the four bytes the table writes.
                for (int n = 0; n <= 340; ++n)
                    EXPECT_TRUE(now[n] == deviceBefore[n] || now[n].left(4) == t[n].left(4)) << "record " << n;
                if (done && run_ == Run::ListWrite) {
                    EXPECT_EQ(controller->keyfobCount(), kKeyfobs - 1);
                }
                if (done && run_ == Run::TimesWrite) {
                    for (int c = 1; c <= 4; ++c) EXPECT_EQ(controller->channelTime(c), kTimes[c - 1]);
                }
                return;
            case Run::Learn:
                // Learning asks only: the controller's list stays; the table gains the
                // learnt keyfob in its first empty position, or nothing.
                EXPECT_EQ(now, deviceBefore);
                for (int n = 1; n <= 340; ++n) {
                    if (n == kKeyfobs + 1 && done) {
                        EXPECT_EQ(radio->table()[n].serial(), kLearnt);
                    } else {
                        EXPECT_EQ(t[n], tableBefore[n]) << "record " << n;
                    }
                }
                return;
        }
    }
    void heal(bool newDevice) override {
        if (!newDevice) {
            controller->setFaults({});
            return;
        }
        std::vector<sim::VtController::Record> keep;
        for (int n = 0; n <= 340; ++n) keep.push_back(controller->record(n));
        radio->detach();
        link->CloseLink(link->rs232);
        QString error;
        controller = sim::startRadioSubstitute(4, 0, 0, &error);
        ASSERT_TRUE(controller) << error.toStdString();
        for (int n = 0; n <= 340; ++n) controller->setRecord(n, keep[static_cast<std::size_t>(n)]);
        link->rs232.name = controller->path();
        ASSERT_TRUE(link->OpenLink(link->rs232, true));
        radio->attach();
    }
    void checkReadBack() override { EXPECT_EQ(table(), records()); }

protected:
    void tick() override {
        if (link->timer().enabled()) link->timer().expire();
    }
    // The learning dialog's timer (fast), and a user who presses the keyfob again while the dialog asks.
    void onLoop() override {
        if (run_ != Run::Learn || !radio->learning().showing()) return;
        const int s = radio->learning().state();
        if ((s == KeyfobLearning::Asking || s == KeyfobLearning::Asking2) && controller->pendingPresses() == 0 &&
            pressed.elapsed() > 150) {
            controller->press(kLearnt, counter++);
            pressed.restart();
        }
        if (learnTick.elapsed() >= 20) {
            learnTick.restart();
            radio->learning().tick();
        }
    }
    void stop() override {
        if (run_ == Run::Learn)
            radio->learning().close();
        else
            radio->stopRun();
    }
    long long traffic() override { return Rig::traffic() + link->port().RxCount() * 7LL; }

private:
    static constexpr int kKeyfobs = 5;
    static constexpr std::uint32_t kLearnt = 0x0777777;
    static constexpr std::array<int, 4> kTimes = {5, 6, 7, 8};
    QList<QByteArray> records() const {
        QList<QByteArray> r;
        for (int n = 0; n <= 340; ++n) {
            const auto rec = controller->record(n);
            r.append(QByteArray(reinterpret_cast<const char*>(rec.data()), 6));
        }
        return r;
    }
    QList<QByteArray> table() const {
        QList<QByteArray> r;
        for (int n = 0; n <= 340; ++n) {
            const auto w = radio->table()[n].wire();
            r.append(QByteArray(reinterpret_cast<const char*>(w.data()), 6));
        }
        return r;
    }
    Run run_;
    QTemporaryDir dir;
    std::unique_ptr<sim::VtController> controller;
    RadioRoute route;
    RouteRegistration registration;
    std::unique_ptr<SerialLink> link;
    std::unique_ptr<RadioTransfer> radio;
    QList<QByteArray> deviceBefore, tableBefore, started;
    QString said;
    QElapsedTimer pressed, learnTick;
    int counter = 0x0100;
    bool learning = false;  // the learning dialog's attempts are the run
};

// --- ZP10, ZP6 and ZP5 over the local service connection: read, write, event read ---

class ServiceRig : public Rig {
public:
    enum class Run { Read, Write, Events };
    ServiceRig(int kind, Run run) : kind_(kind), run_(run) {}
    ~ServiceRig() override {
        transfers.reset();
        port.close();
        link.reset();
        panel.reset();
    }
    void open() override {
        data.setProgramFolder(programDir());
        ASSERT_TRUE(data.selectPanelKind(kind_));
        data.dataFolder = dir.path();
        data.currentFileName = QStringLiteral("panel.c") + QString::number(kind_, 16);
        link = std::make_unique<SerialLink>(&port, &log, &pending, &prompts, &modemLog);
        link->timer().setDriver(ResponseTimer::Driver::Manual);
        link->port().setSleeper([](int) {});
        link->setPanelKindSource([this] { return int(data.kind()); });
        transfers = connectionTransfers(ConnectionParts{*link, data, pending, prompts, log, request, &events},
                                        [this](Outcome o) { results.append(o); });
        ASSERT_NO_FATAL_FAILURE(connectPanel({}));
    }
    void prepare() override {
        const int size = panel->config().size();
        QByteArray config(size, '\0');
        for (int i = 0; i < size; ++i) config[i] = static_cast<char>((i * 13 + kind_) & 0xFF);
        panel->setConfig(config);
        if (run_ == Run::Write) {
            ASSERT_TRUE(transfers->read());
            ASSERT_EQ(runToEnd(false), Outcome::Done);
            for (int at = 100; at < editEnd(size); at += 64) data.image[static_cast<std::size_t>(at)] ^= 0x0F;
        }
        deviceBefore = masked(panel->config());
        imageBefore = masked(bytesOf(data.image).left(size));
        referenceBefore = masked(bytesOf(data.reference).left(size));
    }
    sim::DeviceSubstitute& device() override { return *panel; }
    // A ZP6 or ZP10 service reply has no check byte (a block is read twice and compared): a byte
    // damaged in every reply is damaged at another place each time.
    void setFaults(const sim::FaultPlan& plan) override {
        sim::FaultPlan p = plan;
        p.corruptMoves = !isZp5(kind_);
        Rig::setFaults(p);
    }
    int cleanReplies() const override { return 2; }
    bool start() override {
        switch (run_) {
            case Run::Read: return transfers->read();
            case Run::Write: return transfers->write();
            case Run::Events: return transfers->readEvents();
        }
        return false;
    }
    bool startCheckRead() override {
        run_ = Run::Read;
        return transfers->read();
    }
    QString doneText() const override {
        switch (run_) {
            case Run::Read: return QStringLiteral("Odczytano dane centrali.");
            case Run::Write: return QStringLiteral("Zapisano dane do centrali.");
            case Run::Events: return QStringLiteral("Odczytano listę zdarzeń centrali.");
        }
        return {};
    }
    bool busy() const override { return transfers->running(); }
    void checkData(bool done) override {
        const QByteArray memory = masked(panel->config());
        const int size = memory.size();
        const QByteArray image = masked(bytesOf(data.image).left(size));
        const QByteArray reference = masked(bytesOf(data.reference).left(size));
        switch (run_) {
            case Run::Read:
                expectBlocksFrom(reference, referenceBefore, memory, 16, "reference");
                if (done) {
                    EXPECT_EQ(reference, memory);
                }
                break;
            case Run::Write:
                expectBlocksFrom(memory, deviceBefore, image, 16, "panel memory");
                if (done) {
                    for (int at = 100; at < editEnd(size); at += 64) EXPECT_EQ(memory[at], image[at]) << "edit at " << at;
                } else {
                    EXPECT_EQ(image, imageBefore);
                }
                break;
            case Run::Events: EXPECT_EQ(image, imageBefore); break;
        }
        if (run_ != Run::Write) {
            EXPECT_EQ(memory, deviceBefore);
        }
    }
    // A connection the link gave up on is over: the same link connects again
    // (to a fresh panel holding the same memory).
    void heal(bool) override {
        const QByteArray memory = panel->config();
        link->CloseLink(link->rs232);
        ASSERT_NO_FATAL_FAILURE(connectPanel(memory));
    }
    void checkReadBack() override {
        EXPECT_EQ(masked(bytesOf(data.reference).left(panel->config().size())), masked(panel->config()));
    }

protected:
    void tick() override {
        if (link->timer().enabled()) link->timer().expire();
    }
    void stop() override { transfers->cancel(); }
    int requestCount() override { return static_cast<int>(panel->commands().size()); }

private:
    // Edits go where a write sends them (a ZP5 write stops before byte 448).
    int editEnd(int size) const { return isZp5(kind_) ? 448 : size; }
    // The ZP5 transfers leave block 14 (bytes 448..479) alone; the ZP10 ones move
    // the configuration blocks only (256 bytes each), not the rest of the memory.
    QByteArray masked(QByteArray bytes) const {
        if (isZp5(kind_) && bytes.size() >= 480) bytes.replace(448, 32, QByteArray(32, '\0'));
        if (isZp10(kind_)) bytes.truncate((kind_ >= 6 ? 4 : 3) * 256);
        return bytes;
    }
    // A panel connected through its start frame; the link in Link state 9.
    void connectPanel(const QByteArray& memory) {
        connectServicePanel(panel, *link, data, memory,
                            [this](const std::function<bool()>& done) { return runUntil(done, 0, 10000); });
    }

    const int kind_;
    Run run_;
    QTemporaryDir dir;
    EventLog events;
    NewPasswordsRequest request;
    std::unique_ptr<sim::ServicePanel> panel;
    std::unique_ptr<SerialLink> link;
    std::unique_ptr<ConnectionTransfers> transfers;
    QByteArray deviceBefore, imageBefore, referenceBefore;
};

// --- The matrix ----------------------------------------------------------------

enum class Exch { Zp10Read, Zp10Write, Zp10Events, Zp6Read, Zp6Write, Zp6Events, Zp5Read, Zp5Write, Zp5Events, LcdRead, LcdWrite, Tlm4Read, Tlm4Write, WlkRead, WlkWrite, RadioRead, RadioWrite,
                  CablePoll, Zp10ServicePoll, Zp6Poll, Zp5Poll,
                  Tlm4Identify, Tlm4Login, Tlm4Polls, WlkIdentify, WlkPolls,
                  RadioTimesRead, RadioTimesWrite, RadioLearn,
                  Zp10ServiceRead, Zp10ServiceWrite, Zp10ServiceEvents,
                  ModemInit, ModemDial, ModemCarrier };

std::string name(Exch e) {
    switch (e) {
        case Exch::Zp10Read: return "zp10_read";
        case Exch::Zp10Write: return "zp10_write";
        case Exch::Zp10Events: return "zp10_events";
        case Exch::LcdRead: return "lcd_read";
        case Exch::LcdWrite: return "lcd_write";
        case Exch::Zp6Read: return "zp6_read";
        case Exch::Zp6Write: return "zp6_write";
        case Exch::Zp6Events: return "zp6_events";
        case Exch::Zp5Read: return "zp5_read";
        case Exch::Zp5Write: return "zp5_write";
        case Exch::Zp5Events: return "zp5_events";
        case Exch::Tlm4Read: return "tlm4_read";
        case Exch::Tlm4Write: return "tlm4_write";
        case Exch::WlkRead: return "wlk100_read";
        case Exch::WlkWrite: return "wlk100_write";
        case Exch::RadioRead: return "radio_list_read";
        case Exch::RadioWrite: return "radio_list_write";
        case Exch::RadioTimesRead: return "radio_times_read";
        case Exch::RadioTimesWrite: return "radio_times_write";
        case Exch::RadioLearn: return "radio_keyfob_learning";
        case Exch::Zp10ServiceRead: return "zp10_service_read";
        case Exch::Zp10ServiceWrite: return "zp10_service_write";
        case Exch::Zp10ServiceEvents: return "zp10_service_events";
        case Exch::CablePoll: return "zp10_cable_online";
        case Exch::Zp10ServicePoll: return "zp10_service_online";
        case Exch::Zp6Poll: return "zp6_online";
        case Exch::Zp5Poll: return "zp5_online";
        case Exch::Tlm4Identify: return "tlm4_identify";
        case Exch::Tlm4Login: return "tlm4_login";
        case Exch::Tlm4Polls: return "tlm4_status_polls";
        case Exch::WlkIdentify: return "wlk100_identify";
        case Exch::WlkPolls: return "wlk100_idle_polls";
        case Exch::ModemInit: return "modem_zp6_read_init";
        case Exch::ModemDial: return "modem_zp6_read_dial";
        case Exch::ModemCarrier: return "modem_zp6_read_carrier";
    }
    return "";
}

std::unique_ptr<Rig> makeRig(Exch e) {
    switch (e) {
        case Exch::Zp10Read: return std::make_unique<Zp10Rig>(Zp10Rig::Run::Read);
        case Exch::Zp10Write: return std::make_unique<Zp10Rig>(Zp10Rig::Run::Write);
        case Exch::Zp10Events: return std::make_unique<Zp10Rig>(Zp10Rig::Run::Events);
        case Exch::LcdRead: return std::make_unique<LcdRig>(false);
        case Exch::LcdWrite: return std::make_unique<LcdRig>(true);
        case Exch::Zp6Read: return std::make_unique<ServiceRig>(100, ServiceRig::Run::Read);
        case Exch::Zp6Write: return std::make_unique<ServiceRig>(100, ServiceRig::Run::Write);
        case Exch::Zp6Events: return std::make_unique<ServiceRig>(100, ServiceRig::Run::Events);
        case Exch::Zp5Read: return std::make_unique<ServiceRig>(80, ServiceRig::Run::Read);
        case Exch::Zp5Write: return std::make_unique<ServiceRig>(80, ServiceRig::Run::Write);
        case Exch::Zp5Events: return std::make_unique<ServiceRig>(80, ServiceRig::Run::Events);
        case Exch::Tlm4Read: return std::make_unique<Tlm4Rig>(false);
        case Exch::Tlm4Write: return std::make_unique<Tlm4Rig>(true);
        case Exch::WlkRead: return std::make_unique<WlkRig>(false);
        case Exch::WlkWrite: return std::make_unique<WlkRig>(true);
        case Exch::RadioRead: return std::make_unique<RadioRig>(RadioRig::Run::ListRead);
        case Exch::RadioWrite: return std::make_unique<RadioRig>(RadioRig::Run::ListWrite);
        case Exch::RadioTimesRead: return std::make_unique<RadioRig>(RadioRig::Run::TimesRead);
        case Exch::RadioTimesWrite: return std::make_unique<RadioRig>(RadioRig::Run::TimesWrite);
        case Exch::RadioLearn: return std::make_unique<RadioRig>(RadioRig::Run::Learn);
        case Exch::Zp10ServiceRead: return std::make_unique<ServiceRig>(5, ServiceRig::Run::Read);
        case Exch::Zp10ServiceWrite: return std::make_unique<ServiceRig>(5, ServiceRig::Run::Write);
        case Exch::Zp10ServiceEvents: return std::make_unique<ServiceRig>(5, ServiceRig::Run::Events);
        case Exch::CablePoll: return std::make_unique<OnlineRig>(6, true);
        case Exch::Zp10ServicePoll: return std::make_unique<OnlineRig>(5, false);
        case Exch::Zp6Poll: return std::make_unique<OnlineRig>(100, false);
        case Exch::Zp5Poll: return std::make_unique<OnlineRig>(80, false);
        case Exch::Tlm4Identify: return std::make_unique<Tlm4LinkRig>(Phase::Identify);
        case Exch::Tlm4Login: return std::make_unique<Tlm4LinkRig>(Phase::Login);
        case Exch::Tlm4Polls: return std::make_unique<Tlm4LinkRig>(Phase::Polls);
        case Exch::WlkIdentify: return std::make_unique<WlkLinkRig>(Phase::Identify);
        case Exch::WlkPolls: return std::make_unique<WlkLinkRig>(Phase::Polls);
        case Exch::ModemInit: return std::make_unique<ModemRig>(ModemRig::Phase::Init);
        case Exch::ModemDial: return std::make_unique<ModemRig>(ModemRig::Phase::Dial);
        case Exch::ModemCarrier: return std::make_unique<ModemRig>(ModemRig::Phase::Carrier);
    }
    return nullptr;
}


// What a run ends in: its outcome and the text shown (an error text unless Done).
struct End {
    Outcome outcome = Outcome::Done;
    const char* text = nullptr;  // null: the exchange's own Done text (Rig::doneText)
    const char* notApplicable = nullptr;
    bool runsOn = false;  // the run goes on until the user stops it
};

End done() { return {}; }
End ends(Outcome o, const char* text) { return {o, text}; }
// The run repeats without limit: it goes on until "Przerwij" (Cancelled, no text).
End untilStopped() { return {Outcome::Cancelled, "", nullptr, true}; }
// A link that goes on by itself (polling, a module's connection) until its window
// closes: what it ended in then and the text it shows.
End whenClosed(Outcome o, const char* text) { return {o, text, nullptr, true}; }
End na(const char* why) { return {Outcome::Done, nullptr, why}; }

constexpr const char* kNoAnswer = "Centrala alarmowa nie odpowiada.";
constexpr const char* kTlm4NoNg =
    "the module has no negative reply to a block command (its one refusal, 0x82, answers a log in: the tlm4_login "
    "row)";
constexpr const char* kTlm4PollNoNg =
    "the module has no negative reply to a status poll (its one refusal, 0x82, answers a log in: the tlm4_login row)";
End tlm4Gone() { return whenClosed(Outcome::NoReply, "Moduł: GSM - brak połączenia "); }
End tlm4Checking() {
    return whenClosed(Outcome::NoReply, "Moduł: TLM-4 wersja: 4.09 - sprawdzam hasło komunikacji... ");
}
End tlm4Connected() { return whenClosed(Outcome::Done, "Moduł: TLM-4 wersja: 4.09 TLM-4 GSM (LEON-G100) -  połączony "); }
constexpr const char* kRadioLearnNoNg =
    "the controller has no negative reply to ReadNew (its NG fault, a reply for another record, answers record "
    "requests only)";
End stillAsking() { return whenClosed(Outcome::Cancelled, "Nacisnij przycisk pilota"); }
End learnt() { return ends(Outcome::Done, "Pilot wczytany."); }
End wlkGone() { return whenClosed(Outcome::NoReply, "Nie połączono  "); }
End wlkConnected() {
    return whenClosed(Outcome::Done, "Połączenie z Kontrolerem Systemu Bezprzewodowego, wersja:1.08 ");
}
constexpr const char* kWlkNoNg =
    "the controller has no negative reply (a request it cannot take goes unanswered): its substitute's NG fault is "
    "a short reply (the short reply column)";

End modemSilent() { return ends(Outcome::NoReply, "*** MODEM NIE ODPOWIADA ***"); }
End noPanel() { return ends(Outcome::NoReply, "BRAK SYGNAŁÓW CENTRALI"); }
constexpr const char* kModemSpeedSet =
    "a modem keeps the speed it was initialised at: a modem at another speed is the modem_zp6_read_init row's";

struct Row {
    Exch exch;
    End silence, noise, corrupt, ng, shortReply, closing, wrongSpeed;
    const End& at(Fault f) const {
        switch (f) {
            case Fault::Silence: return silence;
            case Fault::Noise: return noise;
            case Fault::Corrupt: return corrupt;
            case Fault::Ng: return ng;
            case Fault::Short: return shortReply;
            case Fault::Closing: return closing;
            case Fault::WrongSpeed: return wrongSpeed;
        }
        return silence;
    }
};

// The matrix. Faults persist from their first reply on (after a few clean
// replies, so that a write is under way when they begin).
const Row kMatrix[] = {
    {Exch::Zp10Read, ends(Outcome::NoReply, kNoAnswer), done(),
     ends(Outcome::ReceiveErrors, "Błędy transmisji (RX) - odczyt przerwano."),
     ends(Outcome::TransmitErrors, "Błędy transmisji (TX) - odczyt przerwano."), ends(Outcome::NoReply, kNoAnswer),
     ends(Outcome::NoReply, kNoAnswer), ends(Outcome::NoReply, kNoAnswer)},
    {Exch::Zp10Write, ends(Outcome::NoReply, kNoAnswer), done(), done() /* an acknowledgement has no check byte */,
     ends(Outcome::TransmitErrors, "Błędy transmisji"), ends(Outcome::NoReply, kNoAnswer),
     ends(Outcome::NoReply, kNoAnswer), ends(Outcome::NoReply, kNoAnswer)},
    {Exch::Zp10Events, ends(Outcome::NoReply, kNoAnswer), done(),
     ends(Outcome::ReceiveErrors, "Błędy transmisji (RX) - odczyt przerwano."),
     ends(Outcome::TransmitErrors, "Błędy transmisji (TX) - odczyt przerwano."), ends(Outcome::NoReply, kNoAnswer),
     ends(Outcome::NoReply, kNoAnswer), ends(Outcome::NoReply, kNoAnswer)},
    {Exch::LcdRead, ends(Outcome::NoReply, kNoAnswer), done(), ends(Outcome::NoReply, kNoAnswer),
     ends(Outcome::NoReply, kNoAnswer), ends(Outcome::NoReply, kNoAnswer), ends(Outcome::NoReply, kNoAnswer),
     ends(Outcome::NoReply, kNoAnswer)},
    {Exch::LcdWrite, ends(Outcome::NoReply, kNoAnswer), done(), ends(Outcome::NoReply, kNoAnswer),
     ends(Outcome::NoReply, kNoAnswer), ends(Outcome::NoReply, kNoAnswer), ends(Outcome::NoReply, kNoAnswer),
     ends(Outcome::NoReply, kNoAnswer)},
    // Over the service connection a refused or broken block is asked for again
    // without limit (the user ends it); the link gives up on silence. ZP10 and ZP6
    // replies carry no check byte: a block is read twice and the readings compared,
    // so a byte damaged at another place in every reply never reaches the image.
    {Exch::Zp6Read, ends(Outcome::NoReply, kNoAnswer), done(), untilStopped(), untilStopped(),
     ends(Outcome::NoReply, kNoAnswer), ends(Outcome::NoReply, kNoAnswer), ends(Outcome::NoReply, kNoAnswer)},
    {Exch::Zp6Write, ends(Outcome::NoReply, kNoAnswer), done(), untilStopped(), untilStopped(),
     ends(Outcome::NoReply, kNoAnswer), ends(Outcome::NoReply, kNoAnswer), ends(Outcome::NoReply, kNoAnswer)},
    {Exch::Zp6Events, ends(Outcome::NoReply, kNoAnswer), done(), untilStopped(), untilStopped(),
     ends(Outcome::NoReply, kNoAnswer), ends(Outcome::NoReply, kNoAnswer), ends(Outcome::NoReply, kNoAnswer)},
    {Exch::Zp10ServiceRead, ends(Outcome::NoReply, kNoAnswer), done(), untilStopped(), untilStopped(),
     ends(Outcome::NoReply, kNoAnswer), ends(Outcome::NoReply, kNoAnswer), ends(Outcome::NoReply, kNoAnswer)},
    {Exch::Zp10ServiceWrite, ends(Outcome::NoReply, kNoAnswer), done(), untilStopped(), untilStopped(),
     ends(Outcome::NoReply, kNoAnswer), ends(Outcome::NoReply, kNoAnswer), ends(Outcome::NoReply, kNoAnswer)},
    {Exch::Zp10ServiceEvents, ends(Outcome::NoReply, kNoAnswer), done(), untilStopped(), untilStopped(),
     ends(Outcome::NoReply, kNoAnswer), ends(Outcome::NoReply, kNoAnswer), ends(Outcome::NoReply, kNoAnswer)},
    {Exch::Zp5Read, ends(Outcome::NoReply, kNoAnswer), done(), untilStopped(), untilStopped(),
     ends(Outcome::NoReply, kNoAnswer), ends(Outcome::NoReply, kNoAnswer), ends(Outcome::NoReply, kNoAnswer)},
    {Exch::Zp5Write, ends(Outcome::NoReply, kNoAnswer), done(), done() /* acknowledgements are taken as they come */, untilStopped(),
     ends(Outcome::NoReply, kNoAnswer), ends(Outcome::NoReply, kNoAnswer), ends(Outcome::NoReply, kNoAnswer)},
    {Exch::Zp5Events, ends(Outcome::NoReply, kNoAnswer), done(), untilStopped(), untilStopped(),
     ends(Outcome::NoReply, kNoAnswer), ends(Outcome::NoReply, kNoAnswer), ends(Outcome::NoReply, kNoAnswer)},
    // The module's transfer repeats a block without limit while the window is open.
    {Exch::Tlm4Read, untilStopped(), done(), untilStopped(), na(kTlm4NoNg), untilStopped(), untilStopped(),
     untilStopped()},
    {Exch::Tlm4Write, untilStopped(), done(), untilStopped(), na(kTlm4NoNg), untilStopped(), untilStopped(),
     untilStopped()},
    {Exch::WlkRead, ends(Outcome::NoReply, ""), done(), ends(Outcome::NoReply, ""), na(kWlkNoNg),
     ends(Outcome::NoReply, ""), ends(Outcome::NoReply, ""), ends(Outcome::NoReply, "")},
    {Exch::WlkWrite, ends(Outcome::NoReply, ""), done(), ends(Outcome::NoReply, ""), na(kWlkNoNg),
     ends(Outcome::NoReply, ""), ends(Outcome::NoReply, ""), ends(Outcome::NoReply, "")},
    // The controller's runs repeat without limit until "Przerwij".
    {Exch::RadioRead, untilStopped(), done(), untilStopped(), untilStopped(), untilStopped(), untilStopped(),
     untilStopped()},
    {Exch::RadioWrite, untilStopped(), done(), untilStopped(), untilStopped(), untilStopped(), untilStopped(),
     untilStopped()},
    {Exch::RadioTimesRead, untilStopped(), done(), untilStopped(), untilStopped(), untilStopped(), untilStopped(),
     untilStopped()},
    {Exch::RadioTimesWrite, untilStopped(), done(), untilStopped(), untilStopped(), untilStopped(), untilStopped(),
     untilStopped()},
    // The learning dialog asks until it has the keyfob; on a line that never brings
    // the answers it goes on asking until the user closes it.
    {Exch::RadioLearn, stillAsking(), learnt(), stillAsking(), na(kRadioLearnNoNg), stillAsking(), stillAsking(),
     stillAsking()},
    // On-line polling goes on until the keypad window closes (time-outs never end it);
    // on the cable each refused poll ends until the idle pass, the eleventh in a row
    // without a status reply tells the user.
    {Exch::CablePoll, untilStopped(), untilStopped(), untilStopped(),
     ends(Outcome::TransmitErrors, "Błędy transmisji"), untilStopped(), untilStopped(), untilStopped()},
    {Exch::Zp10ServicePoll, untilStopped(), untilStopped(), untilStopped(), untilStopped(), untilStopped(),
     untilStopped(), untilStopped()},
    {Exch::Zp6Poll, untilStopped(), untilStopped(), untilStopped(), untilStopped(), untilStopped(), untilStopped(),
     untilStopped()},
    {Exch::Zp5Poll, untilStopped(), untilStopped(), untilStopped(), untilStopped(), untilStopped(), untilStopped(),
     untilStopped()},
    // The module links go on until their window closes; the status line tells
    // whether the device is connected. A module that stops answering is forgotten
    // (the speed search moves on); a refused log in leaves it unconnected.
    {Exch::Tlm4Identify, tlm4Gone(), tlm4Connected(), tlm4Gone(), tlm4Checking(), tlm4Gone(), tlm4Gone(), tlm4Gone()},
    {Exch::Tlm4Login, tlm4Gone(), tlm4Connected(), tlm4Gone(), tlm4Checking(), tlm4Gone(), tlm4Gone(), tlm4Gone()},
    {Exch::Tlm4Polls, tlm4Gone(), tlm4Connected(), tlm4Gone(), na(kTlm4PollNoNg), tlm4Gone(), tlm4Gone(), tlm4Gone()},
    // The controller is dropped by the answer countdown.
    {Exch::WlkIdentify, wlkGone(), wlkConnected(), wlkGone(), na(kWlkNoNg), wlkGone(), wlkGone(), wlkGone()},
    {Exch::WlkPolls, wlkGone(), wlkConnected(), wlkGone(), na(kWlkNoNg), wlkGone(), wlkGone(), wlkGone()},
    // The modem's own replies (modem_rigs.h). The initialisation takes "\r\nOK\r\n" whole or
    // nothing and gives up at its reply wait; it stops at once on "ERROR". The dial takes no
    // "ERROR" (only the carrier wait does): anything but "OK" waits out the dial wait. The
    // carrier line counts up to its carriage return (a damaged byte after it is no matter);
    // a refused "ATA" gets one "ATDR", a refused "ATDR" ends the call.
    {Exch::ModemInit, modemSilent(), done(), modemSilent(), ends(Outcome::TransmitErrors, "*** BŁĘDNE POLECENIE ***"),
     modemSilent(), modemSilent(), modemSilent()},
    {Exch::ModemDial, noPanel(), done(), noPanel(), noPanel(), noPanel(), noPanel(), na(kModemSpeedSet)},
    {Exch::ModemCarrier, noPanel(), done(), done(), noPanel(), noPanel(), noPanel(), na(kModemSpeedSet)},
};

struct Param {
    Row row;
    Fault fault;
};

void PrintTo(const Param& p, std::ostream* os) { *os << name(p.row.exch) << " × " << name(p.fault); }

std::vector<Param> params() {
    std::vector<Param> all;
    for (const Row& row : kMatrix)
        for (Fault f : kFaults) all.push_back({row, f});
    return all;
}

class HostileLine : public ::testing::TestWithParam<Param> {};

TEST_P(HostileLine, EndsInItsOutcomeLeavesThePortUsableAndChangesNothingUnconfirmed) {
    const Param& p = GetParam();
    const End& expected = p.row.at(p.fault);
    if (expected.notApplicable) GTEST_SKIP() << expected.notApplicable;

    std::unique_ptr<Rig> rig = makeRig(p.row.exch);
    ASSERT_NO_FATAL_FAILURE(rig->open());
    rig->prepare();
    rig->setFaults(planFor(p.fault, rig->cleanReplies(), rig->wrongSpeed(), rig->noise()));
    ASSERT_TRUE(rig->start());
    const std::optional<Outcome> outcome = rig->runToEnd(expected.runsOn);
    ASSERT_TRUE(outcome) << rig->trail();
    EXPECT_EQ(*outcome, expected.outcome) << rig->trail();
    const QString text = expected.text ? QString::fromUtf8(expected.text) : rig->doneText();
    EXPECT_EQ(rig->shownText().toStdString(), text.toStdString()) << rig->trail();
    EXPECT_FALSE(rig->busy());
    rig->checkData(*outcome == Outcome::Done);

    // The same link goes on with a healthy device.
    ASSERT_NO_FATAL_FAILURE(rig->heal(p.fault == Fault::Closing));
    ASSERT_TRUE(rig->startCheckRead());
    const std::optional<Outcome> again = rig->runToEnd(false);
    ASSERT_TRUE(again) << rig->trail();
    EXPECT_EQ(*again, Outcome::Done) << rig->trail();
    rig->checkReadBack();
}

std::string nameOf(const ::testing::TestParamInfo<Param>& info) {
    return name(info.param.row.exch) + "_" + name(info.param.fault);
}

INSTANTIATE_TEST_SUITE_P(Matrix, HostileLine, ::testing::ValuesIn(params()), nameOf);

}  // namespace
}  // namespace varnika::test

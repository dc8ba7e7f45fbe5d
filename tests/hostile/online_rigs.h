/*
 * Polls a simulated panel through the program's own link and pollers, and judges the run by what
 * the polls left in the on-line state. `open` builds link, panel and poller; `prepare` then loads
 * the panel with a recognisable status and takes the "before" pictures. Refresh signals are
 * counted and poller ends become results, until the check run has seen enough refreshes.
 * `checkData` must run before `heal` and the check run, because it captures the state that
 * `checkReadBack` later compares with a healthy one.
 */
#pragma once
// On-line polling in the hostile-line matrix: ZP10 on the cable (Link state 5)
// and ZP10, ZP6, ZP5 on the local service connection (Link state 13). The
// pollers go on until the keypad window closes; the cable poller's refused
// polls end until the idle pass starts it again (as the main window does).
// The port test polls a healthy panel until four status replies have arrived.

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "base/panel_kind.h"
#include "hostile_rig.h"
#include "link/link_state.h"
#include "link/scramblers.h"
#include "link/serial_link.h"
#include "link/service_frames.h"
#include "online/online_state.h"
#include "online/pollers.h"
#include "paneldata/field_entries.h"
#include "paneldata/passwords.h"
#include "sim/service_panel.h"
#include "sim/zp10_launch.h"
#include "support/test_env.h"

namespace varnika::test::hostile {

// A service panel of `kind` connected through its start frame on `link`; the link in Link state 9.
template <class Run>
void connectServicePanel(std::unique_ptr<sim::ServicePanel>& panel, SerialLink& link, PanelDataSet& data,
                         const QByteArray& memory, const Run& runUntil) {
    // `data` must already have its kind selected and its image loaded: family, passwords and
    // sub-version all come from it.
    const int kind = data.kind();
    const bool zp5 = isZp5(kind);
    const sim::ServiceFamily family =
        zp5 ? sim::ServiceFamily::Zp5 : isZp6(kind) ? sim::ServiceFamily::Zp6 : sim::ServiceFamily::Zp10;
    panel = std::make_unique<sim::ServicePanel>(family, kind, 4800);
    ASSERT_TRUE(panel->ready());
    panel->endpoint().setBitRate(0);
    // The password is held as hex text. The decoded bytes go both to the panel and into the start
    // frame below, so the two sides agree.
    const QByteArray password =
        QByteArray::fromHex(passwords::ReadPassword(data, data.image, passwords::Which::Computer).toLatin1());
    panel->setComputerPassword(password);
    if (family != sim::ServiceFamily::Zp10) {
        const Dl_Dt& panelField = zp5 ? fields::HasCent : fields::has_cent;
        const Dl_Dt& computerField = zp5 ? fields::HasKomp : fields::has_komp;
        panel->setIdentity(
            QByteArray::fromHex(passwords::ReadPassword(data, data.image, passwords::Which::Panel).toLatin1()));
        panel->setPasswordOffsets(panelField.a, computerField.a);
    }
    panel->setSubVersion(data.zp5SubVersion);
    // With an empty `memory` the panel keeps the configuration it was created with.
    if (!memory.isEmpty()) panel->setConfig(memory);
    link.rs232.name = panel->path();
    ASSERT_TRUE(link.OpenLink(link.rs232, true));
    panel->start();
    link.setLocalConnection(true);
    link.setLinkState(linkstate::ModemReady);
    if (zp5) {
        // The buffer starts as zeros and the copy is bounded by both sizes: a 3-byte password
        // fills the first three bytes and leaves five zeros, and a longer one is cut at eight.
        std::array<std::uint8_t, 8> pw{};
        std::copy_n(password.constData(), std::min<qsizetype>(8, password.size()), reinterpret_cast<char*>(pw.data()));
        link.SendFrame(serviceframe::buildZp5StartFrame(FrameKeySource::next(), pw, data.zp5SubVersion));
    } else {
        std::array<std::uint8_t, 3> pw{};
        std::copy_n(password.constData(), std::min<qsizetype>(3, password.size()), reinterpret_cast<char*>(pw.data()));
        link.SendFrame(serviceframe::buildZp6StartFrame(FrameKeySource::next(), pw));
    }
    ASSERT_TRUE(runUntil([&panel] { return panel->connected(); }));
    // Ends the start frame's exchange before a poller takes over the link; a late timeout or
    // leftover received bytes would otherwise run into the first poll.
    link.StopTimeout();
    link.port().RxFlush();
}

// `cable_`, not the kind, decides the transport. It also decides which of `zp10` and `panel`
// exists: exactly one is set after a successful `open`, and the helpers choose by testing `zp10`.
class OnlineRig : public Rig {
public:
    // kind 6 on the cable; 5 (ZP10), 100 (ZP6) or 80 (ZP5) on the service connection.
    OnlineRig(int kind, bool cable) : kind_(kind), cable_(cable) {}
    // Tears down from the user of the line to its far end: the poller was built on the link, and
    // the link on the port. The simulated panels go last.
    ~OnlineRig() override {
        poller.reset();
        port.close();
        link.reset();
        zp10.reset();
        panel.reset();
    }
    void open() override {
        data.setProgramFolder(programDir());
        ASSERT_TRUE(data.selectPanelKind(kind_));
        data.dataFolder = dir.path();
        link = std::make_unique<SerialLink>(&port, &log, &pending, &prompts, &modemLog);
        // Response timeouts come only from `tick`, so the rig and not the clock decides when a
        // reply counts as missing.
        link->timer().setDriver(ResponseTimer::Driver::Manual);
        link->port().setSleeper([](int) {});
        link->setPanelKindSource([this] { return int(data.kind()); });
        if (cable_) {
            ASSERT_NO_FATAL_FAILURE(openCablePanel({}));
        } else {
            ASSERT_NO_FATAL_FAILURE(connectPanel({}));
        }
        const OnlineContext ctx{*link, data, pending, log, state};
        if (cable_)
            poller = std::make_unique<CablePoller>(ctx);
        else if (isZp5(kind_))
            poller = std::make_unique<Zp5Poller>(ctx);
        else
            poller = std::make_unique<ServicePoller>(ctx);
        // Waits shrink to zero but still pass through the event loop, so the next step never runs
        // nested inside the one that asked for the delay.
        poller->setDelay([](int, std::function<void()> then) { QTimer::singleShot(0, then); });
        QObject::connect(poller.get(), &Exchange::finished, [this](Outcome o) { onFinished(o); });
        QObject::connect(&state, &OnlineState::refreshed, [this](OnlineRefresh) { onRefresh(); });
    }
    void prepare() override {
        // Every byte of the status distinct, none of them a frame byte.
        for (int i = 0; i < 16; ++i) online.zones[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(0x81 + i);
        for (int i = 0; i < 6; ++i) online.outputs[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(0xA1 + i);
        for (int p = 0; p < 4; ++p) {
            // A flag byte tells its row and partition: f = 2, p = 1 gives 0xC0 + 8 + 1 = 0xC9. The
            // flags span 0xC0 to 0xD7, clear of zones (0x81 to 0x90), outputs (0xA1 to 0xA6) and
            // partitions (0xB1 to 0xB4).
            online.partitions[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(0xB1 + p);
            for (int f = 0; f < 6; ++f)
                online.flags[static_cast<std::size_t>(f)][static_cast<std::size_t>(p)] =
                    static_cast<std::uint8_t>(0xC0 + 4 * f + p);
        }
        if (zp10) zp10->setOnline(online);
        if (panel) panel->setOnline(online);
        deviceBefore = config();
        statusBefore = snapshot();
    }
    sim::DeviceSubstitute& device() override {
        if (zp10) return *zp10;
        return *panel;
    }
    int cleanReplies() const override { return 2; }
    bool start() override {
        refreshesAtStart = refreshes;
        return poller->start();
    }
    bool startCheckRead() override {
        checking = true;
        // The target is relative, since `refreshes` keeps counting over both runs: after 7
        // refreshes the check ends at 11.
        checkTarget = refreshes + 4;
        return poller->start();
    }
    QString doneText() const override { return {}; }
    bool busy() const override { return poller->running() || link->linkState() != poller->homeState(); }
    // Polling only reads, so the configuration must be unchanged and no key or command may have
    // reached the panel.
    void checkData(bool) override {
        EXPECT_EQ(config(), deviceBefore);
        if (zp10) {
            EXPECT_TRUE(zp10->keysReceived().isEmpty());
        } else {
            EXPECT_TRUE(panel->keysReceived().isEmpty());
            EXPECT_TRUE(panel->zp5Commands().isEmpty());
        }
        statusAfter = snapshot();
        // Bytes in front of a reply do not stop the polling.
        if (!plan_.noise.isEmpty()) {
            EXPECT_GT(refreshes - refreshesAtStart, cleanReplies()) << "status replies through the noise";
        }
    }
    void heal(bool newDevice) override {
        // Taken first, because reconnecting replaces the panel object that holds it.
        const QByteArray memory = config();
        if (cable_) {
            if (!newDevice) {
                zp10->setFaults({});
                settle(50);
                return;
            }
            link->CloseLink(link->rs232);
            ASSERT_NO_FATAL_FAILURE(openCablePanel(memory));
        } else {
            // The service connection is rebuilt with a new panel whether or not `newDevice` is
            // set, as it has to go through the start frame again.
            link->CloseLink(link->rs232);
            ASSERT_NO_FATAL_FAILURE(connectPanel(memory));
        }
        // A new panel object does not know the prepared status, so it is loaded again.
        if (zp10) zp10->setOnline(online);
        if (panel) panel->setOnline(online);
    }
    void checkReadBack() override {
        const QByteArray healthy = snapshot();
        // Guards the comparison below: if the healthy polls had stored nothing, "before" and
        // "healthy" would be equal and prove nothing.
        EXPECT_NE(healthy, statusBefore);
        // What the faulty run stored is what the panel says, or nothing.
        if (!isZp6(kind_) || cable_) {
            expectBlocksFrom(statusAfter, statusBefore, healthy, 1, "on-line state");
            return;
        }
        // A ZP6 keeps one set of partition flags, from whichever of its two
        // partitions answered last: either partition's flags are what it says.
        ASSERT_EQ(statusAfter.size(), healthy.size());
        // Must follow the order in which `snapshot` appends: zones, partitions, flags, outputs.
        // With 16 zones and 4 partitions the flags start at byte 20.
        constexpr int kFlagsAt = online::kZones + online::kPartitions;
        for (int i = 0; i < statusAfter.size(); ++i) {
            const auto b = static_cast<std::uint8_t>(statusAfter[i]);
            bool ok = statusAfter[i] == statusBefore[i] || statusAfter[i] == healthy[i];
            const int f = (i - kFlagsAt) / online::kPartitions;
            // Byte 28 then gives f = 2 in column 0, where 0xC8 and 0xC9 are both accepted. The
            // lower bound keeps `f` from becoming a negative index, the upper one leaves out the
            // outputs behind the flags.
            if (!ok && i >= kFlagsAt && (i - kFlagsAt) % online::kPartitions == 0 && f < online::kFlagBytes)
                ok = b == online.flags[static_cast<std::size_t>(f)][0] || b == online.flags[static_cast<std::size_t>(f)][1];
            EXPECT_TRUE(ok) << "on-line state at " << i;
        }
    }

protected:
    void tick() override {
        if (link->timer().enabled()) link->timer().expire();
    }
    void stop() override { poller->stop(); }
    int requestCount() override {
        return static_cast<int>(zp10 ? zp10->requests().size() : panel->commands().size());
    }

private:
    void onFinished(Outcome o) {
        // The check run has already recorded its result; the end caused by stopping the poller
        // must not add a second one.
        if (swallow) return;
        // A refused cable poll ends; the idle pass starts it again while the window shows.
        if (o == Outcome::Done && !checking) {
            // Deferred so that the poller has left its `finished` signal before it starts again.
            // With the poller as context, the call is dropped if the poller is destroyed first.
            QTimer::singleShot(0, poller.get(), [this] { poller->restartOnIdle(); });
            return;
        }
        results.append(o);
    }
    void onRefresh() {
        ++refreshes;
        // The empty-results test records success once, and not after a failure has already ended
        // the check.
        if (checking && refreshes >= checkTarget && results.isEmpty()) {
            results.append(Outcome::Done);
            swallow = true;
            QTimer::singleShot(0, poller.get(), [this] { poller->stop(); });
        }
    }
    QByteArray config() const { return zp10 ? zp10->config() : panel->config(); }
    // The state the polls fill (no clock: it moves on).
    QByteArray snapshot() const {
        QByteArray s;
        if (isZp5(kind_)) {
            const Zp5OnlineStatus& z = state.zp5;
            s.append(static_cast<char>(z.systemFlags));
            s.append(bytesOf(z.zones));
            s.append(bytesOf(z.zoneFlags));
            s.append(static_cast<char>(z.tamperMemory));
            s.append(static_cast<char>(z.alarmMemory));
            // The trouble word is stored low byte first: 0x0102 becomes 02 01.
            s.append(static_cast<char>(z.troubles & 0xFF));
            s.append(static_cast<char>(z.troubles >> 8));
            s.append(static_cast<char>(z.output1));
            s.append(static_cast<char>(z.output23));
            s.append(static_cast<char>(z.fire));
            s.append(static_cast<char>(z.alarm));
            return s;
        }
        const OnlineStatus& o = state.status;
        s.append(bytesOf(o.zones));
        s.append(bytesOf(o.partitions));
        for (const auto& f : o.flags) s.append(bytesOf(f));
        s.append(bytesOf(o.outputs));
        return s;
    }
    void openCablePanel(const QByteArray& memory) {
        QString error;
        zp10 = sim::startZp10Substitute(kind_, 0, {}, &error);
        ASSERT_TRUE(zp10) << error.toStdString();
        if (!memory.isEmpty()) zp10->setConfig(memory);
        link->rs232.name = zp10->path();
        ASSERT_TRUE(link->OpenLink(link->rs232, true));
    }
    void connectPanel(const QByteArray& memory) {
        connectServicePanel(panel, *link, data, memory,
                            [this](const std::function<bool()>& done) { return runUntil(done, 0, 10000); });
    }

    const int kind_;
    const bool cable_;
    // Serves as the data folder and is deleted with the rig, so nothing written there outlives the
    // test.
    QTemporaryDir dir;
    OnlineState state;
    // Kept beyond `prepare` because `heal` loads it into a replacement panel and `checkReadBack`
    // looks up the ZP6 flags in it.
    sim::Zp10Panel::OnlineState online;
    std::unique_ptr<sim::Zp10Panel> zp10;
    std::unique_ptr<sim::ServicePanel> panel;
    std::unique_ptr<SerialLink> link;
    std::unique_ptr<OnlinePoller> poller;
    QByteArray deviceBefore, statusBefore, statusAfter;
    int refreshes = 0, refreshesAtStart = 0, checkTarget = 0;
    // Neither flag is ever cleared, so one rig object serves one faulty run and one check.
    bool checking = false, swallow = false;
};

}  // namespace varnika::test::hostile

#pragma once
// The module links in the hostile-line matrix: the TLM-4 module's connection
// (speed search, identification, log in, status polls) and the WLK-100
// controller's (identification, the idle poll cycle). Neither ends by itself:
// the run is over when the user closes the window, and what it ended in is
// whether the link was connected then, with the status line it showed. The
// port test connects to a healthy device and reads its memory.

#include <QTimer>

#include <memory>

#include "module_benches.h"

namespace varnika::test::hostile {

// Where the fault begins: at the first reply, after the identification, after the log in.
enum class Phase { Identify, Login, Polls };

class Tlm4LinkRig : public Tlm4Bench {
public:
    explicit Tlm4LinkRig(Phase phase) : phase_(phase) {}
    void open() override {
        ASSERT_NO_FATAL_FAILURE(connect(false, [this](Outcome o) {
            if (checking) results.append(o);
        }));
    }
    void prepare() override {
        data.moduleImage[100] ^= 0x5A;  // an edit not yet written
        deviceBefore = sub->memory();
        imageBefore = bytesOf(data.moduleImage);
    }
    int cleanReplies() const override { return static_cast<int>(phase_); }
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
    void heal(bool newDevice) override { replaceModule(newDevice); }

protected:
    // The window closes.
    void stop() override {
        shown = module->statusLine().text;
        const bool connected = module->connected();
        module->close();
        results.append(connected ? Outcome::Done : Outcome::NoReply);
    }
    // What the status line shows depends on the number of ticks: all of them run, however slow.
    int stopAfterMs() const override { return 20000; }

private:
    const Phase phase_;
    QByteArray deviceBefore, imageBefore;
    QString shown;
    bool checking = false;
};

class WlkLinkRig : public WlkBench {
public:
    explicit WlkLinkRig(Phase phase) : phase_(phase) {}
    void open() override {
        ASSERT_NO_FATAL_FAILURE(connect([this](Outcome o) {
            if (recording) results.append(o);
        }));
        if (phase_ == Phase::Polls) {
            recording = true;
            // Connected and read: the idle poll cycle runs.
            show();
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
    int cleanReplies() const override { return 0; }
    bool start() override {
        if (phase_ == Phase::Identify) show();
        return controller->shown();
    }
    bool startCheckRead() override {
        checking = true;
        recording = true;
        if (!controller->shown()) show();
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
        expectBlocksFrom(image(), imageBefore, unit->memory().left(kRecordBytes), 8, "image");
    }

protected:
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
    const Phase phase_;
    QByteArray deviceBefore, imageBefore;
    QString shown;
    bool checking = false;
    bool recording = false;  // a read's end is the run's (not an identification's own read)
};

}  // namespace varnika::test::hostile

// The exchange base on a SerialLink over an in-memory line: claims of Link
// states, the error policy, cancel and delayed steps, the link giving up, steps.

#include "link/exchange.h"
#include "link/link_state.h"
#include "link_fixture.h"

using namespace varnika;
using namespace varnika::test;

namespace {

// Sends "Q" in its state; a reply "\x01OK" completes the run, "\x01NG" counts an error.
class Probe : public Exchange {
public:
    Probe(SerialLink& link, PendingMessages& pending, DeveloperLog* log) : Exchange(link, pending, log) {
        connect(this, &Exchange::finished, [this](Outcome o) { outcomes.append(o); });
        setDelay([this](int, std::function<void()> then) { delayed.push_back(std::move(then)); });
    }
    bool start(int state) {
        if (!begin(state)) return false;
        link().RestartTimeout();
        send();
        return true;
    }
    void send() {
        ++requests;
        link().SendFrame("Q");
    }
    void runDelayed() {
        auto steps = std::move(delayed);
        delayed.clear();
        for (auto& s : steps) s();
    }
    using Exchange::finish;
    using Exchange::later;
    using Exchange::runStep;

    QList<Outcome> outcomes;
    std::vector<std::function<void()>> delayed;
    int requests = 0;
    int replies = 0;

protected:
    void onReply() override {
        ++replies;
        LinkPort& port = link().port();
        const bool ng = port.RxFindOffset("\x01NG") >= 0;
        port.RxFlush();
        if (ng)
            countError(QStringLiteral("NG"), Outcome::TransmitErrors, QStringLiteral("Błędy transmisji"));
        else
            later(500, [this] { finish(Outcome::Done, QStringLiteral("Gotowe.")); });
    }
    void repeat() override { send(); }
};

// Runs a Probe as its step, then sends nothing more and completes.
class Owner : public Probe {
public:
    using Probe::Probe;
    Probe* step = nullptr;
    bool stepDone = false;
    bool startWithStep() {
        return runStep(*step, [this] { return step->start(linkstate::Read); });
    }

protected:
    void stepEnded(Outcome o) override {
        if (o == Outcome::Done) {
            stepDone = true;
            finish(Outcome::Done);
        } else {
            Exchange::stepEnded(o);
        }
    }
};

class ExchangeBase : public MemoryLinkFixture {
protected:
    std::unique_ptr<Probe> probe() { return std::make_unique<Probe>(*link, pending, &log); }
};

}  // namespace

TEST_F(ExchangeBase, AStateIsHeldByOneRunAndReleasedWhenItEnds) {
    auto a = probe();
    auto b = probe();
    ASSERT_TRUE(a->start(linkstate::Read));
    EXPECT_TRUE(link->stateClaimed(linkstate::Read));
    // Another run, and a handler without an owner, are refused while it is held.
    EXPECT_FALSE(b->start(linkstate::Read));
    EXPECT_FALSE(b->running());
    EXPECT_FALSE(link->setStateHandler(linkstate::Read, [] {}));
    EXPECT_FALSE(a->start(linkstate::EventRead));  // one run at a time
    feed("\x01OK");
    EXPECT_EQ(a->replies, 1);
    EXPECT_EQ(b->replies, 0);

    a->runDelayed();
    EXPECT_EQ(a->outcomes, QList<Outcome>{Outcome::Done});
    EXPECT_FALSE(link->stateClaimed(linkstate::Read));
    EXPECT_EQ(link->linkState(), linkstate::Stop);
    EXPECT_EQ(pending.information(), QStringLiteral("Gotowe."));

    // Free again; a run that is destroyed gives its state back too.
    ASSERT_TRUE(b->start(linkstate::Read));
    b.reset();
    EXPECT_FALSE(link->stateClaimed(linkstate::Read));
    EXPECT_TRUE(link->setStateHandler(linkstate::Read, [] {}));
    // A claim replaces a handler that has no owner.
    ASSERT_TRUE(a->start(linkstate::Read));
    feed("\x01OK");
    EXPECT_EQ(a->replies, 2);
}

TEST_F(ExchangeBase, BrokenRepliesAreRepeatedUpToTheLimitThenFinish) {
    auto p = probe();
    p->setMaxErrors(2);
    ASSERT_TRUE(p->start(linkstate::Write));
    feed("\x01NG");
    feed("\x01NG");
    EXPECT_EQ(p->requests, 3);
    EXPECT_TRUE(p->outcomes.isEmpty());
    feed("\x01NG");
    EXPECT_EQ(p->requests, 3);
    EXPECT_EQ(p->outcomes, QList<Outcome>{Outcome::TransmitErrors});
    EXPECT_EQ(pending.error(), QStringLiteral("Błędy transmisji"));
    EXPECT_EQ(log.lines().count(QStringLiteral("NG")), 3);
    EXPECT_EQ(link->linkState(), linkstate::Stop);
    EXPECT_FALSE(link->timer().enabled());
    EXPECT_FALSE(link->stateClaimed(linkstate::Write));
    // A late reply after the end reaches nobody; nothing ends twice.
    feed("\x01NG");
    EXPECT_EQ(p->outcomes.size(), 1);
    EXPECT_EQ(p->replies, 3);
}

TEST_F(ExchangeBase, CancelEndsOnceAndVoidsDelayedSteps) {
    auto p = probe();
    ASSERT_TRUE(p->start(linkstate::Read));
    link->setWriteRequest(true);
    feed("\x01OK");  // the end waits 500 ms
    ASSERT_EQ(p->delayed.size(), 1u);
    p->cancel();
    p->cancel();
    EXPECT_EQ(p->outcomes, QList<Outcome>{Outcome::Cancelled});
    EXPECT_EQ(link->linkState(), linkstate::Stop);
    EXPECT_FALSE(link->writeRequest());
    EXPECT_TRUE(pending.error().isEmpty());
    p->runDelayed();
    EXPECT_EQ(p->outcomes, QList<Outcome>{Outcome::Cancelled});

    // A step delayed by an earlier run does not end a newer one.
    p->outcomes.clear();
    ASSERT_TRUE(p->start(linkstate::Read));
    feed("\x01OK");
    p->cancel();
    ASSERT_TRUE(p->start(linkstate::Read));
    p->runDelayed();
    EXPECT_EQ(p->outcomes, QList<Outcome>{Outcome::Cancelled});
    EXPECT_TRUE(p->running());
}

TEST_F(ExchangeBase, ASilentLineEndsTheRunWithNoReply) {
    const struct {
        int state;
        int after;
    } cases[] = {{linkstate::Read, linkstate::Stop}, {linkstate::ModemRead, linkstate::Modem}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        pending.clear();
        auto p = probe();
        ASSERT_TRUE(p->start(c.state));
        for (int i = 0; i < 5; ++i) link->timer().expire();
        EXPECT_EQ(p->requests, 6);
        EXPECT_TRUE(p->outcomes.isEmpty());
        link->timer().expire();
        EXPECT_EQ(p->outcomes, QList<Outcome>{Outcome::NoReply});
        EXPECT_EQ(pending.error(), QStringLiteral("Centrala alarmowa nie odpowiada."));
        EXPECT_EQ(link->linkState(), c.after);  // the link's own end state stays
        EXPECT_FALSE(p->running());
        EXPECT_FALSE(link->stateClaimed(c.state));
        link->setLinkState(linkstate::Stop);
    }
}

TEST_F(ExchangeBase, AStepReportsToItsOwnerOnly) {
    Probe step(*link, pending, &log);
    Owner owner(*link, pending, &log);
    owner.step = &step;

    // Completed: the owner goes on; only the owner's end is announced.
    ASSERT_TRUE(owner.startWithStep());
    EXPECT_TRUE(owner.running());
    feed("\x01OK");
    step.runDelayed();
    EXPECT_TRUE(owner.stepDone);
    EXPECT_TRUE(step.outcomes.isEmpty());
    EXPECT_EQ(owner.outcomes, QList<Outcome>{Outcome::Done});

    // Cancelling the owner cancels its step; silence in the step ends the owner.
    for (const Outcome expected : {Outcome::Cancelled, Outcome::NoReply}) {
        owner.outcomes.clear();
        ASSERT_TRUE(owner.startWithStep());
        if (expected == Outcome::Cancelled)
            owner.cancel();
        else
            for (int i = 0; i < 6; ++i) link->timer().expire();
        EXPECT_EQ(owner.outcomes, QList<Outcome>{expected});
        EXPECT_TRUE(step.outcomes.isEmpty());
        EXPECT_FALSE(step.running());
        EXPECT_EQ(link->linkState(), linkstate::Stop);
    }

    // A step that does not start leaves the owner idle, with nothing announced.
    ASSERT_TRUE(step.start(linkstate::Read));
    owner.outcomes.clear();
    EXPECT_FALSE(owner.startWithStep());
    EXPECT_FALSE(owner.running());
    EXPECT_TRUE(owner.outcomes.isEmpty());
}

/*
 * Runs one exchange at a time over the link and decides how it closes. begin() and enter() claim
 * Link states, and those claims route replies and time-outs into the virtual handlers. finish()
 * stops the link and posts the text, then passes to end(), which drops the claims and reports to
 * finished() or to the owning exchange.
 */
#include "link/exchange.h"

#include <QTimer>

#include <algorithm>

#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "link/serial_link.h"

namespace varnika {

Exchange::Exchange(SerialLink& link, PendingMessages& pending, DeveloperLog* log, QObject* parent)
    : QObject(parent), link_(link), pending_(pending), log_(log) {}

// The claims go with the object: the link drops the bytes of a state nobody holds.
Exchange::~Exchange() = default;

bool Exchange::begin(int state) {
    if (running_) return false;
    LinkClaim claim;
    // The claim is taken before any member changes, so a refusal leaves the object idle. A
    // negative state opens the run without a claim.
    if (state >= 0 && !(claim = claimFor(state)).held()) return false;
    running_ = true;
    errors_ = 0;
    ++generation_;
    if (state >= 0) {
        claims_.push_back(std::move(claim));
        link_.setLinkState(state);
    }
    return true;
}

bool Exchange::enter(int state) {
    if (!running_) return false;
    // A state this run already holds is reused, because the link would refuse a second claim of
    // it.
    const bool held = std::any_of(claims_.begin(), claims_.end(),
                                  [state](const LinkClaim& c) { return c.held() && c.state() == state; });
    if (!held) {
        LinkClaim claim = claimFor(state);
        if (!claim.held()) return false;
        claims_.push_back(std::move(claim));
    }
    link_.setLinkState(state);
    return true;
}

// The handlers capture only `this`: a run that ends inside one of them may
// release its claim there.
LinkClaim Exchange::claimFor(int state) {
    // The last handler calls end() rather than finish(), so giving up on a silent device runs no
    // stop sequence and posts no text from here.
    return link_.claimState(state, {[this] { onReply(); }, [this] { repeat(); }, [this] { end(Outcome::NoReply); }});
}

bool Exchange::runStep(Exchange& step, const std::function<bool()>& start) {
    if (step.running_ || &step == this) return false;
    const bool opened = !running_;
    if (opened && !begin()) return false;
    // Both pointers are set before start(), so a step that ends inside it already reports to this
    // run and not through its own finished().
    step.owner_ = this;
    step_ = &step;
    if (start()) return true;
    step.owner_.clear();
    step_.clear();
    // A run opened just for this step closes without finished(), as the caller learns of the
    // failure from the result.
    if (opened) {
        running_ = false;
        ++generation_;
    }
    return false;
}

void Exchange::stepEnded(Outcome outcome) {
    // After Done this run stays open, so an override has to continue or finish it.
    if (outcome != Outcome::Done) end(outcome);
}

void Exchange::cancel() {
    if (!running_) return;
    if (step_ && step_->running()) {
        step_->cancel();
        // The step's end has already passed through stepEnded(), which by default ends this run
        // too. Only an override that kept it open gets to the finish() below.
        if (!running_) return;
    }
    finish(Outcome::Cancelled);
}

bool Exchange::countError(const QString& logLine, Outcome outcome, const QString& text) {
    ++errors_;
    if (log_) log_->addLine(logLine);
    // With a limit of 10, errors 1 to 10 repeat the request and the 11th ends the run.
    if (errors_ <= maxErrors_) {
        repeat();
        return true;
    }
    finish(outcome, text);
    return false;
}

void Exchange::later(int ms, std::function<void()> then) {
    // The guarded pointer matters for a custom delay_, which may fire after this object is gone.
    auto step = [self = QPointer<Exchange>(this), gen = generation_, then = std::move(then)] {
        if (self && self->running_ && self->generation_ == gen) then();
    };
    if (delay_)
        delay_(ms, std::move(step));
    else
        QTimer::singleShot(ms, this, std::move(step));
}

void Exchange::stopLink() {
    link_.StopTimeout();
    link_.setWriteRequest(false);
    link_.setLinkState(homeState_);
}

void Exchange::finish(Outcome outcome, const QString& text) {
    finish(outcome, text, outcome == Outcome::Done ? TextKind::Information : TextKind::Error);
}

void Exchange::finish(Outcome outcome, const QString& text, TextKind kind) {
    if (!running_) return;
    if (outcome != Outcome::Done) {
        stopLink();
        link_.RefreshLinkStatus();
    } else if (!owner_) {
        // The full gauge of a completed run stays until the front end refreshes;
        // a completed step hands the link over to its owner as it is.
        stopLink();
    }
    if (!text.isEmpty()) {
        if (kind == TextKind::Information)
            pending_.setInformation(text);
        else
            pending_.setError(text);
        pending_.show();
    }
    end(outcome);
}

void Exchange::end(Outcome outcome) {
    if (!running_) return;
    // The run is fully closed before anyone is told, so a receiver of the outcome can begin a new
    // run or step at once.
    running_ = false;
    ++generation_;
    claims_.clear();
    step_.clear();
    const QPointer<Exchange> owner = owner_;
    owner_.clear();
    if (owner) {
        owner->step_.clear();
        owner->stepEnded(outcome);
    } else {
        emit finished(outcome);
    }
}

}  // namespace varnika

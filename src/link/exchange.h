#pragma once
// The base of every exchange with a device. A run claims the Link states it
// works in (its replies and repeats come to it, nobody else's), sends its
// requests, counts broken replies, and ends exactly once with an Outcome:
// the link is stopped, the text for the user is pending, finished() is emitted.
// While a run is open the Link state is its own: code that stops it calls
// cancel(), never setLinkState().

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

#include "link/link_claim.h"

namespace varnika {

class DeveloperLog;
class PendingMessages;
class SerialLink;

enum class Outcome {
    Done,             // completed
    Cancelled,        // stopped by the user
    NoReply,          // the link gave up after six time-outs
    TransmitErrors,   // the device refused the request too often
    ReceiveErrors,    // the replies arrived broken too often
    VersionMismatch,  // the device holds a data version this data or program cannot take
    Refused,          // the exchange cannot go on (a block number out of range, a result that cannot be stored)
};

class Exchange : public QObject {
    Q_OBJECT
public:
    using Delay = std::function<void(int ms, std::function<void()> then)>;
    static constexpr int kDefaultMaxErrors = 10;

    Exchange(SerialLink& link, PendingMessages& pending, DeveloperLog* log, QObject* parent = nullptr);
    ~Exchange() override;

    // From a successful start to the end of the run.
    bool running() const { return running_; }
    // Stops the run now (a running step first): stop sequence, finished(Cancelled).
    // Does nothing while idle.
    void cancel();

    int errorCount() const { return errors_; }
    int maxErrors() const { return maxErrors_; }
    void setMaxErrors(int count) { maxErrors_ = count; }
    // How later() waits; none: a single-shot timer.
    void setDelay(Delay delay) { delay_ = std::move(delay); }
    // The Link state the stop sequence returns to (0; 9 for exchanges inside a connection).
    int homeState() const { return homeState_; }
    void setHomeState(int state) { homeState_ = state; }

signals:
    // Once per run (never for a run made a step of another exchange).
    void finished(Outcome outcome);

protected:
    SerialLink& link() const { return link_; }
    PendingMessages& pending() const { return pending_; }
    DeveloperLog* developerLog() const { return log_; }

    // A reply may be waiting in the receive ring (a claimed state).
    virtual void onReply() = 0;
    // The Response timer ran out in a claimed state: send the current request again.
    virtual void repeat() = 0;

    // Opens a run: error count 0, delayed steps of earlier runs void. With a
    // state, enters it as well. False (nothing changes) while a run is open or
    // when the state is held by another claim.
    bool begin(int state = -1);
    // Claims `state` for the rest of the run (unless already held) and sets the Link state.
    bool enter(int state);
    // Runs another exchange as a step of this run, started by `start` (opens
    // this run when it is not open). The step's end comes to stepEnded() instead
    // of the step's finished(); a step that ends Done leaves the link as it is.
    bool runStep(Exchange& step, const std::function<bool()>& start);
    // Default: a step that did not complete ends this run with its outcome
    // (the step has stopped the link and posted its text).
    virtual void stepEnded(Outcome outcome);

    void resetErrors() { errors_ = 0; }
    // Counts a broken reply and logs `logLine`: up to maxErrors() the request is
    // repeated (true); beyond, the run finishes with `outcome` and `text` (false).
    bool countError(const QString& logLine, Outcome outcome, const QString& text);

    // Runs `then` after `ms` unless the run has ended or another has begun meanwhile.
    void later(int ms, std::function<void()> then);

    // Stop sequence: Response timer off, Write-request flag cleared, home Link
    // state. finish() runs it; an end step that must leave the link idle before
    // its last work (a modal choice) calls it first.
    void stopLink();

    enum class TextKind { Information, Error };
    // Ends the run: stop sequence (and, unless Done, a status refresh: a completed
    // run's full gauge stays until the front end refreshes), `text` pending and
    // shown (an information for Done, an error otherwise; none when empty),
    // finished(outcome).
    void finish(Outcome outcome, const QString& text = {});
    void finish(Outcome outcome, const QString& text, TextKind kind);

private:
    LinkClaim claimFor(int state);
    // Closes the run without touching the link: finished(), or stepEnded() of the owner.
    void end(Outcome outcome);

    SerialLink& link_;
    PendingMessages& pending_;
    DeveloperLog* log_;
    Delay delay_;
    std::vector<LinkClaim> claims_;
    QPointer<Exchange> owner_;  // the exchange this run is a step of
    QPointer<Exchange> step_;   // the step running for this run
    bool running_ = false;
    int errors_ = 0;
    int maxErrors_ = kDefaultMaxErrors;
    int homeState_ = 0;
    unsigned generation_ = 0;  // changes at every begin and end: voids delayed steps
};

}  // namespace varnika

/*
 * Learns a keyfob by capturing two button presses and adding or updating its row in the owner's
 * table. Replies only move state_ on, through onNewAnswer() and onCaptured(); tick() acts on the
 * state by asking again, prompting for the second press, comparing or stopping. The usual path is
 * Asking, Captured1, Code1, Asking2, Captured2, Compare. The two presses are held in table rows of
 * their own until compare() accepts them. result_ then names the row that store() and editName()
 * change.
 */
#include "devices/radio/keyfob_learning.h"

#include <QCoreApplication>

#include "base/user_prompts.h"
#include "devices/radio/radio_transfer.h"
#include "link/serial_link.h"

namespace varnika {

using namespace radio;

KeyfobLearning::KeyfobLearning(RadioTransfer& owner, SerialLink& link, PendingMessages& pending, DeveloperLog* log)
    : Exchange(link, pending, log, &owner), owner_(owner) {
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, &KeyfobLearning::tick);
}

bool KeyfobLearning::start() {
    if (!owner_.attached()) return false;
    // A dialog that is still running is restarted from the first press without a second begin().
    if (!running() && !begin()) return false;
    showing_ = true;
    state_ = Asking;
    result_ = -1;
    sendReadNew();
    emit message(tr("Nacisnij przycisk pilota"));
    // With manualTicks_ set the timer stays off, and tick() has to be called from elsewhere for
    // the states to advance.
    if (!manualTicks_) timer_.start();
    tick();
    return true;
}

void KeyfobLearning::close() {
    timer_.stop();
    showing_ = false;
    setNextEnabled(false);
    if (running()) cancel();
}

void KeyfobLearning::setNextEnabled(bool on) {
    if (nextEnabled_ == on) return;
    nextEnabled_ = on;
    emit nextEnabledChanged(on);
}

void KeyfobLearning::sendReadNew() {
    link().port().RxFlush();
    link().SendFrame(readNewRequest());
    owner_.requestText_ = QStringLiteral("ReadNew (0)");
    emit owner_.labelsChanged();
}

// Without a positive result_ no row is changed, but the list is still announced. An empty name
// keeps the one in the row, which is then filed under the serial number again.
void KeyfobLearning::store(int option, const QString& name) {
    setNextEnabled(false);
    if (result_ > 0) {
        owner_.setChannelOption(result_, option);
        KeyfobRecord& r = owner_.table()[result_];
        if (!name.isEmpty()) r.setName(name);
        owner_.names().store(r.serial(), r.name());
    }
    emit owner_.listChanged();
}

void KeyfobLearning::editName(const QString& name) {
    if (result_ <= 0 || name.isEmpty()) return;
    KeyfobRecord& r = owner_.table()[result_];
    r.setName(name);
    owner_.names().store(r.serial(), r.name());
}

void KeyfobLearning::onCaptured(const Reply& reply) {
    // Captured1 is turned into Code1 first so that the branch below stores the code in the same
    // call.
    if (state_ == Captured1) state_ = Code1;
    KeyfobTable& table = owner_.table();
    if (state_ == Code1) {
        table[kFirstPress].setWire(reply.code6());
    } else if (state_ == Captured2) {
        table[kSecondPress].setWire(reply.code6());
        // Equal counters mean the same press was received twice, so the dialog keeps asking; a
        // different counter shows a second press.
        state_ = table[kFirstPress].counter() == table[kSecondPress].counter() ? Asking2 : Compare;
    }
    // Kept on the first record for either press, so the latest reply decides the value compare()
    // reads.
    table[kFirstPress].setFlag(KeyfobRecord::kLowBattery, reply.lowBattery());
}

// A capture counts only while asking, so a repeated answer cannot skip a state. kNothing ends the
// attempt from whichever state it arrives in.
void KeyfobLearning::onNewAnswer(std::uint8_t answer) {
    if (answer == kCaptured) {
        if (state_ == Asking)
            state_ = Captured1;
        else if (state_ == Asking2)
            state_ = Captured2;
    } else if (answer == kNothing) {
        state_ = Nothing;
    }
}

void KeyfobLearning::tick() {
    if (!running()) return;
    // Counts ticks spent waiting for a code; a tick in another state sets it back to zero.
    if (state_ != Captured1 && state_ != Captured2) waited_ = 0;
    UserPrompts* prompts = owner_.prompts_;
    switch (state_) {
        case Asking:
        case Asking2:
            sendReadNew();
            break;
        case Captured1:
        case Captured2:
            // The code reply follows; a lost one sends the dialog back to asking.
            if (++waited_ >= kCodeWaitTicks) {
                state_ = state_ == Captured1 ? Asking : Asking2;
                sendReadNew();
            }
            break;
        case Code1:
            sendReadNew();
            emit message(tr("Nacisnij jeszcze raz"));
            if (prompts) prompts->playSound(QStringLiteral("Ding"));
            // Leaving Code1 at once keeps the prompt and the sound to a single tick.
            state_ = Asking2;
            break;
        case Nothing:
            setNextEnabled(true);
            stopWith(Outcome::NoReply, tr("Brak kodu pilota, spróbuj jeszcze raz."));
            break;
        case Compare:
            compare();
            break;
        default:
            break;
    }
}

void KeyfobLearning::stopWith(Outcome outcome, const QString& text) {
    if (!text.isEmpty()) emit message(text);
    if (UserPrompts* prompts = owner_.prompts_) prompts->playSound(QStringLiteral("Ding"));
    // Replies or ticks after this change nothing in tick(), which returns as soon as running() is
    // false.
    timer_.stop();
    finish(outcome);
}

void KeyfobLearning::compare() {
    KeyfobTable& table = owner_.table();
    const KeyfobRecord& first = table[kFirstPress];
    const KeyfobRecord& second = table[kSecondPress];
    // Read before rows are changed, since first is a reference into the same table.
    const bool lowBattery = first.flag(KeyfobRecord::kLowBattery);
    if (!pressesMatch(first, second)) {
        setNextEnabled(true);
        stopWith(Outcome::ReceiveErrors, tr("Niezgodne kody pilota, spróbuj jeszcze raz."));
        return;
    }
    const int present = table.findCode(second.wire());
    // A known keyfob keeps its row and channel option. Its code is replaced by that of the second
    // press, and the row is marked as not in sync.
    if (present > 0) {
        emit message(tr("Pilot już obecny liście."));
        KeyfobRecord& r = table[present];
        r.setWire(second.wire());
        r.setFlag(KeyfobRecord::kLowBattery, lowBattery);
        r.setFlag(KeyfobRecord::kInSync, false);
        // Set before editName(), which does nothing while result_ is not positive.
        result_ = present;
        emit nameShown(table.displayName(present, owner_.names()));
        editName(table.displayName(present, owner_.names()));
        setNextEnabled(true);
        // The empty text leaves the message emitted above as the last one shown.
        stopWith(Outcome::Done, {});
        emit owner_.listChanged();
        return;
    }
    const int empty = table.firstEmpty();
    if (empty < 0) {
        result_ = -1;
        stopWith(Outcome::Refused, tr("Pamięć pilotów pełna. Nie można wpisać nowego."));
        return;
    }
    KeyfobRecord& r = table[empty];
    r.setWire(first.wire());
    r.setChannelOption(0);
    r.setFlag(KeyfobRecord::kLowBattery, lowBattery);
    r.setFlag(KeyfobRecord::kKnown, true);
    r.setFlag(KeyfobRecord::kNew, true);
    r.setFlag(KeyfobRecord::kInSync, false);
    r.setFlag(KeyfobRecord::kDeleted, false);
    emit message(tr("Pilot wczytany."));
    // Has to precede the name lookup and editName(), which files the name under r.serial().
    r.recomputeSerial();
    result_ = empty;
    const QString name = table.displayName(empty, owner_.names());
    emit nameShown(name);
    editName(name);
    setNextEnabled(true);
    stopWith(Outcome::Done, {});
    emit owner_.listChanged();
}

}  // namespace varnika

#pragma once
// Learning a new keyfob (the "Nowy pilot" dialog): ReadNew is asked every
// 500 ms until the controller has captured two presses of one keyfob; the
// code goes into the first empty position (or renews the position that holds
// it). Each attempt is a run that ends when the dialog's timer would stop:
// Done (learned or renewed), ReceiveErrors (the two codes differ), NoReply (the
// controller stopped listening), Refused (no empty position).

#include <QString>
#include <QTimer>

#include "devices/radio/radio_frames.h"
#include "link/exchange.h"

namespace varnika {

class RadioTransfer;

class KeyfobLearning : public Exchange {
    Q_OBJECT
public:
    static constexpr int kTickMs = 500;
    // Ticks without the code reply after a captured transmission before asking again.
    static constexpr int kCodeWaitTicks = 4;
    // 0 asking, 1 transmission captured, 2 first code received, 3 asking for
    // the second press, 4 second transmission captured, 5 compare, 6 nothing captured.
    enum State { Asking, Captured1, Code1, Asking2, Captured2, Compare, Nothing };

    KeyfobLearning(RadioTransfer& owner, SerialLink& link, PendingMessages& pending, DeveloperLog* log);

    // Showing the dialog and "Następny": state 0, ReadNew, "Nacisnij przycisk
    // pilota", the timer started and one tick at once.
    bool start();
    // The dialog closed: the timer stops, an open attempt ends.
    void close();
    // "Następny" (and "Koniec" while it is enabled): the channel option and name of the result.
    void store(int option, const QString& name);
    // The name edit: the text becomes the result's name while the result is a position.
    void editName(const QString& name);

    // The 500 ms tick (by the timer, or by the caller with setManualTicks).
    void tick();
    void setManualTicks(bool on) { manualTicks_ = on; }

    int state() const { return state_; }
    int result() const { return result_; }
    bool nextEnabled() const { return nextEnabled_; }
    bool showing() const { return showing_; }

    // Replies the reply handler passes on (also while no dialog shows).
    void onCaptured(const radio::Reply& reply);
    void onNewAnswer(std::uint8_t answer);

signals:
    void message(const QString& text);
    void nameShown(const QString& name);
    void nextEnabledChanged(bool on);

protected:
    // Replies reach the owner's handler; its timer repeats the asking.
    void onReply() override {}
    void repeat() override {}

private:
    void sendReadNew();
    void compare();
    void stopWith(Outcome outcome, const QString& text);
    void setNextEnabled(bool on);

    RadioTransfer& owner_;
    QTimer timer_;
    int state_ = Asking;
    int result_ = -1;
    int waited_ = 0;
    bool nextEnabled_ = false;
    bool showing_ = false;
    bool manualTicks_ = false;
};

}  // namespace varnika

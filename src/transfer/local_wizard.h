#pragma once
// The local ZP10 connection wizard without a keypad, as a core object: the
// steps, the memo text, the button states, the 20 ms "?" and 500 ms "RD.TRBL"
// sending, and the replies that move it on. The window shows it.

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

#include "link/link_route.h"

namespace varnika {

class SerialLink;

// Pol_ZP10H: enabled for ZP10 kinds while the RS-232 port is open and the link idle.
bool localWizardEnabled(int kind, bool rs232Open, int linkState);

class Zp10LocalWizard : public QObject {
    Q_OBJECT
public:
    static constexpr int kTickMs = 20;
    static constexpr int kTroublesEveryTicks = 25;  // 500 ms
    static constexpr int kRouteRank = 10;  // first in the Receive dispatcher
    static constexpr const char* kRouteName = "local ZP10 wizard";

    explicit Zp10LocalWizard(SerialLink& link, QObject* parent = nullptr);
    ~Zp10LocalWizard() override;

    // On showing: step 0 runs, the route is taken and the timer starts.
    void begin();
    void ok();
    void cancel();
    // Closing: timer stopped, route released, step 0.
    void close();
    // One timer tick (tests call it instead of waiting).
    void tick();
    // Tests drive the ticks by hand.
    void setManualTicks(bool manual) { manual_ = manual; }
    // Called when the panel's troubles reply moves the wizard to its last step:
    // the on-line troubles request pending meanwhile is cleared.
    void setTroublesAnswered(std::function<void()> hook) { troublesAnswered_ = std::move(hook); }

    int step() const { return step_; }
    bool active() const { return active_; }
    const QStringList& memo() const { return memo_; }
    bool okEnabled() const { return okEnabled_; }
    bool cancelEnabled() const { return cancelEnabled_; }
    QString portLine() const;

signals:
    void changed();
    void playSound(const QString& name);
    void closeRequested();

private:
    void onReceive();
    void setStep(int step, QStringList memo, bool okOn, bool cancelOn);

    SerialLink& link_;
    HandlerRoute route_;
    RouteRegistration routeRegistration_;
    QTimer timer_;
    bool manual_ = false;
    bool active_ = false;
    int step_ = 0;
    int ticks_ = 0;
    QStringList memo_;
    std::function<void()> troublesAnswered_;
    bool okEnabled_ = true;
    bool cancelEnabled_ = true;
};

}  // namespace varnika

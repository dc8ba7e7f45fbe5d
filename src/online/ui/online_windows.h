#pragma once
// On-line mode as the main window uses it: the On-line state, the three
// pollers, the keypad windows, the troubles window, the clock dialog and the
// exit window. The on-line command opens the keypad window of the Panel kind
// and starts the poller of the link's state; the idle pass restarts a poller
// that has stopped while a keypad window shows, and stops polling when none does.

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

#include "online/online_state.h"
#include "online/pollers.h"
#include "online/ui/keypad_detail.h"

class QSettings;
class QWidget;

namespace varnika::ui {

class Beeper;
class KeypadWindow;
class TFormAwarie;
class TFormKeypad;
class TFormKeypad5;
class TFormkeypad6;
class TFormOnLnOff;
class TFormZegar;

class OnlineWindows : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<QByteArray()> password;         // the call's computer password (service polls)
        std::function<bool()> endSent;                 // the call's end command is out (ZP5)
        std::function<void()> showConnectionWindow;    // a keypad closed inside a connection
        std::function<KeypadPanelInfo()> panelInfo;    // names and flags of the data set
        bool serviceMode = false;                      // the troubles window's bit line
        QSettings* layout = nullptr;                   // where the ZP5 keypad keeps its position
    };

    OnlineWindows(SerialLink& link, PanelDataSet& data, PendingMessages& pending, DeveloperLog& log, Hooks hooks,
                  QObject* parent = nullptr);
    ~OnlineWindows() override;

    // Whether the on-line command can start now: ZP10 on the cable in Link
    // state 0, ZP5/ZP6/ZP10 in a connection in Link state 9.
    static bool available(int kind, int linkState);
    // The on-line command: shows the keypad window of the kind and starts polling.
    bool open();
    // The idle pass's on-line part.
    void idlePass();
    // The connection ends: polling stops and the keypad, troubles and clock
    // windows go away without the exit questions.
    void closeAll();

    OnlineState& state() { return state_; }
    CablePoller& cablePoller() { return cable_; }
    ServicePoller& servicePoller() { return service_; }
    Zp5Poller& zp5Poller() { return zp5_; }
    // The keypad window of a kind (created on first use).
    KeypadWindow* keypadFor(int kind);
    // The keypad window showing, or nullptr.
    KeypadWindow* shownKeypad() const;
    TFormKeypad* zp10Keypad();
    TFormkeypad6* zp6Keypad();
    TFormKeypad5* zp5Keypad();
    TFormAwarie* troublesWindow();
    TFormZegar* clockDialog();
    TFormOnLnOff* exitWindow() const;
    void setBeeper(std::unique_ptr<Beeper> beeper);
    Beeper* beeper() const { return beeper_.get(); }

private:
    void connectKeypad(KeypadWindow* w);
    OnlinePoller* pollerFor(int kind, int linkState);
    OnlinePoller* runningPoller();
    void keypadClosing();
    void showTroubles();
    void showClock();

    Hooks hooks_;
    OnlineState state_;
    OnlineContext ctx_;
    CablePoller cable_;
    ServicePoller service_;
    Zp5Poller zp5_;
    std::unique_ptr<Beeper> beeper_;
    QPointer<TFormKeypad> zp10_;
    QPointer<TFormkeypad6> zp6_;
    QPointer<TFormKeypad5> zp5Window_;
    QPointer<TFormAwarie> troubles_;
    QPointer<TFormZegar> clock_;
    QPointer<TFormOnLnOff> exit_;
    bool closingOnCable_ = false;
};

// Names, "used" flags and the data file's name of the data set, for the keypad windows.
KeypadPanelInfo panelInfoOf(const PanelDataSet& data);

}  // namespace varnika::ui

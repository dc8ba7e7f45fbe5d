/*
 * Ties the link, the pollers and the on-line windows together. open() shows the keypad window for
 * the data set's kind and starts the poller chosen by the link state; what the pollers report
 * comes back as signals, which the constructor routes to whichever window exists. Windows are
 * created on first use and kept, so the pointers to them are tested before use. idlePass() is
 * meant to be called repeatedly: it keeps polling alive while a keypad is visible and stops it
 * otherwise. Closing a keypad by hand goes through keypadClosing(), while closeAll() hides the
 * windows and skips that path.
 */
#include "online/ui/online_windows.h"

#include <QFileInfo>
#include <QTimer>

#include "base/panel_kind.h"
#include "base/panel_names.h"
#include "base/ui/window_layout.h"
#include "editors/zp10_layout.h"
#include "link/link_state.h"
#include "link/serial_link.h"
#include "online/ui/beeper.h"
#include "online/ui/form_awarie.h"
#include "online/ui/form_keypad.h"
#include "online/ui/form_keypad5.h"
#include "online/ui/form_keypad6.h"
#include "online/ui/form_onln_off.h"
#include "online/ui/form_zegar.h"
#include "paneldata/field_access.h"
#include "paneldata/panel_data_set.h"

namespace varnika::ui {

using namespace linkstate;

// Flags that do not apply to the kind keep the defaults of KeypadPanelInfo, because each block
// below fills only the fields its kinds have.
KeypadPanelInfo panelInfoOf(const PanelDataSet& data) {
    KeypadPanelInfo info;
    info.kind = data.kind();
    info.zp5SubVersion = data.zp5SubVersion;
    if (!data.currentFileName.isEmpty()) info.fileBase = QFileInfo(data.currentFileName).completeBaseName();
    const std::span<const std::uint8_t> image(data.image);
    if (isZp10(data.kind()) || isZp6(data.kind())) {
        // A zone is used when its reaction type is not 0, a partition when it has zones.
        for (int i = 0; i < online::kZones; ++i)
            info.zoneUsed[static_cast<std::size_t>(i)] = fieldByte(image, fields::typ_wejscia, i) != 0;
        // Entries are indexed by partition number, so the table must have at least kPartitions
        // members.
        const Dl_Dt* members[] = {&fields::we_strefy0, &fields::we_strefy1, &fields::we_strefy2, &fields::we_strefy3};
        const int partitions = isZp6(data.kind()) ? 2 : online::kPartitions;
        for (int p = 0; p < online::kPartitions; ++p) {
            // The partition limit is tested first, so partitions 2 and up read as unused on a ZP6
            // whatever the image holds. The zone mask is one byte there and a word on a ZP10.
            info.partitionUsed[static_cast<std::size_t>(p)] =
                p < partitions && (isZp6(data.kind()) ? fieldByte(image, *members[p]) : fieldWord(image, *members[p])) != 0;
        }
        const Dl_Dt* options[] = {&fields::opcje_wy1, &fields::opcje_wy2, &fields::opcje_wy3,
                                  &fields::opcje_wy4, &fields::opcje_wy5, &fields::opcje_wy6};
        for (int o = 0; o < online::kOutputs; ++o)
            info.outputInverted[static_cast<std::size_t>(o)] = (fieldByte(image, *options[o]) & 0x80) != 0;
    }
    if (isZp5(data.kind())) {
        for (int i = 0; i < online::kZp5Zones; ++i)
            info.zp5ZoneUsed[static_cast<std::size_t>(i)] = (fieldByte(image, fields::TypCzWe0, 4 * i) & 0x70) != 0;
    }
    if (isZp10(data.kind()) || isZp6(data.kind())) {
        const std::span<const std::uint8_t> ext(data.extension);
        auto name = [&](int offset, int n) {
            // Names are packed without gaps, so name 2 starts two name lengths past the offset;
            // the extension must reach beyond the last name read.
            return enc::nameText(ext.subspan(static_cast<std::size_t>(offset + n * enc::kNameSize), enc::kNameSize)).trimmed();
        };
        for (int i = 0; i < online::kZones; ++i) info.zoneNames[static_cast<std::size_t>(i)] = name(zp10::lcd::kInputNames, i);
        for (int p = 0; p < online::kPartitions; ++p)
            info.partitionNames[static_cast<std::size_t>(p)] = name(zp10::lcd::kZoneNames, p);
        for (int o = 0; o < online::kOutputs; ++o) info.outputNames[static_cast<std::size_t>(o)] = name(zp10::lcd::kOutputNames, o);
    }
    return info;
}

// The class declares state_ before ctx_ and ctx_ before the pollers, so each is already
// constructed when the next one receives it. Keep that order.
OnlineWindows::OnlineWindows(SerialLink& link, PanelDataSet& data, PendingMessages& pending, DeveloperLog& log,
                             Hooks hooks, QObject* parent)
    : QObject(parent),
      hooks_(std::move(hooks)),
      ctx_{link, data, pending, log, state_},
      cable_(ctx_),
      service_(ctx_),
      zp5_(ctx_),
      beeper_(std::make_unique<ToneBeeper>()) {
    if (hooks_.password) service_.setPasswordSource(hooks_.password);
    if (hooks_.endSent) zp5_.setEndSent(hooks_.endSent);
    // connectKeypad() calls this hook without testing it, and calling an empty std::function
    // throws, so a default has to be in place.
    if (!hooks_.panelInfo) hooks_.panelInfo = [this] { return panelInfoOf(ctx_.data); };
    // State can refresh before any window has been opened, hence the test in each case. Clock
    // shares the service path of the ZP10 window.
    connect(&state_, &OnlineState::refreshed, this, [this](OnlineRefresh kind) {
        switch (kind) {
            case OnlineRefresh::Cable:
                if (zp10_) zp10_->refreshCable();
                break;
            case OnlineRefresh::Service:
            case OnlineRefresh::Clock:
                if (zp10_) zp10_->refreshService();
                break;
            case OnlineRefresh::Zp6:
                if (zp6_) zp6_->refresh();
                break;
            case OnlineRefresh::Zp5:
                if (zp5Window_) zp5Window_->refresh();
                break;
        }
    });
    connect(&state_, &OnlineState::zp5Reply, this, [this](char letter) {
        if (zp5Window_) zp5Window_->refresh(letter);
    });
    connect(&zp5_, &Zp5Poller::keypadChanged, this, [this] {
        if (zp5Window_) zp5Window_->refresh();
    });
    connect(&zp5_, &Zp5Poller::beepRequested, this, [this](std::uint32_t pattern) {
        if (beeper_) beeper_->play(pattern);
    });
    // The poller's request takes the same route as the user's command, so the checks in
    // available() apply to it as well.
    connect(&cable_, &CablePoller::keypadRequested, this, [this] { open(); });
}

OnlineWindows::~OnlineWindows() {
    for (QWidget* w : std::initializer_list<QWidget*>{zp10_, zp6_, zp5Window_, troubles_, clock_, exit_}) delete w;
}

TFormOnLnOff* OnlineWindows::exitWindow() const { return exit_; }

// Takes ownership and destroys the previous beeper. A null pointer mutes the beeps, since the
// handler tests for it.
void OnlineWindows::setBeeper(std::unique_ptr<Beeper> beeper) { beeper_ = std::move(beeper); }

// Any other link state gives false, so open() is refused while the link is busy with a poll.
bool OnlineWindows::available(int kind, int linkState) {
    if (linkState == Stop) return kind >= 1 && kind <= 6;
    if (linkState == ModemReady) return isPanel(kind);
    return false;
}

// The hook is looked up through this object each time a window asks, not copied into the window.
void OnlineWindows::connectKeypad(KeypadWindow* w) {
    w->setPanelInfoSource([this] { return hooks_.panelInfo(); });
    connect(w, &KeypadWindow::closing, this, &OnlineWindows::keypadClosing);
    connect(w, &KeypadWindow::troublesRequested, this, &OnlineWindows::showTroubles);
    connect(w, &KeypadWindow::clockRequested, this, &OnlineWindows::showClock);
}

TFormKeypad* OnlineWindows::zp10Keypad() {
    if (!zp10_) {
        zp10_ = new TFormKeypad(state_);
        connectKeypad(zp10_);
    }
    return zp10_;
}

TFormkeypad6* OnlineWindows::zp6Keypad() {
    if (!zp6_) {
        zp6_ = new TFormkeypad6(state_);
        connectKeypad(zp6_);
    }
    return zp6_;
}

// Keys pressed here go to the ZP5 poller, and the window is given a pointer to that poller's key
// state, so both work on one queue. The saved position is restored only on creation;
// keypadClosing() stores it.
TFormKeypad5* OnlineWindows::zp5Keypad() {
    if (!zp5Window_) {
        zp5Window_ = new TFormKeypad5(state_);
        zp5Window_->setMouseKey([this](std::uint8_t code) { return zp5_.pressKey(code); });
        zp5Window_->setKeyState(&zp5_.keys());
        connectKeypad(zp5Window_);
        if (hooks_.layout) RestoreWindowPos(zp5Window_, *hooks_.layout);
    }
    return zp5Window_;
}

KeypadWindow* OnlineWindows::keypadFor(int kind) {
    if (isZp5(kind)) return zp5Keypad();
    if (isZp6(kind)) return zp6Keypad();
    return zp10Keypad();
}

KeypadWindow* OnlineWindows::shownKeypad() const {
    for (KeypadWindow* w : std::initializer_list<KeypadWindow*>{zp10_, zp6_, zp5Window_})
        if (w && w->isVisible()) return w;
    return nullptr;
}

// The link state is tested before the kind: with the link at Stop the cable poller is used even
// for a ZP5.
OnlinePoller* OnlineWindows::pollerFor(int kind, int linkState) {
    if (linkState == Stop) return &cable_;
    if (isZp5(kind)) return &zp5_;
    return &service_;
}

OnlinePoller* OnlineWindows::runningPoller() {
    for (OnlinePoller* p : std::initializer_list<OnlinePoller*>{&cable_, &service_, &zp5_})
        if (p->running()) return p;
    return nullptr;
}

// The window is shown before polling starts, because idlePass() stops any running poller when it
// finds no visible keypad.
bool OnlineWindows::open() {
    const int kind = ctx_.data.kind();
    const int linkState = ctx_.link.linkState();
    if (!available(kind, linkState)) return false;
    KeypadWindow* w = keypadFor(kind);
    w->show();
    w->raise();
    w->activateWindow();
    pollerFor(kind, linkState)->start();
    return true;
}

// A pass does one of three things: stops polling when no keypad shows, guards a poll in progress,
// or restarts a stopped poller once the link is at rest.
void OnlineWindows::idlePass() {
    KeypadWindow* w = shownKeypad();
    if (!w) {
        if (OnlinePoller* p = runningPoller()) p->stop();
        return;
    }
    const int linkState = ctx_.link.linkState();
    if (runningPoller()) {
        // A poll is out: the Response timer repeats it when the reply does not come.
        if ((linkState == Online || linkState == ModemOnline) && !ctx_.link.timer().enabled()) ctx_.link.StartTimeout();
        return;
    }
    if (linkState == Stop || linkState == ModemReady) pollerFor(ctx_.data.kind(), linkState)->restartOnIdle();
}

// Hiding instead of closing keeps closing() from being emitted, so keypadClosing() does not run
// and no exit window opens.
void OnlineWindows::closeAll() {
    if (OnlinePoller* p = runningPoller()) p->stop();
    if (troubles_) troubles_->hide();
    if (clock_) clock_->hide();
    if (KeypadWindow* w = shownKeypad()) w->hide();
}

void OnlineWindows::keypadClosing() {
    if (zp5Window_ && sender() == zp5Window_ && hooks_.layout) SaveWindowPos(zp5Window_, *hooks_.layout);
    // This has to be worked out before the poller is stopped below, as it depends on which one is
    // running. Between polls nothing may be running, and then a link at Stop counts as the cable.
    const bool onCable = cable_.running() || (!service_.running() && !zp5_.running() && ctx_.link.linkState() == Stop);
    if (OnlinePoller* p = runningPoller()) p->stop();
    if (troubles_ && troubles_->isVisible()) troubles_->close();
    if (!onCable) {
        if (hooks_.showConnectionWindow) hooks_.showConnectionWindow();
        return;
    }
    // On the cable only a ZP10 gets the exit window; for other kinds the keypad just closes.
    if (!isZp10(ctx_.data.kind())) return;
    if (!exit_) {
        exit_ = new TFormOnLnOff;
        // Connected only on creation, so a reused window does not deliver an answer twice.
        connect(exit_, &TFormOnLnOff::leaveDownloadMode, &cable_, &CablePoller::leaveDownloadMode);
        connect(exit_, &TFormOnLnOff::keepOnline, &cable_, &CablePoller::stayOnline);
    }
    exit_->setWindowModality(Qt::ApplicationModal);
    exit_->open();
}

TFormAwarie* OnlineWindows::troublesWindow() {
    if (!troubles_) {
        troubles_ = new TFormAwarie(state_);
        troubles_->setServiceLine(hooks_.serviceMode);
        connect(troubles_, &TFormAwarie::closedByUser, this, [this] {
            if (KeypadWindow* w = shownKeypad()) w->activateWindow();
        });
    }
    return troubles_;
}

void OnlineWindows::showTroubles() {
    TFormAwarie* t = troublesWindow();
    // Set on every showing, since the window is kept while the data set's kind may change.
    t->setKind(ctx_.data.kind(), ctx_.data.zp5SubVersion);
    t->show();
    t->raise();
}

TFormZegar* OnlineWindows::clockDialog() {
    if (!clock_) clock_ = new TFormZegar(state_, shownKeypad());
    return clock_;
}

void OnlineWindows::showClock() {
    TFormZegar* c = clockDialog();
    c->setWindowModality(Qt::ApplicationModal);
    c->open();
}

}  // namespace varnika::ui

/*
 * Walks a modem through hang-up, reset, mode and two set-up commands, moving on at each "OK".
 * begin() records the run and hangs up; the first time-out then sends the reset, and from there
 * onReceive() sends the next command while a further time-out ends the run. Both handlers share
 * step_, which says which answer is awaited. start() hooks them to the link itself, whereas
 * startDriven() relies on the owner to forward replies and time-outs. Both need an open port.
 */
#include "modem/modem_init.h"

#include <QCoreApplication>

#include "link/link_state.h"
#include "base/codepage.h"
#include "base/text_format.h"

namespace varnika {

namespace {

// tr() looks its texts up under the context "TFormModProc", so another name here would lose their
// translations.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TFormModProc)
};

}  // namespace

PortSettings modemTestRecord(const ModemChoice& choice) {
    PortSettings r;
    r.name = choice.portName;
    r.speed = choice.speedIndex;
    r.databits = 4;
    r.parity = 0;
    r.stopbits = 0;
    r.dtr = true;
    r.rts = false;
    r.open = false;
    return r;
}

ModemInitSettings modemTestSettings(const ModemChoice& choice) {
    ModemInitSettings s;
    s.modemName = choice.name;
    s.reset = choice.reset;
    s.ini1 = choice.ini1;
    s.ini2 = choice.ini2;
    s.dialToneCheck = true;
    s.speaker = 1;
    s.volume = 2;
    return s;
}

ModemInitialiser::ModemInitialiser(SerialLink& link, QObject* parent) : QObject(parent), link_(link) {}

ModemInitialiser::~ModemInitialiser() { stop(); }

QString ModemInitialiser::modeCommand(const ModemInitSettings& s) {
    return (s.dialToneCheck ? QStringLiteral("ATX4") : QStringLiteral("ATX0")) + QStringLiteral("M") +
           QString::number(s.speaker) + QStringLiteral("L") + QString::number(s.volume);
}

bool ModemInitialiser::start(PortSettings& record, const ModemInitSettings& settings) {
    if (!link_.isOpen()) return false;
    link_.setStateHandler(linkstate::Modem, [this] { onReceive(); });
    link_.setRepeatHandler(linkstate::Modem, [this] { onTimeout(); });
    driven_ = false;
    return begin(record, settings);
}

bool ModemInitialiser::startDriven(PortSettings& record, const ModemInitSettings& settings) {
    if (!link_.isOpen()) return false;
    driven_ = true;
    return begin(record, settings);
}

bool ModemInitialiser::begin(PortSettings& record, const ModemInitSettings& settings) {
    // Kept as a pointer for the time-out path, which closes the link with it, so the caller's
    // record must outlive the run.
    record_ = &record;
    settings_ = settings;
    active_ = true;
    outcome_ = Outcome::Running;
    step_ = 0;
    mode_ = 1;
    memo_.clear();
    link_.setLinkState(linkstate::Modem);
    addMemo(settings_.reset);
    link_.port().HangUp();
    link_.timer().setInterval(kHangUpPauseMs);
    link_.RestartTimeout();
    return true;
}

void ModemInitialiser::stop() {
    if (!active_) return;
    active_ = false;
    mode_ = 0;
    if (driven_) return;
    link_.StopTimeout();
    link_.setStateHandler(linkstate::Modem, {});
    link_.setRepeatHandler(linkstate::Modem, {});
    if (link_.linkState() == linkstate::Modem) link_.setLinkState(linkstate::Stop);
}

void ModemInitialiser::send(const QString& command) {
    link_.SendFrame(toPanelText(command) + '\r');
    link_.RestartTimeout();
}

void ModemInitialiser::addMemo(const QString& line) {
    memo_.append(line);
    emit memoChanged();
}

void ModemInitialiser::finish(Outcome outcome) {
    outcome_ = outcome;
    link_.StopTimeout();
    // Success leaves the Modem link state in place, so later modem text still goes to that state's
    // handler.
    if (outcome != Outcome::Ready) link_.setLinkState(linkstate::Stop);
    emit finished(outcome);
}

void ModemInitialiser::onTimeout() {
    if (!running()) {
        link_.StopTimeout();
        return;
    }
    // Step 0 is the pause after the hang-up, so this time-out is expected. After those 300 ms the
    // interval becomes 10 s, which send() restarts for each command.
    if (step_ == 0) {
        step_ = 1;
        link_.timer().setInterval(kReplyWaitMs);
        link_.port().RxFlush();
        send(settings_.reset);
        step_ = 2;
        return;
    }
    // Whatever came instead of an answer is shown as it came.
    const QByteArray got = link_.port().ring().unread();
    if (!got.isEmpty()) addMemo(TextDump(bytesOf(got)));
    link_.port().RxFlush();
    addMemo(Texts::tr("*** MODEM NIE ODPOWIADA ***"));
    if (record_) link_.CloseLink(*record_);
    finish(Outcome::NoAnswer);
}

void ModemInitialiser::onReceive() {
    if (!running() || step_ < 2) {
        link_.port().RxFlush();
        return;
    }
    // The answer sought, CR LF "OK" CR LF, is 6 bytes long, so 5 or fewer cannot hold it. An
    // echoed command ahead of it does no harm, because the search covers all the unread bytes.
    if (link_.port().RxCount() <= 5) return;
    const QByteArray got = link_.port().ring().unread();
    if (got.contains("\r\nOK\r\n")) {
        addMemo(QStringLiteral("OK"));
        link_.port().RxFlush();
        QString next;
        // step_ tells which command was answered: 2 the reset, 3 the mode, 4 ini1, 5 ini2. An "OK"
        // in step 3 with ini1 "E0" sends "ATE0" and moves to 4; one in step 5 ends the run.
        switch (step_) {
            case 2: next = modeCommand(settings_); break;
            case 3: next = QStringLiteral("AT") + settings_.ini1; break;
            case 4: next = QStringLiteral("AT") + settings_.ini2; break;
            default:
                addMemo(Texts::tr("*** MODEM ZAINICJOWANY ***"));
                mode_ = 2;
                step_ = 6;
                finish(Outcome::Ready);
                return;
        }
        addMemo(next);
        send(next);
        ++step_;
        return;
    }
    if (got.contains("ERROR")) {
        link_.port().RxFlush();
        addMemo(QStringLiteral("ERROR"));
        addMemo(Texts::tr("*** BŁĘDNE POLECENIE ***"));
        finish(Outcome::CommandError);
    }
}

}  // namespace varnika

/*
 * Guides the user through connecting a ZP10 panel by cable in four steps: instructions, waiting
 * for a signal after power-on, waiting for a troubles reply, and connected. The timer sends the
 * request that fits the current step, and the receive route hands incoming bytes to the parser,
 * which moves the wizard on. Both work only between begin and close; each new step is announced
 * through the changed signal.
 */
#include "transfer/local_wizard.h"

#include <QCoreApplication>

#include "link/link_state.h"
#include "link/serial_link.h"
#include "link/text_frames.h"
#include "base/panel_kind.h"

namespace varnika {

namespace tf = textframe;

namespace {
constexpr int kTroublesMark = 14;  // offset of "=" in a troubles reply
}  // namespace

bool localWizardEnabled(int kind, bool rs232Open, int linkState) {
    return isZp10(kind) && rs232Open && linkState == linkstate::Stop;
}

Zp10LocalWizard::Zp10LocalWizard(SerialLink& link, QObject* parent)
    : QObject(parent),
      link_(link),
      route_(QString::fromLatin1(kRouteName), kRouteRank, [this] { onReceive(); }),
      routeRegistration_(link.addRoute(route_)) {
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, &Zp10LocalWizard::tick);
}

Zp10LocalWizard::~Zp10LocalWizard() = default;

QString Zp10LocalWizard::portLine() const {
    return QStringLiteral("Port: ") + link_.rs232.name;
}

void Zp10LocalWizard::setStep(int step, QStringList memo, bool okOn, bool cancelOn) {
    step_ = step;
    memo_ = std::move(memo);
    okEnabled_ = okOn;
    cancelEnabled_ = cancelOn;
    // Emitted last, so a listener reads the step, text and buttons of the same step.
    emit changed();
}

void Zp10LocalWizard::begin() {
    active_ = true;
    ticks_ = 0;
    route_.setActive(true);
    setStep(1,
            {QStringLiteral("1)") + tr(" Wyłącz zasilanie sieciowe centrali."),
             QStringLiteral("2)") + tr(" Odłącz akumulator."),
             QStringLiteral("3)") + tr(" Załóż zworkę na kołki RESET"), QStringLiteral(" "),
             tr("Potwierdź klawiszem OK")},
            true, true);
    if (!manual_) timer_.start();
}

void Zp10LocalWizard::ok() {
    if (step_ == 1 && isZp10(link_.panelKind())) {
        // Old bytes are dropped so that a reply received before the power-on cannot pass for the
        // panel's signal.
        link_.port().RxFlush();
        setStep(
            2, {tr("Załącz zasilanie centrali"), QString(), tr("Oczekiwanie na sygnał central...")},
            false, true);
        return;
    }
    // Step 1 gets here only if the link's kind is no longer ZP10; OK then just closes the wizard,
    // as it does at the end.
    if (step_ == 1 || step_ == 4) {
        close();
        emit closeRequested();
    }
}

void Zp10LocalWizard::cancel() {
    close();
    emit closeRequested();
}

void Zp10LocalWizard::close() {
    timer_.stop();
    route_.setActive(false);
    active_ = false;
    step_ = 0;
}

void Zp10LocalWizard::tick() {
    if (!active_) return;
    if (step_ == 2) {
        link_.SendFrame(tf::wakeUp());
    } else if (step_ == 3) {
        // The counter is tested before it grows, so the first tick of step 3 sends at once and
        // later requests follow every kTroublesEveryTicks ticks.
        if (ticks_++ % kTroublesEveryTicks == 0) link_.SendFrame(tf::readTroubles());
    }
}

void Zp10LocalWizard::onReceive() {
    LinkPort& port = link_.port();
    for (;;) {
        const int ok = port.RxFindOffset(tf::positive());
        if (ok < 0) {
            const int ng = port.RxFindOffset(tf::negative());
            // Skipping past the first byte of the negative reply keeps it from being found again.
            if (ng >= 0) port.RxSkip(ng + 1);
            return;
        }
        if (step_ == 2) {
            // The rest of the input belongs to the wake-up phase and must not be read as a
            // troubles reply.
            port.RxFlush();
            ticks_ = 0;
            emit playSound(QStringLiteral("Ding"));
            setStep(3, {tr("Jest sygnał."), QString(), tr("Zdejmij zworkę z kołków RESET")}, false,
                    true);
            return;
        }
        // Moves the reply to the read position, so offsets count from its first byte.
        port.RxSkip(ok);
        // At least 15 bytes are needed, because offset 14 is position 15 when counting from 1.
        if (port.RxCount() <= kTroublesMark) return;  // wait for the rest
        if (port.RxByteAt(kTroublesMark + 1) == '=' && step_ == 3) {
            port.RxFlush();
            timer_.stop();
            emit playSound(QStringLiteral("TuDuDu"));
            setStep(4, {QString(), tr("Połączono z ZP10.")}, true, false);
            // Runs after the step change, so the callback finds the wizard already in step 4 with
            // the timer stopped.
            if (troublesAnswered_) troublesAnswered_();
            return;
        }
        port.RxSkip(1);  // another positive reply: not what the wizard waits for
    }
}

}  // namespace varnika

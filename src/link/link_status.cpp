/*
 * Turns a snapshot of the link into gauge values and panel text, then announces them with
 * changed(). G2 and G3 are computed afresh on each refresh, while G1 accumulates: transfers set
 * its full value and cap, and refreshes advance it by the bytes received. The repeat counter is
 * separate and signals only when it differs.
 */
#include "link/link_status.h"

#include <QCoreApplication>

#include "link/link_state.h"

namespace varnika {

void LinkStatus::refresh(const LinkStatusInputs& in) {
    using namespace linkstate;
    const int s = in.linkState;

    g2_.full = in.modemPortOpen ? 64 : 512;
    // Wraps the position into the ring's size: 600 of 512 shows as 88.
    g2_.progress = in.writePosition % g2_.full;
    g3_.full = 512;
    g3_.progress = in.rxCount;

    if (s == Read || s == EventRead || s == ModemRead)
        g1_.text = QCoreApplication::translate("varnika::LinkStatus", "Odczyt") + QStringLiteral(": ");
    else if (s == Write || s == ModemWrite || in.writeRequest)
        g1_.text = QCoreApplication::translate("varnika::LinkStatus", "Zapis: ");
    else
        g1_.text.clear();
    if (s == Stop || s == Online || s == Modem || s == ModemReady) {
        // A cap of -1 stops the automatic advance below until a transfer sets a new cap.
        g1_.cap = -1;
        g1_.progress = 0;
        g1_.showText = false;
    } else {
        g1_.showText = true;
    }

    // During a write request G1's progress, the port name and G2's colours keep their earlier
    // values.
    if (!in.writeRequest) {
        if (g1_.cap >= 0) {
            int d = in.rxCount;
            // In ModemRead the first 16 bytes do not count: 20 received advance the gauge by 4.
            if (s == ModemRead) d = in.rxCount <= 15 ? 0 : in.rxCount - 16;
            // A negative expected length means no limit.
            if (in.expectedReplyLength >= 0) d = std::min(d, in.expectedReplyLength);
            const int next = g1_.progress + d;
            // With full 100, cap 64 and progress 40, 20 more bytes give 60, but 30 more would pass
            // the cap and leave 40.
            if (next > g1_.full)
                g1_.progress = g1_.full;
            else if (next <= g1_.cap)
                g1_.progress = next;
        }
        if (in.modemPortOpen) {
            panel0_ = QStringLiteral("Modem na ") + in.modemPortName;
            g2_.fore = GaugeColour::Yellow;
            g2_.back = GaugeColour::Green;
        } else {
            panel0_ = in.rs232PortName;
            if (in.rs232Open) {
                g2_.back = in.rs232SpeedIndex == 3 ? GaugeColour::Navy : GaugeColour::Green;
                const bool ctsMatters = in.panelKind >= 4 && in.panelKind <= 73;
                g2_.fore = !ctsMatters || in.ctsFlag ? GaugeColour::Yellow : GaugeColour::Orange;
            } else {
                g2_.fore = g2_.back = GaugeColour::Grey;
            }
        }
    }
    emit changed();
}

void LinkStatus::setRepeatAttempt(int attempt) {
    if (repeat_ == attempt) return;
    repeat_ = attempt;
    emit changed();
}

QString LinkStatus::repeatText() const {
    if (repeat_ <= 0) return {};
    return tr("Brak odpowiedzi – ponawiam %1/%2").arg(repeat_).arg(kAttempts);
}

}  // namespace varnika

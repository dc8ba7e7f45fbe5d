#pragma once
// The link's status display as core values: the progress gauge G1, the ring
// gauges G2 and G3 and the text of status panel 0. The main window paints them.

#include <QObject>
#include <QString>

namespace varnika {

enum class GaugeColour { Grey, Yellow, Green, Navy, Orange };

struct Gauge {
    int full = 0;
    int progress = 0;
    int cap = -1;  // G1: progress may advance automatically up to here; -1 none
    QString text;
    bool showText = false;
    GaugeColour fore = GaugeColour::Grey;
    GaugeColour back = GaugeColour::Grey;
};

struct LinkStatusInputs {
    int linkState = 0;
    int panelKind = 0;
    bool writeRequest = false;
    int expectedReplyLength = 0;
    int rxCount = 0;
    int writePosition = 0;
    bool ctsFlag = true;
    bool modemPortOpen = false;
    QString modemPortName;
    bool rs232Open = false;
    QString rs232PortName;
    int rs232SpeedIndex = 4;
};

class LinkStatus : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const Gauge& G1() const { return g1_; }
    const Gauge& G2() const { return g2_; }
    const Gauge& G3() const { return g3_; }
    const QString& statusPanel0() const { return panel0_; }

    // Set by the transfers: full value at the start, cap block by block.
    void setProgressFull(int full) { g1_.full = full; }
    void setProgressCap(int cap) { g1_.cap = cap; }
    void setProgress(int progress) { g1_.progress = progress; }
    void setProgressToFull() { g1_.progress = g1_.full; }

    // RefreshLinkStatus.
    void refresh(const LinkStatusInputs& in);

    // A request repeated after a time-out: the attempt now under way (2..6 of
    // kAttempts), 0 while none is. Emits changed() when it differs.
    static constexpr int kAttempts = 6;
    int repeatAttempt() const { return repeat_; }
    void setRepeatAttempt(int attempt);
    // "Brak odpowiedzi – ponawiam N/6" while a repeat is under way, else empty.
    QString repeatText() const;

signals:
    void changed();

private:
    Gauge g1_, g2_, g3_;
    QString panel0_;
    int repeat_ = 0;
};

}  // namespace varnika

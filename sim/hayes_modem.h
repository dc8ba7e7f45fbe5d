#pragma once
// Substitute of a Hayes-compatible modem on its serial port: every line that
// begins with "AT" and ends with a carriage return is answered "\r\nOK\r\n",
// or "\r\nERROR\r\n" for the commands it is told to refuse (and for NG faults).

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

#include "sim/device_substitute.h"

namespace varnika::sim {

class HayesModem : public DeviceSubstitute {
public:
    explicit HayesModem(int bitRate = 0);
    // The device thread stops before this object is gone (it calls onInput).
    ~HayesModem() override { stop(); }

    // Echo the command line in front of the answer, as a modem does after reset.
    void setEcho(bool on);
    // Command lines (without the carriage return, case ignored) answered "ERROR".
    void setRefusedCommands(const QStringList& commands);

protected:
    void onInput(QByteArray& input) override;

private:
    mutable std::mutex settings_;
    bool echo_ = false;
    QStringList refused_;
};

// Starts a modem substitute on its own pseudo-terminal; null with `error` set
// when it cannot start. Destroying the object stops it.
std::unique_ptr<HayesModem> startHayesModem(int bitRate = 0, bool echo = false,
                                            const QStringList& refused = {}, QString* error = nullptr);

}  // namespace varnika::sim

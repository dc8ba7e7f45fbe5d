/*
 * Keeps one port's settings as raw bytes and reaches every value at a fixed offset, so loading and
 * storing are plain copies of the whole array. Texts are a length byte followed by the characters,
 * and the defaults and forced fields go through the same setters as normal edits.
 */
#include "shell/port_settings.h"

#include <algorithm>

namespace varnika {

bool PortSettingsRecord::assign(const QByteArray& stored) {
    if (stored.size() != kSize) return false;
    std::copy(stored.begin(), stored.end(), bytes_.begin());
    return true;
}

QByteArray PortSettingsRecord::toByteArray() const {
    return QByteArray(reinterpret_cast<const char*>(bytes_.data()), kSize);
}

QString PortSettingsRecord::string(int offset, int maxLength) const {
    // A stored length above the field's size is cut: 200 in a 30-character field reads 30
    // characters, not the fields behind it.
    const int n = std::min<int>(bytes_[offset], maxLength);
    // Port names, modem names and AT strings are plain ASCII; Latin-1 keeps every byte.
    return QString::fromLatin1(reinterpret_cast<const char*>(bytes_.data()) + offset + 1, n);
}

void PortSettingsRecord::setString(int offset, int maxLength, const QString& v) {
    const QByteArray b = v.toLatin1().left(maxLength);
    // The whole field is cleared first, because operator== and toByteArray() take in every byte
    // and the tail of a longer old text would count.
    std::fill(bytes_.begin() + offset, bytes_.begin() + offset + 1 + maxLength, 0);
    bytes_[offset] = static_cast<std::uint8_t>(b.size());
    std::copy(b.begin(), b.end(), bytes_.begin() + offset + 1);
}

int PortSettingsRecord::baudRateOfIndex(int index) {
    static constexpr int rates[] = {110,   300,   1200,  2400,   4800,   9600,  19200,
                                    38400, 57600, 115200, 230400, 460800, 921600};
    if (index < 0 || index >= static_cast<int>(std::size(rates))) return 0;
    return rates[index];
}

int PortSettingsRecord::baudRate() const { return baudRateOfIndex(speedIndex()); }

// Parity stays 0 from the constructor's zero fill. Speed index 4 is 4800 and data bits index 4 is
// 8 bits.
PortSettingsRecord PortSettingsRecord::rs232Defaults() {
    PortSettingsRecord r;
    r.setPortName(QStringLiteral("COM2"));
    r.setSpeedIndex(4);
    r.setStopBitsIndex(0);
    r.setDataBitsIndex(4);
    r.setDtr(true);
    r.setRts(true);
    return r;
}

PortSettingsRecord PortSettingsRecord::modemDefaults() {
    PortSettingsRecord r;
    r.setPortName(QStringLiteral("COM4"));
    r.setSpeedIndex(4);
    r.setParity(0);
    r.setStopBitsIndex(0);
    r.setDataBitsIndex(4);
    r.setDtr(true);
    r.setRts(true);
    r.setOpen(false);
    r.setToneDialling(true);
    r.setDialToneCheck(true);
    r.setSpeaker(1);
    r.setVolume(2);
    r.setAutoAnswer(true);
    r.setRings(2);
    r.setAutomaticModemControl(true);
    return r;
}

void PortSettingsRecord::forceRs232Fields() {
    setSpeedIndex(4);
    setStopBitsIndex(0);
    setDataBitsIndex(4);
    setDtr(true);
    setRts(true);
}

// The stored speed is kept here, while forceRs232Fields() fixes the speed and leaves parity alone.
void PortSettingsRecord::forceModemFields() {
    setParity(0);
    setStopBitsIndex(0);
    setDataBitsIndex(4);
    setDtr(true);
    setRts(true);
}

}  // namespace varnika

#pragma once
// The 540-byte port settings record, stored whole in the settings as it lies
// in memory (little-endian). Offsets 264.. are used by the modem port only.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace varnika {

class PortSettingsRecord {
public:
    static constexpr int kSize = 540;

    PortSettingsRecord() { bytes_.fill(0); }
    // From a stored value; false (record untouched) unless exactly kSize bytes.
    bool assign(const QByteArray& stored);
    QByteArray toByteArray() const;

    int stopBitsIndex() const { return bytes_[0]; }  // 0 one, 1 one and a half, 2 two
    void setStopBitsIndex(int v) { bytes_[0] = static_cast<std::uint8_t>(v); }
    int speedIndex() const { return bytes_[1]; }
    void setSpeedIndex(int v) { bytes_[1] = static_cast<std::uint8_t>(v); }
    int parity() const { return bytes_[2]; }  // 0 none, 1 odd, 2 even, 3 mark, 4 space
    void setParity(int v) { bytes_[2] = static_cast<std::uint8_t>(v); }
    int dataBitsIndex() const { return bytes_[3]; }  // 0..4 for 4..8 bits
    void setDataBitsIndex(int v) { bytes_[3] = static_cast<std::uint8_t>(v); }
    QString portName() const { return string(4, 255); }
    void setPortName(const QString& v) { setString(4, 255, v); }
    bool dtr() const { return bytes_[260] != 0; }
    void setDtr(bool v) { bytes_[260] = v; }
    bool rts() const { return bytes_[261] != 0; }
    void setRts(bool v) { bytes_[261] = v; }
    bool isOpen() const { return bytes_[262] != 0; }
    void setOpen(bool v) { bytes_[262] = v; }

    QString modemName() const { return string(264, 30); }
    void setModemName(const QString& v) { setString(264, 30, v); }
    QString resetCommand() const { return string(295, 30); }
    void setResetCommand(const QString& v) { setString(295, 30, v); }
    QString initString1() const { return string(326, 100); }
    void setInitString1(const QString& v) { setString(326, 100, v); }
    QString initString2() const { return string(427, 100); }
    void setInitString2(const QString& v) { setString(427, 100, v); }
    bool toneDialling() const { return bytes_[528] != 0; }
    void setToneDialling(bool v) { bytes_[528] = v; }
    bool dialToneCheck() const { return bytes_[529] != 0; }
    void setDialToneCheck(bool v) { bytes_[529] = v; }
    int speaker() const { return bytes_[530]; }  // 0 off, 1 automatic, 2 on
    void setSpeaker(int v) { bytes_[530] = static_cast<std::uint8_t>(v); }
    int volume() const { return word(532); }
    void setVolume(int v) { setWord(532, v); }
    bool autoAnswer() const { return bytes_[534] != 0; }
    void setAutoAnswer(bool v) { bytes_[534] = v; }
    int rings() const { return word(536); }
    void setRings(int v) { setWord(536, v); }
    bool automaticModemControl() const { return bytes_[538] != 0; }
    void setAutomaticModemControl(bool v) { bytes_[538] = v; }

    // Bit rate of the speed index (110 .. 921600); 0 for an index outside the table.
    int baudRate() const;
    static int baudRateOfIndex(int index);

    // Defaults applied when the stored settings are damaged.
    static PortSettingsRecord rs232Defaults();
    static PortSettingsRecord modemDefaults();
    // Fields forced after every read, whatever was stored.
    void forceRs232Fields();
    void forceModemFields();

    bool operator==(const PortSettingsRecord& o) const { return bytes_ == o.bytes_; }

private:
    QString string(int offset, int maxLength) const;
    void setString(int offset, int maxLength, const QString& v);
    int word(int offset) const { return bytes_[offset] | (bytes_[offset + 1] << 8); }
    void setWord(int offset, int v) {
        bytes_[offset] = static_cast<std::uint8_t>(v & 0xFF);
        bytes_[offset + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    }

    std::array<std::uint8_t, kSize> bytes_;
};

}  // namespace varnika

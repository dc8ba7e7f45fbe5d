#pragma once
// The byte-stream seam under the link: a serial line that opens, takes line
// settings, reads and writes bytes and reports received bytes and CTS changes
// on the owner's thread. TComm64 is the real port; MemoryLine an in-memory pipe.

#include <QObject>
#include <QString>

#include <cstdint>

namespace varnika {

class SerialLine : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SerialLine() override = default;

    virtual QString deviceName() const = 0;
    virtual void setDeviceName(const QString& name) = 0;

    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Line settings by index (bit rate, parity, stop bits, data bits). On an open
    // line only that setting changes; false when the line cannot take the value
    // (the previous value stays in force; lastError() says why).
    virtual bool setBaudRateIndex(int index) = 0;
    virtual bool setParityIndex(int index) = 0;
    virtual bool setStopbitsIndex(int index) = 0;
    virtual bool setDatabitsIndex(int index) = 0;
    virtual int baudRateIndex() const = 0;
    virtual int parityIndex() const = 0;

    // Waits up to 2000 ms for `count` bytes; the number read, or -1.
    virtual int read(std::uint8_t* buffer, int count) = 0;
    // Safe from any thread. The number written, -1 on failure.
    virtual int write(const std::uint8_t* bytes, int count) = 0;
    virtual void purgeInput() = 0;
    // Level 1 raises the line, any other value lowers it. False when the line has no modem lines.
    virtual bool setDTR(int level) = 0;
    virtual bool setRTS(int level) = 0;
    // True when CTS is on; false when off or when the status cannot be read.
    virtual bool ctsState() = 0;
    // CTS as 1 or 0, or -1 when the line has no readable modem status.
    virtual int ctsStatus() { return ctsState() ? 1 : 0; }

    virtual QString lastError() const { return {}; }

signals:
    // Bytes are waiting (count of them); delivered on the owner's thread.
    void rxCharSignal(int count);
    void ctsSignal(bool on);
};

}  // namespace varnika

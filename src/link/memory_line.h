#pragma once
// An in-memory serial line: the program's side behaves like an open port, the
// device side (a test or an in-process substitute) delivers bytes and sees
// what was written, the modem lines and the line settings.

#include <QByteArray>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "link/serial_line.h"

namespace varnika {

class MemoryLine : public SerialLine {
    Q_OBJECT
public:
    explicit MemoryLine(QObject* parent = nullptr) : SerialLine(parent) {}

    QString deviceName() const override { return name_; }
    void setDeviceName(const QString& name) override { name_ = name; }
    bool open() override;
    void close() override;
    bool isOpen() const override { return open_; }
    bool setBaudRateIndex(int index) override;
    bool setParityIndex(int index) override;
    bool setStopbitsIndex(int index) override;
    bool setDatabitsIndex(int index) override;
    int baudRateIndex() const override { return baud_; }
    int parityIndex() const override { return parity_; }
    int stopbitsIndex() const { return stopbits_; }
    int databitsIndex() const { return databits_; }
    int read(std::uint8_t* buffer, int count) override;
    int write(const std::uint8_t* bytes, int count) override;
    void purgeInput() override;
    bool setDTR(int level) override;
    bool setRTS(int level) override;
    bool ctsState() override;
    int ctsStatus() override { return open_ ? (cts_ ? 1 : 0) : -1; }

    // Device side. deliver() may be called from any thread; the receive event
    // reaches the owner's thread through its event loop.
    void deliver(const QByteArray& bytes);
    QByteArray written() const;
    QByteArray takeWritten();
    bool waitForWritten(int bytes, int timeoutMs) const;
    void setCts(bool on, bool signal = true);
    void setAvailable(bool available) { available_ = available; }
    // "open", "close", "DTR0", "DTR1", "RTS1", "purge", "write:<hex>" in order.
    QStringList events() const;
    // Called (on the writing thread) with every written chunk.
    std::function<void(const QByteArray&)> onWrite;

private:
    void note(const QString& event);

    QString name_ = QStringLiteral("mem");
    bool available_ = true;
    std::atomic<bool> open_{false};
    int baud_ = 3, parity_ = 0, stopbits_ = 0, databits_ = 4;
    std::atomic<bool> cts_{true};
    mutable std::mutex lock_;
    mutable std::condition_variable writtenCv_;
    QByteArray inbound_;
    QByteArray written_;
    QStringList events_;
};

}  // namespace varnika

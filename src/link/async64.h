#pragma once
// TComm64: the serial port component on POSIX termios. Opens a device
// exclusively, applies line settings, watches the port with a reader thread
// (poll on the device and a stop pipe) and reports port events on the thread
// that owns the object, in a fixed order, through queued calls.

#include <QString>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <thread>

#include "link/serial_line.h"

namespace varnika {

enum TBaudRate {
    cbr110, cbr300, cbr1200, cbr2400, cbr4800, cbr9600, cbr19200,
    cbr38400, cbr57600, cbr115200, cbr230400, cbr460800, cbr921600
};
enum TParity { paNone, paOdd, paEven, paMark, paSpace };
enum TStopbits { sb1_0, sb1_5, sb2_0 };
enum TDatabits { da4, da5, da6, da7, da8 };
enum TC32EventState { evBreak, evCTS, evDSR, evError, evRing, evRlsd, evRxChar, evRxFlag, evTxEmpty };

// Set of TC32EventState (bit n = state n).
using TC32EventType = std::uint16_t;
constexpr TC32EventType eventBit(TC32EventState s) { return static_cast<TC32EventType>(1u << s); }
inline constexpr TC32EventType kAllEvents = 0x1FF;

// Bit rate of a TBaudRate index; 0 for an index outside the table.
int baudRateValue(int index);
// "COMn" (n ≥ 1, any case) → "/dev/ttyS<n-1>"; other names unchanged.
QString resolvePortName(const QString& name);

class TComm64 : public SerialLine {
    Q_OBJECT
public:
    explicit TComm64(QObject* parent = nullptr);
    ~TComm64() override;

    QString deviceName() const override { return deviceName_; }
    void setDeviceName(const QString& name) override { deviceName_ = name; }
    TBaudRate BaudRate() const { return baud_; }
    TParity Parity() const { return parity_; }
    TStopbits Stopbits() const { return stopbits_; }
    TDatabits Databits() const { return databits_; }
    bool setBaudRate(TBaudRate v);
    bool setParity(TParity v);
    bool setStopbits(TStopbits v);
    bool setDatabits(TDatabits v);
    TC32EventType MonitorEvents() const { return monitorEvents_; }
    void setMonitorEvents(TC32EventType events) { monitorEvents_ = events & kAllEvents; }
    int ReadBufferSize() const { return readBufferSize_; }
    int WriteBufferSize() const { return writeBufferSize_; }
    void setReadBufferSize(int size) { readBufferSize_ = size; }
    void setWriteBufferSize(int size) { writeBufferSize_ = size; }
    // Event flags of the last dispatch.
    TC32EventType lastEvents() const { return lastEvents_; }

    bool setBaudRateIndex(int index) override;
    bool setParityIndex(int index) override;
    bool setStopbitsIndex(int index) override;
    bool setDatabitsIndex(int index) override;
    int baudRateIndex() const override { return baud_; }
    int parityIndex() const override { return parity_; }

    bool open() override;
    void close() override;
    bool isOpen() const override { return fd_.load() >= 0; }
    int read(std::uint8_t* buffer, int count) override;
    int write(const std::uint8_t* bytes, int count) override;
    void purgeInput() override;
    bool setDTR(int level) override;
    bool setRTS(int level) override;
    bool ctsState() override;
    int ctsStatus() override;
    QString lastError() const override { return lastError_; }

    // Aliases under the component's own operation names.
    bool Open() { return open(); }
    void Close() { close(); }
    bool IsOpen() const { return isOpen(); }
    void PurgeInput() { purgeInput(); }
    bool SetDTR(int level) { return setDTR(level); }
    bool SetRTS(int level) { return setRTS(level); }
    bool CtsState() { return ctsState(); }
    int Read(std::uint8_t* buffer, int count) { return read(buffer, count); }
    int Write(const std::uint8_t* bytes, int count) { return write(bytes, count); }

signals:
    // rxCharSignal and ctsSignal come from SerialLine.
    void rxFlagSignal();
    void breakSignal();
    void dsrSignal(bool on);
    void errorSignal(int errors);
    void ringSignal();
    void rlsdSignal();
    void txEmptySignal();

private:
    enum class Field { Baud, Parity, Stop, Data };
    bool applyField(int fd, Field field);
    bool applyAll(int fd);
    void readerLoop(int fd, int stopFd, int rearmFd, TC32EventType events, unsigned generation);
    void dispatch(TC32EventType mask, unsigned generation);
    bool modemBits(int& bits) const;

    QString deviceName_ = QStringLiteral("COM2");
    TBaudRate baud_ = cbr2400;
    TParity parity_ = paNone;
    TStopbits stopbits_ = sb1_0;
    TDatabits databits_ = da8;
    TC32EventType monitorEvents_ = kAllEvents;
    int readBufferSize_ = 1024;
    int writeBufferSize_ = 1024;
    TC32EventType lastEvents_ = 0;
    QString lastError_;

    std::atomic<int> fd_{-1};
    mutable std::shared_mutex fdLock_;  // readers/writers shared, close exclusive
    int stopPipe_[2] = {-1, -1};
    int rearmPipe_[2] = {-1, -1};
    std::thread reader_;
    std::atomic<unsigned> generation_{0};
};

}  // namespace varnika

#pragma once
// The device end of a pseudo-terminal: the substitute reads and writes the
// master side, the program opens the terminal path. Output is paced at the
// configured bit rate so that timings are those of a real line.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>

struct termios;

namespace varnika::sim {

class PtyEndpoint {
public:
    PtyEndpoint();
    ~PtyEndpoint();
    PtyEndpoint(const PtyEndpoint&) = delete;
    PtyEndpoint& operator=(const PtyEndpoint&) = delete;

    bool isOpen() const { return master_.load() >= 0; }
    // The terminal path the program opens.
    QString path() const { return path_; }
    QString error() const { return error_; }

    // Pacing: bits per second (0: none) and bits per byte on the line (start,
    // data, parity, stop).
    void setBitRate(int bitsPerSecond) { bitRate_ = bitsPerSecond; }
    int bitRate() const { return bitRate_; }
    void setBitsPerByte(int bits) { bitsPerByte_ = bits; }
    // Input pacing: read() hands bytes over only once they would have arrived
    // at the bit rate (the program's writes reach the terminal at once).
    void setPacedInput(bool on) { pacedInput_ = on; }
    // Wire time of `bytes` bytes in microseconds at the current pacing.
    long long wireTimeUs(int bytes) const;

    // Writes paced; stops after `limit` bytes (-1: all). False when the side is closed.
    bool write(const QByteArray& bytes, const std::atomic<bool>* abort = nullptr);
    // Waits up to timeoutMs for input (also returns when `wakeFd` becomes readable)
    // and appends what is there. False when the side is closed.
    bool read(QByteArray& into, int timeoutMs, int wakeFd = -1);
    // Closes the device side: the program sees a hang-up.
    void closeDeviceSide();
    // The terminal's current settings as the program left them (false when unreadable).
    bool terminalSettings(struct termios& out) const;
    // Bytes sent by the device that the program has not read yet (0 when unknown).
    int unreadByProgram() const;

private:
    std::atomic<int> master_{-1};
    int slaveHold_ = -1;  // keeps the terminal alive between the program's opens
    QString path_;
    QString error_;
    int bitRate_ = 0;
    int bitsPerByte_ = 10;
    bool pacedInput_ = false;
    std::chrono::steady_clock::time_point inputArrives_{};  // when the last byte read is in
};

}  // namespace varnika::sim

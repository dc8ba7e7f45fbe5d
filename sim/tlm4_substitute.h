#pragma once
// Substitute of a TLM-4 GSM module (or its LT-1 / LT-2 relatives) on the
// RS-232 link: "$"-framed hexadecimal requests and replies, identification
// (with or without the 49-character text), log in, 16-byte block reads and
// writes within the family's memory size, status replies. It listens at one
// fixed speed; what the program sends at another speed is lost. An NG fault
// answers with a short reply (half the bytes) under a good checksum.

#include <QByteArray>
#include <QList>

#include <memory>
#include <mutex>

#include "sim/device_substitute.h"

namespace varnika::sim {

struct Tlm4Options {
    QByteArray version = "4.09";
    int speed = 4800;         // 4800, 9600 or 19200: the module's line speed
    bool identText = true;    // the 50-byte identification reply
    int engine = 29;          // GSM engine code in the identification text
    bool refuseLogin = false; // every log in refused
};

class Tlm4Substitute : public DeviceSubstitute {
public:
    static constexpr int kMemorySize = 2048;

    // bitRate 0: unpaced output (the speed still has to match).
    Tlm4Substitute(const Tlm4Options& options, int bitRate);
    ~Tlm4Substitute() override { stop(); }

    QByteArray memory() const;
    void setMemory(const QByteArray& bytes);
    void setRefuseLogin(bool on);
    void setStatusBytes(const QByteArray& status, const QByteArray& extended);
    // Bytes of the module's memory (blocks 0..last) per its version.
    int memoryBytes() const;
    // Blocks written, in order.
    QList<int> blocksWritten() const;
    int logins() const;
    // The decoded command bytes received, in order.
    QList<QByteArray> commands() const;

    // A memory with recognisable bytes and a login password "1234  " at 756.
    static QByteArray sampleMemory(const QByteArray& version);

protected:
    void onInput(QByteArray& input) override;

private:
    bool speedMatches() const;
    void handle(const QByteArray& command);
    void answer(const QByteArray& bytes);

    Tlm4Options options_;
    mutable std::mutex lock_;
    QByteArray memory_;
    QByteArray status_;
    QByteArray extended_;
    bool loggedIn_ = false;
    int logins_ = 0;
    QList<int> written_;
    QList<QByteArray> commands_;
};

// Starts a module substitute; empty memory: the sample memory of its version.
std::unique_ptr<Tlm4Substitute> startTlm4Substitute(const Tlm4Options& options, int bitRate = 0,
                                                    const QByteArray& memory = {}, QString* error = nullptr);

}  // namespace varnika::sim

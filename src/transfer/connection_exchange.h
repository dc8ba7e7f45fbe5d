#pragma once
// What the transfers over a service connection share: they run inside a
// connection (home Link state 9), report block by block in the modem
// connection log, ask the user through the prompts, and end with the
// password check or the event merge.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <functional>
#include <vector>

#include "link/exchange.h"
#include "transfer/transfer_context.h"

namespace varnika {

class UserPrompts;

class ConnectionExchange : public Exchange {
    Q_OBJECT
public:
    static constexpr int kEndDelayMs = 500;

    ConnectionExchange(TransferContext ctx, UserPrompts& prompts, NewPasswordsRequest& request,
                       QObject* parent = nullptr);

    void setHooks(TransferHooks hooks);
    // The computer password the requests carry, as plain hexadecimal text
    // (none: the Panel image's). The connection sets it when the chosen data
    // file holds another one.
    void setPasswordSource(std::function<QString()> source) { passwordSource_ = std::move(source); }

protected:
    // In a connection and idle (Link state 9).
    bool connectionIdle() const;
    void addLogLine(const QString& text);
    void appendToLog(const QString& text);
    void clearLog();
    void devLog(const QString& text);
    void refreshLabel();
    // Yes/No through the prompts with the link idle in the connection
    // (Link state 9); Yes returns to `state`.
    bool askInConnection(const QString& text, int state);
    // The three computer password bytes for ZP6/ZP10 requests.
    std::array<std::uint8_t, 3> computerPasswordBytes() const;
    // Sets the New-passwords request when the image's passwords are not acceptable.
    void checkPasswords();
    // The end of a completed write: Panel-read flag, "Zapisano dane do
    // centrali." as the only connection log line and the pending text, the
    // password check, finished(Done).
    void finishWrite();
    // The next complete reply at the read position, taken from the ring.
    // Bytes that open no known reply are dropped; false: wait for more bytes.
    // ZP5: an opened frame (unscrambled, `checked` tells the XOR check).
    struct Zp5Frame {
        std::vector<std::uint8_t> bytes;
        bool checked = false;
        char a = 0, b = 0;  // the two letters
    };
    bool takeZp5Reply(Zp5Frame& frame);
    // ZP6/ZP10: an "OK" or "NG" frame, unscrambled; a reply to "u" carries
    // 16 << WB data bytes after the header. `errorCode` is the NG code (0: none).
    struct Zp6Frame {
        std::vector<std::uint8_t> bytes;
        bool negative = false;
        int errorCode = 0;
        std::uint8_t command = 0;
        int wb = 0;
        int nb = 0;
        std::span<const std::uint8_t> data() const;
    };
    bool takeZp6Reply(Zp6Frame& frame);

    // Gauge: the progress (and its cap) moves to `bytes`.
    void setGauge(int bytes);

    TransferContext ctx_;
    UserPrompts& prompts_;
    NewPasswordsRequest& request_;
    TransferHooks hooks_;

private:
    std::function<QString()> passwordSource_;
};

}  // namespace varnika

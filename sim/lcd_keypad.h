#pragma once
// Substitute of an LCD keypad on the RS-232 link: a 2,048-byte page read and
// written four bytes at a time with 255-prefixed frames. A NG fault answers a
// request with a valid reply of the wrong kind (the frames have no negative reply).

#include <QByteArray>

#include <memory>
#include <mutex>

#include "sim/device_substitute.h"

namespace varnika::sim {

class LcdKeypad : public DeviceSubstitute {
public:
    static constexpr int kPageSize = 2048;

    explicit LcdKeypad(int bitRate = 4800);
    ~LcdKeypad() override { stop(); }

    QByteArray page() const;
    // Fills the page (shorter: the rest stays as it was).
    void setPage(const QByteArray& bytes);
    // Bytes 1..3: the firmware version characters, e.g. "312".
    void setVersion(const QByteArray& three);
    // The first request for `address` gets a reply of the wrong kind (-1: none).
    void setWrongReplyAt(int address);
    // The next `count` end requests get no reply.
    void setSilentEnds(int count);
    int writesAccepted() const;
    int endsAccepted() const;

    // A page with a version and recognisable bytes: byte i is (i * 7 + 3) & 0xFF.
    static QByteArray samplePage(const QByteArray& version = "312");

protected:
    void onInput(QByteArray& input) override;

private:
    void handle(char code, const QByteArray& body);

    mutable std::mutex lock_;
    QByteArray page_;
    int writes_ = 0;
    int ends_ = 0;
    int wrongAt_ = -1;
    int silentEnds_ = 0;
};

// Starts a keypad (bitRate 0: unpaced) with `page` (empty: the sample page).
std::unique_ptr<LcdKeypad> startLcdSubstitute(int bitRate = 4800, const QByteArray& page = {},
                                              QString* error = nullptr);

}  // namespace varnika::sim

#pragma once
// The ZP5 reader on a service connection (Link state 10): configuration
// blocks NB 0..13 and 15 (32 bytes each) into the Panel image and reference
// copy, and the event memory (NB 32..63) from the block of the newest stored
// event once round the ring into the Event file.

#include "events/event_record.h"
#include "transfer/connection_exchange.h"

namespace varnika {

class Zp5Reader : public ConnectionExchange {
    Q_OBJECT
public:
    static constexpr int kStartConfig = 0;
    static constexpr int kStartEvents = 32;
    static constexpr int kCurrent = 255;
    static constexpr int kReplySize = 38;
    static constexpr int kIntervalMs = 5000;
    static constexpr int kConfigFull = 480;
    static constexpr int kEventsFull = 1056;
    static constexpr int kRepeatWrap = 30;

    Zp5Reader(TransferContext ctx, UserPrompts& prompts, NewPasswordsRequest& request, QObject* parent = nullptr);

    // "Odczyt" in a connection (Link state 9, ZP5 kinds): Link state 10, NB 0.
    bool startRead();
    // "Odczyt zdarzeń": from the block of the newest stored event. False
    // without a Current file name (the caller saves first) or outside Link state 9.
    bool startEvents();

    // n: 0 start configuration, 32 start events, 255 the current NB again,
    // 1..13, 15, 33..63 that block.
    void RequestZP5Block(int n);
    int currentBlock() const { return nb_; }
    int endBlock() const { return endBlock_; }
    const EventMemoryImage& eventMemory() const { return eventMemory_; }

protected:
    // The ZP5 reply handler: "rd" replies and "ng" in Link state 10.
    void onReply() override;
    void repeat() override { RequestZP5Block(kCurrent); }

private:
    void onBlock(const std::uint8_t* payload);
    void repeatBlock();
    void finishConfig();
    void finishEvents();

    EventMemoryImage eventMemory_;
    int nb_ = 0;
    int endBlock_ = 255;
    int newestPos_ = -1;
    std::uint32_t newestRecord_ = 0;
    int repeats_ = 0;
};

}  // namespace varnika

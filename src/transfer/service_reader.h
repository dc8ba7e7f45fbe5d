#pragma once
// The ZP6/ZP10 reader on a service connection (Link state 10): configuration
// blocks and the event memory in transfers of 16 << WB bytes, every block
// read twice and taken when two readings in a row agree; also the read of
// block 15 that precedes a ZP10 write.

#include <QByteArray>

#include "events/event_record.h"
#include "transfer/connection_exchange.h"

namespace varnika {

class ServiceReader : public ConnectionExchange {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 8000;
    static constexpr int kEventsFull = 2048;
    static constexpr int kWriteCheckBlock = 15;

    ServiceReader(TransferContext ctx, UserPrompts& prompts, NewPasswordsRequest& request,
                  QObject* parent = nullptr);

    // "Odczyt" in a connection (Link state 9, ZP6 and ZP10 kinds): NB 0.
    bool startRead();
    // "Odczyt zdarzeń": from the block of the newest stored event. False
    // without a Current file name or outside Link state 9.
    bool startEvents();
    // The read before a ZP10 write: Write-request flag set, block 15 with
    // WB 0; ends Done, leaving Link state 10 to the writer, once the keypad
    // address bytes are in the Panel image and the reference copy.
    bool startWriteCheck();

    int currentBlock() const { return nb_; }
    int currentWb() const { return wb_; }
    int largestWb() const { return largestWb_; }
    int stopBlock() const { return stopBlock_; }
    const EventMemoryImage& eventMemory() const { return eventMemory_; }

protected:
    // The read reply handler ("u" replies and NG frames in Link state 10).
    void onReply() override;
    // A time-out: the same request again.
    void repeat() override { requestBlock(nb_, wb_); }

private:
    enum class Mode { Data, Events, WriteCheck };
    void begins(Mode mode);
    void requestBlock(int nb, int wb);
    void onData(std::span<const std::uint8_t> data);
    void storeBlock(std::span<const std::uint8_t> data);
    void retry();
    void advanceGauge(int bytes);
    void finishData();
    void finishEvents();

    Mode mode_ = Mode::Data;
    EventMemoryImage eventMemory_;
    QByteArray compare_;
    int nb_ = 0;
    int wb_ = 0;
    int largestWb_ = 3;
    int retry_ = 0;
    bool second_ = false;
    int lastBlock_ = 0;
    int stopBlock_ = 255;
    int startBlock_ = 0;
    bool wrapped_ = false;
    int newestAddress_ = -1;
    std::uint32_t newestRecord_ = 0;
    int gauge_ = 0;
};

}  // namespace varnika

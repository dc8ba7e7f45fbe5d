#pragma once
// The ZP10 reader on the direct cable: configuration blocks 0..2 (0..3 from
// kind 6) into the Panel image and reference copy, event blocks 4..7 into the
// Event file, and the block-0 read that precedes every write.

#include <cstdint>

#include "events/event_record.h"
#include "link/exchange.h"
#include "transfer/transfer_context.h"

namespace varnika {

class Zp10Reader : public Exchange {
    Q_OBJECT
public:
    static constexpr int kRepeat = 99;
    static constexpr int kMaxErrors = 10;
    static constexpr int kEndDelayMs = 500;
    static constexpr int kProgressFull = 1064;

    // Runs in Link state 1 (configuration, the check before a write) or 3 (events).
    Zp10Reader(TransferContext ctx, NewPasswordsRequest& request, QObject* parent = nullptr);

    void setHooks(TransferHooks hooks);

    // "Odczyt": clears the Write-request flag, Link state 1, block 0. ZP10 kinds only.
    bool startRead();
    // "Odczyt zdarzeń": Link state 3, block 4. False (nothing started) without a
    // Current file name: the caller asks kSaveFirstText and saves first.
    bool startEvents();
    // The preparatory read of a write: Write-request flag set, Link state 1,
    // block 0. Ends Done, leaving the link to the writer, when the panel holds
    // the data version of the Panel data set.
    bool startWriteCheck();

    void RequestZP10Block(int n);
    int currentBlock() const { return block_; }
    const EventMemoryImage& eventMemory() const { return eventMemory_; }
    // The file identification list of the last read (for the window).
    const FileIdentificationList& identificationList() const { return idList_; }

    static QString saveFirstText();
    // The end of an event read that found no event newer than the stored ones.
    static QString noNewEventsText();

protected:
    // The Block reply handler.
    void onReply() override;
    void repeat() override { RequestZP10Block(kRepeat); }

private:
    bool startBlock0(bool writeCheck);
    void onConfigBlock(int b, const std::uint8_t* data);
    void onEventBlock(int b, const std::uint8_t* data);
    void finishConfig();
    void identifyPanel();
    void refreshLabel();

    TransferContext ctx_;
    NewPasswordsRequest& request_;
    TransferHooks hooks_;
    FileIdentificationList idList_;
    EventMemoryImage eventMemory_;
    int block_ = 0;
    QString keptPanelPassword_;
    QString keptComputerPassword_;
};

}  // namespace varnika

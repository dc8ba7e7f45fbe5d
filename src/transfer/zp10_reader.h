#pragma once
// The ZP10 reader on the direct cable: configuration blocks 0..2 (0..3 from
// kind 6) into the Panel image and reference copy, event blocks 4..7 into the
// Event file, and the block-0 read that precedes every write.

#include <QObject>

#include <cstdint>

#include "events/event_record.h"
#include "transfer/transfer_context.h"

namespace varnika {

class Zp10Reader : public QObject {
    Q_OBJECT
public:
    static constexpr int kRepeat = 99;
    static constexpr int kMaxErrors = 10;
    static constexpr int kEndDelayMs = 500;
    static constexpr int kProgressFull = 1064;

    // Registers the Block reply handler and the repeat for Link states 1 and 3.
    Zp10Reader(TransferContext ctx, NewPasswordsRequest& request, QObject* parent = nullptr);

    void setHooks(TransferHooks hooks) { hooks_ = std::move(hooks); }
    TransferHooks& hooks() { return hooks_; }

    // "Odczyt": clears the Write-request flag, Link state 1, block 0. ZP10 kinds only.
    bool startRead();
    // "Odczyt zdarzeń": Link state 3, block 4. False (nothing started) without a
    // Current file name: the caller asks kSaveFirstText and saves first.
    bool startEvents();
    // The preparatory read of a write: Write-request flag set, Link state 1, block 0.
    bool startWriteCheck();

    // Stops a running read now: what arrived stays, the Panel-read flag is not set.
    void cancel();
    bool running() const;

    void RequestZP10Block(int n);
    int currentBlock() const { return block_; }
    int errorCount() const { return errors_; }
    const EventMemoryImage& eventMemory() const { return eventMemory_; }
    // The file identification list of the last read (for the window).
    const FileIdentificationList& identificationList() const { return idList_; }

    static QString saveFirstText();
    // The end of an event read that found no event newer than the stored ones.
    static QString noNewEventsText();

signals:
    // Block 0 before a write matched the panel's data version: the writer starts.
    void writeMayStart();
    // A read ended (ok: completed; otherwise aborted or refused).
    void finished(bool ok);

private:
    void onReply();
    void onConfigBlock(int b, const std::uint8_t* data);
    void onEventBlock(int b, const std::uint8_t* data);
    bool countError(const QString& logLine, const QString& abortText);
    void finishConfig();
    void identifyPanel();
    void abort(const QString& error);
    void later(int ms, std::function<void()> then);
    void refreshLabel();

    TransferContext ctx_;
    NewPasswordsRequest& request_;
    TransferHooks hooks_;
    FileIdentificationList idList_;
    EventMemoryImage eventMemory_;
    int block_ = 0;
    int errors_ = 0;
    QString keptPanelPassword_;
    QString keptComputerPassword_;
    unsigned generation_ = 0;  // a cancel voids pending end steps
};

}  // namespace varnika

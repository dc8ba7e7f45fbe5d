#pragma once
// The ZP10 writer on the direct cable: after the reader's block-0 check, each
// configuration block goes as a "WR.PCF" command and a 257-byte data frame;
// the restart "WM.RSTX" follows the last block.

#include <cstdint>
#include <span>

#include "link/exchange.h"
#include "transfer/transfer_context.h"

namespace varnika {

class Zp10Reader;

class Zp10Writer : public Exchange {
    Q_OBJECT
public:
    static constexpr int kRepeat = 99;
    static constexpr int kRestartBlock = 8;
    static constexpr int kMaxErrors = 10;
    static constexpr int kEndDelayMs = 500;
    static constexpr int kProgressFull = 60;

    // A write runs the reader's block-0 check as its first step, then Link state 2.
    Zp10Writer(TransferContext ctx, Zp10Reader& reader, QObject* parent = nullptr);

    void setHooks(TransferHooks hooks);

    // The write command without a connection: ZP10 kinds start the block-0 check.
    bool start();
    // The image the write sends: from a file or a template (no panel read),
    // kinds 6..15 carry the write marks "3" "3".
    static void markForWrite(const PanelDataSet& data, std::span<std::uint8_t> image);

    void RequestZP10Write(int n);
    int currentBlock() const { return block_; }

protected:
    // The write reply handler.
    void onReply() override;
    void repeat() override { RequestZP10Write(kRepeat); }
    void stepEnded(Outcome outcome) override;

private:
    enum class Phase { CommandSent, DataSent };
    bool countError(const QString& logLine);
    void refreshLabel();

    TransferContext ctx_;
    Zp10Reader& reader_;
    TransferHooks hooks_;
    int block_ = 0;
    Phase phase_ = Phase::CommandSent;
};

}  // namespace varnika

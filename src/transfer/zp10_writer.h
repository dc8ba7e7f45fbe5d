#pragma once
// The ZP10 writer on the direct cable: after the reader's block-0 check, each
// configuration block goes as a "WR.PCF" command and a 257-byte data frame;
// the restart "WM.RSTX" follows the last block.

#include <QObject>

#include "transfer/transfer_context.h"

namespace varnika {

class Zp10Reader;

class Zp10Writer : public QObject {
    Q_OBJECT
public:
    static constexpr int kRepeat = 99;
    static constexpr int kRestartBlock = 8;
    static constexpr int kMaxErrors = 10;
    static constexpr int kEndDelayMs = 500;
    static constexpr int kProgressFull = 60;

    // Registers the write reply handler and the repeat for Link state 2 and
    // starts writing when the reader's block-0 check passes.
    Zp10Writer(TransferContext ctx, Zp10Reader& reader, QObject* parent = nullptr);

    void setHooks(TransferHooks hooks) { hooks_ = std::move(hooks); }

    // The write command without a connection: ZP10 kinds start the block-0 check.
    bool start();
    void cancel();
    bool running() const;

    void RequestZP10Write(int n);
    int currentBlock() const { return block_; }

signals:
    void finished(bool ok);

private:
    enum class Phase { CommandSent, DataSent };
    void onReply();
    bool countError(const QString& logLine);
    void refreshLabel();

    TransferContext ctx_;
    Zp10Reader& reader_;
    TransferHooks hooks_;
    int block_ = 0;
    int errors_ = 0;
    Phase phase_ = Phase::CommandSent;
    unsigned generation_ = 0;
};

}  // namespace varnika

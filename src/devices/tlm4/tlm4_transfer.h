#pragma once
// Reading or writing the module's whole memory block by block (Link state 1
// or 2 while it runs). Replies come from the module's dispatcher, repeats from
// its timer; there is no retry limit unless one is set (the CLI sets one).

#include <QByteArray>

#include "link/exchange.h"

namespace varnika {

class Tlm4Module;

class Tlm4Transfer : public Exchange {
    Q_OBJECT
public:
    Tlm4Transfer(Tlm4Module& module, SerialLink& link, PendingMessages& pending, DeveloperLog* log);

    bool startRead();
    bool startWrite();
    bool writing() const { return writing_; }
    // The block being moved, -1 when none.
    int block() const { return running() && !ending_ ? block_ : -1; }
    bool ending() const { return ending_; }
    // Blocks written in the last write (those that differed, or all).
    int blocksWritten() const { return written_; }
    // Ticks without an answer before the run ends NoReply (0: never).
    void setTickLimit(int ticks) { tickLimit_ = ticks; }
    // How long the end waits after the last block (ms).
    void setEndDelay(int ms) { endDelay_ = ms; }

    // The module's dispatcher: 0x83 / 0x84 replies.
    void onBlockRead(const QByteArray& reply);
    void onBlockWritten();
    // The module's timer tick during the run: the current block again.
    void resend();

protected:
    void onReply() override {}
    void repeat() override { resend(); }

private:
    void sendBlock();
    // The next block to write at or after `from` (all blocks, or those that differ).
    int nextWriteBlock(int from) const;
    void complete();

    Tlm4Module& module_;
    bool writing_ = false;
    bool ending_ = false;
    int block_ = -1;
    int written_ = 0;
    int ticks_ = 0;
    int tickLimit_ = 0;
    int endDelay_ = 500;
};

}  // namespace varnika

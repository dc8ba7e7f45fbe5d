#pragma once
// The ZP5 writer on a service connection (Link state 11): the 32-byte blocks
// NB 0..13 that differ from the Panel reference copy, one write frame each.

#include "transfer/connection_exchange.h"
#include "transfer/service_rules.h"

namespace varnika {

class Zp5Writer : public ConnectionExchange {
    Q_OBJECT
public:
    static constexpr int kStart = 0;
    static constexpr int kCurrent = 255;
    static constexpr int kIntervalMs = 3000;
    static constexpr int kProgressFull = 208;
    static constexpr int kReplySize = 6;

    Zp5Writer(TransferContext ctx, UserPrompts& prompts, NewPasswordsRequest& request, QObject* parent = nullptr);

    // The write command in a connection (Link state 9, ZP5 kinds): Link state 11, NB 0.
    bool start();

    // n: 0 start, 1..13 that block, 255 the current block again.
    void RequestZP5Write(int n);
    int currentBlock() const { return nb_; }
    const servicerules::Zp5Flags& changedBlocks() const { return flags_; }

    static QString writeAllQuestion();
    static QString identicalQuestion();

protected:
    // The ZP5 write reply handler: "wr" replies and "ng" in Link state 11.
    void onReply() override;
    void repeat() override { RequestZP5Write(kCurrent); }

private:
    void sendBlock();
    void repeatBlock();

    servicerules::Zp5Flags flags_{};
    int nb_ = 0;
    int repeats_ = 0;
};

}  // namespace varnika

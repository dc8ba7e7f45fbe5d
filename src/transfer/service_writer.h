#pragma once
// The ZP6/ZP10 writer on a service connection (Link state 11): only the
// 16-byte blocks that differ from the Panel reference copy, in transfers
// sized by how many of them changed; each transfer is sent twice (0xA5, "Z"),
// read back ("u" with "!") and compared; "R" ends the write. A ZP10 write
// starts with the reader's read of block 15.

#include <QByteArray>

#include <optional>

#include "transfer/connection_exchange.h"
#include "transfer/service_rules.h"

namespace varnika {

class ServiceReader;

class ServiceWriter : public ConnectionExchange {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 15000;
    static constexpr std::uint8_t kFirstCopy = 0xA5;
    static constexpr std::uint8_t kSecondCopy = 'Z';
    static constexpr std::uint8_t kReadBack = 'u';
    static constexpr std::uint8_t kEnd = 'R';

    ServiceWriter(TransferContext ctx, UserPrompts& prompts, NewPasswordsRequest& request, ServiceReader& reader,
                  QObject* parent = nullptr);

    // The write command in a connection (Link state 9, ZP6 and ZP10 kinds).
    bool start();

    int currentBlock() const { return nb_; }
    int currentWb() const { return wb_; }
    int largestWb() const { return largestWb_; }
    int phase() const { return phase_; }
    const servicerules::DirtyTable& dirty() const { return dirty_; }
    // The size choice of the last transfer picked (the efficiency line); none before the first.
    const std::optional<servicerules::SizeChoice>& lastSizeChoice() const { return lastSize_; }

    static QString writeAllQuestion();
    static QString identicalQuestion();

protected:
    // The write reply handler (0xA5, "Z", "u", "R" and NG frames in Link state 11).
    void onReply() override;
    // A time-out: the frame of the current phase again.
    void repeat() override { sendStep(); }
    void stepEnded(Outcome outcome) override;

private:
    void choose();
    // Picks the size for the first dirty block from `from`; false when none is left.
    bool nextTransfer(int from);
    void sendStep();
    void retry(const QString& logLine);
    void advanceGauge(int bytes);

    ServiceReader& reader_;
    servicerules::DirtyTable dirty_{};
    int nb_ = 0;
    int wb_ = 0;
    int largestWb_ = servicerules::kMaxWb;
    int retry_ = 0;
    int phase_ = 1;
    int gauge_ = 0;
    std::optional<servicerules::SizeChoice> lastSize_;
};

}  // namespace varnika

#pragma once
// Transfers as the tests run them: every wait a transfer asks for is handed to
// the event loop at once.

#include <QTimer>

#include <functional>
#include <memory>

#include "transfer/connection_transfers.h"
#include "transfer/transfer_context.h"

namespace varnika::test {

inline TransferHooks immediateHooks() {
    TransferHooks hooks;
    hooks.delay = [](int, std::function<void()> then) { QTimer::singleShot(0, then); };
    return hooks;
}

// The service connection's transfers on `parts`; `onEnd` gets each run's end.
inline std::unique_ptr<ConnectionTransfers> connectionTransfers(const ConnectionParts& parts,
                                                                std::function<void(Outcome)> onEnd) {
    auto transfers = std::make_unique<ConnectionTransfers>(parts);
    transfers->setHooks(immediateHooks());
    QObject::connect(transfers.get(), &ConnectionTransfers::finished, std::move(onEnd));
    return transfers;
}

}  // namespace varnika::test

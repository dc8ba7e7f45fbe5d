#pragma once
// The program's link on an in-memory line for the line-side fuzz targets: the
// Response timer driven by hand, the link thread without its pauses, received
// bytes handled at once (no event loop waits). Checks the rules every run
// keeps: the ring never holds more than it can, the data set keeps its sizes.

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/user_prompts.h"
#include "link/memory_line.h"
#include "link/modem_log.h"
#include "link/receive_ring.h"
#include "link/serial_link.h"
#include "paneldata/data_record.h"
#include "paneldata/panel_data_set.h"

namespace varnika::fuzz {

// Splits `bytes` into chunks of 1..`maxChunk` bytes, each size drawn from
// `seed`; `each(chunk, draw)` gets every chunk and the draw that sized it.
template <typename Each>
void forEachChunk(const std::uint8_t* bytes, std::size_t size, std::uint32_t seed, std::size_t maxChunk, Each each) {
    std::size_t at = 0;
    while (at < size) {
        seed = seed * 1103515245u + 12345u;
        const std::size_t n = std::min<std::size_t>(size - at, 1 + (seed >> 16) % maxChunk);
        each(QByteArray(reinterpret_cast<const char*>(bytes + at), static_cast<qsizetype>(n)), seed);
        at += n;
    }
}

class LineRig {
public:
    explicit LineRig(int kind, int parity = 0) {
        link = std::make_unique<SerialLink>(&line, &log, &pending, &prompts, &modemLog);
        link->timer().setDriver(ResponseTimer::Driver::Manual);
        link->port().setSleeper([](int) {});
        link->trace().setToDeveloperLog(false);
        link->rs232.name = QStringLiteral("mem");
        link->rs232.parity = parity;
        link->setPanelKind(kind);
        data.selectPanelKind(kind);
    }
    ~LineRig() {
        link->port().waitUntilSent(1000);
        QCoreApplication::sendPostedEvents();
    }
    LineRig(const LineRig&) = delete;
    LineRig& operator=(const LineRig&) = delete;

    bool open() { return link->OpenLink(link->rs232, false); }

    // Bytes arrive on the line and the receive event is handled.
    void feed(const QByteArray& bytes) {
        line.deliver(bytes);
        QCoreApplication::sendPostedEvents();
        check();
    }
    // One Response timer interval passes (never waited for).
    void expire() {
        link->timer().expire();
        QCoreApplication::sendPostedEvents();
        check();
    }

    void check() const {
        const ReceiveRing& ring = link->port().ring();
        if (ring.RxCount() < 0 || ring.RxCount() > ReceiveRing::kCapacity) __builtin_trap();
        if (data.dataRecord.size() != record::kSize) __builtin_trap();
    }

    MemoryLine line;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    PanelDataSet data;
    std::unique_ptr<SerialLink> link;
};

}  // namespace varnika::fuzz

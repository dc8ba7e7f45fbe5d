// Text frames and Block replies of the ZP10 cable on arbitrary bytes: a valid
// Block reply or data frame rebuilds to the same bytes; then the same bytes
// reach the ZP10 cable reader (configuration or event read, chosen by byte 0)
// through the program's own link, in chunks.

#include <QCoreApplication>

#include <span>

#include "fuzz_target.h"
#include "link/text_frames.h"
#include "line_rig.h"
#include "paneldata/passwords.h"
#include "transfer/cable_exchange.h"

namespace {

void checkFrames(std::span<const std::uint8_t> bytes) {
    namespace tf = varnika::textframe;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const auto rest = bytes.subspan(at);
        if (rest.size() >= tf::kBlockReplySize && tf::blockReplyValid(rest.first(tf::kBlockReplySize))) {
            const QByteArray again = tf::blockReply(rest[7] - '0', rest.subspan(tf::kBlockDataOffset, tf::kBlockSize),
                                                    rest[8]);
            if (again != QByteArray(reinterpret_cast<const char*>(rest.data()), tf::kBlockReplySize)) __builtin_trap();
        }
        if (rest.size() >= tf::kDataFrameSize && tf::dataFrameValid(rest.first(tf::kDataFrameSize))) {
            const QByteArray again = tf::dataFrame(rest.first(tf::kBlockSize));
            if (again != QByteArray(reinterpret_cast<const char*>(rest.data()), tf::kDataFrameSize)) __builtin_trap();
        }
        // A frame shorter than its size is never valid.
        if (tf::blockReplyValid(rest.first(std::min<std::size_t>(rest.size(), tf::kBlockReplySize - 1)))) __builtin_trap();
    }
}

}  // namespace

VARNIKA_FUZZ_TARGET(text_frames) {
    using namespace varnika;
    if (size < 2) return 0;
    checkFrames(std::span(data + 2, size - 2));

    MemoryLine line;
    DeveloperLog log;
    PendingMessages pending;
    ScriptedPrompts prompts;
    ModemConnectionLog modemLog;
    PanelDataSet set;
    NewPasswordsRequest passwordsRequest;
    set.selectPanelKind(6);
    CableExchange cable({line, set, pending, prompts, log, modemLog, passwordsRequest, nullptr});
    SerialLink& link = cable.link();
    link.timer().setDriver(ResponseTimer::Driver::Manual);
    link.port().setSleeper([](int) {});
    link.trace().setToDeveloperLog(false);
    link.rs232.name = QStringLiteral("mem");
    link.setPanelKind(6);
    TransferHooks hooks;
    hooks.delay = [](int, std::function<void()> then) { then(); };
    cable.setHooks(hooks);
    if (!link.OpenLink(link.rs232, false)) __builtin_trap();
    if (data[0] & 1)
        cable.readEvents();
    else
        cable.read();

    fuzz::forEachChunk(data + 2, size - 2, data[1], 300, [&](const QByteArray& chunk, std::uint32_t) {
        line.deliver(chunk);
        QCoreApplication::sendPostedEvents();
        if (data[0] & 2) link.timer().expire();
        if (link.port().RxCount() > ReceiveRing::kCapacity) __builtin_trap();
        if (set.dataRecord.size() != record::kSize) __builtin_trap();
    });
    cable.cancel();
    link.port().waitUntilSent(1000);
    QCoreApplication::sendPostedEvents();
    return 0;
}

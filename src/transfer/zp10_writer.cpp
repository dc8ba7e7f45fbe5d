/*
 * Writes the panel image block by block once the reader has checked the panel's version. start
 * runs the reader's check as a step, and stepEnded takes the link over when that ends in Done.
 * Each block needs two acknowledged exchanges, tracked by phase_: the command, then the data.
 * After the last block a restart frame is sent, and its acknowledgement ends the write.
 */
#include "transfer/zp10_writer.h"

#include <QCoreApplication>

#include <algorithm>

#include "base/developer_log.h"
#include "editors/zp10_layout.h"
#include "link/link_state.h"
#include "link/serial_link.h"
#include "link/text_frames.h"
#include "paneldata/panel_data_set.h"
#include "base/pending_messages.h"
#include "transfer/zp10_reader.h"

namespace varnika {

namespace tf = textframe;
using namespace linkstate;

namespace {
constexpr int kAckSize = 9;
}  // namespace

Zp10Writer::Zp10Writer(TransferContext ctx, Zp10Reader& reader, QObject* parent)
    : Exchange(ctx.link, ctx.pending, &ctx.log, parent), ctx_(ctx), reader_(reader) {
    setMaxErrors(kMaxErrors);
}

void Zp10Writer::setHooks(TransferHooks hooks) {
    hooks_ = std::move(hooks);
    setDelay(hooks_.delay);
}

void Zp10Writer::markForWrite(const PanelDataSet& data, std::span<std::uint8_t> image) {
    // Data read from a panel keeps its own bytes here, as do kinds outside 6 to 15.
    if (data.kind() < 6 || data.kind() > 15 || data.panelRead) return;
    const auto& marks = zp10::block3::kWriteMarks;
    // The fill is the character '3', not the number 3.
    std::fill_n(image.begin() + marks.offset, marks.size, std::uint8_t{'3'});
}

bool Zp10Writer::start() {
    return runStep(reader_, [this] { return reader_.startWriteCheck(); });
}

void Zp10Writer::stepEnded(Outcome outcome) {
    if (outcome != Outcome::Done) {
        Exchange::stepEnded(outcome);
        return;
    }
    if (!enter(Write)) {
        finish(Outcome::Refused);
        return;
    }
    RequestZP10Write(0);
}

void Zp10Writer::RequestZP10Write(int n) {
    // A number of 9 or more keeps block_ and its error count; the block then starts again from its
    // command, even if its data frame was the part that failed.
    if (n < 9) {
        block_ = n;
        resetErrors();
    }
    PanelDataSet& data = ctx_.data;
    // An image from a file or a template: the panel takes these two option bytes as "3".
    markForWrite(data, data.image);
    if (ctx_.link.linkState() == Write && block_ >= 4 && block_ <= 7) {
        finish(Outcome::Refused, tr("Błędny numer bloku do zapisu."));
        return;
    }
    LinkStatus& status = ctx_.link.status();
    if (block_ == 0) {
        status.setProgressCap(-1);
        status.setProgressFull(kProgressFull);
    }
    // The restart has no data frame of its own, so it starts in DataSent and its single
    // acknowledgement leads straight to the ending in onReply.
    if (block_ == kRestartBlock) {
        phase_ = Phase::DataSent;
        ctx_.link.SendFrame(tf::restartAfterWrite());
        return;
    }
    phase_ = Phase::CommandSent;
    // Drops leftover bytes, so a late acknowledgement is not taken for the answer to this command.
    ctx_.link.port().RxFlush();
    ctx_.link.SendFrame(tf::writeBlock(block_));
    // Blocks 0 to 3 show as 10, 30, 50 and 70.
    status.setProgress((block_ % 4) * 20 + 10);
    ctx_.link.setExpectedReplyLength(200);
}

bool Zp10Writer::countError(const QString& logLine) {
    return Exchange::countError(logLine, Outcome::TransmitErrors, tr("Błędy transmisji"));
}

void Zp10Writer::onReply() {
    LinkPort& port = ctx_.link.port();
    const int ok = port.RxFindOffset(tf::positive());
    if (ok < 0) {
        const int ng = port.RxFindOffset(tf::negative());
        if (ng < 0) return;
        port.RxSkip(ng + 1);
        countError(logline::negativeReply(errorCount() + 1));
        return;
    }
    port.RxSkip(ok);
    std::array<std::uint8_t, kAckSize> ack{};
    if (!port.RxTake(ack.data(), kAckSize)) return;
    // The acknowledgement names its block as an ASCII digit, so block 2 expects '2'; the restart
    // is exempt from this check.
    if (block_ != kRestartBlock && ack[7] != '0' + block_) {
        countError(logline::badBlockNumber(static_cast<char>(ack[7])));
        return;
    }
    PanelDataSet& data = ctx_.data;
    if (phase_ == Phase::CommandSent) {
        ctx_.link.StopTimeout();
        const auto block = std::span<const std::uint8_t>(data.image)
                               .subspan(block_ * tf::kBlockSize, tf::kBlockSize);
        ctx_.link.SendFrame(tf::dataFrame(block));
        phase_ = Phase::DataSent;
        return;
    }
    if (block_ == kRestartBlock) {
        ctx_.link.status().setProgressToFull();
        ctx_.link.StopTimeout();
        later(kEndDelayMs, [this] { finish(Outcome::Done, tr("Zapisano dane.")); });
        return;
    }
    const int base = block_ * tf::kBlockSize;
    // The reference follows only after the data is acknowledged, so a write that breaks off leaves
    // it matching the blocks the panel has confirmed.
    std::copy_n(data.image.begin() + base, tf::kBlockSize, data.reference.begin() + base);
    refreshLabel();
    const int last = data.kind() >= 6 ? 3 : 2;
    // Kind 6 goes through 0, 1, 2, 3 and the restart; kind 3 goes to the restart after block 2.
    RequestZP10Write(block_ >= last ? kRestartBlock : block_ + 1);
    ctx_.link.RestartTimeout();
}

void Zp10Writer::refreshLabel() {
    if (hooks_.refreshPanelLabel) hooks_.refreshPanelLabel();
}

}  // namespace varnika

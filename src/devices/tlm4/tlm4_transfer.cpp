/*
 * Moves the Module image to or from the module block by block, with one request outstanding at a
 * time. A start sends the first block, each accepted reply stores its result and sends the next,
 * and the module's tick repeats a block that got no answer. block_ names the block in progress, so
 * replies are matched by direction and order alone. After the last block, complete() waits a
 * moment before it reports Done.
 */
#include "devices/tlm4/tlm4_transfer.h"

#include <algorithm>

#include "base/developer_log.h"
#include "devices/tlm4/tlm4_frames.h"
#include "devices/tlm4/tlm4_module.h"
#include "link/link_state.h"
#include "link/serial_link.h"
#include "paneldata/panel_data_set.h"

namespace varnika {

using tlm4::kBlockSize;

Tlm4Transfer::Tlm4Transfer(Tlm4Module& module, SerialLink& link, PendingMessages& pending, DeveloperLog* log)
    : Exchange(link, pending, log, &module), module_(module) {}

bool Tlm4Transfer::startRead() {
    if (running() || !module_.connected()) return false;
    if (!begin(linkstate::Read)) return false;
    // The state is set only after begin() agrees, so a refused start changes nothing here.
    writing_ = false;
    ending_ = false;
    ticks_ = 0;
    block_ = 0;
    link().status().setProgressFull(37 * (module_.lastBlock() + 1));
    link().status().setProgress(0);
    sendBlock();
    return true;
}

bool Tlm4Transfer::startWrite() {
    if (running() || !module_.connected()) return false;
    const int first = nextWriteBlock(0);
    if (!begin(linkstate::Write)) return false;
    writing_ = true;
    ending_ = false;
    ticks_ = 0;
    written_ = 0;
    link().status().setProgressFull(7 * (module_.lastBlock() + 1));
    link().status().setProgress(0);
    // The transfer still ends through complete(), so the caller sees an ordinary Done.
    if (first > module_.lastBlock()) {  // nothing differs: nothing to send
        complete();
        return true;
    }
    block_ = first;
    sendBlock();
    return true;
}

// Returns the first block from `from` on that must be sent, or lastBlock() + 1 for none. If only
// blocks 3 and 9 differ, the calls give 3, then 9, then the end value.
int Tlm4Transfer::nextWriteBlock(int from) const {
    const PanelDataSet& d = module_.data();
    for (int b = from; b <= module_.lastBlock(); ++b) {
        if (!module_.referenceFromModule()) return b;
        const auto* img = d.moduleImage.data() + b * kBlockSize;
        const auto* ref = d.moduleReference.data() + b * kBlockSize;
        if (!std::equal(img, img + kBlockSize, ref)) return b;
    }
    return module_.lastBlock() + 1;
}

void Tlm4Transfer::sendBlock() {
    // Stopping and restarting the timer gives each request its full waiting time.
    module_.stopTimer();
    module_.setInterval(writing_ ? Tlm4Module::kWriteInterval : Tlm4Module::kReadInterval);
    link().port().RxFlush();  // what is left is older than this request
    if (writing_) {
        module_.send(tlm4::writeBlockCommand(block_, module_.data().moduleImage.data() + block_ * kBlockSize));
        if (developerLog()) developerLog()->addLine(QStringLiteral("Wr : %1").arg(block_ * kBlockSize));
    } else {
        module_.send(tlm4::readBlockCommand(block_));
        if (developerLog()) developerLog()->addLine(QStringLiteral("Rd : %1").arg(block_ * kBlockSize));
    }
    module_.startTimer();
}

void Tlm4Transfer::resend() {
    if (!running() || ending_) return;
    // ticks_ returns to 0 with each accepted reply, so the limit applies to one block, not to the
    // whole transfer. A limit of 0 means repeating without end.
    if (tickLimit_ > 0 && ++ticks_ > tickLimit_) {
        finish(Outcome::NoReply);
        return;
    }
    sendBlock();
}

void Tlm4Transfer::onBlockRead(const QByteArray& reply) {
    if (!running() || writing_ || ending_) return;  // not asked for: ignored
    if (reply.size() < 1 + kBlockSize) return;     // short: the tick asks again
    ticks_ = 0;
    PanelDataSet& d = module_.data();
    const auto* src = reinterpret_cast<const std::uint8_t*>(reply.constData() + 1);
    // The data follows the code byte. Filling both copies keeps them equal, so the block does not
    // count as edited.
    std::copy_n(src, kBlockSize, d.moduleImage.begin() + block_ * kBlockSize);
    std::copy_n(src, kBlockSize, d.moduleReference.begin() + block_ * kBlockSize);
    if (developerLog()) developerLog()->addLine(QStringLiteral("Rx RD: %1").arg(block_));
    if (block_ < module_.lastBlock()) {
        link().status().setProgress(37 * block_);
        ++block_;
        sendBlock();
    } else {
        complete();
    }
}

void Tlm4Transfer::onBlockWritten() {
    if (!running() || !writing_ || ending_) return;
    ticks_ = 0;
    PanelDataSet& d = module_.data();
    // Only now is the block known to be in the module, so a broken-off write leaves the unsent
    // blocks different from the reference.
    std::copy_n(d.moduleImage.begin() + block_ * kBlockSize, kBlockSize, d.moduleReference.begin() + block_ * kBlockSize);
    ++written_;
    const int next = nextWriteBlock(block_ + 1);
    if (next <= module_.lastBlock()) {
        link().status().setProgress(7 * block_);
        block_ = next;
        sendBlock();
    } else {
        complete();
    }
}

void Tlm4Transfer::complete() {
    // Until the delay is over, ending_ makes late replies and ticks do nothing.
    ending_ = true;
    module_.stopTimer();
    // Set only when all blocks are through; from here writes may skip equal blocks.
    module_.setReferenceFromModule(true);
    link().status().setProgressToFull();
    later(endDelay_, [this] {
        ending_ = false;
        block_ = -1;
        finish(Outcome::Done);
    });
}

}  // namespace varnika

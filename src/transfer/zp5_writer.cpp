/*
 * Sends configuration blocks to a ZP5 panel in ascending order, one frame at a time. start() moves
 * the link to its write state, and RequestZP5Write() settles, with the user's consent where
 * needed, which blocks are flagged in flags_. sendBlock() sends block nb_, and onReply() either
 * repeats it or marks it as done and goes on to the next flagged block. When no flag is left,
 * finishWrite() runs after a short delay.
 */
#include "transfer/zp5_writer.h"

#include <QCoreApplication>

#include <algorithm>

#include "base/developer_log.h"
#include "link/link_state.h"
#include "link/scramblers.h"
#include "link/serial_link.h"
#include "link/service_frames.h"
#include "paneldata/panel_data_set.h"

namespace varnika {

using namespace linkstate;
namespace sr = servicerules;

namespace {
constexpr int kLastBlock = sr::kZp5WriteBlocks - 1;

QString writeLine(int nb) {
    return QCoreApplication::translate("varnika::Zp5Writer", "Zapis") +
           (nb % 2 != 0 ? QStringLiteral(" . . . . . . . . . .") : QStringLiteral(" . . . .            "));
}
}  // namespace

Zp5Writer::Zp5Writer(TransferContext ctx, UserPrompts& prompts, NewPasswordsRequest& request, QObject* parent)
    : ConnectionExchange(ctx, prompts, request, parent) {}

QString Zp5Writer::writeAllQuestion() { return tr("Wykonać zapis wszystkich danych?"); }

QString Zp5Writer::identicalQuestion() {
    return tr("Dane w komputerze i w centrali są identyczne.") + QStringLiteral("\r") + writeAllQuestion();
}

// True means only that the write was begun: a "no" to one of the questions is reported through
// finish().
bool Zp5Writer::start() {
    if (!isZp5(ctx_.data.kind()) || !connectionIdle()) return false;
    if (!begin(ModemWrite)) return false;
    clearLog();
    RequestZP5Write(kStart);
    return true;
}

void Zp5Writer::RequestZP5Write(int n) {
    if (ctx_.link.linkState() != ModemWrite) return;
    PanelDataSet& data = ctx_.data;
    if (n == kStart) {
        // Without a complete read the reference copy cannot tell what the panel holds, so all
        // blocks are flagged if the user agrees. At most one of the two questions comes up, since
        // with all blocks flagged nb_ is not below 0.
        if (!data.panelRead && !askInConnection(writeAllQuestion(), ModemWrite)) {
            finish(Outcome::Cancelled);
            return;
        }
        appendToLog(tr("Start zapisu. "));
        flags_ = sr::zp5WriteFlags(data.image, data.reference, !data.panelRead);
        nb_ = sr::zp5FirstFlagged(flags_, 0);
        if (nb_ < 0) {
            if (!askInConnection(identicalQuestion(), ModemWrite)) {
                finish(Outcome::Cancelled);
                return;
            }
            flags_ = sr::zp5WriteFlags(data.image, data.reference, true);
            nb_ = 0;
        }
        repeats_ = 0;
        resetErrors();
        LinkStatus& status = ctx_.link.status();
        status.setProgressCap(0);
        status.setProgressFull(kProgressFull);
        status.setProgress(0);
    } else if (n >= 1 && n <= kLastBlock) {
        // Other numbers, such as kCurrent, leave nb_ alone, so the block in progress goes out
        // again.
        nb_ = n;
    }
    sendBlock();
}

void Zp5Writer::sendBlock() {
    ctx_.link.setExpectedReplyLength(8);
    const auto block = std::span<const std::uint8_t>(ctx_.data.image)
                           .subspan(static_cast<std::size_t>(nb_ * sr::kZp5BlockSize))
                           .first<sr::kZp5BlockSize>();
    const QByteArray frame = serviceframe::buildZp5WriteRequest(FrameKeySource::next(),
                                                                static_cast<std::uint8_t>(nb_), block,
                                                                ctx_.data.zp5SubVersion);
    // Must come before SendFrame(): a flush afterwards could throw away the start of the panel's
    // answer.
    ctx_.link.port().RxFlush();
    ctx_.link.timer().setInterval(kIntervalMs);
    ctx_.link.SendFrame(frame);
    devLog(logline::zp5Write(nb_));
    addLogLine(writeLine(nb_));
}

void Zp5Writer::onReply() {
    Zp5Frame frame;
    while (running() && takeZp5Reply(frame)) {
        const bool ours = (frame.a == 'n' && frame.b == 'g') || (frame.a == 'w' && frame.b == 'r');
        if (!ours) continue;
        // A reply has come: the time-outs count anew.
        ctx_.link.StopTimeout();
        if (frame.a == 'n' && frame.b == 'g') {
            repeatBlock();
            return;
        }
        const std::uint8_t code = frame.bytes[4];
        // Only 0xFF or the current block's number answers this frame. Otherwise the block is sent
        // again and its flag stays set.
        if (!frame.checked || (code != 0xFF && code != nb_)) {
            repeatBlock();
            return;
        }
        if (repeats_ > 0) --repeats_;
        appendToLog(QStringLiteral("OK."));
        LinkStatus& status = ctx_.link.status();
        if (code == 0xFF) {
            // The panel asks for the same block again.
            status.setProgressCap(std::max(0, nb_ * 14 - 7));
            sendBlock();
            return;
        }
        // Block 3 gives 42 here, but 35 while the panel still asks for it again.
        status.setProgressCap(nb_ * 14);
        // The flag and the reference copy change only after the panel's confirmation, so after a
        // broken write the unconfirmed blocks still count as different.
        flags_[static_cast<std::size_t>(nb_)] = false;
        const std::size_t base = static_cast<std::size_t>(nb_ * sr::kZp5BlockSize);
        std::copy_n(ctx_.data.image.begin() + base, sr::kZp5BlockSize, ctx_.data.reference.begin() + base);
        refreshLabel();
        const int next = sr::zp5FirstFlagged(flags_, nb_ + 1);
        if (next < 0) {
            status.setProgressToFull();
            ctx_.link.StopTimeout();
            later(kEndDelayMs, [this] { finishWrite(); });
            return;
        }
        nb_ = next;
        sendBlock();
        return;
    }
}

void Zp5Writer::repeatBlock() {
    addLogLine(tr("Powtarzam."));
    // Counting from 0, the fourth bad reply in a row logs the warning and starts the count anew; a
    // good reply takes one off. The block is sent again either way.
    if (repeats_ > 2) {
        repeats_ = 0;
        addLogLine(tr("UWAGA: dużo błędów transmisji."));
    } else {
        ++repeats_;
    }
    sendBlock();
}


}  // namespace varnika

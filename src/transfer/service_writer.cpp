/*
 * Runs a write as a loop of replies and new frames over four phases: first copy, second copy,
 * read-back and end. choose() fills the dirty table, nextTransfer() picks a block and a size from
 * it, and sendStep() sends the frame for phase_. onReply() then moves phase_ on, or goes through
 * retry(), which sends again. nb_, wb_ and phase_ describe the frame in flight, so they must be
 * set before sendStep() and left alone until its reply is handled.
 */
#include "transfer/service_writer.h"

#include <algorithm>

#include "base/developer_log.h"
#include "editors/zp10_layout.h"
#include "link/link_state.h"
#include "link/scramblers.h"
#include "link/serial_link.h"
#include "link/service_frames.h"
#include "paneldata/panel_data_set.h"
#include "transfer/service_reader.h"

namespace varnika {

using namespace linkstate;
namespace sr = servicerules;

namespace {
QString hex(int value) { return QString::number(value, 16).toUpper(); }
}  // namespace

// The reader is kept by reference, not owned, so it must outlive the writer.
ServiceWriter::ServiceWriter(TransferContext ctx, UserPrompts& prompts, NewPasswordsRequest& request,
                             ServiceReader& reader, QObject* parent)
    : ConnectionExchange(ctx, prompts, request, parent), reader_(reader) {}

QString ServiceWriter::writeAllQuestion() { return tr("Wykonać zapis wszystkich danych?"); }

QString ServiceWriter::identicalQuestion() {
    return tr("Dane w komputerze i w centrali są identyczne.") + QStringLiteral("\r") + writeAllQuestion();
}

// ZP6 kinds take ModemWrite and choose at once. ZP10 kinds run the reader first and reach choose()
// from stepEnded(), so true means only that something was started.
bool ServiceWriter::start() {
    const int kind = ctx_.data.kind();
    if (!connectionIdle()) return false;
    if (isZp10(kind)) {
        // Tested before the read because ModemWrite is entered only after it, in stepEnded().
        if (ctx_.link.stateClaimed(ModemWrite)) return false;
        clearLog();
        return runStep(reader_, [this] { return reader_.startWriteCheck(); });
    }
    if (!isZp6(kind) || !begin(ModemWrite)) return false;
    clearLog();
    choose();
    return true;
}

void ServiceWriter::stepEnded(Outcome outcome) {
    if (outcome != Outcome::Done) {
        ConnectionExchange::stepEnded(outcome);
        return;
    }
    if (!enter(ModemWrite)) {
        finish(Outcome::Refused);
        return;
    }
    choose();
}

// Without a panel read the reference copy does not count: the user must agree to a full write, and
// every block up to the last one is marked dirty.
void ServiceWriter::choose() {
    PanelDataSet& data = ctx_.data;
    if (!data.panelRead && !askInConnection(writeAllQuestion(), ModemWrite)) {
        finish(Outcome::Cancelled);
        return;
    }
    appendToLog(tr("Start zapisu. "));
    // An image from a file or a template: the panel takes these two option bytes as "3".
    if (data.kind() >= 6 && data.kind() <= 15 && !data.panelRead) {
        // The marks go into the data set's own image, which is both sent and compared with the
        // read-back, so they must be in place before the first transfer.
        const auto& marks = zp10::block3::kWriteMarks;
        std::fill_n(data.image.begin() + marks.offset, marks.size, std::uint8_t{'3'});
    }
    const int last = sr::lastDataBlock(data.kind());
    dirty_ = sr::dirtyTable(data.image, data.reference, last, !data.panelRead);
    largestWb_ = sr::kMaxWb;
    retry_ = 0;
    phase_ = 1;
    gauge_ = 0;
    resetErrors();
    // Reached with an empty table only after a panel read, since a full write marks at least
    // blocks 0..31.
    if (sr::firstDirty(dirty_, 0) < 0) {
        if (!askInConnection(identicalQuestion(), ModemWrite)) {
            finish(Outcome::Cancelled);
            return;
        }
        dirty_ = sr::dirtyTable(data.image, data.reference, last, true);
    }
    LinkStatus& status = ctx_.link.status();
    // Each 16-byte block counts three times, for both copies and the read-back: 5 dirty blocks
    // give 240.
    status.setProgressFull(48 * sr::countDirty(dirty_));
    status.setProgressCap(0);
    status.setProgress(0);
    nextTransfer(0);
    sendStep();
}

bool ServiceWriter::nextTransfer(int from) {
    const int b = sr::firstDirty(dirty_, from);
    if (b < 0) return false;
    const sr::SizeChoice size = sr::chooseWriteSize(dirty_, b);
    lastSize_ = size;
    devLog(sr::efficiencyLine(size));
    nb_ = b;
    // The limits may lower the chosen size, so wb_ can be smaller than the wb kept in lastSize_.
    wb_ = sr::allowedWb(b, size.wb, largestWb_);
    return true;
}

void ServiceWriter::sendStep() {
    serviceframe::Zp6Request request;
    request.param1 = static_cast<std::uint8_t>(wb_);
    request.param2 = static_cast<std::uint8_t>(nb_);
    request.password = computerPasswordBytes();
    const int bytes = sr::transferBytes(wb_);
    const auto image = reinterpret_cast<const char*>(ctx_.data.image.data());
    QString line;
    switch (phase_) {
        case 1:
            request.command = kFirstCopy;
            request.data = QByteArray(image + nb_ * sr::kBlockSize, bytes);
            line = tr("Zapis . . . . .          ");
            break;
        case 2:
            request.command = kSecondCopy;
            request.data = QByteArray(image + nb_ * sr::kBlockSize, bytes);
            line = tr("Zapis . . . . . . . . . .");
            break;
        case 3:
            request.command = kReadBack;
            line = tr("Weryfikacja . . . . .");
            break;
        default:
            request.command = kEnd;
            request.param1 = 0;
            request.param2 = 0;
            line = tr("Zakończenie zapisu. . . .");
            break;
    }
    // Only the read-back reply carries data: with WB 2 it is 16 + 64 = 80 bytes, in the other
    // phases 16.
    ctx_.link.setExpectedReplyLength(sr::kBlockSize + (phase_ == 3 ? bytes : 0));
    ctx_.link.port().RxFlush();
    ctx_.link.timer().setInterval(kIntervalMs);
    ctx_.link.SendFrame(serviceframe::buildZp6Request(request, FrameKeySource::next()));
    devLog(QStringLiteral("ModemWr: %1, NB=%2 WB=%3").arg(phase_).arg(hex(nb_)).arg(wb_));
    addLogLine(line);
}

void ServiceWriter::onReply() {
    // Indexed by phase_, which runs from 1 to 4; entry 0 is a filler.
    static constexpr std::uint8_t kExpected[] = {0, kFirstCopy, kSecondCopy, kReadBack, kEnd};
    Zp6Frame frame;
    while (running() && takeZp6Reply(frame)) {
        if (frame.negative) {
            ctx_.link.setLastReplyError(frame.errorCode);
            retry({});
            return;
        }
        // A late copy of an earlier step, or a reply that is not ours.
        if (frame.command != kExpected[phase_]) continue;
        // Skipped frames do not get here, so they cannot put off the time-out that repeats the
        // step.
        ctx_.link.RestartTimeout();
        const bool sameBlock = frame.wb == wb_ && frame.nb == nb_;
        switch (phase_) {
            case 1:
                if (!sameBlock) return retry(QStringLiteral("RxWR1: bad WB or NB"));
                appendToLog(QStringLiteral("OK."));
                advanceGauge(sr::transferBytes(wb_));
                phase_ = 2;
                sendStep();
                return;
            case 2:
                if (!sameBlock) return retry(QStringLiteral("RxWR2: bad WB or NB"));
                appendToLog(QStringLiteral("OK."));
                if (retry_ > 0) --retry_;
                advanceGauge(sr::transferBytes(wb_));
                phase_ = 3;
                sendStep();
                return;
            case 3: {
                if (!sameBlock) return retry(QStringLiteral("RxRD: bad WB or NB"));
                const std::span<const std::uint8_t> data = frame.data();
                const auto at = static_cast<std::size_t>(nb_ * sr::kBlockSize);
                if (!std::equal(data.begin(), data.end(), ctx_.data.image.begin() + at))
                    return retry(QStringLiteral("RxRd: WR<>RD"));
                appendToLog(QStringLiteral("OK."));
                const int blocks = 1 << wb_;
                // Clean blocks sent along are covered too. With NB 16 and WB 2, blocks 16..19 are
                // cleared and the search goes on from 20.
                for (int b = nb_; b < nb_ + blocks && b < sr::kDataBlocks; ++b) dirty_[static_cast<std::size_t>(b)] = false;
                // The reference copy changes only after a matching read-back, so if the write
                // breaks off, blocks not yet verified still differ from it.
                std::copy_n(ctx_.data.image.begin() + at, data.size(), ctx_.data.reference.begin() + at);
                refreshLabel();
                if (retry_ > 0) --retry_;
                advanceGauge(sr::transferBytes(wb_));
                phase_ = nextTransfer(nb_ + blocks) ? 1 : 4;
                sendStep();
                return;
            }
            default:
                appendToLog(QStringLiteral("OK."));
                ctx_.link.status().setProgressToFull();
                // No further reply is due, and a time-out during the delay would send the end
                // command again.
                ctx_.link.StopTimeout();
                later(kEndDelayMs, [this] { finishWrite(); });
                return;
        }
    }
}

// A failure adds one to retry_, and a transfer that passes takes off up to two. From 0, three
// failures in a row raise it to 3; the fourth resets it and lowers largestWb_, which stays lowered
// for the rest of this write.
void ServiceWriter::retry(const QString& logLine) {
    if (!logLine.isEmpty()) devLog(logLine);
    addLogLine(tr("Powtarzam."));
    if (retry_ > 2) {
        retry_ = 0;
        largestWb_ = std::max(0, largestWb_ - 1);
    } else {
        ++retry_;
    }
    // A smaller size at the same nb_ drops the tail of the transfer, but those blocks are still
    // dirty and nextTransfer() finds them later.
    wb_ = std::min(wb_, largestWb_);
    // Both copies are sent again even when only the read-back failed. In phase 4 the data is
    // already verified, so only the end command is repeated.
    if (phase_ != 4) phase_ = 1;
    sendStep();
}

void ServiceWriter::advanceGauge(int bytes) {
    gauge_ += bytes;
    setGauge(gauge_);
}


}  // namespace varnika

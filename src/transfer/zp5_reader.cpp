/*
 * Reads the configuration or the event memory of a ZP5 panel block by block over an open service
 * connection. startRead() and startEvents() move the link to its read state and send the first
 * request. After that each accepted reply makes onBlock() store 32 bytes and ask for the next
 * block, while a bad one makes repeatBlock() ask again. nb_ is the awaited block, shared by
 * requests, reply checks and storing. After the last block and a short delay, finishConfig() or
 * finishEvents() reports the outcome.
 */
#include "transfer/zp5_reader.h"

#include <QCoreApplication>

#include <algorithm>

#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "link/link_state.h"
#include "link/scramblers.h"
#include "link/serial_link.h"
#include "link/service_frames.h"
#include "paneldata/panel_data_set.h"
#include "transfer/event_merge.h"
#include "transfer/service_rules.h"

namespace varnika {

using namespace linkstate;
namespace sr = servicerules;

namespace {
constexpr int kEventsFirst = 32;
constexpr int kEventsEnd = 64;
constexpr int kNoEnd = 255;
constexpr int kLastConfig = 15;

// 0 and 32 are left out because RequestZP5Block() takes them as start commands; 255 is left out so
// that nb_ stays as it is.
bool isBlockRequest(int n) { return (n >= 1 && n <= 13) || n == kLastConfig || (n >= 33 && n <= 63); }

QString readLine(int nb) {
    const bool odd = nb % 2 != 0;
    if (nb >= kEventsFirst)
        return QCoreApplication::translate("varnika::Zp5Reader", "Odczyt zdarzeń") + (odd ? QStringLiteral(". . . . . .") : QStringLiteral(". .        "));
    return QCoreApplication::translate("varnika::Zp5Reader", "Odczyt") +
           (odd ? QStringLiteral(". . . . . . . . . .") : QStringLiteral(". . . . .          "));
}
}  // namespace

Zp5Reader::Zp5Reader(TransferContext ctx, UserPrompts& prompts, NewPasswordsRequest& request, QObject* parent)
    : ConnectionExchange(ctx, prompts, request, parent) {}

bool Zp5Reader::startRead() {
    if (!isZp5(ctx_.data.kind()) || !connectionIdle()) return false;
    if (!begin(ModemRead)) return false;
    ctx_.link.setWriteRequest(false);
    clearLog();
    addLogLine(tr("Start odczytu."));
    RequestZP5Block(kStartConfig);
    return true;
}

bool Zp5Reader::startEvents() {
    if (!isZp5(ctx_.data.kind()) || !connectionIdle() || ctx_.data.currentFileName.isEmpty()) return false;
    if (!begin(ModemRead)) return false;
    ctx_.link.setWriteRequest(false);
    clearLog();
    addLogLine(tr("Start odczytu zdarzeń. "));
    RequestZP5Block(kStartEvents);
    return true;
}

void Zp5Reader::RequestZP5Block(int n) {
    const int state = ctx_.link.linkState();
    if (state != ModemRead && state != ModemOnline) return;
    LinkStatus& status = ctx_.link.status();
    if (n == kStartConfig) {
        newestPos_ = -1;
        repeats_ = 0;
        resetErrors();
        status.setProgressCap(0);
        status.setProgressFull(kConfigFull);
        status.setProgress(0);
        endBlock_ = kNoEnd;
        nb_ = 0;
    } else if (n == kStartEvents) {
        eventMemory_.clear();
        endBlock_ = kEventsEnd;
        // A newest event at address 300 gives 300 / 32 + 32 = 41 as both first and end block, so
        // the read can run 41..63, then 32..40. An address outside the memory becomes -1, and the
        // read runs from 32 to 63.
        const NewestStoredEvent newest = newestStoredEvent(ctx_);
        newestPos_ = newest.address >= 0 && newest.address < EventMemoryImage::kBytes ? newest.address : -1;
        newestRecord_ = newest.record;
        nb_ = kEventsFirst;
        if (newestPos_ >= 0) {
            nb_ = newestPos_ / sr::kZp5BlockSize + kEventsFirst;
            endBlock_ = nb_;
        }
        repeats_ = 0;
        resetErrors();
        status.setProgressCap(0);
        status.setProgressFull(kEventsFull);
        status.setProgress(0);
    } else if (isBlockRequest(n)) {
        nb_ = n;
    }
    ctx_.link.setExpectedReplyLength(sr::kZp5BlockSize);
    const QByteArray frame = serviceframe::buildZp5ReadRequest(FrameKeySource::next(), static_cast<std::uint8_t>(nb_),
                                                               ctx_.data.zp5SubVersion);
    // Drops leftover bytes of an earlier reply, which could otherwise be taken as the answer to
    // this request.
    ctx_.link.port().RxFlush();
    ctx_.link.timer().setInterval(kIntervalMs);
    ctx_.link.SendFrame(frame);
    devLog(logline::zp5Read(nb_));
    addLogLine(readLine(nb_));
}

void Zp5Reader::onReply() {
    Zp5Frame frame;
    while (running() && takeZp5Reply(frame)) {
        const bool negative = frame.a == 'n' && frame.b == 'g';
        if (!negative && (frame.a != 'r' || frame.b != 'd')) continue;
        if (frame.checked && !negative) {
            devLog(logline::zp5ReadOk(nb_));
            // On-line replies belong to the polling; the time-out still runs.
            const std::uint8_t code = frame.bytes[4];
            // These codes are 65, 67, 69 and 71, above the highest block number 63, so skipping
            // them cannot lose a block.
            if (code == 'A' || code == 'C' || code == 'E' || code == 'G') continue;
        }
        // A reply has come: the time-outs count anew.
        ctx_.link.StopTimeout();
        // Byte 4 carries the block number. A reply for another block must not be stored, since
        // onBlock() computes the target from nb_.
        if (negative || !frame.checked || frame.bytes[4] != nb_) {
            repeatBlock();
            return;
        }
        onBlock(frame.bytes.data() + 5);
        return;
    }
}

void Zp5Reader::onBlock(const std::uint8_t* payload) {
    appendToLog(QStringLiteral("OK."));
    PanelDataSet& data = ctx_.data;
    const bool events = nb_ >= kEventsFirst;
    if (events) {
        const int base = (nb_ - kEventsFirst) * sr::kZp5BlockSize;
        for (int i = 0; i < sr::kZp5BlockSize; ++i) {
            eventMemory_.bytes[static_cast<std::size_t>(base + i)] = payload[i];
            eventMemory_.addresses[static_cast<std::size_t>(base + i)] = static_cast<std::uint16_t>(base + i);
        }
        // The first block read holds this position, so the comparison comes before the early end
        // below is tried. With -1 the early end is off, and endBlock_ still closes a full round.
        if (newestPos_ >= base && newestPos_ < base + sr::kZp5BlockSize) {
            // The memory has changed since the last read: the whole ring is read.
            if (eventMemory_.record(newestPos_ / 4).value() != newestRecord_) newestPos_ = -1;
        }
    } else {
        // Both copies get the same bytes, so a later write finds only the blocks edited after this
        // read.
        const int base = nb_ * sr::kZp5BlockSize;
        std::copy_n(payload, sr::kZp5BlockSize, data.image.begin() + base);
        std::copy_n(payload, sr::kZp5BlockSize, data.reference.begin() + base);
        refreshLabel();
    }
    if (repeats_ > 0) --repeats_;
    // For events the cap counts the blocks before this one in ring order: with a start at 40,
    // block 32 gives (32 - 40 + 32) * 32 = 768, the 24 blocks 40..63.
    LinkStatus& status = ctx_.link.status();
    if (!events)
        status.setProgressCap(nb_ * sr::kZp5BlockSize);
    else if (nb_ < endBlock_)
        status.setProgressCap(std::max(0, ((32 - endBlock_) + nb_) * sr::kZp5BlockSize));
    else
        status.setProgressCap((nb_ - endBlock_) * sr::kZp5BlockSize);

    if (!events) {
        if (nb_ == kLastConfig) {
            status.setProgressToFull();
            ctx_.link.StopTimeout();
            later(kEndDelayMs, [this] { finishConfig(); });
            return;
        }
        RequestZP5Block(nb_ == 13 ? kLastConfig : nb_ + 1);
        return;
    }
    ++nb_;
    EventBatch batch;
    // Once the memory can be put in order the round ends here. The batch itself is dropped, as
    // finishEvents() merges from eventMemory_.
    if (newestPos_ >= 0 && orderEventMemory(eventMemory_, batch)) endBlock_ = nb_;
    // The second test is for a round started at 32: its end shows as 64, before the wrap below.
    if (nb_ == endBlock_ || (endBlock_ == kEventsFirst && nb_ == kEventsEnd)) {
        status.setProgressToFull();
        ctx_.link.StopTimeout();
        later(kEndDelayMs, [this] { finishEvents(); });
        return;
    }
    if (nb_ == kEventsEnd) nb_ = kEventsFirst;
    // Must be kCurrent: after the wrap nb_ is 32, which as an argument would start the event read
    // anew.
    RequestZP5Block(kCurrent);
}

void Zp5Reader::repeatBlock() {
    addLogLine(QStringLiteral("Powtarza..."));
    repeats_ = repeats_ >= kRepeatWrap ? 0 : repeats_ + 1;
    RequestZP5Block(kCurrent);
}

// panelRead is set only once block 15 has arrived; Zp5Writer relies on it to send just the
// differences.
void Zp5Reader::finishConfig() {
    ctx_.data.panelRead = true;
    clearLog();
    addLogLine(tr("Odczytano dane centrali."));
    checkPasswords();
    finish(Outcome::Done, tr("Odczytano dane centrali."));
}

void Zp5Reader::finishEvents() {
    const EventMergeResult merged = mergeEventMemory(ctx_, eventMemory_);
    const QString text = tr("Odczytano listę zdarzeń centrali.");
    clearLog();
    addLogLine(text);
    if (!merged.saved)
        finish(Outcome::Refused, tr("Nie można zapisać pliku zdarzeń."));
    else
        finish(Outcome::Done, text);
}

}  // namespace varnika

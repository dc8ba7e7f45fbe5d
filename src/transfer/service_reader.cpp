/*
 * Reads panel memory block by block over an idle connection: configuration data, the event memory,
 * or the one block checked before a write. A start method takes the link state, begins() sets the
 * range and requestBlock() sends one frame; after that each accepted reply decides in onData()
 * what is asked next. compare_ and second_ carry one reading over to the next, and nothing is
 * stored until two successive readings agree. Errors lead through retry(), which asks for the same
 * block again and in time lowers the transfer size for the rest of the read.
 */
#include "transfer/service_reader.h"

#include <algorithm>

#include "base/developer_log.h"
#include "base/text_format.h"
#include "link/link_state.h"
#include "link/scramblers.h"
#include "link/serial_link.h"
#include "link/service_frames.h"
#include "paneldata/field_access.h"
#include "paneldata/panel_data_set.h"
#include "transfer/event_merge.h"
#include "transfer/service_rules.h"

namespace varnika {

using namespace linkstate;
namespace sr = servicerules;

namespace {
constexpr std::uint8_t kRead = 'u';

QString hex(int value) { return QString::number(value, 16).toUpper(); }
}  // namespace

ServiceReader::ServiceReader(TransferContext ctx, UserPrompts& prompts, NewPasswordsRequest& request,
                             QObject* parent)
    : ConnectionExchange(ctx, prompts, request, parent) {}

bool ServiceReader::startRead() {
    const int kind = ctx_.data.kind();
    if (!(isZp6(kind) || isZp10(kind)) || !connectionIdle()) return false;
    if (!begin(ModemRead)) return false;
    ctx_.link.setWriteRequest(false);
    clearLog();
    addLogLine(tr("Start odczytu."));
    begins(Mode::Data);
    return true;
}

bool ServiceReader::startEvents() {
    const int kind = ctx_.data.kind();
    if (!(isZp6(kind) || isZp10(kind)) || !connectionIdle() || ctx_.data.currentFileName.isEmpty()) return false;
    if (!begin(ModemRead)) return false;
    ctx_.link.setWriteRequest(false);
    clearLog();
    addLogLine(tr("Start odczytu zdarzeń. "));
    begins(Mode::Events);
    return true;
}

bool ServiceReader::startWriteCheck() {
    if (!isZp10(ctx_.data.kind()) || !connectionIdle()) return false;
    if (!begin(ModemRead)) return false;
    // The flag stays set while the check runs; onData() clears it once block 15 has been accepted,
    // just before finishing.
    ctx_.link.setWriteRequest(true);
    begins(Mode::WriteCheck);
    return true;
}

void ServiceReader::begins(Mode mode) {
    mode_ = mode;
    largestWb_ = sr::kMaxWb;
    retry_ = 0;
    second_ = false;
    wrapped_ = false;
    gauge_ = 0;
    compare_.clear();
    newestAddress_ = -1;
    newestRecord_ = 0;
    lastBlock_ = sr::lastDataBlock(ctx_.data.kind());
    LinkStatus& status = ctx_.link.status();
    int nb = 0;
    int wb = sr::kMaxWb;
    if (mode == Mode::Events) {
        eventMemory_.clear();
        stopBlock_ = sr::kEventBlockEnd;
        nb = sr::kFirstEventBlock;
        const NewestStoredEvent newest = newestStoredEvent(ctx_);
        // Without a usable stored event the start stays at block 64 and the stop at 128, which
        // means one pass over the whole event memory.
        if (newest.address >= 0 && newest.address < EventMemoryImage::kBytes) {
            newestAddress_ = newest.address;
            newestRecord_ = newest.record;
            // A newest event at address 100 gives block 64 + 100 / 16 = 70, both as the start and
            // as the place to stop after going round.
            nb = sr::kFirstEventBlock + newest.address / sr::kBlockSize;
            stopBlock_ = nb;
        }
        status.setProgressFull(kEventsFull);
    } else {
        stopBlock_ = 255;
        // Each 16-byte block counts twice, once per reading. For a last block of 31 that is 1024,
        // and the further 32 are filled by setProgressToFull() at the end.
        status.setProgressFull((lastBlock_ + 1) * 32 + 32);
        if (mode == Mode::WriteCheck) {
            nb = kWriteCheckBlock;
            wb = 0;
        }
    }
    startBlock_ = nb;
    status.setProgressCap(0);
    status.setProgress(0);
    requestBlock(nb, wb);
}

void ServiceReader::requestBlock(int nb, int wb) {
    nb_ = nb;
    wb_ = sr::allowedWb(nb, wb, largestWb_);
    serviceframe::Zp6Request request;
    request.command = kRead;
    request.param1 = static_cast<std::uint8_t>(wb_);
    request.param2 = static_cast<std::uint8_t>(nb_);
    request.password = computerPasswordBytes();
    const QByteArray frame = serviceframe::buildZp6Request(request, FrameKeySource::next());
    // The reply is 16 bytes plus the data, so WB 3 expects 16 + 128 = 144 bytes.
    ctx_.link.setExpectedReplyLength(sr::kBlockSize + sr::transferBytes(wb_));
    // The flush has to come before sending: it drops leftovers of an earlier exchange, and done
    // later it could drop the start of the new reply.
    ctx_.link.port().RxFlush();
    ctx_.link.timer().setInterval(kIntervalMs);
    ctx_.link.SendFrame(frame);
    const int reading = second_ ? 2 : 1;
    devLog(QStringLiteral("ODCZYT %1, NB=%2 WB=%3").arg(reading).arg(hex(nb_)).arg(wb_));
    if (ctx_.link.linkState() == ModemWrite)
        addLogLine(tr("Weryfikacja . . . . ."));
    else if (nb_ >= sr::kFirstEventBlock)
        addLogLine(tr("Odczyt zdarzeń") +
                   (second_ ? QStringLiteral(" . . . . . ") : QStringLiteral(" . .       ")));
    else
        addLogLine(tr("Odczyt") +
                   (second_ ? QStringLiteral(" . . . . . . . . . ") : QStringLiteral(". . . . .          ")));
}

void ServiceReader::onReply() {
    Zp6Frame frame;
    while (running() && takeZp6Reply(frame)) {
        if (frame.negative) {
            ctx_.link.setLastReplyError(frame.errorCode);
            retry();
            return;
        }
        // A late copy of an earlier request, or a reply that is not ours.
        if (frame.command != kRead || frame.nb != nb_ || frame.wb != wb_) continue;
        // Restarted only for a reply that matches the request, so the frames skipped above do not
        // lengthen the wait for the right one.
        ctx_.link.RestartTimeout();
        onData(frame.data());
        return;
    }
}

void ServiceReader::onData(std::span<const std::uint8_t> data) {
    const QByteArray got(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
    devLog(QStringLiteral("ODCZYT %1 OK").arg(second_ ? 2 : 1));
    // The first reading is only kept for comparison. The same block is then asked for with the
    // same WB, as wb_ already respects both limits and requestBlock() leaves it unchanged.
    if (!second_) {
        compare_ = got;
        advanceGauge(static_cast<int>(data.size()));
        second_ = true;
        appendToLog(QStringLiteral("OK."));
        requestBlock(nb_, wb_);
        return;
    }
    // The later reading becomes the new basis and second_ stays set, so readings A, B, B are
    // accepted at the third, provided retry() has not changed the transfer size in between.
    if (got != compare_) {
        compare_ = got;
        devLog(QStringLiteral("RD2<>RD1 !!!"));
        retry();
        return;
    }
    appendToLog(QStringLiteral("OK."));
    PanelDataSet& panel = ctx_.data;
    if (mode_ == Mode::WriteCheck) {
        // The write keeps the keypad addresses the panel has found.
        const int first = nb_ * sr::kBlockSize;
        const int count = fields::adr_man.defined() ? 2 : 0;
        for (int i = 0; i < count; ++i) {
            // Position of the address byte within the block just read, which starts at image byte
            // 15 * 16 = 240. Bytes lying outside it are skipped. Image and reference get the same
            // value, so the comparison before the write finds no difference in these bytes.
            const int at = fields::adr_man.a + i - first;
            if (at < 0 || at >= static_cast<int>(data.size())) continue;
            setFieldByte(panel.image, fields::adr_man, i, data[static_cast<std::size_t>(at)]);
            setFieldByte(panel.reference, fields::adr_man, i, data[static_cast<std::size_t>(at)]);
        }
        ctx_.link.setWriteRequest(false);
        refreshLabel();
        finish(Outcome::Done);  // the writer takes the link over
        return;
    }
    devLog(QStringLiteral("RxEv> ") + hex(nb_ * sr::kBlockSize) + QStringLiteral(" ") + HexDump(data));
    storeBlock(data);
    // An accepted block takes back one earlier failure, so scattered errors do not add up to a
    // smaller transfer size.
    if (retry_ > 0) --retry_;
    advanceGauge(static_cast<int>(data.size()));
    second_ = false;
    devLog(QStringLiteral("ODCZYT - odczytano: ") + hex(nb_) + QStringLiteral("+") + QString::number(1 << wb_));
    int next = nb_ + (1 << wb_);
    devLog(QStringLiteral("ODCZYT - następny: ") + QString::number(next) + QStringLiteral(" (last:") +
           QString::number(stopBlock_) + QStringLiteral(")"));
    bool ended = false;
    if (mode_ == Mode::Events) {
        EventBatch batch;
        // While the newest stored event still counts as present in the panel, the read may end
        // early, as soon as the memory gathered so far can be put in order. The batch serves only
        // as a test here; finishEvents() merges from eventMemory_.
        if (newestAddress_ >= 0 && orderEventMemory(eventMemory_, batch)) {
            stopBlock_ = next;
            devLog(QStringLiteral("ZDARZENIA - jast znacznik, koniec odczytu"));
            ended = true;
        }
        // Transfers never cross a 16-block boundary, so the end is met exactly at 128. A read
        // started at block 70 goes on from 64 after the wrap, and with WB 3 the next block is then
        // 72, which is past 70 and ends it.
        if (next >= sr::kEventBlockEnd) {
            next = sr::kFirstEventBlock;
            wrapped_ = true;
        }
        // Once round the ring: back at (or past) the block the read started from.
        if (stopBlock_ == sr::kEventBlockEnd ? wrapped_ : (wrapped_ && next >= stopBlock_)) ended = true;
        if (ended) {
            ctx_.link.status().setProgressToFull();
            // Stopped before the delay, as a time-out during it would send the last request again.
            ctx_.link.StopTimeout();
            later(kEndDelayMs, [this] { finishEvents(); });
            return;
        }
    } else if (next > lastBlock_) {
        ctx_.link.status().setProgressToFull();
        ctx_.link.StopTimeout();
        later(kEndDelayMs, [this] { finishData(); });
        return;
    }
    // Asks with largestWb_ and not wb_, because the page rule may have shortened the last
    // transfer: after block 15 with WB 0, block 16 can use WB 3 again.
    requestBlock(next, largestWb_);
}

void ServiceReader::storeBlock(std::span<const std::uint8_t> data) {
    const int size = static_cast<int>(data.size());
    if (mode_ == Mode::Data) {
        const int base = nb_ * sr::kBlockSize;
        // A transfer may reach past the end of the image; only the part inside is copied, and
        // nothing when the block starts beyond it.
        const int n = std::min(size, static_cast<int>(ctx_.data.image.size()) - base);
        if (n <= 0) return;
        std::copy_n(data.begin(), n, ctx_.data.image.begin() + base);
        std::copy_n(data.begin(), n, ctx_.data.reference.begin() + base);
        refreshLabel();
        return;
    }
    const int base = (nb_ - sr::kFirstEventBlock) * sr::kBlockSize;
    for (int i = 0; i < size && base + i < EventMemoryImage::kBytes; ++i) {
        const auto at = static_cast<std::size_t>(base + i);
        eventMemory_.bytes[at] = data[static_cast<std::size_t>(i)];
        eventMemory_.addresses[at] = static_cast<std::uint16_t>(base + i);
    }
    // Records are 4 bytes long, so address 100 is record 25. If the panel now holds something else
    // there, the stored list no longer joins on: newestAddress_ becomes -1, the early end is
    // switched off and the read goes once round the memory.
    if (newestAddress_ >= base && newestAddress_ < base + size) {
        if (eventMemory_.record(newestAddress_ / 4).value() != newestRecord_) {
            devLog(QStringLiteral("ZDARZENIA - brak ciągłości"));
            newestAddress_ = -1;
        }
    }
}

void ServiceReader::retry() {
    addLogLine(tr("Powtarzam."));
    // The first two failures only raise the count; the third, with no accepted block between,
    // lowers the size limit by one step, from 8 blocks to 4 for example. WB 0 is the floor, and
    // the limit is not raised again before the next start.
    if (retry_ > 1) {
        retry_ = 0;
        largestWb_ = std::max(0, largestWb_ - 1);
    } else {
        ++retry_;
    }
    const int before = wb_;
    // Compared after the page rule: at block 15 the size is WB 0 under any limit, so a lowered
    // limit changes nothing there and the earlier reading remains valid.
    const int wb = sr::allowedWb(nb_, largestWb_, largestWb_);
    // A smaller transfer starts the block over: its readings are compared among themselves.
    if (wb != before) {
        second_ = false;
        compare_.clear();
    }
    requestBlock(nb_, largestWb_);
}

void ServiceReader::advanceGauge(int bytes) {
    gauge_ += bytes;
    setGauge(gauge_);
}

void ServiceReader::finishData() {
    const QString text = tr("Odczytano dane centrali.");
    // From now on ServiceWriter::choose() relies on the reference copy and marks only the blocks
    // that differ from it.
    ctx_.data.panelRead = true;
    addLogLine(text);
    checkPasswords();
    finish(Outcome::Done, text);
}

void ServiceReader::finishEvents() {
    // The merge happens only after the whole read, so one that breaks off earlier does not reach
    // it. A failed save is reported as Refused although the reading itself succeeded.
    const EventMergeResult merged = mergeEventMemory(ctx_, eventMemory_);
    const QString text = tr("Odczytano listę zdarzeń centrali.");
    addLogLine(text);
    if (!merged.saved)
        finish(Outcome::Refused, tr("Nie można zapisać pliku zdarzeń."));
    else
        finish(Outcome::Done, text);
}

}  // namespace varnika

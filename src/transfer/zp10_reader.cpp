/*
 * Reads panel blocks one at a time over the link: request, check the reply, store it, request the
 * next. Three runs share this path: a configuration read from block 0, a block-0 check before a
 * write, and an event read from block 4. onReply passes blocks below 4 to the configuration
 * handler and the others to the event handler. block_ is the block being awaited, and repeats and
 * late replies are judged by it. A complete configuration read ends in a delayed finishConfig,
 * which finds the matching data file and settles the passwords.
 */
#include "transfer/zp10_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "events/event_file.h"
#include "events/event_log.h"
#include "base/developer_log.h"
#include "link/link_state.h"
#include "paneldata/passwords.h"
#include "link/serial_link.h"
#include "link/text_frames.h"
#include "paneldata/field_access.h"
#include "paneldata/panel_data_set.h"
#include "base/pending_messages.h"
#include "base/text_format.h"
#include "transfer/event_merge.h"

namespace varnika {

namespace tf = textframe;
namespace pw = passwords;
using namespace linkstate;

Zp10Reader::Zp10Reader(TransferContext ctx, NewPasswordsRequest& request, QObject* parent)
    : Exchange(ctx.link, ctx.pending, &ctx.log, parent), ctx_(ctx), request_(request) {
    setMaxErrors(kMaxErrors);
}

void Zp10Reader::setHooks(TransferHooks hooks) {
    hooks_ = std::move(hooks);
    setDelay(hooks_.delay);
}

QString Zp10Reader::saveFirstText() {
    return tr("Przed odczytem zdarzeń zapisz dane centrali na dysku!");
}

bool Zp10Reader::startRead() { return startBlock0(false); }

bool Zp10Reader::startWriteCheck() { return startBlock0(true); }

bool Zp10Reader::startBlock0(bool writeCheck) {
    if (!isZp10(ctx_.data.kind()) || ctx_.link.linkState() != Stop) return false;
    if (!begin(Read)) return false;
    // Set before the request goes out, because onConfigBlock uses this flag to tell a check from a
    // full read when block 0 arrives.
    ctx_.link.setWriteRequest(writeCheck);
    RequestZP10Block(0);
    return true;
}

bool Zp10Reader::startEvents() {
    if (ctx_.data.currentFileName.isEmpty() || ctx_.link.linkState() != Stop) return false;
    if (!begin(EventRead)) return false;
    ctx_.link.setWriteRequest(false);
    eventMemory_.clear();
    RequestZP10Block(4);
    return true;
}

// A number of 8 or more, such as kRepeat, sends the request for block_ again and keeps the error
// count, so repeats of one block add up to the limit. A lower number moves to that block and
// starts the count afresh.
void Zp10Reader::RequestZP10Block(int n) {
    if (n < 8) {
        block_ = n;
        resetErrors();
    }
    const int state = ctx_.link.linkState();
    // Guards the split between the runs: blocks 0 to 3 belong to Read and 4 to 7 to EventRead.
    if ((state == Read && block_ > 3) || (state == EventRead && (block_ < 4 || block_ > 7))) {
        finish(Outcome::Refused, tr("Błędny numer bloku do odczytu."));
        return;
    }
    LinkStatus& status = ctx_.link.status();
    if (block_ == 0 || block_ == 4) {
        status.setProgressCap(0);
        status.setProgressFull(kProgressFull);
        status.setProgress(0);
    }
    ctx_.link.setExpectedReplyLength(tf::kBlockReplySize);
    ctx_.link.SendFrame(tf::readBlock(block_));
}

void Zp10Reader::onReply() {
    LinkPort& port = ctx_.link.port();
    // A bad or late reply may have a good one behind it in the buffer, so the search goes on until
    // nothing usable is left, countError returns false or a block is handled.
    for (;;) {
        // A positive reply is looked for first, so a negative one standing before it is skipped
        // without being counted.
        const int ok = port.RxFindOffset(tf::positive());
        if (ok < 0) {
            const int ng = port.RxFindOffset(tf::negative());
            if (ng < 0) return;
            // Moves past the start of this negative reply, so the next pass does not count it
            // twice.
            port.RxSkip(ng + 1);
            if (!countError(logline::negativeReply(errorCount() + 1), Outcome::TransmitErrors,
                            tr("Błędy transmisji (TX) - odczyt przerwano.")))
                return;
            continue;
        }
        port.RxSkip(ok);
        std::array<std::uint8_t, tf::kBlockReplySize> reply{};
        if (!port.RxTake(reply.data(), tf::kBlockReplySize)) return;
        // The XOR runs from the data to the end of the frame, check included, so an intact reply
        // gives 0, as in 0x12 ^ 0x34 ^ 0x26.
        if (tf::xorOf(std::span(reply).subspan(tf::kBlockDataOffset)) != 0) {
            if (!countError(logline::badCheck(errorCount() + 1), Outcome::ReceiveErrors,
                            tr("Błędy transmisji (RX) - odczyt przerwano.")))
                return;
            continue;
        }
        // The block number is an ASCII digit: '2' - '0' gives 2.
        const int b = reply[7] - '0';
        // A late copy of an earlier block (after a repeat) is dropped.
        if (b != block_) continue;
        resetErrors();
        if (b < 4)
            onConfigBlock(b, reply.data() + tf::kBlockDataOffset);
        else
            onEventBlock(b, reply.data() + tf::kBlockDataOffset);
        return;
    }
}

void Zp10Reader::onConfigBlock(int b, const std::uint8_t* bytes) {
    PanelDataSet& data = ctx_.data;
    const int base = b * tf::kBlockSize;
    if (b == 0 && ctx_.link.writeRequest()) {
        // The write keeps the keypad addresses the panel has found.
        for (int i = 0; i < 2; ++i) {
            const int at = fields::adr_man.a + i;
            // bytes holds a single block, so an address at or past kBlockSize would read beyond
            // it.
            if (!fields::adr_man.defined() || at >= tf::kBlockSize) break;
            setFieldByte(data.image, fields::adr_man, i, bytes[at]);
            // Both copies get the same byte, so these addresses do not show up as a difference
            // between image and reference.
            setFieldByte(data.reference, fields::adr_man, i, bytes[at]);
        }
        ctx_.link.setWriteRequest(false);
        // Two hex digits at offset 4 give the panel's version; "0A" gives 10.
        const int v = static_cast<int>(
            HexValue(QString::fromLatin1(reinterpret_cast<const char*>(bytes) + 4, 2)));
        const int kind = data.kind();
        // Versions up to 3 are accepted for one another: data of kind 2 passes with a panel of
        // version 3, while kind 6 needs exactly 6.
        if ((kind <= 3 && v <= 3) || v == kind) {
            finish(Outcome::Done);  // the writer takes the link over
            return;
        }
        finish(Outcome::VersionMismatch,
               tr("Wersja danych różni się od aktualnej wersji centrali.") + QStringLiteral("\r(ZP10V") +
                   QString::number(kind) + QStringLiteral(" - ZP10V") + QString::number(v) +
                   QStringLiteral(")\r") + tr("Zapis niemożliwy."),
               TextKind::Information);
        return;
    }
    if (b == 0) {
        // The image keeps its passwords until the read is complete.
        keptPanelPassword_ = pw::ReadPassword(data, data.image, pw::Which::Panel);
        keptComputerPassword_ = pw::ReadPassword(data, data.image, pw::Which::Computer);
    }
    std::copy_n(bytes, tf::kBlockSize, data.reference.begin() + base);
    std::copy_n(bytes, tf::kBlockSize, data.image.begin() + base);
    refreshLabel();
    ctx_.link.RestartTimeout();
    if (b == 0) {
        const int kind = static_cast<int>(
            HexValue(QString::fromLatin1(reinterpret_cast<const char*>(bytes) + 4, 2)));
        // A file of another kind cannot describe this panel; without a name, identifyPanel goes on
        // to search the index.
        if (kind != data.kind()) data.currentFileName.clear();
        const bool selected = data.selectPanelKind(kind);
        pw::WritePassword(data, pw::Which::Panel, keptPanelPassword_);
        pw::WritePassword(data, pw::Which::Computer, keptComputerPassword_);
        if (!selected) {
            // Select panel kind has posted its message.
            ctx_.pending.show();
            finish(Outcome::VersionMismatch);
            return;
        }
    }
    if (b == 2) data.updateFirmwareRevision();
    // The kind is now the one selected from block 0, so the panel decides how many blocks are
    // read.
    const int last = data.kind() >= 6 ? 3 : 2;
    if (b < last) {
        ctx_.link.status().setProgressCap((b + 1) * tf::kBlockReplySize);
        RequestZP10Block(b + 1);
        return;
    }
    ctx_.link.status().setProgressToFull();
    // Stopped so that no time-out asks for the last block again during the delay.
    ctx_.link.StopTimeout();
    later(kEndDelayMs, [this] { finishConfig(); });
}

void Zp10Reader::finishConfig() {
    PanelDataSet& data = ctx_.data;
    stopLink();  // idle while the identification list is shown
    data.panelRead = true;
    identifyPanel();
    // Has to follow identifyPanel, which needs the earlier passwords still in the image for its
    // comparison.
    pw::restorePasswordsFromReference(data);
    refreshLabel();
    pw::PasswordContext pctx;
    if (hooks_.indexLines) pctx.indexLines = hooks_.indexLines();
    pctx.currentFileName = data.currentFileName;
    // Raised before finish, so a handler of the read's end already finds it set.
    if (pw::passwordsNeedReplacing(data, pctx)) request_.pending = true;
    finish(Outcome::Done, tr("Odczytano dane centrali."));
}

void Zp10Reader::identifyPanel() {
    PanelDataSet& data = ctx_.data;
    const QString refPanel = pw::ReadPassword(data, data.reference, pw::Which::Panel);
    const QString refComputer = pw::ReadPassword(data, data.reference, pw::Which::Computer);
    // With a file open and both passwords equal to the panel's, that file is kept and no list is
    // shown.
    if (!data.currentFileName.isEmpty() &&
        refPanel == pw::ReadPassword(data, data.image, pw::Which::Panel) &&
        refComputer == pw::ReadPassword(data, data.image, pw::Which::Computer))
        return;
    idList_.Fill(hooks_.indexLines ? hooks_.indexLines() : QStringList(), data.kind(), refPanel,
                 refComputer);
    if (idList_.isEmpty()) {
        data.currentFileName.clear();
        return;
    }
    // Without a chooser, or on Cancel, the line stays empty and the read data is left without a
    // file name.
    const std::optional<int> chosen = hooks_.chooseFile ? hooks_.chooseFile(idList_) : std::nullopt;
    const QString line = chosen ? idList_.ChosenLine(*chosen) : QString();
    if (line.isEmpty()) {
        data.currentFileName.clear();
        return;
    }
    // Opening a file can replace the data set's contents, so the bytes just read are saved here
    // and put back into both copies below.
    const auto kept = data.reference;
    // The suffix is the kind in padded hex, so kind 6 looks for a name ending in ".c06".
    const QString name = QFileInfo(FileIdentificationList::fileNameOf(line)).completeBaseName() +
                         QStringLiteral(".c") + PadZero2(HexText(data.kind()));
    QString path = findFileIgnoringCase(data.dataFolder, name);
    // With no match in the folder the composed path is still tried, and a failed open then clears
    // the name.
    if (path.isEmpty()) path = QDir(data.dataFolder).filePath(name);
    if (hooks_.openDataFile && hooks_.openDataFile(path)) {
        if (hooks_.addRecentFile) hooks_.addRecentFile(path);
    } else {
        data.currentFileName.clear();
    }
    data.reference = kept;
    data.image = kept;
}

void Zp10Reader::onEventBlock(int b, const std::uint8_t* bytes) {
    // Event memory counts from 0 while its blocks count from 4, so block 5 fills the second
    // kBlockSize bytes.
    const int base = (b - 4) * tf::kBlockSize;
    for (int i = 0; i < tf::kBlockSize; ++i) {
        eventMemory_.bytes[static_cast<std::size_t>(base + i)] = bytes[i];
        eventMemory_.addresses[static_cast<std::size_t>(base + i)] =
            static_cast<std::uint16_t>(base + i);
    }
    ctx_.link.RestartTimeout();
    if (b < 7) {
        ctx_.link.status().setProgressCap((b - 3) * tf::kBlockReplySize);
        RequestZP10Block(b + 1);
        return;
    }
    ctx_.link.status().setProgressToFull();
    ctx_.link.StopTimeout();
    // Merging waits for block 7, so a read broken off earlier leaves the stored events as they
    // were.
    const EventMergeResult merged = mergeEventMemory(ctx_, eventMemory_);
    if (!merged.saved)
        finish(Outcome::Refused, tr("Nie można zapisać pliku zdarzeń."));
    else
        finish(Outcome::Done, merged.anyNew ? tr("Odczytano listę zdarzeń centrali.") : noNewEventsText());
}

QString Zp10Reader::noNewEventsText() { return tr("Centrala nie ma nowych zdarzeń."); }

void Zp10Reader::refreshLabel() {
    if (hooks_.refreshPanelLabel) hooks_.refreshPanelLabel();
}

}  // namespace varnika

/*
 * Runs the exchange with the controller over one table: record 0 carries the channel times, the
 * records from 1 up the keyfobs. The flags of the records are the work list of a run: a step looks
 * for the first record not yet known (reading) or not in sync (writing) and sends its request, and
 * the reply changes the flags and leads to the next step. A timer tick takes the same step again,
 * so a lost reply costs only time. writeRun_, finished_ and timesRequest_ tell the reply handler
 * what a reply is for. Runs start only between attach() and detach().
 */
#include "devices/radio/radio_transfer.h"

#include <QCoreApplication>

#include <algorithm>

#include "base/developer_log.h"
#include "base/text_format.h"
#include "base/user_prompts.h"
#include "devices/radio/radio_preview.h"
#include "devices/radio/radio_route.h"
#include "link/link_state.h"
#include "link/serial_link.h"

namespace varnika {

using namespace radio;

RadioTransfer::RadioTransfer(SerialLink& link, RadioRoute& route, PendingMessages& pending, DeveloperLog* log,
                             UserPrompts* prompts, QString namesPath, QObject* parent)
    : Exchange(link, pending, log, parent),
      route_(route),
      prompts_(prompts),
      namesPath_(std::move(namesPath)),
      learning_(*this, link, pending, log) {
    table_.reset();
    if (!namesPath_.isEmpty()) names_.load(namesPath_);  // errors ignored: what was read stays
    t1_.setInterval(kPollMs);
    connect(&t1_, &QTimer::timeout, this, &RadioTransfer::pollTick);
}

RadioTransfer::~RadioTransfer() {
    if (attached_) detach();
}

void RadioTransfer::attach() {
    // The handlers go in before the route turns active, so the first reply or tick finds one to
    // call.
    route_.setReplyHandler([this] { onReply(); });
    route_.setTimeoutHandler([this] { return onTick(); });
    route_.setActive(true);
    attached_ = true;
    link().Preset1200None();
    finished_ = true;
    startPoll();
}

void RadioTransfer::detach() {
    if (!attached_) return;
    // Cleared first: startPoll() tests it, so nothing in the teardown can start T1 again.
    attached_ = false;
    t1_.stop();
    learning_.close();
    writeRun_ = false;
    // The run flags are down before cancel(), so whatever that call sets off finds no run open.
    finished_ = true;
    cancel();
    route_.setActive(false);
    // The handlers hold `this`; the route outlives this object and must not keep them.
    route_.setReplyHandler({});
    route_.setTimeoutHandler({});
    // The panel link's line comes back whatever the runs left behind.
    link().Preset4800Even();
    if (!namesPath_.isEmpty()) names_.save(namesPath_);  // errors ignored
    link().StopTimeout();
    link().setLinkState(linkstate::Stop);
}

void RadioTransfer::setChannels(int channels) {
    // Counts other than 2 and 4 are ignored, so a reply or a file name that gives neither leaves
    // the count as it was.
    if (channels != 2 && channels != 4) return;
    if (channels == channels_) return;
    channels_ = channels;
    emit channelsChanged(channels);
}

void RadioTransfer::startPoll() {
    // Starting a running QTimer begins its interval anew, so after a reply the next poll is a full
    // 2000 ms away.
    if (attached_ && !manualPoll_) t1_.start();
}

void RadioTransfer::send(const QByteArray& frame) {
    // Bytes left over from before are dropped, or they would be taken for the start of the answer
    // to this request.
    link().port().RxFlush();
    link().SendFrame(frame);
}

void RadioTransfer::sendRead(int record) {
    const QByteArray frame = readRequest(record);
    send(frame);
    if (DeveloperLog* log = developerLog())
        log->addLine(QStringLiteral(">>: ") +
                     HexDump({reinterpret_cast<const std::uint8_t*>(frame.constData()), static_cast<std::size_t>(frame.size())}));
    requestText_ = QStringLiteral("Read:") + QString::number(record);
    emit labelsChanged();
}

void RadioTransfer::sendWrite(int record) {
    const auto& r = table_[record];
    // A write carries the first four bytes of the record, the same four that onRecord() compares
    // to confirm it.
    const std::array<std::uint8_t, 4> d{r.at(0), r.at(1), r.at(2), r.at(3)};
    send(writeRequest(record, d));
    requestText_ = QStringLiteral("Write:") + QString::number(record);
    emit labelsChanged();
}

// Replies are taken ten bytes at a time; a reply with a wrong sum is dropped with
// the byte after it. T1 runs again whenever the handler returns, so a broken reply
// never stops the poll for good.
void RadioTransfer::onReply() {
    t1_.stop();
    LinkPort& port = link().port();
    bool cleaned = true;  // the link cleans before the first reply, this loop before the next ones
    while (true) {
        // Stray bytes between two replies are skipped one by one up to the next reply code;
        // otherwise the ten bytes taken below would start in the wrong place.
        if (!cleaned)
            while (port.RxCount() > 0 && !isReplyCode(port.RxByteAt(1))) port.RxSkip(1);
        cleaned = false;
        // The beginning of a reply stays in the buffer until the rest has come and the handler is
        // called again.
        if (port.RxCount() < kReplySize) break;
        std::array<std::uint8_t, kReplySize> b{};
        port.RxCopy(b.data(), kReplySize);
        const std::optional<Reply> reply = parseReply(b);
        if (!reply) {
            // With 10 bytes received the skip is 10, with 11 or more it is 11.
            port.RxSkip(std::min(kReplySize + 1, port.RxCount()));
            break;
        }
        port.RxSkip(kReplySize);
        link().StopTimeout();
        if (DeveloperLog* log = developerLog())
            log->addLine(QStringLiteral("<<: ") + HexDump(std::span<const std::uint8_t>(b.data(), 9)));
        // Set before the reply is handled, since onRecord() compares the times of channels_
        // channels.
        setChannels(reply->channels());
        switch (reply->kind()) {
            case ReplyKind::Record: onRecord(*reply); break;
            case ReplyKind::Captured: learning_.onCaptured(*reply); break;
            case ReplyKind::NewAnswer: learning_.onNewAnswer(reply->newState()); break;
            case ReplyKind::Other: break;
        }
    }
    startPoll();
}

void RadioTransfer::onRecord(const Reply& reply) {
    const int n = reply.record();
    // The number comes from the wire and is used as an index below. In an open run the next tick
    // repeats the request.
    if (n < 0 || n > kPositions) return;
    receivedText_ = QStringLiteral("Rx:") + QString::number(n);
    emit labelsChanged();
    KeyfobRecord& r = table_[n];
    const auto d = reply.recordBytes();
    LinkStatus& status = link().status();
    if (writeRun_) {
        // Only record 0 answers a times write: after a reply for another one the times go again.
        if (timesRequest_ && n != 0) {
            sendWrite(0);
            return;
        }
        // The write is confirmed when the reply brings back the four bytes sent. Otherwise the
        // record stays out of sync and the next step finds it again.
        if (std::equal(d.begin(), d.begin() + 4, r.bytes.begin())) {
            r.setFlag(KeyfobRecord::kInSync, true);
            held_[n] = r;
            // Name and flags come from the table, the bytes from the reply, so held_ shows what
            // the controller itself reported.
            held_[n].setWire(d);
            status.setProgress(status.G1().progress + 1);
        }
        if (timesRequest_ && n == 0) {
            // The times of the controller's channels (channel c at byte 4 - c) as written, or they go again.
            bool held = true;
            // With two channels bytes 3 and 2 are compared; bytes 1 and 0 are not looked at here.
            for (int c = 1; c <= channels_; ++c) {
                const auto at = static_cast<std::size_t>(4 - c);
                held = held && d[at] == r.bytes[at];
            }
            if (!held) {
                sendWrite(0);
                return;
            }
            // With the flag up, the end of this method closes the exchange instead of taking
            // another step.
            finished_ = true;
            writeRun_ = false;
            timesRequest_ = false;
            emit timesChanged();
        }
        // This sends the next write; while the run stays open, continueStep() below then asks for
        // the first record out of sync, which reads the write back. When nothing is left to write,
        // the run ends here.
        if (!finished_) writeStep();
        emit listChanged();
    } else {
        r.setWire(d);
        // The serial number follows from the bytes just set; the end-of-list test below needs the
        // new one.
        r.recomputeSerial();
        if (n == 0) {
            // A read of the times that was asked for ends here. Other reads of record 0, such as
            // the poll, announce the modes alone, so the window does not overwrite times being
            // typed.
            if (timesRequest_) {
                finished_ = true;
                timesRequest_ = false;
                emit timesChanged();
            } else {
                emit modesChanged();
            }
        }
        table_.giveDisplayName(n, names_);
        r.setFlag(KeyfobRecord::kLowBattery, false);
        r.setFlag(KeyfobRecord::kKnown, true);
        r.setFlag(KeyfobRecord::kInSync, true);
        held_[n] = r;
        status.setProgress(status.G1().progress + 1);
        if (n >= 1 && r.serial() == 0) {
            // The controller's list ends here. A record before it that is still
            // unread (a reply that came for another record) is read first.
            for (int k = n; k <= kPositions; ++k) {
                table_[k].setFlag(KeyfobRecord::kKnown, true);
                table_[k].setFlag(KeyfobRecord::kInSync, true);
                if (k > n) held_[k] = KeyfobRecord{};
            }
            bool unread = false;
            for (int k = 0; k < n && !unread; ++k) unread = !table_[k].known();
            if (!unread) {
                // Set once the whole list is in; before that held_ is incomplete and no snapshot
                // is made of it.
                heldRead_ = true;
                endAsStop();
            }
        }
    }
    if (!finished_) {
        continueStep();
        // The run is over but its exchange is still open. Poll replies outside a run find none
        // open and end nothing.
        emit listChanged();
    } else if (running()) {
        if (n >= 1)
            completeAfterDelay();
        else
            finish(Outcome::Done);  // the times: no message
    }
}

void RadioTransfer::completeAfterDelay() {
    LinkStatus& status = link().status();
    // A list that ends early needs fewer replies than the kPositions announced, so the bar is
    // filled by hand before the closing message.
    status.setProgressToFull();
    link().RefreshLinkStatus();
    later(kEndDelayMs, [this] {
        emit listChanged();
        emit timesChanged();
        finish(Outcome::Done, QCoreApplication::translate("varnika::RadioTransfer", "Koniec zapisu/odczytu"));
    });
}

// No counter is kept: the flags alone give the next request, so calling this again repeats the
// same one until its reply has changed the flag.
void RadioTransfer::continueStep() {
    if (!writeRun_) {
        for (int n = 0; n <= kPositions; ++n) {
            if (!table_[n].known()) {
                sendRead(n);
                return;
            }
        }
        // Reached when no empty record ended the list, as with all positions in use.
        heldRead_ = true;
        endAsStop();
        emit timesChanged();
        finish(Outcome::Done, QCoreApplication::translate("varnika::RadioTransfer", "Odczytano dane"));
        return;
    }
    for (int n = 0; n <= kPositions; ++n) {
        if (!table_[n].inSync()) {
            sendRead(n);  // the read-back that confirms the write
            return;
        }
    }
    finished_ = true;
    if (running()) finish(Outcome::Done);
}

void RadioTransfer::writeStep() {
    // Records not known are passed over: nothing was read or entered for them. The exchange is
    // closed by the caller, not here.
    for (int n = 0; n <= kPositions; ++n) {
        const KeyfobRecord& r = table_[n];
        if (!r.inSync() && r.known()) {
            sendWrite(n);
            return;
        }
    }
    endAsStop();
    writeRun_ = false;
}

void RadioTransfer::endAsStop() {
    emit listChanged();
    finished_ = true;
    emit runEnded();
}

void RadioTransfer::repeat() {
    if (learning_.showing()) return;  // the new-keyfob dialog asks by itself
    if (!finished_) continueStep();
}

bool RadioTransfer::onTick() {
    if (learning_.showing()) return true;
    if (finished_) return false;
    continueStep();
    return true;
}

void RadioTransfer::pollTick() {
    if (writeRun_ || learning_.showing()) return;
    // Emptied before each poll and filled by the reply, so the label stays blank while the
    // controller is silent.
    receivedText_.clear();
    emit labelsChanged();
    sendRead(0);
}

bool RadioTransfer::readList() {
    if (running() || !attached_) return false;
    link().Preset1200None();
    writeRun_ = false;
    finished_ = false;
    timesRequest_ = false;
    link().timer().setInterval(kReadIntervalMs);
    // The old list goes before the read begins, and heldRead_ stays down until the new one is
    // complete, so a read broken off leaves nothing to snapshot.
    table_.clear();
    held_.clear();
    heldRead_ = false;
    if (!begin(linkstate::Radio)) {
        finished_ = true;
        return false;
    }
    LinkStatus& status = link().status();
    status.setProgressCap(-1);
    status.setProgressFull(kPositions);
    status.setProgress(0);
    link().RefreshLinkStatus();
    emit listChanged();
    sendRead(0);
    return true;
}

void RadioTransfer::readTimes() {
    if (!attached_) return;
    timesRequest_ = true;
    // With record 0 no longer known, continueStep() asks for it at each tick until it arrives.
    table_[0].setFlag(KeyfobRecord::kKnown, false);
    finished_ = false;
    // An exchange already open is used as it is; a second one is not begun.
    if (!running()) begin();
    sendRead(0);
}

void RadioTransfer::writeTimes(const std::array<int, 4>& seconds) {
    if (!attached_) return;
    // Asked before record 0 of the table is touched, so a refusal leaves nothing to undo.
    if (writeCheck_ && !writeCheck_(previewTimes(held_[0], seconds, channels_))) return;
    writeRun_ = true;
    KeyfobRecord& r = table_[0];
    for (int c = 1; c <= 4; ++c) ChannelSettings::setTime(r, c, seconds[static_cast<std::size_t>(c - 1)]);
    // Out of sync, record 0 is what continueStep() reads back to confirm the write.
    r.setFlag(KeyfobRecord::kInSync, false);
    finished_ = false;
    if (!running()) begin();
    sendWrite(0);
    timesRequest_ = true;
    link().timer().setInterval(kWriteIntervalMs);
}

bool RadioTransfer::writeList() {
    if (running() || !attached_) return false;
    table_.compact();
    emit listChanged();
    std::vector<bool> inSync;  // as they were, for a cancelled write
    // Taken after compact(), so the flags belong to the positions as they now stand.
    for (int n = 0; n <= kPositions; ++n) inSync.push_back(table_[n].inSync());
    if (table_.toWrite() == 0) {
        const bool used = table_.used() > 0;
        const QString question =
            used ? QCoreApplication::translate("varnika::RadioTransfer", "Nie ma zmian na liście pitotów.") +
                       QLatin1Char('\r') +
                       QCoreApplication::translate("varnika::RadioTransfer", "Zapisać całą listę do sterownika?")
                 : QCoreApplication::translate("varnika::RadioTransfer", "Lista pitotów jest pusta.") +
                       QLatin1Char('\r') +
                       QCoreApplication::translate("varnika::RadioTransfer", "Skasować wszystkie piloty w sterowniku?");
        // Without prompts the answer counts as no.
        if (!prompts_ || !prompts_->question(question)) return false;
        // After a yes the empty positions are marked too, so their zeros overwrite what the
        // controller has there.
        for (int n = 1; n <= kPositions; ++n) {
            table_[n].setFlag(KeyfobRecord::kKnown, true);
            table_[n].setFlag(KeyfobRecord::kInSync, false);
        }
    }
    if (writeCheck_ && !writeCheck_(previewList(held_, table_, channels_))) {
        // Without this a refusal after the question above would leave the whole list marked for
        // writing.
        for (int n = 0; n <= kPositions; ++n) table_[n].setFlag(KeyfobRecord::kInSync, inSync[static_cast<std::size_t>(n)]);
        emit listChanged();
        return false;
    }
    if (!begin(linkstate::Radio)) return false;
    writeRun_ = true;
    finished_ = false;
    timesRequest_ = false;
    // A list write leaves the times alone: in sync, record 0 is passed over by writeStep().
    table_[0].setFlag(KeyfobRecord::kInSync, true);
    LinkStatus& status = link().status();
    status.setProgressCap(-1);
    status.setProgressFull(table_.toWrite());
    status.setProgress(0);
    link().RefreshLinkStatus();
    writeStep();
    link().timer().setInterval(kWriteIntervalMs);
    // writeStep() may have found nothing to send and ended the run at once; the exchange opened
    // above is closed here.
    if (finished_) finish(Outcome::Done);
    return true;
}

// A stopped write run is left as well: the poll of record 0 goes on.
void RadioTransfer::stopRun() {
    endAsStop();
    writeRun_ = false;
    if (running())
        cancel();
    else
        link().setLinkState(linkstate::Stop);
}

int RadioTransfer::takeList(const KeyfobTable& list) {
    int marked = 0;
    // Starts at 1, so the channel times in record 0 are not taken from the list.
    for (int n = 1; n <= kPositions; ++n) {
        KeyfobRecord& r = table_[n];
        const KeyfobRecord& f = list[n];
        r.setName(f.name());
        // Only what a write sends decides. A position that differs just in its name takes the name
        // and is not marked.
        if (std::equal(f.bytes.begin(), f.bytes.begin() + 4, r.bytes.begin())) continue;
        for (int i = 0; i < 6; ++i) r.set(i, f.at(i));
        r.recomputeSerial();
        r.setFlag(KeyfobRecord::kKnown, true);
        r.setFlag(KeyfobRecord::kInSync, false);
        ++marked;
    }
    emit listChanged();
    return marked;
}

void RadioTransfer::setName(int position, const QString& name) {
    if (position < 1 || position > kPositions) return;
    KeyfobRecord& r = table_[position];
    // The in-sync flag stays as it is, since a name is not among the bytes sent to the controller.
    r.setName(name);
    if (r.serial() != 0) names_.store(r.serial(), r.name());  // a deleted position has no key
    emit listChanged();
}

void RadioTransfer::setChannelOption(int position, int option) {
    if (position < 1 || position > kPositions) return;
    KeyfobRecord& r = table_[position];
    // Two channels leave one bit of the option, four leave two: option 3 becomes 1 with two
    // channels and stays 3 with four.
    const int value = channels_ == 2 ? (option & 1) : (option & 3);
    // The same option still counts as a change while one of the top two bits of byte 0 is set.
    // They are cleared below, 0x85 becoming 0x05, and the record is written.
    if (r.channelOption() == value && !(r.at(0) & 0xC0)) return;
    r.setChannelOption(value);
    r.set(0, static_cast<std::uint8_t>(r.at(0) & 0x3F));
    r.setFlag(KeyfobRecord::kInSync, false);
    emit listChanged();
}

void RadioTransfer::setSerial(int position, std::uint32_t serial) {
    if (position < 1 || position > kPositions) return;
    KeyfobRecord& r = table_[position];
    r.putSerial(serial);
    r.setFlag(KeyfobRecord::kInSync, false);
    emit listChanged();
}

void RadioTransfer::deleteKeyfob(int position) {
    if (position < 1 || position > kPositions) return;
    KeyfobRecord& r = table_[position];
    for (int i = 0; i < 6; ++i) r.set(i, 0);
    r.setSerial(0);
    r.setName({});
    // Makes the zeroed record due for writing; without it the controller would keep the keyfob.
    r.setFlag(KeyfobRecord::kInSync, false);
    r.setFlag(KeyfobRecord::kDeleted, true);
    emit listChanged();
}

void RadioTransfer::autoFill() {
    for (int n = 1; n <= kPositions; ++n) {
        KeyfobRecord& r = table_[n];
        // Positions with a serial number are kept. A free position 7 becomes "Pilot #7" with
        // serial number 100000007.
        if (r.serial() != 0) continue;
        r.setName(QStringLiteral("Pilot #") + QString::number(n));
        r.set(0, 0);
        r.putSerial(100000000u + static_cast<std::uint32_t>(n));
        r.setFlag(KeyfobRecord::kKnown, true);
        r.setFlag(KeyfobRecord::kInSync, false);
    }
    emit listChanged();
}

bool RadioTransfer::loadFile(const QString& path) {
    const bool ok = table_.loadFile(path, names_);
    if (prompts_) {
        if (ok)
            prompts_->information(QCoreApplication::translate("varnika::RadioTransfer", "Odczytano plik danych."));
        else
            prompts_->error(QCoreApplication::translate("varnika::RadioTransfer", "Nie odczytano danych."));
    }
    setChannels(channelsOfFileName(path));
    emit listChanged();
    emit timesChanged();
    return ok;
}

QString RadioTransfer::saveFile(const QString& chosen) {
    // The name is settled by channels_, so the path returned may differ from the one chosen.
    const QString path = dataFileName(chosen, channels_);
    const bool ok = table_.saveFile(path);
    if (prompts_) {
        if (ok)
            prompts_->information(QCoreApplication::translate("varnika::RadioTransfer", "Zapisano dane."));
        else
            prompts_->error(QCoreApplication::translate("varnika::RadioTransfer", "Nie zapisano danych."));
    }
    return ok ? path : QString();
}

}  // namespace varnika

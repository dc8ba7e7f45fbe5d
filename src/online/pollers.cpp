/*
 * Keeps the On-line state in step with the panel: poll() picks one request and sends it, onReply()
 * cuts whole replies out of the receive buffer, and the storing functions at the end copy bytes
 * from fixed offsets into the state. Each reply handler also sends or schedules the next request,
 * so the order of storing, clearing a pending request and calling poll() decides what goes out
 * next. lastPartition ties a ZP10 cable request to its answer. Port positions count from 1 while
 * copied replies count from 0, so position 4 is r[3].
 */
#include "online/pollers.h"

#include <QDateTime>
#include <QTimer>

#include <vector>

#include "base/developer_log.h"
#include "base/panel_kind.h"
#include "base/pending_messages.h"
#include "base/text_format.h"
#include "link/link_state.h"
#include "link/scramblers.h"
#include "link/serial_link.h"
#include "link/service_frames.h"
#include "link/text_frames.h"
#include "online/led_patterns.h"
#include "online/online_texts.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/passwords.h"

namespace varnika {

namespace tf = textframe;
namespace sf = serviceframe;
using namespace linkstate;
using namespace online;

namespace {

// Keeps the low byte only and pads to two digits: 10 gives "0A".
QString hex2(int v) { return QStringLiteral("%1").arg(v & 0xFF, 2, 16, QLatin1Char('0')).toUpper(); }

// The frame as the developer log shows it: printable bytes as they are, others as <hh>.
QString frameText(const QByteArray& frame) {
    QString t;
    for (char c : frame) {
        const auto b = static_cast<std::uint8_t>(c);
        // Whatever lies outside 0x20..0x7E goes through hex2, so a carriage return shows as <0D>.
        if (b >= 0x20 && b < 0x7F)
            t += QLatin1Char(c);
        else
            t += QLatin1Char('<') + hex2(b) + QLatin1Char('>');
    }
    return t;
}

std::span<std::uint8_t> spanOf(std::vector<std::uint8_t>& v) { return {v.data(), v.size()}; }

}  // namespace

// --- OnlinePoller -----------------------------------------------------------

OnlinePoller::OnlinePoller(OnlineContext ctx, int pollState, int home, QObject* parent)
    : Exchange(ctx.link, ctx.pending, &ctx.log, parent), ctx_(ctx), pollState_(pollState) {
    setHomeState(home);
    setMaxErrors(kDefaultMaxErrors);
}

// A poller that already runs counts as started. The result is read from running() at the end
// because started() polls at once, and that poll can itself end the exchange, as PollRS232 does
// when it refuses the partition or the panel kind.
bool OnlinePoller::start() {
    if (running()) return true;
    if (ctx_.link.linkState() != homeState() || !suits(ctx_.data.kind())) return false;
    if (!begin(pollState_)) return false;
    started();
    return running();
}

// Unlike start(), gives false while polling goes on, so true means that this very call set it
// going again.
bool OnlinePoller::restartOnIdle() {
    if (running() || ctx_.link.linkState() != homeState()) return false;
    return start();
}

void OnlinePoller::toggleIndicator(int freshness) {
    // Flips once for each status reply accepted, so the indicator blinks at the pace of the
    // replies. Freshness is in 500 ms ticks: the cable's 10 last 5 s, the service connection's 30
    // last 15 s.
    ctx_.state.indicator = !ctx_.state.indicator;
    ctx_.state.freshness = freshness;
}

void OnlinePoller::devLog(const QString& line) { ctx_.log.addLine(line); }

// --- CablePoller ------------------------------------------------------------

CablePoller::CablePoller(OnlineContext ctx, QObject* parent) : OnlinePoller(ctx, Online, Stop, parent) {}

bool CablePoller::suits(int kind) const { return kind >= 1 && kind <= 6; }

void CablePoller::poll() { PollRS232(ctx_.state.selectedPartition); }

// Chooses the frame in the order troubles request, clock setting, key or plain status query. The
// first two touch neither the key queue nor lastPartition, so waiting keys stay queued and the
// round of partitions goes on where it was.
void CablePoller::PollRS232(int p) {
    OnlineState& st = ctx_.state;
    if (!suits(ctx_.data.kind()) || p < 0 || p >= kPartitions) {
        finish(Outcome::Refused);
        return;
    }
    // Has to succeed before takeFirst() below: a key taken for a frame that is then not sent would
    // be lost.
    if (!enter(Online)) return;
    ctx_.link.StopTimeout();
    QByteArray frame;
    if (st.troublesRequest.pending) {
        frame = tf::readTroubles();
    } else if (st.clock.pending && !clockAcknowledged_) {
        frame = tf::clockSetting(st.clock.bytes);
    } else {
        KeyQueue& queue = st.keys[static_cast<std::size_t>(p)];
        std::uint8_t key = kNoKey;
        int digit = p;
        // A key moves the round to its own partition. With lastPartition 0, a key for partition 2
        // sends digit 2, and the following polls without keys visit 3, 0 and 1.
        if (const auto first = queue.takeFirst()) {
            key = *first;
            st.lastPartition = p;
        } else {
            st.lastPartition = (st.lastPartition + 1) % kPartitions;
            digit = st.lastPartition;
        }
        frame = tf::onlinePoll(digit, key);
    }
    // The acknowledgement holds back the clock setting for one frame only. If the status that
    // follows does not show the set hour and minute, the setting is still pending and goes out
    // again.
    clockAcknowledged_ = false;
    devLog(QStringLiteral("ONLINE ?") + QString::number(st.lastPartition) + QStringLiteral("  ") + frameText(frame));
    ctx_.link.SendFrame(frame);
}

void CablePoller::onReply() {
    LinkPort& port = ctx_.link.port();
    // Eight bytes reach as far as the partition digit. The skips below can leave fewer, hence the
    // further count checks before later positions are read.
    while (running() && port.RxCount() > 7) {
        const int ok = port.RxFindOffset(tf::positive());
        if (ok < 0) {
            const int ng = port.RxFindOffset(tf::negative());
            if (ng < 0) return;
            // Goes past the start of this refusal, so the next search cannot find the same one and
            // count it twice.
            port.RxSkip(ng + 1);
            onNg();
            return;
        }
        // Brings the opening to position 1, from which all the positions below are counted.
        port.RxSkip(ok);
        // A bare acknowledgement (the clock setting's "C"): poll on.
        if (port.RxCount() >= 9 && port.RxByteAt(9) == 0x0D &&
            !(port.RxByteAt(8) >= '0' && port.RxByteAt(8) <= '3')) {
            // Any letter other than "C" leaves the flag false, so a pending clock setting is then
            // sent again by the poll below.
            clockAcknowledged_ = port.RxByteAt(8) == 'C';
            port.RxSkip(9);
            poll();
            return;
        }
        // The mark stands one past the 14 bytes onTroubles() takes, so once it is there they have
        // all arrived. The test comes before the status length check, which would otherwise keep a
        // troubles reply waiting for 42 bytes.
        if (port.RxCount() >= kTroublesMarkAt && port.RxByteAt(kTroublesMarkAt) == '=') {
            onTroubles();
            return;
        }
        if (port.RxCount() < kStatusReplySize) return;  // wait for the rest
        // A reply cut short runs into the next one (no CR where a whole one ends):
        // look for the next opening. A late reply to an earlier poll names another
        // partition: stored, it would fill the wrong one.
        if (port.RxByteAt(kStatusReplySize) != 0x0D) {
            // Dropping one byte breaks this opening, so the search at the top of the loop moves on
            // to a later one instead of finding it again.
            port.RxSkip(1);
            continue;
        }
        // onStatus() stores under lastPartition and not under this digit, so the two must agree. A
        // reply dropped here sends no new poll, because the answer to the outstanding one is still
        // awaited.
        if (port.RxByteAt(kPartitionDigitAt) != '0' + ctx_.state.lastPartition) {
            devLog(QStringLiteral("ONLINE ? ") + QString::number(port.RxByteAt(kPartitionDigitAt) - '0'));
            port.RxSkip(kStatusReplySize);
            continue;
        }
        onStatus();
        return;
    }
}

void CablePoller::onNg() {
    OnlineState& st = ctx_.state;
    ++st.replyErrors;
    devLog(QStringLiteral("NG, cnt=") + QString::number(st.replyErrors));
    // Refusals 1 to 10 end the exchange quietly and the 11th reports transmission errors. A status
    // reply in between sets the count back to 0; a troubles reply does not.
    if (st.replyErrors <= kMaxNg) {
        finish(Outcome::Done);  // the idle pass polls again
        return;
    }
    finish(Outcome::TransmitErrors, tr("Błędy transmisji"));
}

void CablePoller::onTroubles() {
    OnlineState& st = ctx_.state;
    std::array<std::uint8_t, kTroublesTake> r{};
    ctx_.link.port().RxTake(r.data(), kTroublesTake);
    // Low byte first: 0x04 followed by 0x01 gives 0x0104. These are the two bytes just before the
    // "=" mark.
    st.troubles = static_cast<std::uint16_t>(r[12] | (r[13] << 8));
    st.troublesRequest.pending = false;
    st.troublesRequest.received = true;
    st.troublesRequest.refreshCounter = kTroublesRefreshCable;
    // No request is outstanding during the delay before the next poll, so the time-out must not
    // fire and send one early.
    ctx_.link.StopTimeout();
    st.notifyTroubles();
    later(kTroublesDelayMs, [this] { poll(); });
}

void CablePoller::onStatus() {
    OnlineState& st = ctx_.state;
    std::array<std::uint8_t, kStatusReplySize> r{};
    ctx_.link.port().RxTake(r.data(), kStatusReplySize);
    const int q = st.lastPartition;
    devLog(QStringLiteral("ONLINE OK ") + QString::number(q));
    st.replyErrors = 0;
    resetErrors();
    onlinereply::storeCableStatus(st.status, r, q);
    // The setting counts as done only when the panel reports the same BCD hour and minute. This is
    // decided before poll() below, which would otherwise send the setting once more.
    if (st.clock.pending && st.clock.bytes[0] == st.status.clockHours && st.clock.bytes[1] == st.status.clockMinutes)
        st.clock.pending = false;
    toggleIndicator(kFreshCable);
    // The next request is on its way before the windows repaint, so slow drawing does not hold up
    // the polling.
    poll();
    st.notifyRefresh(OnlineRefresh::Cable);
}

void CablePoller::leaveDownloadMode() {
    // Polling ends first, so that no poll follows the leave command. The time-out is stopped after
    // sending because no reply to this command is awaited.
    if (running()) stop();
    ctx_.link.SendFrame(tf::leaveDownload());
    ctx_.link.StopTimeout();
}

void CablePoller::stayOnline() {
    if (running()) stop();
    ctx_.link.SendFrame(tf::leaveToOnline());
    ctx_.link.StopTimeout();
    // The poller is the timer's context object, so the signal is dropped if the poller is
    // destroyed within the delay.
    QTimer::singleShot(kLeaveDelayMs, this, [this] { emit keypadRequested(); });
}

// --- ServicePoller ----------------------------------------------------------

ServicePoller::ServicePoller(OnlineContext ctx, QObject* parent)
    : OnlinePoller(ctx, ModemOnline, ModemReady, parent) {}

bool ServicePoller::suits(int kind) const { return isZp10(kind) || isZp6(kind); }

bool ServicePoller::zp6() const { return isZp6(ctx_.data.kind()); }

// A password source, once set, replaces the Panel image's password even when it gives fewer than
// three bytes; the missing ones stay 0. The image's text is read as two hexadecimal characters per
// byte, so "12" gives 0x12, and a single character left at the end is ignored.
std::array<std::uint8_t, 3> ServicePoller::password() const {
    std::array<std::uint8_t, 3> bytes{};
    if (passwordSource_) {
        const QByteArray p = passwordSource_();
        for (int i = 0; i < 3 && i < p.size(); ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(p[i]);
        return bytes;
    }
    const QString text = passwords::ReadPassword(ctx_.data, ctx_.data.image, passwords::Which::Computer);
    for (int i = 0; i < 3 && 2 * i + 1 < text.size(); ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(HexValue(text.mid(2 * i, 2)));
    return bytes;
}

void ServicePoller::poll() { PollService(zp6() ? ctx_.state.zp6Partition : ctx_.state.selectedPartition); }

// Here the clock setting goes before the troubles request, the reverse of the cable's order, and
// both go before keys. Both stay pending after sending and are cleared by their replies, so a
// time-out sends them again. A key, in contrast, leaves its queue for good.
QByteArray ServicePoller::buildPoll(int p, std::uint8_t frameKey) {
    OnlineState& st = ctx_.state;
    sf::Zp6Request r;
    r.command = kStatus;
    r.param1 = 0;
    r.param2 = kNoKey;
    r.password = password();
    r.scrambleMark = true;
    if (st.clock.pending) {
        r.command = kClock;
        r.data = QByteArray(reinterpret_cast<const char*>(st.clock.bytes.data()), kClockBytes);
    } else if (st.troublesRequest.pending) {
        r.command = kTroubles;
    } else if (!zp6()) {
        KeyQueue& queue = st.keys[static_cast<std::size_t>(p)];
        // A key keeps the following two polls without keys on the selected partition, so its
        // effect shows quickly. A key on partition 1 gives polls of 1, 1 and 1, and only then does
        // the round go on with 2.
        if (const auto first = queue.takeFirst()) {
            r.param1 = static_cast<std::uint8_t>(p);
            r.param2 = *first;
            st.stickiness = 2;
        } else if (st.stickiness > 0) {
            --st.stickiness;
            r.param1 = static_cast<std::uint8_t>(p);
        } else {
            r.param1 = static_cast<std::uint8_t>((st.lastPartition + 1) % kPartitions);
        }
    } else {
        st.stickiness = 0;
        if (const auto first = st.zp6Keys.takeFirst()) r.param2 = *first;
        r.param1 = p % 2 == 0 ? 1 : 0;
    }
    // Clock and troubles requests carry 0 here, so after one of them the ZP10 round goes on with
    // partition 1 unless a key or the stickiness decides otherwise.
    st.lastPartition = r.param1;
    return sf::buildZp6Request(r, frameKey);
}

void ServicePoller::PollService(int p) {
    if (p < 0 || p >= kPartitions || !suits(ctx_.data.kind())) {
        finish(Outcome::Refused);
        return;
    }
    // Comes before buildPoll(), which takes a key from the queue and moves lastPartition even if
    // the frame is never sent.
    if (!enter(ModemOnline)) return;
    ctx_.link.StopTimeout();
    const QByteArray frame = buildPoll(p, FrameKeySource::next());
    // Bytes left over from an earlier reply are dropped, so that parsing starts with the answer to
    // this request.
    ctx_.link.port().RxFlush();
    ctx_.link.SendFrame(frame);
    devLog(QStringLiteral("ON LINE ? ") + QString::number(ctx_.state.lastPartition));
}

void ServicePoller::onReply() {
    LinkPort& port = ctx_.link.port();
    while (running() && port.RxCount() >= 4) {
        const bool opening = port.RxByteAt(1) == 0x01;
        const bool ok = opening && port.RxByteAt(2) == 'O' && port.RxByteAt(3) == 'K';
        const bool ng = opening && port.RxByteAt(2) == 'N' && port.RxByteAt(3) == 'G';
        if (ng) {
            // A refused poll: the time-out sends it again.
            if (port.RxCount() < sf::kZp6ReplyHeaderSize) return;
            std::vector<std::uint8_t> r(sf::kZp6ReplyHeaderSize);
            port.RxTake(r.data(), sf::kZp6ReplyHeaderSize);
            // The opened refusal is only logged and nothing from it is stored.
            sf::openZp6Reply(spanOf(r), &ctx_.log);
            continue;
        }
        if (!ok) {
            port.RxSkip(1);
            continue;
        }
        const std::uint8_t code = port.RxByteAt(4);
        int size = 0;
        if (code == kStatus)
            size = kStatusReplySize;
        else if (code == kTroubles)
            size = kTroublesReplySize;
        else if (code == kClock)
            size = kClockReplySize;
        if (size == 0) {
            // Another reply (a late keep-alive answer): its header goes.
            if (port.RxCount() < sf::kZp6ReplyHeaderSize) return;
            port.RxSkip(sf::kZp6ReplyHeaderSize);
            continue;
        }
        if (port.RxCount() < size) return;  // wait for the rest
        std::vector<std::uint8_t> r(static_cast<std::size_t>(size));
        port.RxTake(r.data(), size);
        // The reply has been copied out, so the flush inside poll() cannot harm it. The new
        // request is built from the state as it was before this reply: pending flags and the ZP6
        // partition change only in the handlers below.
        poll();
        sf::openZp6Reply(spanOf(r));
        if (code == kStatus)
            onStatus(r);
        else if (code == kTroubles)
            onTroubles(r);
        else
            onClock(r);
        return;
    }
}

void ServicePoller::onStatus(std::span<const std::uint8_t> r) {
    OnlineState& st = ctx_.state;
    const int q = r[9];
    // Bytes 4 and 11 must agree and the partition must be 0 to 3; otherwise nothing is stored, the
    // error count stays and the indicator does not flip. The partition comes from the reply
    // because lastPartition already belongs to the request just sent.
    if (r[4] != r[11] || q > 3) return;
    resetErrors();
    const bool six = zp6();
    onlinereply::storeServiceStatus(st.status, r, q, six);
    toggleIndicator(kFreshService);
    devLog(QStringLiteral("Update Str ") + QString::number(q) + QLatin1Char(':') + bitMarks(r[38]));
    if (six) {
        st.zp6Partition ^= 1;
        st.notifyRefresh(OnlineRefresh::Zp6);
        return;
    }
    st.notifyRefresh(OnlineRefresh::Service);
}

void ServicePoller::onTroubles(std::span<const std::uint8_t> r) {
    OnlineState& st = ctx_.state;
    st.troubles = static_cast<std::uint16_t>(r[16] | (r[17] << 8));
    st.troublesRequest.pending = false;
    st.troublesRequest.received = true;
    st.troublesRequest.refreshCounter = kTroublesRefreshService;
    st.notifyTroubles();
}

void ServicePoller::onClock(std::span<const std::uint8_t> r) {
    OnlineState& st = ctx_.state;
    // Only a reply with this code in byte 8 ends the setting, but the reported time is shown in
    // either case.
    if (r[8] == kClock) st.clock.pending = false;
    st.status.clockHours = r[12];
    st.status.clockMinutes = r[13];
    st.notifyRefresh(OnlineRefresh::Clock);
}

// --- Zp5Poller --------------------------------------------------------------

Zp5Poller::Zp5Poller(OnlineContext ctx, QObject* parent) : OnlinePoller(ctx, ModemOnline, ModemReady, parent) {}

bool Zp5Poller::suits(int kind) const { return isZp5(kind); }

qint64 Zp5Poller::nowSeconds() const {
    return now_ ? now_() : QDateTime::currentSecsSinceEpoch();
}

void Zp5Poller::started() {
    keys_.pollCounter = 0;
    poll();
}

bool Zp5Poller::pressKey(std::uint8_t code) {
    if (!ctx_.state.zp5Keys.push(code)) return false;
    // Translates at once, so the beep and the keypad's mode follow the press without waiting for
    // the link. poll() translates whatever is still queued, but ignores the beep in the result.
    const Zp5Translation t = translateZp5Keys(ctx_.state.zp5Keys, keys_, true);
    if (t.beep) emit beepRequested(t.beep);
    emit keypadChanged();
    return true;
}

QByteArray Zp5Poller::commandFrame(const QByteArray& command, std::uint8_t frameKey) const {
    QByteArray payload(9, '\0');
    // Needs all 18 characters, since each pair becomes one byte: "FF" at the start gives 0xFF.
    // This is why poll() pads the command first.
    for (int i = 0; i < 9; ++i)
        payload[i] = static_cast<char>(HexValue(QString::fromLatin1(command.mid(2 * i, 2))));
    return sf::buildZp5Request("OL", frameKey, payload, ctx_.data.zp5SubVersion);
}

void Zp5Poller::poll() {
    if (!enter(ModemOnline)) return;
    // Returns before keys are translated or a command is taken, so both are kept while the
    // connection is ending.
    if (endSent_ && endSent_()) {
        ctx_.link.RestartTimeout();
        return;
    }
    OnlineState& st = ctx_.state;
    if (!st.zp5Keys.empty()) {
        translateZp5Keys(st.zp5Keys, keys_, false);
        emit keypadChanged();
    }
    // A command from the keys goes first; the clock setting waits for a poll where the keys have
    // left none.
    if (keys_.pendingCommand.isEmpty() && st.clock.pending && !st.clock.zp5Command.isEmpty())
        keys_.pendingCommand = st.clock.zp5Command;
    ctx_.link.StopTimeout();
    ctx_.link.timer().setInterval(kIntervalMs);
    ctx_.link.port().RxFlush();
    if (!keys_.pendingCommand.isEmpty()) {
        const QByteArray frame = commandFrame(padZp5Command(keys_.pendingCommand), FrameKeySource::next());
        ctx_.link.SendFrame(frame);
        devLog(QStringLiteral("ON LINE ? ") + hex2(static_cast<std::uint8_t>(frame[6])));
        // A key command is sent once: after a time-out the next poll goes on with other work. A
        // clock setting is picked up again from the state, where it stays pending until reply code
        // 255.
        keys_.pendingCommand.clear();
        return;
    }
    const bool present = st.zp5.troublesPresent && ctx_.data.zp5SubVersion >= 8;
    lastQuery_ = zp5QueryLetter(keys_.pollCounter, ctx_.data.zp5SubVersion, present);
    // The counter moves on when the query is sent and not when it is answered, so a poll after a
    // time-out takes the next step of the cycle.
    keys_.pollCounter = zp5NextCounter(keys_.pollCounter);
    ctx_.link.setExpectedReplyLength(32);
    ctx_.link.SendFrame(
        sf::buildZp5ReadRequest(FrameKeySource::next(), static_cast<std::uint8_t>(lastQuery_), ctx_.data.zp5SubVersion));
    devLog(QStringLiteral("ODCZYT   , NB=") + QString::number(lastQuery_));
}

void Zp5Poller::onReply() {
    LinkPort& port = ctx_.link.port();
    while (running() && port.RxCount() >= 3) {
        if (port.RxByteAt(1) != 0x01) {
            port.RxSkip(1);
            continue;
        }
        const char a = static_cast<char>(port.RxByteAt(2)), b = static_cast<char>(port.RxByteAt(3));
        const int length = sf::zp5ReplyLength(a, b);
        const bool status = a == 'r' && b == 'd';
        const bool command = a == 'o' && b == 'l';
        // Unknown letters may be chance bytes after a stray 0x01, so only one byte is dropped and
        // the search goes on from the next.
        if (length == 0 || (!status && !command && a != 'n')) {
            port.RxSkip(1);
            continue;
        }
        if (port.RxCount() < length) return;  // wait for the rest
        std::vector<std::uint8_t> r(static_cast<std::size_t>(length));
        port.RxTake(r.data(), length);
        if (!sf::openZp5Reply(spanOf(r), ctx_.data.zp5SubVersion)) continue;  // the time-out asks again
        if (status) {
            const char code = static_cast<char>(r[4]);
            if (code != 'A' && code != 'C' && code != 'E' && code != 'G') continue;
            devLog(QStringLiteral("ODCZYT OK, NB=") + QString::number(r[4]));
            resetErrors();
            onStatus(r);  // the Troubles-present flag chooses the next query
            poll();
            return;
        }
        if (command) {
            devLog(QStringLiteral("ON LINE OK ") + hex2(r[4]));
            resetErrors();
            // Handled before poll(), because code 255 ends the pending clock setting, which poll()
            // would otherwise send again.
            onCommandReply(r);
            poll();
            return;
        }
        // "ng": the time-out asks again.
    }
}

void Zp5Poller::onStatus(std::span<const std::uint8_t> r) {
    OnlineState& st = ctx_.state;
    onlinereply::storeZp5Status(st.zp5, r, ctx_.data.zp5SubVersion, nowSeconds());
    const char code = static_cast<char>(r[4]);
    // ZP5 has no troubles query of its own here. The current troubles come with "A" and their
    // memory with "C", so whichever arrives first answers the window's request.
    if ((code == 'A' || code == 'C') && st.troublesRequest.pending) {
        st.troublesRequest.pending = false;
        st.troublesRequest.received = true;
        st.troublesRequest.refreshCounter = kTroublesRefreshService;
        st.notifyTroubles();
    }
    toggleIndicator(kFreshService);
    st.notifyZp5Reply(code);
    st.notifyRefresh(OnlineRefresh::Zp5);
}

void Zp5Poller::onCommandReply(std::span<const std::uint8_t> r) {
    switch (r[4]) {
    case 8: emit beepRequested(beep::fromBytes(r[5], r[6], r[7])); break;
    case 9:
        keys_.program = 204;
        emit beepRequested(beep::fromBytes(r[5], r[6], r[7]));
        break;
    case 10:
        keys_.program = 170;
        keys_.keyMode = 1;
        // The mask takes byte 5, so the beep pattern starts one byte later than in codes 8, 9 and
        // 15.
        keys_.selectionMask = r[5];
        emit beepRequested(beep::fromBytes(r[6], r[7], r[8]));
        break;
    case 15:
        emit beepRequested(beep::fromBytes(r[5], r[6], r[7]));
        keys_.program = 0;
        keys_.keyMode = 0;
        break;
    case 16:
        keys_.program = 204;
        keys_.keyMode = 2;
        keys_.selectionMask = r[5];
        emit beepRequested(beep::kThreeShort);
        break;
    // Ends the clock setting and starts the query cycle over from counter 0.
    case 255:
        ctx_.state.cancelClock();
        keys_.pollCounter = 0;
        break;
    default: break;
    }
    emit keypadChanged();
}

// --- Reply storing ----------------------------------------------------------

namespace onlinereply {

// The highest byte read is r[40], hence the minimum of 41. Clock, zones and outputs cover the
// whole panel and are replaced by each reply, while the state and the six flag bytes belong to
// partition q alone, so a full picture takes one reply for each of the four partitions.
void storeCableStatus(OnlineStatus& s, std::span<const std::uint8_t> r, int q) {
    if (r.size() < 41 || q < 0 || q >= kPartitions) return;
    s.clockHours = r[9];
    s.clockMinutes = r[10];
    for (int i = 0; i < kZones; ++i) s.zones[i] = r[12 + i];
    for (int i = 0; i < kOutputs; ++i) s.outputs[i] = r[28 + i];
    s.partitions[q] = r[34];
    for (int i = 0; i < kFlagBytes; ++i) s.flags[i][q] = r[35 + i];
}

// The layout differs from the cable's: the fields start later and only four flag bytes arrive, so
// flag bytes 5 and 6 keep their earlier values. The highest byte read is r[42].
void storeServiceStatus(OnlineStatus& s, std::span<const std::uint8_t> r, int q, bool zp6) {
    if (r.size() < 43 || q < 0 || q >= kPartitions) return;
    s.clockHours = r[12];
    s.clockMinutes = r[13];
    for (int i = 0; i < kZones; ++i) s.zones[i] = r[16 + i];
    for (int i = 0; i < kOutputs; ++i) s.outputs[i] = r[32 + i];
    if (!zp6 || q <= 1) s.partitions[q] = r[38];
    // ZP6 flags go into column 0 whichever partition was reported, so code reading them for ZP6
    // must use index 0.
    const int fp = zp6 ? 0 : q;
    for (int i = 0; i < 4; ++i) s.flags[i][fp] = r[39 + i];
}

// Each letter fills only its own fields and leaves the rest as earlier replies set them. A reply
// under 37 bytes is ignored, because "G" reads up to r[36].
void storeZp5Status(Zp5OnlineStatus& s, std::span<const std::uint8_t> r, int subVersion, qint64 pcSecond) {
    if (r.size() < 37) return;
    auto word = [&](int at) { return static_cast<std::uint16_t>(r[at] | (r[at + 1] << 8)); };
    switch (r[4]) {
    case 'A':
        s.systemFlags = r[7];
        s.output1 = r[10];
        s.output23 = r[13];
        s.troublesPresent = subVersion >= 8 && (r[15] & 1);
        s.output1Mode = subVersion >= 8 && (r[16] & 0x40);
        // The mask clears bits 8 to 12, and bit 8 is then taken from bit 5 of byte 13. A word of
        // 0x1F03 becomes 0x0003, or 0x0103 when that bit is set.
        s.troubles = word(18) & 0xE0FF;
        if (r[13] & 0x20) s.troubles |= 0x0100;
        s.tamperMemory = r[23];
        s.alarmMemory = r[24];
        s.fire = r[25];
        s.alarm = r[26];
        s.blinkingArm = r[27] != 0;
        break;
    // Uses the same mask as the current troubles, but bit 8 has no other source here and stays 0.
    case 'C': s.troubleMemory = word(11) & 0xE0FF; break;
    case 'E':
        for (int i = 0; i < kZp5Zones; ++i) {
            s.zones[i] = r[16 + i];
            s.zoneFlags[i] = r[21 + i];
        }
        break;
    case 'G':
        s.hours = r[34];
        s.minutes = r[33];
        s.day = r[35];
        s.month = r[36];
        // Adds two seconds to the reported time and wraps at midnight: 23:59:59 is 86399, which
        // becomes 1. The date bytes are stored as received and do not move with the wrap. The PC
        // second stored next is the base from which secondsAt() counts on.
        s.secondsOfDay = (fromBcd(r[32]) + 60 * fromBcd(r[33]) + 3600 * fromBcd(r[34]) + 2) % 86400;
        s.setAtPcSecond = pcSecond;
        break;
    default: break;
    }
}

}  // namespace onlinereply

}  // namespace varnika

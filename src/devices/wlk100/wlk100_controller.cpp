/*
 * Runs the dialogue with the WLK-100 controller over the serial link. A timer calls tick(), which
 * sends one request: a version query until a supported unit answers, then a transfer repeat, a
 * pending command or the next polling step. takeFrames() cuts the replies out of the receive ring,
 * and handle() passes them to the memory, the live values or the running transfer. Wlk100Reader
 * fetches the records one by one and Wlk100Writer sends the changed ones; the two exclude each
 * other, and the answer to the current record triggers the next request, with the tick as
 * repeater.
 */
#include "devices/wlk100/wlk100_controller.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "base/developer_log.h"
#include "base/pending_messages.h"
#include "base/text_format.h"
#include "base/user_prompts.h"
#include "devices/wlk100/wlk100_frames.h"
#include "devices/wlk100/wlk100_routes.h"
#include "link/serial_link.h"
#include "paneldata/panel_data_set.h"

namespace varnika {

using namespace wlk;

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Wlk100)
};
}  // namespace

namespace {
QString hex2(int v) {
    return QStringLiteral("%1").arg(v & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}
constexpr int kIdleRecord = 14;
constexpr int kIdleRecordEvery = 41;
constexpr int kGaugeStep = 14;
}  // namespace

// ---------------------------------------------------------------- reader

Wlk100Reader::Wlk100Reader(Wlk100Controller& c) : Exchange(c.link_, c.pending_, c.log_), c_(c) {}

// Both copies are saved before the first record arrives, because handle() puts incoming records
// straight into the memory and refuse() has to bring the old data back.
bool Wlk100Reader::start() {
    if (running() || c_.writer_.running()) return false;
    if (!begin()) return false;
    std::copy(c_.data_.image.begin(), c_.data_.image.end(), savedImage_.begin());
    std::copy(c_.data_.reference.begin(), c_.data_.reference.end(), savedReference_.begin());
    LinkStatus& status = link().status();
    status.setProgressCap(-1);
    // With this full value the last record's index times kGaugeStep, 176 * 14 = 2464, fills the
    // gauge exactly.
    status.setProgressFull(kLastRecord * kGaugeStep);
    status.setProgress(0);
    index_ = 0;
    resend();
    return true;
}

void Wlk100Reader::resend() {
    if (!running() || index_ > kLastRecord) return;
    c_.send(readRecord(index_), QStringLiteral("Rd : ") + hex2(index_) + QLatin1Char('?'));
}

void Wlk100Reader::onRecord(int r) {
    if (!running() || index_ > kLastRecord) return;
    link().status().setProgress(kGaugeStep * index_);
    if (r != index_) return;  // a stale record: the tick asks for the current one again
    // The check runs as soon as the identifier record is in, before any further record is
    // requested.
    if (r == kIdentifierRecord && !accessCheck()) {
        refuse();
        return;
    }
    ++index_;
    if (index_ > kLastRecord) {
        complete();
        return;
    }
    resend();
}

// Compares the identifier just read with the one in the open data. If they differ, the user may
// choose, from the indexed files with the identifier read, one to open instead; reading then goes
// on with the next record. An empty list, a hook that is not set, no choice or a failed opening
// gives false, which leads to refuse().
bool Wlk100Reader::accessCheck() {
    c_.identifierRead_ = c_.memory_.referenceIdentifier();
    if (c_.identifierRead_ == c_.memory_.identifier()) return true;
    FileIdentificationList list;
    const QStringList lines = c_.hooks_.indexLines ? c_.hooks_.indexLines() : QStringList();
    PanelDataSet& data = c_.data_;
    list.Fill(lines, data.kind(), c_.identifierRead_, c_.identifierRead_);
    if (list.isEmpty() || !c_.hooks_.chooseFile || !c_.hooks_.openDataFile) return false;
    const std::optional<int> chosen = c_.hooks_.chooseFile(list);
    const QString line = chosen ? list.ChosenLine(*chosen) : QString();
    if (line.isEmpty()) return false;
    // Records 0..28 as just read stay in both copies whatever the file holds.
    std::array<std::uint8_t, kKeptForFileRecords> kept{};
    std::copy_n(data.reference.begin(), kKeptForFileRecords, kept.begin());
    const QString name = QFileInfo(FileIdentificationList::fileNameOf(line)).completeBaseName() +
                         QStringLiteral(".c") + PadZero2(HexText(data.kind()));
    QString path = findFileIgnoringCase(data.dataFolder, name);
    if (path.isEmpty()) path = QDir(data.dataFolder).filePath(name);
    if (!c_.hooks_.openDataFile(path)) return false;
    if (c_.hooks_.addRecentFile) c_.hooks_.addRecentFile(path);
    std::copy(kept.begin(), kept.end(), data.image.begin());
    std::copy(kept.begin(), kept.end(), data.reference.begin());
    return true;
}

void Wlk100Reader::refuse() {
    link().status().setProgress(0);
    // 255 lies past kLastRecord and so silences onRecord() and resend() during the delay. The
    // saved copies go back before finish(), so whoever hears of the refusal finds the old data.
    index_ = 255;
    later(500, [this] {
        std::copy(savedImage_.begin(), savedImage_.end(), c_.data_.image.begin());
        std::copy(savedReference_.begin(), savedReference_.end(), c_.data_.reference.begin());
        emit c_.refreshed();
        finish(Outcome::Refused, Texts::tr("Zły identyfikator dostępu do urządzenia !") +
                                     QStringLiteral("\r\r") +
                                     Texts::tr(" Dalsza komunikacja jest niemożliwa."));
    });
}

void Wlk100Reader::complete() {
    link().status().setProgressToFull();
    later(500, [this] {
        index_ = 255;
        finish(Outcome::Done);
        emit c_.refreshed();
    });
}

// ---------------------------------------------------------------- writer

Wlk100Writer::Wlk100Writer(Wlk100Controller& c) : Exchange(c.link_, c.pending_, c.log_), c_(c) {}

// begin() comes after all checks and questions, so a refusal or a No leaves no transfer open. With
// no changed record, a call from registration ends quietly, while a normal one offers to write
// everything, which also asks for a Sync command.
bool Wlk100Writer::start(bool fromRegistration) {
    if (running() || c_.reader_.running()) return false;
    if (c_.busMode_ == 10) return false;  // the Mentora panel configures the controller
    if (c_.identifierRead_.isEmpty()) {
        c_.prompts_.error(Texts::tr("Nie odczytano danych") + QStringLiteral("\r\r") +
                          Texts::tr("Zapis niemożliwy."));
        return false;
    }
    // Matching the reference is enough, so an identifier edited in the image can itself be
    // written.
    if (c_.identifierRead_ != c_.memory_.referenceIdentifier() &&
        c_.identifierRead_ != c_.memory_.identifier()) {
        c_.prompts_.error(Texts::tr("Zły identyfikator dostępu do urządzenia !") +
                          QStringLiteral("\r\r") + Texts::tr("Zapis niemożliwy."));
        return false;
    }
    onlyChanges_ = true;
    bool changed = false;
    for (int r = 0; r <= kLastRecord && !changed; ++r) changed = c_.memory_.recordChanged(r);
    if (!changed) {
        if (fromRegistration) return false;
        if (!c_.prompts_.question(Texts::tr("Nie zmieniono danych.") + QStringLiteral("\r\r") +
                                  Texts::tr("Zapisać wszystko?")))
            return false;
        onlyChanges_ = false;
        c_.syncPending_ = true;
    } else if (c_.hooks_.confirmWrite && !c_.hooks_.confirmWrite()) {
        return false;
    }
    if (!begin()) return false;
    // Record 29 goes every time.
    std::fill_n(c_.data_.reference.begin() + 8 * kAlwaysWrittenRecord, 8, 0);
    LinkStatus& status = link().status();
    status.setProgressCap(-1);
    status.setProgressFull(kLastRecord);
    status.setProgress(0);
    // Record 0 goes out whether changed or not, since nextRecord() is first asked after its
    // acknowledgement. If record 40 is the one change, records 0, 29 and 40 are sent and the gauge
    // moves to 29, 40 and 176.
    index_ = 0;
    resend();
    return true;
}

int Wlk100Writer::nextRecord(int after) {
    for (int r = after + 1; r <= kLastRecord; ++r)
        if (!onlyChanges_ || r == kAlwaysWrittenRecord || c_.memory_.recordChanged(r)) return r;
    return kLastRecord + 1;
}

void Wlk100Writer::resend() {
    if (!running() || index_ > kLastRecord) return;
    const auto bytes = c_.memory_.record(index_);
    c_.send(writeRecord(index_, bytes), QStringLiteral("Wr : ") + hex2(index_) + QLatin1Char('?'));
}

// r is a byte from the frame and can reach 255, so the range test must come before acknowledge().
// A late acknowledgement of another record is still passed to the memory, but neither advances
// index_ nor sends anything.
void Wlk100Writer::onAcknowledge(int r) {
    if (!running() || index_ > kLastRecord || r < 0 || r > kLastRecord) return;
    const bool current = r == index_;
    if (current) {
        // The unit now holds the new identifier; without this the check in start() would judge the
        // next write by the old one.
        if (r == kIdentifierRecord) c_.identifierRead_ = c_.memory_.identifier();
        index_ = nextRecord(index_);
    }
    c_.memory_.acknowledge(r);
    link().status().setProgress(std::min(index_, kLastRecord));
    if (index_ > kLastRecord) {
        complete();
        return;
    }
    if (current) resend();  // a stale one: the tick sends the current record again
}

void Wlk100Writer::complete() {
    link().status().setProgressToFull();
    emit c_.refreshed();
    later(500, [this] {
        index_ = 255;
        finish(Outcome::Done);
        emit c_.refreshed();
    });
}

// ---------------------------------------------------------------- controller

Wlk100Controller::Wlk100Controller(SerialLink& link, PanelDataSet& data, PendingMessages& pending,
                                   UserPrompts& prompts, DeveloperLog* log, QObject* parent)
    : QObject(parent),
      link_(link),
      data_(data),
      pending_(pending),
      prompts_(prompts),
      log_(log),
      memory_(data),
      reader_(*this),
      writer_(*this) {
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, &Wlk100Controller::tick);
    connect(&reader_, &Exchange::finished, this, &Wlk100Controller::transferEnded);
    connect(&writer_, &Exchange::finished, this, &Wlk100Controller::transferEnded);
}

// The handlers set in attach() capture this, and the routes may live on, so they are cleared here.
Wlk100Controller::~Wlk100Controller() {
    if (route_) {
        route_->setActive(false);
        route_->setFrameHandler({});
    }
    if (streamRoute_) {
        streamRoute_->setActive(false);
        streamRoute_->setChartHandler({});
    }
}

void Wlk100Controller::attach(Wlk100Route& frames, Wlk100SignalRoute& stream) {
    route_ = &frames;
    streamRoute_ = &stream;
    route_->setFrameHandler([this] { takeFrames(); });
    streamRoute_->setChartHandler([this] {
        const QByteArray bytes = link_.port().ring().unread();
        if (!bytes.isEmpty()) emit streamBytes(bytes);
    });
    route_->setActive(shown_);
}

void Wlk100Controller::setDelay(Exchange::Delay delay) {
    reader_.setDelay(delay);
    writer_.setDelay(std::move(delay));
}

void Wlk100Controller::setShown(bool shown) {
    shown_ = shown;
    if (route_) route_->setActive(shown);
    if (!shown) setStreamMode(false);
    setTimerRunning(shown);
}

void Wlk100Controller::setTimerRunning(bool on) {
    if (on)
        timer_.start();
    else
        timer_.stop();
}

// Transfers are cancelled first, so none goes on into the cleared memory. An empty identifierRead_
// blocks writing until the next read, and cameBefore_ = false makes the next connection read
// without looking for unwritten edits.
void Wlk100Controller::reset() {
    reader_.cancel();
    writer_.cancel();
    memory_.clear();
    version_.clear();
    cameBefore_ = false;
    unsupported_.clear();
    identifierRead_.clear();
    voltage_ = -1;
    busMode_ = busAddress_ = 0;
    jammingNow_ = false;
    countdown_ = 0;
    step_ = idleTicks_ = ticks_ = 0;
    levels_.fill(0);
    counters_.fill(0);
    jamming_.fill(0);
    violations_.reset();
    outputs_.reset();
    inputs_.reset();
    expanderTampers_.reset();
    count_.clear();
    testMode_ = testModePending_ = syncPending_ = actionPending_ = false;
    testModeLock_ = 0;
    emit connectionChanged();
    emit refreshed();
}

void Wlk100Controller::trace(const QString& line) {
    if (log_) log_->addLine(line);
}

// Each request clears answered_ and restarts sentAt_; tick() uses the pair to tell a lost reply
// from one still on its way.
void Wlk100Controller::send(const QByteArray& frame, const QString& traceLine) {
    if (!traceLine.isEmpty()) trace(traceLine);
    answered_ = false;
    sentAt_.start();
    link_.SendFrame(frame);
}

bool Wlk100Controller::read() {
    return reader_.start();
}
bool Wlk100Controller::write(bool fromRegistration) {
    return writer_.start(fromRegistration);
}

void Wlk100Controller::cancel() {
    reader_.cancel();
    writer_.cancel();
    if (shown_) setTimerRunning(true);
}

// Nothing is sent here: testMode_ flips at once and tick() repeats the command until a TestMode
// reply clears the pending flag. testModeLock_ falls by one with each repeated version report.
void Wlk100Controller::toggleTestMode() {
    if (!connected()) return;
    testMode_ = !testMode_;
    testModePending_ = true;
    testModeLock_ = 2;
}

// Shares actionArgument_ with restartTest(), so a later request replaces one that is still
// pending.
void Wlk100Controller::clearTamperMemory() {
    if (!connected()) return;
    actionArgument_ = 2;
    actionPending_ = true;
}

void Wlk100Controller::restartTest(const QDateTime& now) {
    if (!connected()) return;
    memory_.setTestStart(now);
    actionArgument_ = 1;
    actionPending_ = true;
}

void Wlk100Controller::requestNewDevice() {
    send(command(NewDevice), {});
}

// The route is active before StartDI goes out, so the first stream bytes find it ready. Switching
// off sends no command; it just frees tick() to send again.
void Wlk100Controller::setStreamMode(bool on) {
    if (on == streamMode_) return;
    streamMode_ = on;
    if (streamRoute_) streamRoute_->setActive(on);
    if (on) send(command(StartDI), {});
}

// Sends at most one request. A running transfer comes first, then test mode, sync and action, and
// polling fills the idle ticks. During streaming or registration the tick returns at once, so the
// connection countdown stands still as well.
void Wlk100Controller::tick() {
    if (streamMode_ || registrationShowing_) return;
    ++ticks_;
    // Repeats only a request that no valid frame has answered since it was
    // sent half a tick ago or more (a reply on its way is not asked for twice).
    const bool silent = !answered_ && sentAt_.isValid() && sentAt_.elapsed() >= kTickMs / 2;
    if (connected()) {
        if (reader_.running()) {
            // A request answered within the last tick needs no repeat.
            if (silent) reader_.resend();
        } else if (writer_.running()) {
            if (silent) writer_.resend();
        } else if (testModePending_) {
            send(command(TestMode, testMode_ ? 1 : 0), {});
        } else if (syncPending_) {
            send(command(Sync), {});
        } else if (actionPending_) {
            send(command(Action, static_cast<std::uint8_t>(actionArgument_)), {});
        } else {
            pollStep();
        }
        trace(QStringLiteral("Timer"));
    } else {
        send(command(RdVER), QStringLiteral("RdVER ?"));
    }
    // takeFrames() refills the countdown with each valid frame; when it runs out without one, the
    // connection is dropped.
    if (countdown_ > 0) --countdown_;
    if (countdown_ == 0 && (connected() || busy())) dropConnection();
    emit connectionChanged();
}

// With version_ empty, the next supported RdVER reply counts as a new connection in onVersion(),
// which may start a read again.
void Wlk100Controller::dropConnection() {
    version_.clear();
    if (reader_.running()) reader_.drop();
    if (writer_.running()) writer_.drop();
}

// Steps 0 to 17 go through the six groups of eight slots three times, for status, level and
// counter: step 14 asks for the counters of group 2, slots 16 to 23. Groups without devices are
// skipped within the same tick, so they cost no time.
bool Wlk100Controller::pollStep() {
    if (++idleTicks_ % kIdleRecordEvery == 0) {
        send(readRecord(kIdleRecord),
             QStringLiteral("Rd : ") + hex2(kIdleRecord) + QLatin1Char('?'));
        return true;
    }
    for (int guard = 0; guard < 2 * kCycleSteps; ++guard) {
        const int s = step_;
        step_ = (step_ + 1) % kCycleSteps;
        if (s == 0) {
            usedGroups_ = 0;
            for (int i = 0; i < kSlots; ++i)
                if (memory_.used(i)) usedGroups_ |= 1u << (i / 8);
        }
        if (s < 18) {
            const int g = s % 6;
            if (!(usedGroups_ & (1u << g))) continue;
            if (s < 6)
                send(command(RdStat, g), QStringLiteral("RdStat : ") + hex2(g) + QLatin1Char('?'));
            else if (s < 12)
                send(command(SetPomiar, g),
                     QStringLiteral("SetPomiar : ") + hex2(g) + QLatin1Char('?'));
            else
                send(command(RdCNT, g), QStringLiteral("RdCNT : ") + hex2(g) + QLatin1Char('?'));
            return true;
        }
        switch (s) {
            case 18:
                send(command(RdNar), QStringLiteral("RdNar ?"));
                return true;
            case 19:
                send(command(RdOut), QStringLiteral("RdOut ?"));
                return true;
            case 20:
                send(command(RdIn), {});
                return true;
            case 21:
                send(command(RdVER), QStringLiteral("RdVER ?"));
                return true;
            case 22:
                send(command(Count), QStringLiteral("Ile cz.?"));
                return true;
            default:
                // Text comparison, which fits the form onVersion() builds, as in 1.02 < 1.03. For
                // an older unit the loop goes on to the next step in the same tick.
                if (version_ < QLatin1String("1.03")) continue;
                send(command(SetPomiar, 6),
                     QStringLiteral("SetPomiar : ") + hex2(6) + QLatin1Char('?'));
                return true;
        }
    }
    return false;
}

// Works through the ring until too little is left for a frame. An incomplete frame stays there
// until more bytes arrive; after a bad one a single byte is dropped, because a real frame may
// begin inside it.
void Wlk100Controller::takeFrames() {
    ReceiveRing& ring = link_.port().ring();
    while (ring.RxCount() > 4) {
        while (ring.RxCount() >= 3 && !(ring.RxByteAt(1) == 0xFF && ring.RxByteAt(2) == 0xFF))
            ring.RxSkip(1);
        const QByteArray bytes = ring.unread();
        const Parsed p = parse({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                static_cast<std::size_t>(bytes.size())});
        if (p.result == Parsed::Incomplete) return;
        if (p.result == Parsed::BadHeader || p.result == Parsed::BadCrc) {
            trace(p.result == Parsed::BadHeader ? QStringLiteral("Bad Header")
                                                : QStringLiteral("Bad CRC"));
            ring.RxSkip(1);
            continue;
        }
        // A record number above 176 counts as a bad header.
        if (static_cast<std::uint8_t>(p.payload.at(0)) == Rd &&
            (p.payload.size() < 10 || static_cast<std::uint8_t>(p.payload.at(1)) > kLastRecord)) {
            trace(QStringLiteral("Bad Header"));
            ring.RxSkip(1);
            continue;
        }
        // The frame leaves the ring before it is handled, because handle() can reach the file
        // choice in accessCheck(), and more bytes may come in meanwhile.
        ring.RxSkip(p.length);
        const bool wasConnected = connected();
        countdown_ = kCountdown;
        answered_ = true;
        handle(p.payload);
        if (wasConnected != connected()) emit connectionChanged();
    }
}

// u() reads bytes past the end of a short payload as 0. refreshed is emitted after each frame,
// whether its command is known or not.
void Wlk100Controller::handle(const QByteArray& p) {
    const auto u = [&p](int i) {
        return i < p.size() ? static_cast<std::uint8_t>(p.at(i)) : std::uint8_t(0);
    };
    // Lowest bit first: with from = 1, bit 10 of the set comes from byte 2, bit 2. The set is
    // emptied first, so bits from an earlier reply do not linger.
    const auto bits = [&](auto& set, int from, int count) {
        set.reset();
        for (int i = 0; i < count; ++i)
            if (u(from + i / 8) & (1 << (i % 8))) set.set(static_cast<std::size_t>(i));
    };
    switch (u(0)) {
        case Rd: {
            const int r = u(1);
            trace(QStringLiteral("addr: ") + QString::number(8 * r));
            // Must precede onRecord(), whose access check reads the identifier from the memory.
            // The idle re-reads from pollStep() come here too, and a reader that is not running
            // ignores them.
            memory_.storeReadRecord(r,
                                    {reinterpret_cast<const std::uint8_t*>(p.constData()) + 2, 8});
            reader_.onRecord(r);
            break;
        }
        case Wr:
            if (p.size() >= 2) writer_.onAcknowledge(u(1));
            break;
        case RdStat: {
            const int g = u(1);
            if (g >= kGroups || p.size() < 10) break;
            for (int k = 0; k < 8; ++k) {
                const int slot = 8 * g + k;
                if (!memory_.used(slot)) continue;
                // Live bytes go into image and reference alike, so they do not look like an edit
                // to be written. Slot 10 is k = 2 of group 1: payload byte 4 goes to offset 8 * 10
                // + 5 = 85 within the entries.
                data_.image[static_cast<std::size_t>(kEntriesOffset + 8 * slot + 5)] = u(2 + k);
                data_.reference[static_cast<std::size_t>(kEntriesOffset + 8 * slot + 5)] = u(2 + k);
            }
            break;
        }
        case RdOut:
            bits(outputs_, 1, 48);
            bits(expanderTampers_, 7, 6);
            break;
        case RdIn:
            bits(inputs_, 1, 24);
            break;
        case RdNar:
            bits(violations_, 1, 48);
            break;
        case TestMode:
            testModePending_ = false;
            break;
        case Action:
            actionPending_ = false;
            break;
        case Sync:
            syncPending_ = false;
            break;
        case SetPomiar: {
            const int g = u(1);
            if (g == 6) {
                // Group 6 lies past the six slot groups and carries the two jamming readings,
                // which sample() feeds to the channels after the slots.
                jamming_ = {u(2), u(3)};
                trace(QStringLiteral("SetPomiar 6: ") + hex2(u(2)) + QLatin1Char(' ') + hex2(u(3)));
            } else if (g < kGroups) {
                for (int k = 0; k < 8; ++k) levels_[static_cast<std::size_t>(8 * g + k)] = u(2 + k);
            }
            break;
        }
        case NewDevice:
            // The serial number is three bytes, lowest first: 01 02 03 gives 0x030201. Reports
            // outside the registration are dropped.
            if (registrationShowing_ && p.size() >= 5)
                emit newDeviceReported(u(1) | (u(2) << 8) | (quint32(u(3)) << 16), u(4));
            break;
        case RdVER:
            onVersion(p);
            break;
        case RdCNT: {
            const int g = u(1);
            if (g >= kGroups) break;
            for (int k = 0; k < 8; ++k) {
                const int slot = 8 * g + k;
                counters_[static_cast<std::size_t>(slot)] = u(2 + k);
                data_.image[static_cast<std::size_t>(kEntriesOffset + 8 * slot + 6)] = u(2 + k);
                data_.reference[static_cast<std::size_t>(kEntriesOffset + 8 * slot + 6)] = u(2 + k);
            }
            break;
        }
        case Count:
            if (p.size() >= 8)
                count_ = countLine({reinterpret_cast<const std::uint8_t*>(p.constData()) + 1, 7},
                                   data_.image[0]);
            break;
        default:
            break;
    }
    emit refreshed();
}

// Bytes 1 to 3 form the version: 1, 0, 3 gives 1.03. An unsupported one is kept for topLabel() and
// leaves version_ untouched. One that differs from version_ starts a connection and returns before
// the rest of the report, so voltage and bus data come with the next one.
void Wlk100Controller::onVersion(const QByteArray& p) {
    if (p.size() < 8) return;
    const auto u = [&p](int i) { return static_cast<std::uint8_t>(p.at(i)); };
    const QString v =
        QString::number(u(1)) + QLatin1Char('.') + QString::number(u(2)) + QString::number(u(3));
    if (!versionSupported(v)) {
        unsupported_ = v;
        emit connectionChanged();
        return;
    }
    unsupported_.clear();
    if (v != version_) {
        voltage_ = -1;
        version_ = v;
        countdown_ = 5;
        emit connectionChanged();
        tick();
        // A controller that comes back must not wipe edits not yet written.
        const bool back = cameBefore_;
        cameBefore_ = true;
        if (!back || !editsUnwritten()) read();
        return;
    }
    // A raw 200 gives 200 * 73.5 / 1203.4, about 12.2 V.
    voltage_ = u(4) * 73.5 / 1203.4;
    busMode_ = u(5);
    busAddress_ = u(6) & 0x3F;
    jammingNow_ = u(7) != 0;
    if (testModeLock_ > 0) --testModeLock_;
}

// The identifier record is left out, so a different identifier alone does not hold back the read
// after a reconnection.
bool Wlk100Controller::editsUnwritten() {
    for (int r = 0; r <= kLastRecord; ++r)
        if (r != kIdentifierRecord && memory_.recordChanged(r)) return true;
    return false;
}

// Offline or while streaming, each value is given as kNoValue, which the chart shows as a gap
// instead of a level of 0. Channels 48 and 49 map to jamming_[0] and jamming_[1].
bool Wlk100Controller::sample(const QDateTime& now) {
    const bool live = connected() && !streamMode_;
    return history_.feed([this](int c) { return memory_.used(c); },
                         [this, live](int c) {
                             if (!live) return int(SignalHistory::kNoValue);
                             if (c < kSlots) return slotPercent(c);
                             return levelPercent(jamming_[static_cast<std::size_t>(c - kSlots)]);
                         },
                         now);
}

QString Wlk100Controller::topLabel() const {
    if (!unsupported_.isEmpty())
        return Texts::tr("Połączenie z Kontrolerem Systemu Bezprzewodowego, wersja:") +
               unsupported_ + QLatin1Char(' ') +
               Texts::tr("program nie obsługuje tej wersji. ") + QLatin1Char(' ');
    if (!connected()) return Texts::tr("Nie połączono  ");
    return Texts::tr("Połączenie z Kontrolerem Systemu Bezprzewodowego, wersja:") + version_ +
           QLatin1Char(' ');
}

QString Wlk100Controller::voltageText() const {
    if (!connected()) return {};
    if (voltage_ < 0) return QStringLiteral("??");
    return QString::number(voltage_, 'f', 1) + QLatin1Char('V');
}

bool Wlk100Controller::voltageGood() const {
    return voltage_ > 11 && voltage_ < 13.9;
}

// The flag for jamming going on now wins over the count of past events; with neither, the text
// ends early without amplitude or count.
QString Wlk100Controller::jammingText() const {
    const int flags = data_.image[kFlagsOffset];
    const int amplitude = data_.image[kFlagsOffset + 1];
    const int events = data_.image[kFlagsOffset + 2];
    QString text;
    if (flags & 0x40)
        text = Texts::tr("Jest sygnał zagłuszający!!!");
    else if (events != 0)
        text = Texts::tr("Był sygnał zagłuszający");
    else
        return Texts::tr("Nie wykryto zagłuszania") + QStringLiteral(" --");
    text += QLatin1Char(' ') + QString::number(levelPercent(amplitude)) + QLatin1Char('%');
    if (serviceMode_) text += QStringLiteral(" (") + QString::number(amplitude) + QLatin1Char(')');
    return text + QLatin1Char(' ') + QString::number(events);
}

// Bit 0x10 overrides the rest, while 0x20 is added to either of the other two states. So 0x28
// reads as in progress with an earlier problem, and 0x30 as failure alone.
QString Wlk100Controller::syncText() const {
    const int flags = data_.image[kFlagsOffset];
    if (flags & 0x10) return Texts::tr("Nie można zsynchronozować!");
    QString text =
        (flags & 0x08) ? Texts::tr(" W trakcie...") : Texts::tr(" Zsynchronizowany");
    if (flags & 0x20) text += QStringLiteral(", ") + Texts::tr("był problem z synchr.");
    return text;
}

// A day count of zero or less has no date to show and gives the placeholder.
QString Wlk100Controller::testStartText() {
    const double d = memory_.testStartDays();
    if (d <= 0) return QStringLiteral("??.??:??");
    return fromDays(d).toString(QStringLiteral("MM.dd hh:mm"));
}

}  // namespace varnika

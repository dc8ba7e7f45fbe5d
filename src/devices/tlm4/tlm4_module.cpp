/*
 * Drives the module from a timer: a tick sends at most one request, and the replies move the
 * connection on to the next stage. An empty moduleVersion_ means identify, a known version without
 * connected_ means log in, and both together mean poll the status; a running transfer takes the
 * tick instead, to repeat its block. Replies come back through the route into receive(), which
 * decodes frames and hands them to dispatch(). moduleVersion_ tells what answers on the link,
 * while dataVersion_ selects the layout and character sets for the image, so losing the module
 * leaves the data usable.
 */
#include "devices/tlm4/tlm4_module.h"

#include <algorithm>

#include "base/developer_log.h"
#include "devices/tlm4/tlm4_frames.h"
#include "devices/tlm4/tlm4_route.h"
#include "link/serial_link.h"
#include "paneldata/panel_data_set.h"

namespace varnika {

using namespace tlm4;

// transfer_ gets *this before the members declared after it exist, so its constructor may only
// keep the reference.
Tlm4Module::Tlm4Module(SerialLink& link, Tlm4Route& route, PanelDataSet& data, PendingMessages& pending,
                       DeveloperLog* log, QObject* parent)
    : QObject(parent), link_(link), route_(route), data_(data), log_(log), transfer_(*this, link, pending, log) {
    timer_.setInterval(kPollInterval);
    connect(&timer_, &QTimer::timeout, this, &Tlm4Module::tick);
    // Runs at the end of a transfer, whatever the outcome. The poll interval is put back because
    // writing uses 2000 ms.
    connect(&transfer_, &Exchange::finished, this, [this](Outcome outcome) {
        if (outcome == Outcome::Done) dataVersion_ = moduleVersion_;
        setInterval(kPollInterval);
        if (open_) startTimer();
        emit transferEnded(outcome);
        emit statusChanged();
    });
    setUp(dataVersion_, engine_);
}

// The handler set in open() captures this, so the route must let go of it before the object is
// gone.
Tlm4Module::~Tlm4Module() {
    route_.setFrameHandler({});
    route_.setActive(false);
}

// Clearing the version makes the first tick identify again; the data version and layout stay as
// they were.
void Tlm4Module::open() {
    forgetModule();
    refused_ = 0;
    speedTicks_ = 0;
    open_ = true;
    route_.setFrameHandler([this] { receive(); });
    route_.setActive(true);
    setInterval(kPollInterval);
    startTimer();
    emit statusChanged();
}

// The transfer is cancelled first: its end starts the timer again while open_ is still true, so
// stopTimer() has to come after it.
void Tlm4Module::close() {
    transfer_.cancel();
    stopTimer();
    open_ = false;
    route_.setActive(false);
    route_.setFrameHandler({});
}

// timerActive_ keeps recording whether the timer should run even when ticks come by hand, so
// switching back on resumes it.
void Tlm4Module::setTimerDriven(bool on) {
    timerDriven_ = on;
    if (!on) timer_.stop();
    else if (timerActive_) timer_.start(interval_);
}

void Tlm4Module::setInterval(int ms) {
    interval_ = ms;
    timer_.setInterval(ms);
}

void Tlm4Module::startTimer() {
    timerActive_ = true;
    if (timerDriven_) timer_.start(interval_);
}

void Tlm4Module::stopTimer() {
    timerActive_ = false;
    timer_.stop();
}

int Tlm4Module::speedIndex() const { return route_.speedIndex(); }

void Tlm4Module::trace(const QString& line) {
    if (log_) log_->addLine(line);
}

void Tlm4Module::send(const QByteArray& bytes) {
    const QByteArray frame = encodeFrame(bytes);
    trace(QStringLiteral("Tx : ") + QString::fromLatin1(bytes.toHex(' ').toUpper()));
    trace(QStringLiteral("Tx : ") + QString::fromLatin1(frame.trimmed()));
    link_.port().SendFrame(frame);
}

// --- receiving ---------------------------------------------------------------

void Tlm4Module::receive() {
    // Takes whole frames until the ring has none left. An incomplete frame stays in the ring,
    // starting at its "$", for the next call.
    ReceiveRing& ring = link_.port().ring();
    for (;;) {
        const int dollar = ring.RxFindOffset("$");
        if (dollar < 0) return;
        ring.RxSkip(dollar);
        const int cr = ring.RxFindOffset("\r\n");
        if (cr < 0) return;  // the rest of the frame is still on its way
        QByteArray frame(cr + 2, '\0');
        ring.RxTake(reinterpret_cast<std::uint8_t*>(frame.data()), cr + 2);
        // A second "$" inside: what came before it was a broken frame.
        const int inner = static_cast<int>(frame.lastIndexOf('$'));
        if (inner > 0) frame = frame.mid(inner);
        const Decoded d = decodeFrame(frame);
        if (!d.checksumOk) {
            trace(QStringLiteral("Rx bad CRC: ") + QString::fromLatin1(frame.trimmed()));
            // The checksum is worked out over the text without the leading "$" and the last four
            // characters, which are two checksum characters and CR LF.
            trace(QStringLiteral("CRC: ") + QString::fromLatin1(checksumText(frame.mid(1, frame.size() - 5))));
            // Whole frames behind it are still taken now: left waiting they would
            // be taken later as the reply to the next request.
            continue;
        }
        trace(QStringLiteral("Rx OK: ") + QString::fromLatin1(frame.trimmed()));
        if (d.bytes.isEmpty()) continue;
        trace(QStringLiteral("Rx OK: ") + QString::fromLatin1(d.bytes.toHex(' ').toUpper()));
        dispatch(d.bytes);
    }
}

void Tlm4Module::dispatch(const QByteArray& r) {
    // A decoded frame of any code proves that the speed is right, so the speed search starts
    // counting afresh.
    speedTicks_ = 0;
    const auto code = static_cast<std::uint8_t>(r.at(0));
    switch (code) {
    case 0x80: onIdentification(r); break;
    case 0x81:
    case kLoginAlso:
        // Only the first acceptance after a lost connection gets here; repeated ones just renew
        // the countdown. Without a known version the login does not count.
        if (!connected_ && !moduleVersion_.isEmpty()) {
            connected_ = true;
            emit statusChanged();
            // A module that comes back must not wipe edits not yet written.
            if (readOnLogin_ && data_.moduleImage == data_.moduleReference) startRead();
        }
        countdown_ = 10;
        break;
    case kLoginRefused:
        // The version is kept, so the next tick tries the login again.
        ++refused_;
        connected_ = false;
        emit statusChanged();
        break;
    case 0x83: transfer_.onBlockRead(r); break;
    case 0x84: transfer_.onBlockWritten(); break;
    case 0x85: onStatus(r); break;
    case 0x8D: onExtendedStatus(r); break;
    default: break;  // other codes are ignored
    }
}

void Tlm4Module::onIdentification(const QByteArray& r) {
    if (r.size() < 5) return;
    // The version is bytes 1 to 4 of the reply, for example "4.09". Only a reply of exactly 50
    // bytes carries the text and, in its last byte, the engine.
    moduleVersion_ = r.mid(1, 4);
    if (r.size() == 50) {
        identText_ = r.mid(1, 49);
        engine_ = static_cast<std::uint8_t>(r.at(49));
    } else {
        identText_.clear();
        engine_ = kDefaultEngine;
    }
    dataVersion_ = moduleVersion_;
    setUp(dataVersion_, engine_);
    // Leaves at least five ticks for the login before the version is dropped.
    countdown_ = std::max(countdown_, 5);
    emit statusChanged();
}

void Tlm4Module::onStatus(const QByteArray& r) {
    // A status reply counts as proof of a login, even when it is too short to be read.
    connected_ = true;
    countdown_ = 10;
    if (r.size() >= 4) {
        const auto b1 = static_cast<std::uint8_t>(r.at(1));
        const auto b2 = static_cast<std::uint8_t>(r.at(2));
        const auto b3 = static_cast<std::uint8_t>(r.at(3));
        // The low four bits tell which inputs are set and the high four which are blocked. Blocked
        // wins in the letter shown.
        for (int i = 0; i < 4; ++i) {
            indicators_.inputSet[i] = bitOf(b1, i);
            indicators_.inputBlocked[i] = bitOf(b1, 4 + i);
            indicators_.inputs[i] = indicators_.inputBlocked[i] ? QLatin1Char('b')
                                    : indicators_.inputSet[i]   ? QLatin1Char('I')
                                                                : QLatin1Char('i');
        }
        for (int i = 0; i < 3; ++i) indicators_.outputSet[i] = bitOf(b2, i);
        indicators_.outputsShown = familyOf(moduleVersion_) == Family::Tlm4;
        // The top three bits give a level from 0 to 7: 0xA3 >> 5 is 5.
        indicators_.level = b2 >> 5;
        if (dataVersion_ < "4.02") {
            indicators_.first = bitOf(b3, 3) ? QStringLiteral("??") : QStringLiteral("OK");
            indicators_.second = bitOf(b3, 2) ? QStringLiteral("??") : QStringLiteral("OK");
        }
        indicators_.firstPicture = bitOf(b3, 1) ? 1 : 0;
    }
    emit statusChanged();
}

void Tlm4Module::onExtendedStatus(const QByteArray& r) {
    connected_ = true;
    countdown_ = 10;
    // Byte 28 is the highest one used, hence at least 29 bytes.
    if (r.size() >= 29) {
        auto at = [&r](int i) { return static_cast<std::uint8_t>(r.at(i)); };
        indicators_.first = bitOf(at(28), 3) ? QStringLiteral("??") : QStringLiteral("OK");
        const int low20 = at(20) & 0x0F;
        const int high20 = at(20) >> 4;
        const bool weak = moduleVersion_ < "4.09" && low20 <= 4;
        indicators_.second = bitOf(at(24), 6) || weak ? QStringLiteral("??") : QStringLiteral("OK");
        indicators_.secondPicture = (low20 > 4 && ((high20 >= 1 && high20 <= 10) || !bitOf(at(27), 0))) ? 0 : 1;
        if (dataVersion_ >= "4.11") {
            const bool shown = bitOf(at(28), 7);
            // Signalled only on a change, since this reply returns with the polling and the pages
            // would otherwise be set up again each time.
            if (shown != monitoring_) {
                monitoring_ = shown;
                emit setUpDone();
            }
        }
    }
    emit statusChanged();
}

// --- the timer ---------------------------------------------------------------

void Tlm4Module::forgetModule() {
    moduleVersion_.clear();
    identText_.clear();
    connected_ = false;
}

// Goes round the speeds 4, 5, 6 and back to 4. The route must hold the new index before OpenLink,
// which opens the port with it.
void Tlm4Module::nextSpeed() {
    speedSlot_ = (speedSlot_ + 1) % static_cast<int>(kSpeeds.size());
    route_.setSpeedIndex(kSpeeds[static_cast<std::size_t>(speedSlot_)]);
    link_.OpenLink(link_.rs232, false);  // the open port takes the new speed, no parity
    forgetModule();
    speedTicks_ = 0;
    setInterval(kPollInterval);
    if (timerActive_) startTimer();
}

// From "4.04" on, the extended and the plain status take turns, the extended one first; older
// modules are asked for the plain one only.
std::uint8_t Tlm4Module::statusCommand() {
    if (moduleVersion_ < "4.04" || moduleVersion_ <= "1.12") return Status;
    const bool extended = extendedNext_;
    extendedNext_ = !extendedNext_;
    return extended ? ExtendedStatus : Status;
}

void Tlm4Module::tick() {
    if (link_.isOpen()) {
        // Each speed gets three ticks without a decoded frame; the fourth tick moves on and
        // already counts as the first at the new speed. The search rests while the port is closed.
        if (speedTicks_ > 2) nextSpeed();
        ++speedTicks_;
    }
    // An unsupported module is never sent a login. Its version shows in the status line until this
    // tick, and the next one identifies again.
    if (!moduleVersion_.isEmpty() && !isSupported(moduleVersion_)) {
        forgetModule();
        emit statusChanged();
        return;
    }
    if (transfer_.running()) {
        transfer_.resend();
    } else if (!moduleVersion_.isEmpty() && connected_) {
        send(QByteArray(1, static_cast<char>(statusCommand())));
        // Counts from 10 down to 5 while connected. If other frames arrive but no status reply,
        // the sixth tick ends the connection and the login below goes on from 5.
        if (countdown_ > 5)
            --countdown_;
        else
            connected_ = false;
    } else if (!moduleVersion_.isEmpty()) {
        // From 5, the fifth tick without an accepted login reaches 0 and drops the version, so the
        // tick after it identifies anew.
        if (countdown_ >= 1 && countdown_ <= 5) --countdown_;
        if (countdown_ == 0) forgetModule();
        send(loginCommand(loginPassword()));
    } else {
        send(QByteArray(1, static_cast<char>(Identify)));
    }
    emit statusChanged();
    trace(QStringLiteral("Time out"));
}

// --- transfers, set up ---------------------------------------------------------

bool Tlm4Module::startRead() {
    if (!connected_ || transfer_.running()) return false;
    const bool ok = transfer_.startRead();
    if (ok) emit statusChanged();
    return ok;
}

bool Tlm4Module::startWrite() {
    if (!connected_ || transfer_.running()) return false;
    const bool ok = transfer_.startWrite();
    if (ok) emit statusChanged();
    return ok;
}

void Tlm4Module::cancel() {
    if (!transfer_.running()) return;
    transfer_.cancel();  // its end restarts the timer
}

// Outside the LT families the password is read from the Module image, so loading or editing data
// changes what the next login sends. A layout without the field gives an empty password.
QByteArray Tlm4Module::loginPassword() const {
    const Family f = familyOf(moduleVersion_);
    if (f == Family::Lt1 || f == Family::Lt2) return ltCode_;
    const int o = layout_.offset(Field::LoginPassword);
    if (o < 0) return {};
    return readText(ConstBytes(data_.moduleImage).subspan(static_cast<std::size_t>(o), 6), charsets_).toLatin1();
}

// Everything that depends on the version is replaced before setUpDone, so that listeners find a
// matching layout, block count and character sets.
void Tlm4Module::setUp(const QByteArray& dataVersion, int engine) {
    dataVersion_ = dataVersion;
    engine_ = engine;
    const Family f = setupFamily(dataVersion);
    layout_.load(f, dataVersion);
    lastBlock_ = lastBlockIndex(dataVersion);
    charsets_ = Charsets::forVersion(dataVersion);
    // Versions compare as text. "2.11" up to below "4.00" turns monitoring on and "4.00" to "4.10"
    // turns it off; from "4.11" the value is left alone, as the module or a data file supplies it.
    if (dataVersion < "4.00")
        monitoring_ = dataVersion >= "2.11";
    else if (dataVersion <= "4.10")
        monitoring_ = false;
    emit setUpDone();
}

void Tlm4Module::takeFileData(const QByteArray& dataVersion, int engine, bool monitoring) {
    setUp(dataVersion, knownEngine(engine) ? engine : kDefaultEngine);
    if (dataVersion >= "4.11") monitoring_ = monitoring;
    // The reference no longer stands for the module's memory, so the next write sends all blocks.
    referenceFromModule_ = false;
    // Signalled a second time because setUp() did so before the file's monitoring value was
    // stored.
    emit setUpDone();
}

Tlm4StatusLine Tlm4Module::statusLine() const {
    Tlm4StatusLine s;
    if (moduleVersion_.isEmpty()) {
        s.text = tr("Moduł:") + tr(" GSM - ") + tr("brak połączenia") + QLatin1Char(' ');
        return s;
    }
    const QString family = tr("Moduł:") + statusName(moduleVersion_) + tr("Wersja: ").toLower() +
                           QString::fromLatin1(moduleVersion_);
    if (!connected_) {
        s.colour = Tlm4StatusLine::Colour::Yellow;
        s.text = family + QStringLiteral(" - ") +
                 (isSupported(moduleVersion_) ? tr("sprawdzam hasło komunikacji...")
                                              : tr("program nie obsługuje tej wersji. ")) +
                 QLatin1Char(' ');
        return s;
    }
    s.colour = Tlm4StatusLine::Colour::Lime;
    // Position i here is reply byte i + 1: the version fills 0 to 3 and the engine byte sits at
    // 48, past the part used for the hint.
    if (identText_.size() == 49) {
        const QString id = QString::fromLatin1(identText_);
        s.text = family + QLatin1Char(' ') + id.mid(4, 11).trimmed() + QStringLiteral(" (") + engineName(engine_) +
                 QStringLiteral(") - ") + tr(" połączony") + QLatin1Char(' ');
        s.hint = id.mid(16, 32).trimmed();
    } else {
        s.text = family + QStringLiteral(" - ") + tr(" połączony") + QLatin1Char(' ');
    }
    return s;
}

}  // namespace varnika

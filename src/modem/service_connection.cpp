/*
 * Runs one service call with an alarm panel, from waiting for its announcement to hanging up. An
 * announcement selects the panel family, the matching data file and the computer password; the
 * start command follows, and its reply brings the link to ModemReady, where keep-alives take over.
 * Replies come in through onReply or, while a transfer owns the link, through the route, and both
 * paths share the frame handlers. step_ tells how far the call has got and mode_ who reads the
 * incoming bytes: 1 modem commands, 2 the wait on a modem line, 3 panel frames. afterEnd, tied to
 * the finished signal, clears the state of the call.
 */
#include "modem/service_connection.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "base/developer_log.h"
#include "base/panel_kind.h"
#include "base/pending_messages.h"
#include "base/text_format.h"
#include "base/user_prompts.h"
#include "link/announcement.h"
#include "link/link_state.h"
#include "link/modem_log.h"
#include "link/scramblers.h"
#include "link/serial_link.h"
#include "link/service_frames.h"
#include "paneldata/panel_catalogue.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/passwords.h"

namespace varnika {

using namespace linkstate;
namespace pw = passwords;

namespace {

// Supplies tr() with "TFormModProc" as translation context. Translations are looked up by this
// context plus the source text, so changing either one leaves the string untranslated.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TFormModProc)
};

// Where newer programs for newer ZP5 releases are published.
constexpr const char* kNewerProgramsAddress = "https://varnika.example.org/";

// The non-const data() detaches a shared QByteArray, so unscrambling a copy through this span
// leaves the array it was copied from as received. The span is valid only until the array is
// resized or destroyed.
std::span<std::uint8_t> spanOf(QByteArray& a) {
    return {reinterpret_cast<std::uint8_t*>(a.data()), static_cast<std::size_t>(a.size())};
}
std::span<const std::uint8_t> constSpanOf(const QByteArray& a) {
    return {reinterpret_cast<const std::uint8_t*>(a.data()), static_cast<std::size_t>(a.size())};
}

// Two upper-case digits per byte with leading zeros, so 0x0A 0xF3 gives "0AF3". identify compares
// this text with the identity stored in the open data file.
QString hexOf(std::span<const std::uint8_t> bytes) {
    QString t;
    for (std::uint8_t b : bytes) t += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    return t;
}

}  // namespace

ServiceConnection::CallRoute::CallRoute(ServiceConnection& owner)
    : LinkRoute(QStringLiteral("service connection"), RouteStage::Dispatcher, 50), owner_(owner) {}

// Acts only in the three transfer states. In other states it declines, and the frames are read by
// onReply instead.
bool ServiceConnection::CallRoute::take(SerialLink& link) {
    const int s = link.linkState();
    if (s != ModemRead && s != ModemWrite && s != ModemOnline) return false;
    return owner_.takeFromRoute();
}

// The end-repeat callback captures this object, which is why the destructor takes it back from the
// link. The one-second timer is only given its period here; onStarted starts it.
ServiceConnection::ServiceConnection(SerialLink& link, PanelDataSet& data, PendingMessages& pending,
                                     UserPrompts* prompts, QObject* parent)
    : Exchange(link, pending, link.developerLog(), parent), data_(data), prompts_(prompts), route_(*this) {
    routeRegistration_ = link.addRoute(route_);
    link.setConnectionEndRepeat([this] { return repeatEnd(); });
    keepAlive_.setObjectName(QStringLiteral("TimerKeepOnLine"));
    keepAlive_.setSingleShot(false);
    connect(&keepAlive_, &QTimer::timeout, this, &ServiceConnection::keepAliveTick);
    second_.setInterval(1000);
    connect(&second_, &QTimer::timeout, this, &ServiceConnection::secondTick);
    connect(this, &Exchange::finished, this, &ServiceConnection::afterEnd);
    setView(Texts::tr("Modem gotowy"), Texts::tr("&Zamknij"), false);
}

ServiceConnection::~ServiceConnection() { linkRef().setConnectionEndRepeat({}); }

// Stops both timers, and the places that start them test the flag, so the ticks then have to be
// called from outside. Switching back to false restarts nothing; the timers run again from the
// next onStarted.
void ServiceConnection::setManualTimers(bool manual) {
    manualTimers_ = manual;
    if (manual) {
        keepAlive_.stop();
        second_.stop();
    }
}

qint64 ServiceConnection::defaultNow() { return QDateTime::currentMSecsSinceEpoch(); }

ModemConnectionLog* ServiceConnection::memo() const { return linkRef().modemLog(); }

// Without a modem log the line is silently dropped, so callers need no check of their own.
void ServiceConnection::addMemo(const QString& line) {
    if (ModemConnectionLog* m = memo()) m->addLine(line);
}

void ServiceConnection::setView(const QString& caption, const QString& endText, bool suspendVisible) {
    caption_ = caption;
    endText_ = endText;
    suspendVisible_ = suspendVisible;
    emit viewChanged();
}

// Negative times count as zero and fractions of a second are cut off: 3725999 ms is 3725 s and
// gives "01:02:05". Hours do not wrap at 24; from 100 on they simply take more digits.
QString ServiceConnection::durationText(qint64 ms) {
    if (ms < 0) ms = 0;
    const qint64 s = ms / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// ---------------------------------------------------------------- the run

bool ServiceConnection::awaitLocalAnnouncement() {
    // A call in progress is left untouched and false is returned. The fields are reset only after
    // begin has succeeded, so a refused start does not disturb them.
    if (running()) return false;
    setHomeState(Stop);
    if (!begin(LocalServiceStart)) return false;
    family_ = ServiceFamily::None;
    local_ = false;
    mode_ = 0;
    step_ = WaitingForPanel;
    endFlag_ = false;
    answering_ = false;
    suspendedMs_ = 0;
    takenPassword_.clear();
    emit viewChanged();
    return true;
}

bool ServiceConnection::awaitModemAnnouncement() {
    if (running()) return false;
    setHomeState(Modem);
    if (!begin(Modem)) return false;
    family_ = ServiceFamily::None;
    local_ = false;
    mode_ = 2;
    step_ = WaitingForPanel;
    endFlag_ = false;
    suspendedMs_ = 0;
    takenPassword_.clear();
    // Cleared as soon as the wait begins. A local wait clears it later, in acceptAnnouncement, so
    // a local wait that hears nothing keeps the mark.
    data_.panelRead = false;
    emit viewChanged();
    return true;
}

// Chooses the reader by link state first and by mode_ second. The two waiting states look for an
// announcement; frames of the chosen family are read only in mode 3, after acceptAnnouncement has
// set family_.
void ServiceConnection::onReply() {
    const int state = linkRef().linkState();
    if (state == LocalServiceStart) {
        onAnnouncement();
        return;
    }
    if (state == Modem && mode_ == 1) {
        if (hooks_.modemCommandReply)
            hooks_.modemCommandReply();
        else
            linkRef().port().RxFlush();
        return;
    }
    if (state == Modem && mode_ == 2) {
        // The hook sees the bytes first, and true means it has dealt with them. Otherwise an
        // announcement is looked for, but only while none has been accepted yet.
        if (hooks_.modemConnectionReply && hooks_.modemConnectionReply()) return;
        if (step_ == WaitingForPanel) onAnnouncement();
        return;
    }
    if (mode_ != 3) {
        linkRef().port().RxSkip(1);
        return;
    }
    if (family_ == ServiceFamily::Zp5)
        onZp5Frames();
    else
        onZp6Frames();
}

// Response time-out. An unanswered start is sent again up to kStartRetries times before failStart;
// an announcement that never comes on a modem line ends the call at the first time-out.
void ServiceConnection::repeat() {
    if (choosing_) {
        // The start waits until the user has chosen the data file.
        linkRef().RestartTimeout();
        return;
    }
    if (linkRef().linkState() != Modem) return;
    if (step_ == StartSent) {
        if (startRetries_ < kStartRetries) {
            ++startRetries_;
            send(Command::Start);
            return;
        }
        failStart();
        return;
    }
    if (step_ == WaitingForPanel && mode_ == 2) {
        addMemo(Texts::tr("BRAK ZGŁOSZENIA CENTRALI"));
        dropCall(Outcome::NoReply, {});
    }
}

// ---------------------------------------------------------------- announcements

void ServiceConnection::onAnnouncement() {
    // Finds the start of an announcement by dropping one byte at a time until the first three
    // bytes form a known head. One or two leftover bytes stay in the ring, as they may be the
    // beginning of a head still arriving.
    ReceiveRing& ring = linkRef().port().ring();
    std::uint8_t head[3];
    while (ring.RxCount() >= 3) {
        ring.RxCopy(head, 3);
        if (announcement::kindOf(head) != announcement::Kind::None) break;
        ring.RxSkip(1);
    }
    if (ring.RxCount() < announcement::kSize) return;
    // Takes all unread bytes, also those after the announcement, and must do so before RxSkip:
    // acceptAnnouncement may have to send them back.
    const QByteArray got = ring.unread();
    const QByteArray frame = got.left(announcement::kSize);
    const auto kind = announcement::kindOf(constSpanOf(frame));
    ring.RxSkip(announcement::kSize);

    switch (kind) {
        case announcement::Kind::Zp5Armed:
            refuse(Texts::tr("Centrala ZP5 czuwa i nie może nawiązać łączności."));
            return;
        case announcement::Kind::Zp5Refuses:
            refuse(Texts::tr("Centrala ZP5 nie nawiąże łączności:") +
                   Texts::tr(" trzykrotnie przesłano niepoprawne hasło komputera."));
            return;
        case announcement::Kind::Zp64:
            refuse(Texts::tr("Odebrano zgłoszenie centrali alarmowej ") + QStringLiteral("ZP64\r") +
                   Texts::tr("Użyj programu PESTRUN do łączności z tą centralą!"));
            return;
        case announcement::Kind::Zp6Zp10: {
            announcement::Zp6Announcement a;
            if (announcement::parseZp6(constSpanOf(frame), a) != announcement::ParseResult::Ok) {
                if (developerLog()) developerLog()->addLine(QStringLiteral("Niepoprawny nagłowek (CRC lub klucz)"));
                refuse(QStringLiteral("ZP6/10 - ") + Texts::tr("odebrano błędny nagłówek."));
                return;
            }
            QString unsupported;
            // The -1 selects the check by panel kind; ZP5 passes its sub-version instead and is
            // checked by release text.
            if (unsupportedVersion(a.kind, -1, &unsupported)) {
                refuse(unsupported);
                return;
            }
            family_ = ServiceFamily::Zp6Zp10;
            QByteArray plain = frame;
            shortTableScramble(spanOf(plain), 4, announcement::kSize - 1);
            acceptAnnouncement(a.kind, hexOf(a.identity), plain, got);
            return;
        }
        case announcement::Kind::Zp5: {
            announcement::Zp5Announcement a;
            if (announcement::parseZp5(constSpanOf(frame), a) != announcement::ParseResult::Ok) {
                if (developerLog()) developerLog()->addLine(QStringLiteral("Niepoprawny nagłowek (CRC lub klucz)"));
                refuse(QStringLiteral("ZP5 - ") + Texts::tr("odebrano błędny nagłówek."));
                return;
            }
            QString unsupported;
            if (unsupportedVersion(80, a.subVersion, &unsupported)) {
                refuse(unsupported);
                return;
            }
            family_ = ServiceFamily::Zp5;
            // Must be set before acceptAnnouncement, because the start command sent from there is
            // built with this sub-version, and the replies are opened with it too.
            data_.zp5SubVersion = static_cast<std::uint8_t>(a.subVersion);
            QByteArray plain = frame;
            releaseRowScramble(spanOf(plain), 3, announcement::kSize - 2, a.subVersion);
            acceptAnnouncement(80, hexOf(a.identity), plain, got);
            return;
        }
        case announcement::Kind::None:
            return;
    }
}

// Returns true, with the message in out, when the panel cannot be served; on false out is not
// touched. A zp5Row of 0 or more is judged only by its release text, which has to begin with '1'.
// Otherwise the kind decides, and the message shows it in decimal below 96 and in hexadecimal from
// there on: 95 becomes "ZP10v95", 96 becomes "ZP6v60".
bool ServiceConnection::unsupportedVersion(int kind, int zp5Row, QString* out) const {
    const QString heard = Texts::tr("Odebrano zgłoszenie centrali alarmowej ");
    const QString refused =
        QLatin1Char('\r') + Texts::tr("PROGRAM NIE OBSŁUGUJE TEJ WERSJI CENTRALI.") + QLatin1Char('\r') +
        Texts::tr("Dalsza komunikacja jest niemożliwa.");
    if (zp5Row >= 0) {
        const QByteArray release = PanelDataSet::zp5ReleaseText(zp5Row);
        if (release.startsWith('1')) return false;
        *out = heard + QStringLiteral("ZP5v") + QString::fromLatin1(release) + Texts::tr(" w wersji ") +
               Texts::tr("nowszej niż") + QStringLiteral(" ZP5V1.") + refused + QLatin1Char('\r') +
               Texts::tr("Nowsze wersje programu są dostępne na stronie ") + QLatin1String(kNewerProgramsAddress);
        return true;
    }
    const PanelKindInfo* info = kindInfo(kind);
    if (info && (isZp10(kind) || isZp6(kind))) return false;
    const QString model = kind < 96 ? QStringLiteral("ZP10v") + QString::number(kind)
                                    : QStringLiteral("ZP6v") + PadZero2(HexText(static_cast<std::uint32_t>(kind)));
    *out = heard + model + refused;
    return true;
}

// The '\r' marks split the message into separate memo lines, while the outcome carries it whole.
// The call is over after this, so callers return at once.
void ServiceConnection::refuse(const QString& message) {
    for (const QString& line : message.split(QLatin1Char('\r'))) addMemo(line);
    dropCall(Outcome::Refused, message);
}

// Turns a valid announcement into a running exchange: identifies the data file, enters Modem, sets
// the response time and sends the first frame. If the state change fails nothing is sent, and
// mode_ and step_ keep their old values.
void ServiceConnection::acceptAnnouncement(int kind, const QString& identity, const QByteArray& plain13,
                                           const QByteArray& firstBytes) {
    // Has to be read before enter(Modem) replaces the state; it is what later marks the connection
    // as local.
    const bool fromLocalStart = linkRef().linkState() == LocalServiceStart;
    announcedKind_ = kind;
    bool several = false;
    // A ZP6 on a local modem line whose kind equals that of the open data set skips the lookup.
    // The call then uses the open file and its computer password.
    const bool localZp6 = localModemLine_ && !fromLocalStart && isZp6(kind) && kind == data_.kind();
    if (localZp6) {
        idList_ = FileIdentificationList();
        takenPassword_.clear();
    } else {
        identify(kind, identity, &several);
    }
    if (!enter(Modem)) return;
    mode_ = 3;
    step_ = StartSent;
    startRetries_ = 0;
    if (fromLocalStart) {
        data_.panelRead = false;
        endFlag_ = false;
        local_ = true;
        linkRef().setLocalConnection(true);
    }
    route_.setActive(true);
    // Depends on local_, so it comes after the block that sets it.
    linkRef().timer().setInterval(local_ ? kLocalResponseMs : kRemoteResponseMs);
    addMemo(Texts::tr("Start łączności..."));
    if (several) {
        // The start follows from the start retry once the user has opened a file.
        QByteArray echo = firstBytes.left(serviceframe::kZp6BareRequestSize);
        echo.replace(0, announcement::kSize, plain13);
        linkRef().StopTimeout();
        linkRef().SendFrame(echo);
    } else {
        linkRef().StopTimeout();
        send(Command::Start);
    }
    emit announcementAccepted();
    emit viewChanged();
    if (localZp6 && prompts_) {
        prompts_->playSound(QStringLiteral("TuDuDu"));
        prompts_->information(Texts::tr("Połączono lokalnie z centralą ZP6."));
    }
    if (local_) {
        pending().setInformation(Texts::tr("Odebrano zgłoszenie centrali"));
        pending().show();
    }
    if (!idList_.isEmpty()) {
        // Set before the deferred call, so a time-out in between cannot send a start. The deferral
        // lets the handling of the received bytes finish before the choice opens. A single match
        // is offered as well, although its start has already gone out.
        choosing_ = true;
        later(0, [this] { chooseFile(); });
    }
}

// Three results: the open file fits and the list stays empty; the index has no match and a memo
// line says why; or there are matches, and several tells whether more than one. several is written
// only in the last case, so the caller has to preset it to false.
void ServiceConnection::identify(int kind, const QString& identity, bool* several) {
    idList_ = FileIdentificationList();
    takenPassword_.clear();
    const QString openIdentity = pw::ReadPassword(data_, data_.image, pw::Which::Panel);
    const bool sameIdentity = openIdentity.compare(identity, Qt::CaseInsensitive) == 0;
    // The open data file is the panel's own: nothing to look up.
    if (sameIdentity && kind == data_.kind()) return;
    idList_.Fill(hooks_.indexLines ? hooks_.indexLines() : QStringList(), kind, identity);
    if (idList_.isEmpty()) {
        if (sameIdentity) {
            addMemo(Texts::tr("Aktualnie wpisany identyfikator centrali jest poprawny, ale nie zgadza się wersja."));
        } else {
            addMemo(Texts::tr("W KATALOGU DANYCH NIE MA CENTRALI W TEJ WERSJI"));
            addMemo(Texts::tr("I Z TAKIM SAMYM IDENTYFIKATOREM CENTRALI."));
        }
        return;
    }
    // The first match lends its password, so a start can be built before any file is open. Without
    // a match the text stays empty and computerPassword falls back to the open data.
    takenPassword_ = FileIdentificationList::secondKeyOf(idList_.ChosenLine(0)).trimmed();
    *several = idList_.items().size() > 1;
}

// A missing hook, a cancelled choice or an empty line opens nothing and keeps the password taken
// from the index. The file name is the indexed base name plus ".c" and the kind as two hexadecimal
// digits: kind 80 gives ".c50".
void ServiceConnection::chooseFile() {
    const std::optional<int> chosen = hooks_.chooseFile ? hooks_.chooseFile(idList_) : std::nullopt;
    const QString line = chosen ? idList_.ChosenLine(*chosen) : QString();
    if (!line.isEmpty()) {
        const QString name = QFileInfo(FileIdentificationList::fileNameOf(line)).completeBaseName() +
                             QStringLiteral(".c") + PadZero2(HexText(static_cast<std::uint32_t>(announcedKind_)));
        QString path = findFileIgnoringCase(data_.dataFolder, name);
        // If no file matches, the plain path is still handed to openDataFile, whose result decides
        // what follows.
        if (path.isEmpty()) path = QDir(data_.dataFolder).filePath(name);
        if (hooks_.openDataFile && hooks_.openDataFile(path)) {
            if (hooks_.addRecentFile) hooks_.addRecentFile(path);
            // The opened file now supplies the password itself, so the one from the index must no
            // longer take precedence.
            takenPassword_.clear();
        }
        if (hooks_.refreshPanelLabel) hooks_.refreshPanelLabel();
    }
    choosing_ = false;
    // Lets a full response time pass before the next start. The call may have ended or been
    // answered while the choice was open, hence the test.
    if (running() && step_ == StartSent) linkRef().RestartTimeout();
}

// ---------------------------------------------------------------- frames

QByteArray ServiceConnection::computerPassword() const {
    // The password fixed by onStarted comes first, then the one from the index, then that of the
    // open data. The hexadecimal text fills 8 bytes for ZP5 and 3 otherwise; missing or unreadable
    // pairs stay zero, so "12AB" becomes 12 AB 00 in the three-byte form.
    if (!callPassword_.isEmpty()) return callPassword_;
    const int n = family_ == ServiceFamily::Zp5 ? 8 : 3;
    const QString t =
        takenPassword_.isEmpty() ? pw::ReadPassword(data_, data_.image, pw::Which::Computer) : takenPassword_;
    QByteArray out(n, '\0');
    for (int i = 0; i < n; ++i) {
        bool ok = false;
        const uint v = t.mid(2 * i, 2).toUInt(&ok, 16);
        if (ok) out[i] = static_cast<char>(v);
    }
    return out;
}

// Takes a new key for each frame, so a repeated command is built afresh instead of being resent
// byte for byte.
QByteArray ServiceConnection::commandFrame(Command command) const {
    const QByteArray password = computerPassword();
    const std::uint8_t key = FrameKeySource::next();
    if (family_ == ServiceFamily::Zp5) {
        // ZP5 uses "ST" for the start and for the keep-alive alike. That is why an "st" reply
        // counts as a start only while step_ is StartSent.
        const char* letters = "ST";
        if (command == Command::End) letters = "SP";
        if (command == Command::Suspend) letters = "SZ";
        return serviceframe::buildZp5Request(letters, key, password, data_.zp5SubVersion);
    }
    serviceframe::Zp6Request r;
    switch (command) {
        case Command::Start: r.command = '1'; break;
        case Command::KeepAlive: r.command = 0xAA; break;
        // The OK reply carries this code back, and handleZp6 uses it to tell an end from a
        // suspension.
        case Command::End: r.command = 'A'; break;
        case Command::Suspend: r.command = '&'; break;
    }
    r.param1 = '*';
    r.param2 = '*';
    for (int i = 0; i < 3; ++i) r.password[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(password[i]);
    return serviceframe::buildZp6Request(r, key);
}

void ServiceConnection::send(Command command) { linkRef().SendFrame(commandFrame(command)); }

// Takes complete reply headers one after another. running and mode_ are tested on each pass
// because handling a reply can end the call.
void ServiceConnection::onZp6Frames() {
    ReceiveRing& ring = linkRef().port().ring();
    static const QByteArray openings[] = {QByteArray("\x01ST"), QByteArray("\x01OK"), QByteArray("\x01NG")};
    while (running() && mode_ == 3) {
        const int count = ring.RxCount();
        if (count < 3) return;
        // Looks for the opening nearest the front, so replies are handled in order of arrival.
        // With two stray bytes before 01 'O' 'K' the offset is 2; those two are skipped and the
        // next pass finds the opening at 0.
        int at = -1;
        for (const QByteArray& o : openings) {
            const int off = ring.RxFindOffset(o);
            if (off >= 0 && (at < 0 || off < at)) at = off;
        }
        if (at < 0) {
            // Up to 8 bytes without an opening are kept, since one may still be arriving. Above
            // that, two go per pass: 9 bytes shrink to 7 and the wait resumes.
            if (count <= 8) return;
            QByteArray raw = ring.unread();
            QByteArray open = raw;
            serviceframe::openZp6Reply(spanOf(open));
            if (developerLog()) {
                developerLog()->addLine(QStringLiteral("Rx ???"));
                developerLog()->addLine(HexDump(constSpanOf(raw)));
                developerLog()->addLine(HexDump(constSpanOf(open)));
            }
            ring.RxSkip(2);
            continue;
        }
        if (at > 0) {
            ring.RxSkip(at);
            continue;
        }
        if (count < serviceframe::kZp6ReplyHeaderSize) return;
        QByteArray frame(serviceframe::kZp6ReplyHeaderSize, '\0');
        ring.RxTake(reinterpret_cast<std::uint8_t*>(frame.data()), static_cast<int>(frame.size()));
        handleZp6(frame);
    }
}

// Any opened reply resets the count of missed keep-alives. The result code matters only for NG,
// where failStart later reads it back for its message.
void ServiceConnection::handleZp6(const QByteArray& received) {
    QByteArray frame = received;
    const int code = serviceframe::openZp6Reply(spanOf(frame), developerLog());
    keepAliveCount_ = 0;
    const QByteArray opening = frame.mid(1, 2);
    // True only between sending the start and its answer. A late ST, or one that comes after the
    // end was requested, therefore does not set up the connection again.
    const bool starting = linkRef().linkState() == Modem && step_ == StartSent && !endFlag_;
    if (opening == "ST") {
        if (starting) onStarted();
        return;
    }
    if (opening == "OK") {
        const auto command = static_cast<std::uint8_t>(frame[serviceframe::kZp6ReplyCommandPos]);
        if (starting) {
            // OK in answer to a start has two meanings: with answering_ set the connection is up,
            // otherwise the panel will hang up and call back.
            if (answering_)
                onStarted();
            else
                onCallBack();
            return;
        }
        if (command == 'A')
            onEnded();
        else if (command == '&')
            onSuspended();
        return;
    }
    // NG: the code stays for the failure message; the time-out handling runs now.
    linkRef().setLastReplyError(code);
    linkRef().TmrRsToutTimer(false);
}

// Picks out replies that concern the call itself while a transfer is reading. False leaves the
// bytes to the transfer; true means they were used or that the rest of the frame is awaited.
// RxByteAt counts from 1, so the opening stands at 1 to 3.
bool ServiceConnection::takeFromRoute() {
    if (!running() || mode_ != 3) return false;
    ReceiveRing& ring = linkRef().port().ring();
    if (ring.RxCount() < 3 || ring.RxByteAt(1) != 0x01) return false;
    const char a = static_cast<char>(ring.RxByteAt(2)), b = static_cast<char>(ring.RxByteAt(3));
    if (family_ == ServiceFamily::Zp5) {
        if (a != 's' || (b != 't' && b != 'd' && b != 'p' && b != 'z')) return false;
        constexpr int kLength = 13;
        if (ring.RxCount() < kLength) return true;  // the rest is on its way
        QByteArray frame(kLength, '\0');
        ring.RxCopy(reinterpret_cast<std::uint8_t*>(frame.data()), kLength);
        if (!serviceframe::openZp5Reply(spanOf(frame), data_.zp5SubVersion)) {
            // The opening was not a real frame. Dropping only its first byte keeps a genuine frame
            // that may begin further on.
            ring.RxSkip(1);
            return true;
        }
        ring.RxSkip(kLength);
        // The three other letters end the call, so a running transfer is cancelled before
        // handleZp5 finishes it. "st" merely shows that the panel is alive.
        if (hooks_.cancelTransfers && b != 't') hooks_.cancelTransfers();
        handleZp5(frame);
        return true;
    }
    // An OK for another command is the transfer's own answer and is left alone. With only three
    // bytes in the ring the command is unknown, so the OK is not claimed yet.
    const bool ending = a == 'O' && b == 'K' && ring.RxCount() >= 4 &&
                        (ring.RxByteAt(4) == 'A' || ring.RxByteAt(4) == '&');
    if (!ending && !(a == 'S' && b == 'T')) return false;
    if (ring.RxCount() < serviceframe::kZp6ReplyHeaderSize) return true;
    QByteArray frame(serviceframe::kZp6ReplyHeaderSize, '\0');
    ring.RxTake(reinterpret_cast<std::uint8_t*>(frame.data()), static_cast<int>(frame.size()));
    if (ending && hooks_.cancelTransfers) hooks_.cancelTransfers();
    handleZp6(frame);
    return true;
}

// Tries the openings in the order of the table, not by position, and takes the first one whose
// reply is complete; bytes before it are dropped. After each attempt the search begins again with
// "st".
void ServiceConnection::onZp5Frames() {
    ReceiveRing& ring = linkRef().port().ring();
    static const char* const order[] = {"st", "sd", "sp", "sz", "ol", "rd", "wr", "ng"};
    constexpr int kLongest = 38;
    while (running() && mode_ == 3) {
        bool took = false;
        for (const char* letters : order) {
            const QByteArray opening = QByteArray("\x01") + letters;
            const int at = ring.RxFindOffset(opening);
            if (at < 0) continue;
            const int length = serviceframe::zp5ReplyLength(letters[0], letters[1]);
            // A "wr" reply is taken only once one more byte has arrived behind it; that byte stays
            // in the ring.
            const int needed = qstrcmp(letters, "wr") == 0 ? length + 1 : length;
            if (ring.RxCount() - at < needed) continue;
            ring.RxSkip(at);
            QByteArray frame(length, '\0');
            ring.RxCopy(reinterpret_cast<std::uint8_t*>(frame.data()), length);
            took = true;
            if (!serviceframe::openZp5Reply(spanOf(frame), data_.zp5SubVersion)) {
                // Only the start byte is dropped when the check fails, so the following bytes are
                // searched again for a real reply.
                ring.RxSkip(1);
                break;
            }
            if (developerLog()) developerLog()->addLine(HexDump(constSpanOf(frame)));
            ring.RxSkip(length);
            handleZp5(frame);
            break;
        }
        if (took) continue;
        // Bytes that can never make a reply.
        if (ring.RxCount() <= kLongest) return;
        // Up to kLongest bytes may be a reply still coming in. Beyond that one byte goes at a
        // time, with a new search after each.
        ring.RxSkip(1);
    }
}

// Expects an unscrambled frame with its two letters at positions 1 and 2. Replies that end or
// change the call stop the response timer before the event method runs.
void ServiceConnection::handleZp5(const QByteArray& frame) {
    const char a = frame[1], b = frame[2];
    if (a == 's' && b == 't') {
        keepAliveCount_ = 0;
        // A sign of life starts the keep-alive period anew at its first length; keepAliveTick then
        // returns to the regular one.
        if (!manualTimers_ && keepAlive_.isActive()) keepAlive_.start(kKeepAliveFirstMs);
        if (linkRef().linkState() == Modem && !endFlag_ && step_ == StartSent) onStarted();
        return;
    }
    if (a == 's' && b == 'd') {
        keepAliveCount_ = 0;
        linkRef().StopTimeout();
        emit showWindowRequested();
        onCallBack();
        return;
    }
    if (a == 's' && b == 'p') {
        keepAliveCount_ = 0;
        linkRef().StopTimeout();
        onEnded();
        return;
    }
    if (a == 's' && b == 'z') {
        linkRef().StopTimeout();
        onSuspended();
        return;
    }
    if (a == 'o' && b == 'l') {
        keepAliveCount_ = 0;
        linkRef().StopTimeout();
        if (hooks_.zp5KeypadReply) hooks_.zp5KeypadReply(frame);
        return;
    }
    if (a == 'n' && b == 'g') {
        linkRef().StopTimeout();
        addMemo(Texts::tr("Zła jakość transmisji lub błędne hasło komputera !"));
        // Runs the time-out handling at once instead of letting the response time elapse.
        linkRef().TmrRsToutTimer(false);
        return;
    }
    // "rd", "wr" outside a transfer: nobody waits for them.
    keepAliveCount_ = 0;
}

// ---------------------------------------------------------------- connection events

void ServiceConnection::onStarted() {
    // Brings the call up. The established signal comes last, so that receivers find the state, the
    // timers and the view already set.
    keepAliveCount_ = 0;
    step_ = StartAcknowledged;
    answering_ = false;
    if (!local_) emit showWindowRequested();
    addMemo(Texts::tr("Jest połączenie."));
    // Fixes the password for the rest of the call. Opening or editing a data file meanwhile cannot
    // change what later commands carry; afterEnd clears it.
    callPassword_ = computerPassword();
    data_.modemConnection = true;
    startMs_ = nowMs();
    linkRef().StopTimeout();
    int interval = family_ == ServiceFamily::Zp5 ? kZp5ConnectedResponseMs : kRemoteResponseMs;
    if (local_) interval = kLocalResponseMs;
    linkRef().timer().setInterval(interval);
    step_ = Connected;
    enter(ModemReady);
    startKeepAlive();
    if (!manualTimers_) second_.start();
    setView(Texts::tr("Połączenie"), Texts::tr("&Zakończ"), true);
    emit established();
}

void ServiceConnection::startKeepAlive() {
    keepAliveCount_ = 0;
    if (!manualTimers_) keepAlive_.start(kKeepAliveFirstMs);
}

// The exchange ends as Done although nothing was transferred. To catch the returning call,
// awaitModemAnnouncement has to be started again.
void ServiceConnection::onCallBack() {
    addMemo(Texts::tr("Centrala będzie oddzwaniać."));
    addMemo(Texts::tr("Czekaj..."));
    // Must precede finish: hangUp does nothing on a local connection, and afterEnd clears the
    // local_ flag it tests.
    hangUp();
    step_ = Ready;
    mode_ = 2;
    setView(Texts::tr("Modem gotowy"), Texts::tr("&Zamknij"), false);
    finish(Outcome::Done);
}

void ServiceConnection::onEnded() {
    addMemo(Texts::tr("Zakończono połączenie."));
    // From here on repeatEnd declines to send the end command again.
    endFlag_ = false;
    hangUp();
    step_ = Ready;
    mode_ = 2;
    setView(Texts::tr("Modem gotowy"), Texts::tr("&Zamknij"), false);
    finish(Outcome::Done);
}

void ServiceConnection::onSuspended() {
    addMemo(Texts::tr("Zawieszono połączenie."));
    // Set before finish, because afterEnd leaves the one-second timer running only when this is
    // not zero; secondTick needs it for the countdown.
    suspendedMs_ = nowMs();
    hangUp();
    step_ = Ready;
    mode_ = 2;
    setView(Texts::tr("Modem gotowy"), Texts::tr("&Zamknij"), false);
    finish(Outcome::Done);
}

// The start stayed unanswered or was refused. A local connection has no line to drop and reports a
// message; for kinds 100 to 111 the last reply code selects it, 4 meaning a wrong computer
// password and 0 leaving it empty. On a modem line a memo entry and dropCall are enough.
void ServiceConnection::failStart() {
    linkRef().StopTimeout();
    if (local_) {
        QString message;
        const int kind = data_.kind();
        const int code = linkRef().lastReplyError();
        if (kind >= 100 && kind <= 111) {
            if (code == 4)
                message = Texts::tr("Błędne hasło komputera.");
            else if (code != 0)
                message = Texts::tr("Błąd komunikacji  (") + QString::number(code) + QStringLiteral(").");
        } else {
            message = Texts::tr("Sprawdź hasło komputera i spróbuj jeszcze raz!");
        }
        step_ = Ready;
        setView(Texts::tr("Modem gotowy"), Texts::tr("&Zamknij"), false);
        // Any reply code means the panel did answer, hence Refused; 0 means silence.
        finish(code != 0 ? Outcome::Refused : Outcome::NoReply, message);
        return;
    }
    addMemo(Texts::tr("BRAK ODPOWIEDZI CENTRALI"));
    dropCall(Outcome::NoReply, {});
}

// Hangs up only for a modem call in state Modem. Callers that come from an established connection
// therefore enter Modem first, or the line would stay open.
void ServiceConnection::dropCall(Outcome outcome, const QString& message) {
    if (!local_ && linkRef().linkState() == Modem) {
        hangUp();
        addMemo(Texts::tr("Rozłączono."));
    }
    step_ = Ready;
    mode_ = local_ || linkRef().linkState() == LocalServiceStart ? 0 : 2;
    setView(Texts::tr("Modem gotowy"), Texts::tr("&Zamknij"), false);
    finish(outcome, message);
}

void ServiceConnection::hangUp() {
    if (local_) return;
    if (hooks_.hangUp)
        hooks_.hangUp();
    else
        linkRef().port().HangUp();
}

// Called by the link to repeat an unanswered end command. True tells it that the command went out
// again; false that no end is outstanding.
bool ServiceConnection::repeatEnd() {
    if (!running() || !endFlag_) return false;
    send(Command::End);
    return true;
}

// Common clean-up after any outcome. The one-second timer survives a suspension, and local_ is
// cleared only after mode_ has been derived from it.
void ServiceConnection::afterEnd() {
    callPassword_.clear();
    keepAlive_.stop();
    if (!suspendedMs_) second_.stop();
    route_.setActive(false);
    choosing_ = false;
    endFlag_ = false;
    if (step_ != Ready) step_ = Ready;
    if (mode_ == 3) mode_ = local_ ? 0 : 2;
    if (local_) {
        local_ = false;
        mode_ = 0;
        linkRef().setLocalConnection(false);
        // A local connection has no modem to wait for: back to idle.
        const int s = linkRef().linkState();
        if (isModemWaitState(s) || s == LocalServiceStart) linkRef().setLinkState(Stop);
    }
    if (caption_ != Texts::tr("Modem gotowy")) setView(Texts::tr("Modem gotowy"), Texts::tr("&Zamknij"), false);
    emit viewChanged();
}

// ---------------------------------------------------------------- commands and timers

void ServiceConnection::end() {
    // An established connection is asked to end and the call waits for the reply. As the state is
    // then Modem, a second call no longer counts as connected and drops the line without waiting.
    if (!running()) return;
    const int state = linkRef().linkState();
    if (isConnectionState(state)) {
        if (state != ModemReady && hooks_.cancelTransfers) hooks_.cancelTransfers();
        // Cancelling a transfer may itself have ended the call; going on would send an end command
        // with no exchange running.
        if (!running()) return;
        enter(Modem);
        // Makes repeatEnd resend the command and keeps late start replies from being taken as a
        // new connection.
        endFlag_ = true;
        setView(Texts::tr("Zakończenie łączności"), endText_, false);
        addMemo(Texts::tr("Wysłano polecenie rozłączenia"));
        linkRef().StopTimeout();
        linkRef().timer().setInterval(kEndResponseMs);
        send(Command::End);
        return;
    }
    // Before the connection is up, or pressed again while the end is outstanding.
    dropCall(Outcome::Cancelled, {});
}

// Only sends the request. The link state stays as it is and keep-alives go on until the panel
// confirms, which leads to onSuspended.
void ServiceConnection::suspend() {
    if (!running() || !isConnectionState(linkRef().linkState())) return;
    setView(Texts::tr("Zawieszenie łączności"), endText_, suspendVisible_);
    addMemo(Texts::tr("Wysłano polecenie zawieszenia łączności."));
    send(Command::Suspend);
}

// Does nothing once the end was requested, since that path has its own repeats.
void ServiceConnection::transferGaveUp() {
    if (!running() || endFlag_) return;
    addMemo(Texts::tr("Centrala nie odpowiada!"));
    enter(Modem);
    dropCall(Outcome::NoReply, {});  // the link has posted its own message
}

void ServiceConnection::keepAliveTick() {
    // Replaces the shorter or longer first period at the first tick; an active QTimer continues
    // with the new interval.
    if (!manualTimers_ && keepAlive_.interval() != kKeepAliveMs) keepAlive_.setInterval(kKeepAliveMs);
    if (!running() || linkRef().linkState() != ModemReady) return;
    if (hooks_.transferBusy && hooks_.transferBusy()) return;
    // Counts keep-alives without a reply; each reply sets the count back to 0. If kKeepAliveMisses
    // were 3, two unanswered ones would be sent and the third tick would drop the call. Ticks
    // during a transfer are not counted.
    ++keepAliveCount_;
    if (keepAliveCount_ < kKeepAliveMisses) {
        if (developerLog()) developerLog()->addLine(QStringLiteral("Podtrzymanie łączności ") + QString::number(keepAliveCount_));
        send(Command::KeepAlive);
        return;
    }
    const QString message = Texts::tr("Centrala nie odpowiada!");
    addMemo(message);
    enter(Modem);
    dropCall(Outcome::NoReply, message);
}

// Does two separate jobs: shows the length of a running call in the caption and, after a
// suspension, counts down the time left.
void ServiceConnection::secondTick() {
    const qint64 now = nowMs();
    if (connected() && startMs_ > 0) {
        caption_ = Texts::tr("Połączenie: ") + durationText(now - startMs_);
        emit viewChanged();
    }
    if (suspendedMs_ > 0 && !running()) {
        // What remains of the suspension: one minute after it began this is kSuspensionMs - 60000.
        // At zero the timer stops; until then the last memo line is overwritten each second
        // instead of a new one being added.
        const qint64 left = kSuspensionMs - (now - suspendedMs_);
        if (left <= 0) {
            suspendedMs_ = 0;
            second_.stop();
            return;
        }
        if (ModemConnectionLog* m = memo())
            m->replaceLast(Texts::tr("Zawieszono połączenie.") + QStringLiteral("  ") + Texts::tr("Czas") + QStringLiteral(": ") +
                           durationText(left));
    }
}

}  // namespace varnika

/*
 * Plays the panel's side of the service protocol over a substitute line: it announces itself,
 * accepts a start with the computer password, then serves reads, writes and status requests until
 * the call ends. onTick() sends the announcements by phase and time. onInput() cuts the byte
 * stream into requests and passes them to handleZp5() or handleZp6(), which deal with the start
 * and hand requests inside a call to zp5Call() or zp6Call(). Configuration, events, phase, faults
 * and counters are shared with the controlling threads under state_. That mutex is not recursive,
 * so code holding it must not call the locking accessors, note(), answer() or endCall().
 */
#include "sim/service_panel.h"

#include <termios.h>

#include <algorithm>
#include <array>

#include "link/announcement.h"
#include "link/service_frames.h"
#include "paneldata/field_map_tables.h"

namespace varnika::sim {

namespace sf = varnika::serviceframe;
namespace an = varnika::announcement;

namespace {

const QByteArray kPreamble("\x01\x01\x01", 3);
const QByteArray kTerminator("\xFF\xFF\xFF", 3);
// The largest data part is a write with WB 3: 16 << 3 = 128 bytes.
constexpr int kZp6MaxFrame = sf::kZp6BareRequestSize + 128;
constexpr int kZp5MaxFrame = 64;
constexpr int kBlock = 16;      // ZP6/ZP10 block
constexpr int kZp5Block = 32;   // ZP5 block
constexpr int kEventFirstNb = 64;
constexpr int kZp5EventFirstNb = 32;
constexpr int kLastPagedBlock = 51;
// The program's "wr" handler waits for one byte past the 6-byte reply.
const QByteArray kWriteTrailer(1, '\xFF');

constexpr std::uint8_t kStart = '1';
constexpr std::uint8_t kRead = 'u';
constexpr std::uint8_t kWrite1 = 0xA5;
constexpr std::uint8_t kWrite2 = 'Z';
constexpr std::uint8_t kEndOfWrite = 'R';
constexpr std::uint8_t kKeepAlive = 0xAA;
constexpr std::uint8_t kEnd = 'A';
constexpr std::uint8_t kSuspend = '&';
constexpr std::uint8_t kStatus = 'Y';
constexpr std::uint8_t kTroubles = 'i';
constexpr std::uint8_t kClock = 150;
constexpr int kClockSettingSize = 12;

// Cuts or zero-pads to exactly eight bytes, the payload size of an "st" or "sd" reply.
QByteArray zp5Payload8(const QByteArray& bytes) { return bytes.left(8).leftJustified(8, '\0'); }

// The built-in offset of a password field of the family's map; -1 where a definition file supplies it.
int builtInOffset(ServiceFamily family, const char* zp6Name, const char* zp5Name) {
    // ZP6 and ZP10 share the field names but have separate maps. A name absent from the map gives
    // -1, just as an undefined offset does, and every user of the offsets skips negative ones.
    const PanelFamily f = family == ServiceFamily::Zp5 ? PanelFamily::Zp5
                          : family == ServiceFamily::Zp6 ? PanelFamily::Zp6
                                                         : PanelFamily::Zp10;
    const QLatin1String name(family == ServiceFamily::Zp5 ? zp5Name : zp6Name);
    for (const MapRow& row : builtInMapRows(f))
        if (name == QLatin1String(row.name)) return row.offset == kUndefinedOffset ? -1 : row.offset;
    return -1;
}

}  // namespace

ServicePanel::ServicePanel(ServiceFamily family, int kind, int lineSpeed)
    : DeviceSubstitute(lineSpeed),
      family_(family),
      kind_(kind),
      lineSpeed_(lineSpeed == 4800 ? 4800 : 2400),
      config_(configSize(family)),
      events_(kEventsSize / 4, 4) {
    endpoint().setBitsPerByte(11);  // start, 8 data, even parity, stop
    endpoint().setPacedInput(true);  // a request is answered once it has come in on the line
    QByteArray pattern(config_.size(), '\0');
    // Fills the configuration with a recognisable pattern, so that a read from a wrong offset
    // shows: byte 0 is 3, byte 1 is 10, byte 36 is 255, and byte 37 wraps to 6. The sequence
    // repeats every 256 bytes.
    for (int i = 0; i < pattern.size(); ++i) pattern[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    config_.setBytes(0, pattern);
    if (family == ServiceFamily::Zp5) {
        identity_ = QByteArray::fromHex("1122334455667788");
        computerPassword_ = QByteArray::fromHex("A11A8242A972E442");
    } else {
        identity_ = QByteArray::fromHex("123456");
        computerPassword_ = QByteArray::fromHex("A1B2C3");
    }
    panelPasswordOffset_ = builtInOffset(family, "has_cent", "HasCent");
    computerPasswordOffset_ = builtInOffset(family, "has_komp", "HasKomp");
    // Must follow the pattern fill and the offsets, or the pattern would overwrite the passwords.
    // No lock is needed while the object is still under construction.
    keepPasswords();
}

bool ServicePanel::validKind(ServiceFamily family, int kind) {
    switch (family) {
    case ServiceFamily::Zp5: return kind == 80;
    case ServiceFamily::Zp6: return kind == 98 || (kind >= 100 && kind <= 111);
    case ServiceFamily::Zp10: return kind >= 1 && kind <= 15;
    }
    // Reached only for a value outside the enumeration.
    return false;
}

int ServicePanel::configSize(ServiceFamily family) { return family == ServiceFamily::Zp10 ? 832 : 512; }

void ServicePanel::setIdentity(const QByteArray& panelPassword) {
    std::lock_guard g(state_);
    // Long values are cut and short ones padded with zeros on the right, because the announcement
    // copies a fixed number of bytes: 8 for ZP5, otherwise 3.
    identity_ = panelPassword.left(passwordSize(family_)).leftJustified(passwordSize(family_), '\0');
    keepPasswords();
}

QByteArray ServicePanel::identity() const {
    std::lock_guard g(state_);
    return identity_;
}

void ServicePanel::setComputerPassword(const QByteArray& password) {
    std::lock_guard g(state_);
    // The length is normalised because a start compares the whole password field; a shorter stored
    // value could never match. A change during a ZP6 or ZP10 call applies from the next request,
    // since each one is checked against this field.
    computerPassword_ = password.left(passwordSize(family_)).leftJustified(passwordSize(family_), '\0');
    keepPasswords();
}

QByteArray ServicePanel::computerPassword() const {
    std::lock_guard g(state_);
    return computerPassword_;
}

void ServicePanel::setSubVersion(int row) {
    std::lock_guard g(state_);
    subVersion_ = std::clamp(row, 0, 11);
}

int ServicePanel::subVersion() const {
    std::lock_guard g(state_);
    return subVersion_;
}

void ServicePanel::setAnnouncement(Announcement kind) {
    std::lock_guard g(state_);
    announcement_ = kind;
}

void ServicePanel::setAnnounceInterval(int ms) {
    std::lock_guard g(state_);
    // The floor of 10 ms keeps a zero or negative interval from causing an announcement on every
    // tick.
    announceIntervalMs_ = std::max(ms, 10);
}

int ServicePanel::announceInterval() const {
    std::lock_guard g(state_);
    return announceIntervalMs_;
}

void ServicePanel::setRestartDelay(int ms) {
    std::lock_guard g(state_);
    restartDelayMs_ = std::max(ms, 0);
}

int ServicePanel::restartDelay() const {
    std::lock_guard g(state_);
    return restartDelayMs_;
}

void ServicePanel::setSpeedMatching(bool on) {
    std::lock_guard g(state_);
    speedMatching_ = on;
}

void ServicePanel::setServiceFaults(const ServiceFaults& faults) {
    std::lock_guard g(state_);
    serviceFaults_ = faults;
}

ServiceFaults ServicePanel::serviceFaults() const {
    std::lock_guard g(state_);
    return serviceFaults_;
}

void ServicePanel::setCallBack(bool on) {
    std::lock_guard g(state_);
    callBack_ = on;
    // Clearing the flag restarts the alternation, so the next good start is again the one that is
    // put off.
    callBackOwed_ = false;
}

bool ServicePanel::callBack() const {
    std::lock_guard g(state_);
    return callBack_;
}

// With call-back on, good starts alternate: the first returns true and the caller ends the call,
// the second returns false and connects. Each call flips the state, so ask only once per start,
// and only after the password and the faults have been checked.
bool ServicePanel::takeCallBack() {
    std::lock_guard g(state_);
    if (!callBack_) return false;
    callBackOwed_ = !callBackOwed_;
    return callBackOwed_;
}

void ServicePanel::setPasswordOffsets(int panelOffset, int computerOffset) {
    std::lock_guard g(state_);
    panelPasswordOffset_ = panelOffset;
    computerPasswordOffset_ = computerOffset;
    // Writes the present passwords at the new offsets; the bytes at the old offsets stay as they
    // are.
    keepPasswords();
}

// Copies in the opposite direction to keepPasswords(). It is deliberately not called from store():
// a program that rewrites the password during a call goes on using the old one until the call
// ends.
void ServicePanel::adoptPasswords() {
    const int size = passwordSize(family_);
    if (panelPasswordOffset_ >= 0) identity_ = config_.bytes().mid(panelPasswordOffset_, size);
    if (computerPasswordOffset_ >= 0) computerPassword_ = config_.bytes().mid(computerPasswordOffset_, size);
}

void ServicePanel::keepPasswords() {
    if (panelPasswordOffset_ >= 0) config_.setBytes(panelPasswordOffset_, identity_);
    if (computerPasswordOffset_ >= 0) config_.setBytes(computerPasswordOffset_, computerPassword_);
}

bool ServicePanel::loadMemory(const QString& path, QString* error) {
    // The file is read into a local image before the lock is taken, so a failed load leaves the
    // panel's memory, passwords and path unchanged.
    MemoryImage both(config_.size() + kEventsSize, '\xFF');
    if (!both.load(path, error)) return false;
    std::lock_guard g(state_);
    config_.setBytes(0, both.bytes().left(config_.size()));
    events_.image().setBytes(0, both.bytes().mid(config_.size()));
    // The ring's bytes were replaced directly, so the recording position has to be found again
    // from the new contents.
    events_.resume();
    // Here the file decides the passwords. setConfig() does the reverse and puts the panel's
    // current ones over the bytes it is given.
    adoptPasswords();
    memoryPath_ = path;
    return true;
}

void ServicePanel::saveMemory() {
    // Without a loaded memory file nothing is written. Otherwise the whole file is rewritten,
    // configuration first and events behind it, in the layout loadMemory() splits.
    if (memoryPath_.isEmpty()) return;
    MemoryImage both(config_.size() + kEventsSize);
    both.setBytes(0, config_.bytes());
    both.setBytes(config_.size(), events_.image().bytes());
    both.save(memoryPath_);
}

QByteArray ServicePanel::config() const {
    std::lock_guard g(state_);
    return config_.bytes();
}

void ServicePanel::setConfig(const QByteArray& bytes) {
    std::lock_guard g(state_);
    config_.setBytes(0, bytes);
    keepPasswords();
}

QByteArray ServicePanel::events() const {
    std::lock_guard g(state_);
    return events_.image().bytes();
}

void ServicePanel::setEvents(const QByteArray& ring) {
    std::lock_guard g(state_);
    events_.image().setBytes(0, ring);
    events_.resume();
}

void ServicePanel::recordEvent(const QByteArray& record4) {
    std::lock_guard g(state_);
    events_.record(record4);
}

void ServicePanel::startAnnouncing() {
    std::lock_guard g(state_);
    phase_ = Phase::Announcing;
    wrongStarts_ = 0;
    // A due time of now makes the next tick announce at once.
    nextAnnouncement_ = Clock::now();
}

void ServicePanel::stopAnnouncing() {
    std::lock_guard g(state_);
    // A running call is cut off here, so passwords written during it are adopted as endCall()
    // would do. The panel then stays silent, as onTick() skips this phase.
    if (phase_ == Phase::Connected) adoptPasswords();
    phase_ = Phase::Silent;
    pending_ = {};
}

ServicePanel::Phase ServicePanel::phase() const {
    std::lock_guard g(state_);
    return phase_;
}

int ServicePanel::announcementsSent() const {
    std::lock_guard g(state_);
    return announcements_;
}

QList<ServicePanel::Command> ServicePanel::commands() const {
    std::lock_guard g(state_);
    return commands_;
}

bool ServicePanel::waitForCommands(int count, int timeoutMs) const {
    std::unique_lock g(state_);
    // Waits for the total number of commands noted so far, not for new ones, so it returns at once
    // when enough are already there. The lock is released while waiting; false means the time ran
    // out.
    return commandCv_.wait_for(g, std::chrono::milliseconds(timeoutMs), [&] { return commands_.size() >= count; });
}

QMap<int, int> ServicePanel::writesStored() const {
    std::lock_guard g(state_);
    return writes_;
}

int ServicePanel::endsOfWrite() const {
    std::lock_guard g(state_);
    return endsOfWrite_;
}

int ServicePanel::keepAlives() const {
    std::lock_guard g(state_);
    return keepAlives_;
}

int ServicePanel::callsEnded() const {
    std::lock_guard g(state_);
    return callsEnded_;
}

int ServicePanel::callBacksRequested() const {
    std::lock_guard g(state_);
    return callBacks_;
}

void ServicePanel::noteCallEnded(bool callBack) {
    std::lock_guard g(state_);
    ++callsEnded_;
    if (callBack) ++callBacks_;
}

// --- the line ---------------------------------------------------------------

bool ServicePanel::speedMatches() {
    {
        // The lock covers only the flag and is dropped before the terminal is queried.
        std::lock_guard g(state_);
        if (!speedMatching_) return true;
    }
    termios t{};
    // If the terminal settings cannot be read, the speed counts as matching and traffic goes on.
    if (!endpoint().terminalSettings(t)) return true;
    return cfgetospeed(&t) == static_cast<speed_t>(lineSpeed_ == 4800 ? B4800 : B2400);
}

// The modulus keeps keys within 0..126. The generator has a fixed seed, so a run with the same
// requests produces the same keys. It takes no lock, which lets handleZp5() call it while holding
// state_.
std::uint8_t ServicePanel::nextKey() { return static_cast<std::uint8_t>(keys_() % 127); }

QByteArray ServicePanel::announcementFrame() {
    Announcement kind;
    QByteArray identity;
    int row = 0;
    {
        // Takes a consistent copy of the settings, so the frame is built without the lock.
        std::lock_guard g(state_);
        kind = announcement_;
        identity = identity_;
        row = subVersion_;
    }
    switch (kind) {
    // The bare kinds carry no identity and leave through here for any family; a start is not
    // answered while one of them is set.
    case Announcement::Zp5Armed: return an::buildBare(an::Kind::Zp5Armed);
    case Announcement::Zp5Refuses: return an::buildBare(an::Kind::Zp5Refuses);
    case Announcement::Zp64: return an::buildBare(an::Kind::Zp64);
    case Announcement::Normal: break;
    }
    if (family_ == ServiceFamily::Zp5) {
        an::Zp5Announcement a;
        std::copy_n(identity.constData(), 8, reinterpret_cast<char*>(a.identity.data()));
        a.subVersion = row;
        return an::buildZp5(a, nextKey());
    }
    an::Zp6Announcement a;
    std::copy_n(identity.constData(), 3, reinterpret_cast<char*>(a.identity.data()));
    a.kind = kind_;
    return an::buildZp6(a, nextKey());
}

void ServicePanel::announce() {
    if (endpoint().unreadByProgram() > kUnreadLimit) return;  // nobody listens
    QByteArray frame = announcementFrame();
    if (!speedMatches()) {
        // What a receiver at another speed makes of it: framing garbage, never a 0x01.
        for (char& c : frame) c = static_cast<char>((static_cast<std::uint8_t>(c) ^ 0x5A) | 0x80);
    }
    if (send(frame)) {
        std::lock_guard g(state_);
        ++announcements_;
    }
}

void ServicePanel::onTick() {
    const auto now = Clock::now();
    {
        std::lock_guard g(state_);
        // AwaitingStart and Resting also pass here once their time has come, which is how the
        // panel returns to announcing after a refused start or an ended call.
        if (phase_ == Phase::Connected || phase_ == Phase::Silent || now < nextAnnouncement_) return;
        phase_ = Phase::Announcing;
        // The next time is set before sending, so an announcement held back for unread bytes is
        // retried one interval later, not on the next tick.
        nextAnnouncement_ = now + std::chrono::milliseconds(announceIntervalMs_);
    }
    announce();
}

bool ServicePanel::takeIgnoreStart() {
    std::lock_guard g(state_);
    if (serviceFaults_.ignoreStart <= 0) return false;
    --serviceFaults_.ignoreStart;
    return true;
}

void ServicePanel::answer(const QByteArray& frame) {
    int extra = 0;
    {
        std::lock_guard g(state_);
        extra = serviceFaults_.preambleRepeats;
    }
    // The fault puts extra 0x01 bytes before the finished frame; a negative setting counts as
    // zero.
    reply(QByteArray(std::max(extra, 0), '\x01') + frame);
}

// Callers note a command before answering it, so a program that has seen the reply also finds the
// command in the list. The lock is released before waking waiters, who need it themselves.
void ServicePanel::note(const Command& c) {
    {
        std::lock_guard g(state_);
        commands_.append(c);
    }
    commandCv_.notify_all();
}

// Ends the call on the panel's side: new passwords take effect, a half-done write is forgotten and
// the rest period starts. The caller sends the reply and counts the ended call afterwards.
void ServicePanel::endCall() {
    std::lock_guard g(state_);
    adoptPasswords();  // written passwords hold from the next connection on
    phase_ = Phase::Resting;
    nextAnnouncement_ = Clock::now() + std::chrono::milliseconds(restartDelayMs_);
    pending_ = {};
}

void ServicePanel::onInput(QByteArray& input) {
    const auto now = Clock::now();
    // Only the bytes left over from the previous round are dropped; newly arrived ones stay. With
    // 5 bytes left over and 20 in the buffer after more than a second, the last 15 are parsed.
    if (staleBytes_ > 0 && now - lastInput_ > std::chrono::milliseconds(kStaleInputMs))
        input.remove(0, std::min<qsizetype>(staleBytes_, input.size()));  // a request that never completed
    lastInput_ = now;
    if (!speedMatches()) {
        input.clear();  // heard at the wrong speed: nothing the panel can read
        staleBytes_ = 0;
        return;
    }
    while (!input.isEmpty() && !stopping()) {
        if (input.at(0) == '!') {
            input.remove(0, 1);
            {
                std::lock_guard g(state_);
                // "!" changes the phase only while announcing. In any other phase it is consumed
                // and recorded without effect, so it cannot disturb a call.
                if (phase_ == Phase::Announcing) {
                    phase_ = Phase::AwaitingStart;
                    nextAnnouncement_ = now + std::chrono::milliseconds(kStartWaitMs);
                }
            }
            recordRequest("!");
            continue;
        }
        const int n = family_ == ServiceFamily::Zp5 ? zp5FrameLength(input) : zp6FrameLength(input);
        // Zero means the request is still incomplete: its bytes stay in the buffer for the next
        // call. A negative length drops one byte and tries again, which finds the next preamble
        // after noise.
        if (n == 0) break;
        if (n < 0) {
            input.remove(0, 1);
            continue;
        }
        const QByteArray frame = input.left(n);
        input.remove(0, n);
        recordRequest(frame);
        if (family_ == ServiceFamily::Zp5)
            handleZp5(frame);
        else
            handleZp6(frame);
    }
    // What remains is an incomplete request; its size tells the next call how many bytes at the
    // front are old.
    staleBytes_ = static_cast<int>(input.size());
}

int ServicePanel::zp6FrameLength(const QByteArray& input) const {
    const int size = static_cast<int>(input.size());
    // One or two bytes can still grow into a preamble if they are all 0x01; anything else is
    // skipped.
    if (size < 3) return input.count('\x01') == size ? 0 : -1;
    if (!input.startsWith(kPreamble)) return -1;
    if (size > 3 && input.at(3) == '\x01') return -1;  // a longer preamble: no command is 0x01
    // A request with data has its length by its command (and a write's WB),
    // both plain: scrambled data may hold 0xFF 0xFF 0xFF, so the first
    // terminator need not end it.
    const auto command = size > 4 ? static_cast<std::uint8_t>(input.at(3)) : 0;
    const int wb = size > 4 ? static_cast<std::uint8_t>(input.at(4)) : 0xFF;
    int dataSize = 0;
    if ((command == kWrite1 || command == kWrite2) && wb <= 3)
        dataSize = kBlock << wb;
    else if (command == kClock)
        dataSize = kClockSettingSize;
    if (dataSize > 0) {
        const int expected = sf::kZp6BareRequestSize + dataSize;
        if (size >= expected) {
            // Opened on a copy, so the input buffer keeps the bytes as they were received.
            QByteArray f = input.left(expected);
            if (sf::openZp6Request(f)) return expected;
        }
        // A terminator directly followed by a new preamble, before the expected length, shows that
        // data are missing. Giving up here lets the next request through instead of swallowing it
        // as data.
        for (int e = sf::kZp6BareRequestSize - 1; e < size && e < expected; ++e)
            if (input.mid(e - 2, 3) == kTerminator && input.mid(e + 1, 3) == kPreamble) return -1;  // cut short
        return size >= expected ? -1 : 0;
    }
    // Requests without data end at the first terminator with which the frame opens. One that does
    // not open is passed over, unless a new preamble follows it.
    for (int e = sf::kZp6BareRequestSize - 1; e < size && e < kZp6MaxFrame; ++e) {
        if (input.mid(e - 2, 3) != kTerminator) continue;
        QByteArray f = input.left(e + 1);
        if (sf::openZp6Request(f)) return e + 1;
        if (input.mid(e + 1, 3) == kPreamble) return -1;  // a broken request; the next one follows
    }
    return size >= kZp6MaxFrame ? -1 : 0;
}

int ServicePanel::zp5FrameLength(const QByteArray& input) const {
    const int size = static_cast<int>(input.size());
    if (size < 3) return input.count('\x01') == size ? 0 : -1;
    if (!input.startsWith(kPreamble)) return -1;
    if (size < 5) return 0;
    if (input.at(3) == '\x01') return -1;
    const QByteArray letters = input.mid(3, 2);
    int length = 0;
    // Each length is 10 bytes of framing plus the payload: 8 for a password, 1 for a block number,
    // 33 for a block number with its 32 bytes, 9 for "OL". A fixed length keeps 0xFF bytes in the
    // payload from being taken for the end.
    if (letters == "ST" || letters == "SP" || letters == "SZ")
        length = 18;
    else if (letters == "RD")
        length = 11;
    else if (letters == "WR")
        length = 43;
    else if (letters == "OL")
        length = 19;  // an on-line command: nine bytes of payload
    // Opening a ZP5 frame depends on the release row, so a changed sub-version applies from the
    // next frame on.
    const int row = subVersion();
    if (length > 0) {
        if (size < length) return 0;
        QByteArray f = input.left(length);
        return f.endsWith(kTerminator) && sf::openZp5Request(f, row) ? length : -1;
    }
    // Other letters are framed by their terminator, from 10 bytes up to the limit, so that an
    // unknown request in a call can still be answered "ng".
    for (int e = 9; e < size && e < kZp5MaxFrame; ++e) {
        if (input.mid(e - 2, 3) != kTerminator) continue;
        QByteArray f = input.left(e + 1);
        if (sf::openZp5Request(f, row)) return e + 1;
    }
    return size >= kZp5MaxFrame ? -1 : 0;
}

// --- ZP6 and ZP10 -----------------------------------------------------------

void ServicePanel::handleZp6(const QByteArray& raw) {
    QByteArray f = raw;
    if (!sf::openZp6Request(f)) return;
    const auto cmd = static_cast<std::uint8_t>(f.at(3));
    const int wb = static_cast<std::uint8_t>(f.at(4));
    const int nb = static_cast<std::uint8_t>(f.at(5));
    const QByteArray password = f.mid(7, 3);
    // Data begin where the three terminator bytes of a bare request would stand, so a request
    // without data yields an empty array.
    const QByteArray data = f.mid(sf::kZp6BareRequestSize - 3, f.size() - sf::kZp6BareRequestSize);
    Command c{QByteArray(1, static_cast<char>(cmd)), wb, nb, static_cast<int>(data.size()), false};

    Phase phase;
    bool normal = false;
    bool passwordOk = false;
    {
        std::lock_guard g(state_);
        phase = phase_;
        normal = announcement_ == Announcement::Normal;
        passwordOk = password == computerPassword_;
    }
    // A start repeated inside a call does not enter here; it goes on to zp6Call(), which refuses
    // it as an unknown command.
    if (cmd == kStart && wb == '*' && nb == '*' && phase != Phase::Connected) {
        if (phase == Phase::Silent || !normal) return;
        // An ignored start is noted but uses up neither an NG fault nor a call-back turn.
        if (takeIgnoreStart()) {
            note(c);
            return;
        }
        const bool ngFault = takeNgFault();
        // The order of the conditions matters: a wrong password or an NG fault stops the
        // evaluation before takeCallBack() flips its state.
        if (passwordOk && !ngFault && takeCallBack()) {
            c.positive = true;
            note(c);
            answer(sf::buildZp6Answer("OK", cmd, static_cast<std::uint8_t>(wb), static_cast<std::uint8_t>(nb), nextKey()));
            endCall();
            noteCallEnded(true);
            return;
        }
        const bool connects = passwordOk && !ngFault;
        {
            std::lock_guard g(state_);
            if (connects) {
                phase_ = Phase::Connected;
            } else {
                phase_ = Phase::AwaitingStart;
                nextAnnouncement_ = Clock::now() + std::chrono::milliseconds(kStartWaitMs);
            }
        }
        QByteArray out;
        // The injected fault answers with code 2 and outranks the password check, so even a right
        // password does not connect.
        if (ngFault)
            out = sf::buildZp6Negative(cmd, 2);
        else if (passwordOk)
            out = sf::buildZp6Answer("ST", cmd, static_cast<std::uint8_t>(wb), static_cast<std::uint8_t>(nb), nextKey());
        else
            out = sf::buildZp6Negative(cmd, 4);
        c.positive = connects;
        note(c);
        answer(out);
        return;
    }
    if (phase != Phase::Connected) return;  // only the start counts before the call
    if (!passwordOk) {
        note(c);
        answer(sf::buildZp6Negative(cmd, 4));
        return;
    }
    if (takeNgFault()) {
        note(c);
        answer(sf::buildZp6Negative(cmd, 2));
        return;
    }
    zp6Call(cmd, wb, nb, data);
}

// WB gives the block count as a power of two, 1 to 8. NB 12 with WB 3 fails because 12 + 8 passes
// 16; NB 48 with WB 3 would end at 55, beyond 51, while WB 2 ends exactly at 51. ZP6 has 32
// configuration blocks and ZP10 has 52; the 64 event blocks are open to reads only.
bool ServicePanel::zp6Range(int wb, int nb, bool write) const {
    if (wb < 0 || wb > 3) return false;
    const int blocks = 1 << wb;
    if (nb % 16 + blocks > 16) return false;                              // crosses a page
    if (nb <= kLastPagedBlock && nb + blocks - 1 > kLastPagedBlock) return false;  // passes block 51
    if (nb + blocks <= config_.size() / kBlock) return true;
    return !write && nb >= kEventFirstNb && nb + blocks <= kEventFirstNb + kEventsSize / kBlock;
}

QByteArray ServicePanel::readBlocks(int firstByte, int size) {
    QByteArray data;
    {
        std::lock_guard g(state_);
        const bool zp5 = family_ == ServiceFamily::Zp5;
        // Both families reach the same address, 32 * 32 = 64 * 16 = 1024, although the ZP6 and ZP5
        // configuration is only 512 bytes long. The range checks of the callers keep reads out of
        // the gap.
        const int eventStart = (zp5 ? kZp5EventFirstNb * kZp5Block : kEventFirstNb * kBlock);
        data = firstByte >= eventStart ? events_.image().bytes().mid(firstByte - eventStart, size)
                                       : config_.bytes().mid(firstByte, size);
        if (serviceFaults_.garbledReads > 0 && !data.isEmpty()) {
            --serviceFaults_.garbledReads;
            // Inverts the middle byte, index 8 of a 16-byte block. The reply is built around the
            // changed data afterwards, so the frame itself is still correct.
            data[data.size() / 2] = static_cast<char>(~data[data.size() / 2]);
        }
    }
    return data;
}

void ServicePanel::store(int offset, const QByteArray& data, int firstBlock, int blocks) {
    std::lock_guard g(state_);
    config_.setBytes(offset, data);
    // A write counts once for every block it covers: NB 4 with WB 2 raises the counters of blocks
    // 4 to 7.
    for (int b = firstBlock; b < firstBlock + blocks; ++b) ++writes_[b];
    saveMemory();
}

void ServicePanel::zp6Call(std::uint8_t cmd, int wb, int nb, const QByteArray& data) {
    Command c{QByteArray(1, static_cast<char>(cmd)), wb, nb, static_cast<int>(data.size()), true};
    const auto w = static_cast<std::uint8_t>(wb);
    const auto n = static_cast<std::uint8_t>(nb);
    auto refuse = [&] {
        c.positive = false;
        note(c);
        answer(sf::buildZp6Negative(cmd, 1));
    };
    auto ok = [&](const QByteArray& payload = {}) {
        note(c);
        answer(sf::buildZp6Answer("OK", cmd, w, n, nextKey(), payload));
    };
    switch (cmd) {
    case kRead: {
        if (!zp6Range(wb, nb, false)) return refuse();
        return ok(readBlocks(nb * kBlock, kBlock << wb));
    }
    case kWrite1:
        if (!zp6Range(wb, nb, true) || data.size() != (kBlock << wb)) return refuse();
        // The first half of a write only holds the data; nothing is stored until the second half
        // repeats it. A new first half replaces the one held.
        pending_ = {wb, nb, data};
        return ok();
    case kWrite2: {
        // Equality with the held write also proves range and size, which were checked when it was
        // taken. Before any first half, the held WB and NB are -1, which no request byte can
        // equal.
        const bool same = pending_.wb == wb && pending_.nb == nb && pending_.data == data;
        // Cleared whether or not it matched, so each first half allows one attempt and a repeated
        // second half is refused.
        pending_ = {};
        if (!same) return refuse();
        store(nb * kBlock, data, nb, 1 << wb);
        return ok();
    }
    case kEndOfWrite: {
        // The braces end the lock before ok() runs, which locks state_ again through note().
        std::lock_guard g(state_);
        ++endsOfWrite_;
        break;
    }
    case kKeepAlive: {
        std::lock_guard g(state_);
        ++keepAlives_;
        break;
    }
    case kEnd:
    case kSuspend:
        // The call is over before the reply goes out, so a program that has read the OK finds the
        // panel already resting.
        endCall();
        ok();
        noteCallEnded(false);
        return;
    case kStatus:
    case kTroubles:
    case kClock:
        note(c);
        answer(zp6OnlineAnswer(cmd, wb, nb, data));
        return;
    default: return refuse();
    }
    ok();
}

// --- ZP5 --------------------------------------------------------------------

void ServicePanel::handleZp5(const QByteArray& raw) {
    QByteArray f = raw;
    const int row = subVersion();
    if (!sf::openZp5Request(f, row)) return;
    const QByteArray letters = f.mid(3, 2);
    // The payload lies between 6 leading and 4 trailing bytes: an 18-byte "ST" gives 8.
    const QByteArray payload = f.mid(6, f.size() - 10);

    Phase phase;
    bool normal = false;
    {
        std::lock_guard g(state_);
        phase = phase_;
        normal = announcement_ == Announcement::Normal;
    }
    if (phase == Phase::Connected) return zp5Call(letters, payload);
    if (letters != "ST" || phase == Phase::Silent || !normal) return;  // only the start counts before the call

    Command c{letters, 0, 0, static_cast<int>(payload.size()), false};
    if (takeIgnoreStart()) {
        note(c);
        return;
    }
    const bool ngFault = takeNgFault();
    // Uses the locking accessors, so it has to come before the block below that holds state_.
    if (!ngFault && payload == computerPassword() && takeCallBack()) {
        c.positive = true;
        note(c);
        answer(sf::buildZp5Reply("sd", nextKey(), zp5Payload8(identity()), row));
        endCall();
        noteCallEnded(true);
        return;
    }
    QByteArray out;
    bool refused = false;
    {
        // Inside this block the fields are read directly; identity() or computerPassword() would
        // lock the same mutex again and hang.
        std::lock_guard g(state_);
        const bool right = payload == computerPassword_;
        if (right) {
            phase_ = Phase::Connected;
            // Only wrong starts in a row count. The first two get "ng" and another wait for a
            // start; the third silences the panel until startAnnouncing() and resets the count.
            wrongStarts_ = 0;
        } else if (++wrongStarts_ >= 3) {
            phase_ = Phase::Silent;
            wrongStarts_ = 0;
            refused = true;
        } else {
            phase_ = Phase::AwaitingStart;
            nextAnnouncement_ = Clock::now() + std::chrono::milliseconds(kStartWaitMs);
        }
        c.positive = right && !ngFault;
        if (ngFault)
            out = sf::buildZp5Reply("ng", nextKey(), QByteArray(8, '\0'), row);
        else if (right)
            out = sf::buildZp5Reply("st", nextKey(), zp5Payload8(identity_), row);
        else if (!refused)
            out = sf::buildZp5Reply("ng", nextKey(), QByteArray(8, '\0'), row);
    }
    note(c);
    if (refused) {
        send(an::buildBare(an::Kind::Zp5Refuses));  // the third wrong password: refuses, then falls silent
        return;
    }
    answer(out);
}

void ServicePanel::zp5Call(const QByteArray& letters, const QByteArray& payload) {
    const int row = subVersion();
    const int nb = payload.isEmpty() ? 0 : static_cast<std::uint8_t>(payload.at(0));
    Command c{letters, 0, nb, 0, true};
    auto ng = [&] {
        c.positive = false;
        note(c);
        answer(sf::buildZp5Reply("ng", nextKey(), QByteArray(8, '\0'), row));
    };
    if (takeNgFault()) return ng();
    // These letters are 65 to 71 as bytes, above the highest block number 63, so they cannot clash
    // with a block read.
    if (letters == "RD" && (nb == 'A' || nb == 'C' || nb == 'E' || nb == 'G')) {
        note(c);
        answer(zp5OnlineStatus(static_cast<char>(nb)));
        return;
    }
    if (letters == "RD") {
        int offset = -1;
        // Blocks 16 to 31 match neither branch and leave the offset at -1, which is refused. Block
        // 32 gives 1024, where readBlocks() switches to the events.
        if (nb < 16)
            offset = nb * kZp5Block;
        else if (nb >= kZp5EventFirstNb && nb < 64)
            offset = nb * kZp5Block;  // the event area follows at NB 32
        if (payload.size() != 1 || offset < 0) return ng();
        note(c);
        answer(sf::buildZp5Reply("rd", nextKey(), QByteArray(1, static_cast<char>(nb)) + readBlocks(offset, kZp5Block), row));
        return;
    }
    if (letters == "OL" && payload.size() == 9) {
        c.dataSize = static_cast<int>(payload.size());
        note(c);
        answer(zp5OnlineCommand(payload));
        return;
    }
    if (letters == "WR") {
        c.dataSize = static_cast<int>(payload.size()) - 1;
        // The payload is the block number and 32 data bytes. Blocks from 16 up are refused, so
        // events cannot be written. Unlike ZP6, one request stores the block at once.
        if (payload.size() != 1 + kZp5Block || nb >= 16) return ng();
        store(nb * kZp5Block, payload.mid(1), nb, 1);
        note(c);
        answer(sf::buildZp5Reply("wr", nextKey(), QByteArray(1, static_cast<char>(nb)), row) + kWriteTrailer);
        return;
    }
    // For the start and end requests the first payload byte belongs to the password and is not a
    // block number.
    c.nb = 0;
    c.dataSize = static_cast<int>(payload.size());
    const bool knownStart = letters == "ST" || letters == "SP" || letters == "SZ";
    // The password is compared before endCall(), which may replace it with one written during this
    // call.
    if (!knownStart || payload != computerPassword()) return ng();
    QByteArray out;
    if (letters == "ST") {
        {
            // A further "ST" within the call serves as the keep-alive and returns the identity
            // again.
            std::lock_guard g(state_);
            ++keepAlives_;
        }
        out = sf::buildZp5Reply("st", nextKey(), zp5Payload8(identity()), row);
    } else {
        endCall();
        out = sf::buildZp5Reply(letters == "SP" ? "sp" : "sz", nextKey(), QByteArray(8, '\0'), row);
    }
    note(c);
    answer(out);
    if (letters != "ST") noteCallEnded(false);
}

}  // namespace varnika::sim

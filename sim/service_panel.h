#pragma once
// Substitute of a ZP5, ZP6 or ZP10 panel on the service protocol (local
// service connection, or the line behind a modem).
//
// Behaviour chosen where a panel is free:
// - Announcing: right after start() the panel sends its announcement, then
//   again every announceInterval() ms until it gets the single byte "!" or a
//   start frame. After "!" or a refused start it waits kStartWaitMs for a
//   (further) start frame and then announces again. After a connection ended
//   ("A", "&", "SP", "SZ") it rests restartDelay() ms and announces again.
//   Nothing is announced while the program has more than kUnreadLimit bytes
//   unread (nobody is listening). A call never times out on the panel's side.
// - Requests: a partial request older than kStaleInputMs is dropped when new
//   bytes arrive; bytes that do not open a request are skipped one by one.
// - Line speed: the panel sits at lineSpeed() (2400 or 4800). Requests are
//   handled once their bytes would have come in at that speed. While the
//   terminal's speed, as the program set it, differs, the announcement
//   arrives as bytes with bit 7 set (never 0x01), and whatever the program
//   sends is lost. setSpeedMatching(false) turns this off. Parity is not checked.
// - Start: a start frame with the right computer password connects. A wrong
//   one gets NG code 4 (ZP6/ZP10) or "ng" (ZP5); the third wrong ZP5 start in
//   a row gets the "b5" announcement instead and the panel falls silent until
//   startAnnouncing(). An armed, refusing or ZP64 announcement kind never connects.
// - Before the start, every request other than start is ignored.
// - ZP6/ZP10 in the call: every request must carry the computer password
//   (else NG code 4). NG code 1 for: a transfer that breaks the page rule
//   (crosses a 16-block boundary or passes block 51), blocks outside the
//   configuration (0..config blocks-1) and the event area (64..127), writes
//   to the event area, data of the wrong size, a "Z" that does not repeat the
//   pending 0xA5, and unknown commands. Replies repeat the request's command,
//   WB and NB. Payloads: "u" 16 << WB bytes; "Y" 28 bytes of the on-line
//   state (zones, outputs, the partition's state and flags 1..4, one spare),
//   header byte 11 = the reply key as the poll handler checks; "i" the
//   troubles word (2 bytes); 150 none. "Y", "i" and 150 carry the panel clock
//   in header bytes 12, 13 (BCD; all zero state until set, see setOnline()).
//   Keep-alive 0xAA, "R", "A" and "&" get a bare OK.
// - ZP5 in the call: "RD" NB 0..15 and 32..63 → "rd" with code NB; "WR" NB
//   0..15 → "wr" with code NB; "ST" → "st"; "SP" → "sp", "SZ" → "sz" and the
//   call ends; everything else, and "ST"/"SP"/"SZ" with a wrong password, → "ng".
//   The 8 payload bytes of "st" are the panel identity, those of "ng", "sp"
//   and "sz" are zero. The 6-byte "wr" is followed by one 0xFF: the program's
//   handler waits for a byte past it.
// - Reply key bytes come from the panel's own generator (0..126), never from
//   the program's FrameKeySource.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <cstdint>
#include <mutex>
#include <random>

#include "sim/device_substitute.h"
#include "sim/memory_image.h"
#include "sim/zp10_panel.h"

namespace varnika::sim {

class OnlineScript;

enum class ServiceFamily { Zp5, Zp6, Zp10 };

// Faults of the service protocol; counters count down as they are used
// (preambleRepeats holds for every reply).
struct ServiceFaults {
    int garbledReads = 0;     // read replies whose data have one byte changed (a correct frame)
    int preambleRepeats = 0;  // extra 0x01 bytes in front of every reply
    int ignoreStart = 0;      // start frames left unanswered
};

class ServicePanel : public DeviceSubstitute {
public:
    enum class Announcement { Normal, Zp5Armed, Zp5Refuses, Zp64 };
    enum class Phase { Announcing, AwaitingStart, Connected, Resting, Silent };

    // One request the panel handled in or at the start of a call.
    struct Command {
        QByteArray name;   // ZP6/ZP10: the command byte; ZP5: the two letters
        int wb = 0;        // ZP6/ZP10: the first parameter
        int nb = 0;        // ZP6/ZP10: the second parameter; ZP5: the block of "RD"/"WR"
        int dataSize = 0;  // data bytes of the request
        bool positive = false;  // answered ST/OK ("st", "rd", ...) rather than NG or not at all
    };

    static constexpr int kEventsSize = 1024;
    static constexpr int kStartWaitMs = 3000;
    static constexpr int kUnreadLimit = 256;
    static constexpr int kStaleInputMs = 1000;  // a partial request older than this is dropped

    // Kinds: ZP5 80, ZP6 98 and 100..111, ZP10 1..15 (see validKind()).
    ServicePanel(ServiceFamily family, int kind, int lineSpeed = 2400);
    ~ServicePanel() override { stop(); }

    static bool validKind(ServiceFamily family, int kind);
    // Configuration size: ZP5 512 (16 blocks of 32), ZP6 512 and ZP10 832 (blocks of 16).
    static int configSize(ServiceFamily family);
    static int passwordSize(ServiceFamily family) { return family == ServiceFamily::Zp5 ? 8 : 3; }

    ServiceFamily family() const { return family_; }
    int kind() const { return kind_; }
    int lineSpeed() const { return lineSpeed_; }

    // Settings; take effect at the next announcement or request.
    void setIdentity(const QByteArray& panelPassword);        // 3 or 8 bytes as passwordSize()
    QByteArray identity() const;
    void setComputerPassword(const QByteArray& password);     // the one the panel accepts
    QByteArray computerPassword() const;
    void setSubVersion(int row);                              // ZP5 release row 0..11
    int subVersion() const;
    void setAnnouncement(Announcement kind);
    void setAnnounceInterval(int ms);
    int announceInterval() const;
    void setRestartDelay(int ms);
    int restartDelay() const;
    void setSpeedMatching(bool on);
    void setServiceFaults(const ServiceFaults& faults);
    ServiceFaults serviceFaults() const;
    // Also writes the identity and the computer password into the configuration
    // at these offsets, now and after every change (-1: not kept there). By
    // default the offsets of the built-in field map (ZP10: 216 and 219); ZP5 and
    // ZP6 take theirs from definition files, so they start without. Blocks the
    // program writes and a loaded memory file set the passwords the other way:
    // the panel adopts what its configuration holds (written ones when the
    // call ends, so a call keeps the password it started with).
    void setPasswordOffsets(int panelOffset, int computerOffset);

    // Memory: the configuration, then the events (1,024 bytes; 256 records of 4).
    // A memory file holds both; stored blocks are saved back to it.
    bool loadMemory(const QString& path, QString* error = nullptr);
    QByteArray config() const;
    void setConfig(const QByteArray& bytes);
    QByteArray events() const;
    void setEvents(const QByteArray& ring);  // recording goes on behind its newest record
    void recordEvent(const QByteArray& record4);

    // Announces again (also after the "b5" refusal), from now on.
    void startAnnouncing();
    Phase phase() const;
    bool connected() const { return phase() == Phase::Connected; }
    int announcementsSent() const;

    QList<Command> commands() const;
    bool waitForCommands(int count, int timeoutMs) const;
    // Blocks stored by "Z" / "WR", by block number (ZP6/ZP10: every 16-byte block of a write).
    QMap<int, int> writesStored() const;
    int endsOfWrite() const;
    int keepAlives() const;

    // On-line (see OnlineScript): ZP6/ZP10 "Y" reports this state for the
    // partition it names and takes its key, "i" the troubles word, 150 sets the
    // clock. ZP5: "RD" with "A", "C", "E", "G" reports it as the ZP5 status
    // (zones 1..5 violated at bit 5 from zone bit 7; system flags bit 3 armed
    // from partition 1, bit 4 alarm from any partition; troubles as they are;
    // the clock); "OL" commands "F7"/"FD" toggle partition 1 armed and answer
    // code 8 with a key click, "FF" sets the clock and answers 255, others code 8.
    void setOnline(const Zp10Panel::OnlineState& state);
    Zp10Panel::OnlineState online() const;
    void setOnlineCycle(bool on);
    int advanceOnline();
    bool partitionArmed(int p) const;
    QList<std::uint8_t> keysReceived() const;
    // ZP5 on-line commands received, as hexadecimal text ("F71234AAAA...").
    QList<QByteArray> zp5Commands() const;
    QTime panelClock() const;
    void setPanelClock(const QTime& time);
    QByteArray lastClockSetting() const;

protected:
    void onInput(QByteArray& input) override;
    void onTick() override;

private:
    using Clock = std::chrono::steady_clock;

    // Length of the request at the head of `input`: > 0 complete, 0 wait, -1 drop a byte.
    int zp6FrameLength(const QByteArray& input) const;
    int zp5FrameLength(const QByteArray& input) const;
    void handleZp6(const QByteArray& raw);
    void handleZp5(const QByteArray& raw);
    void zp6Call(std::uint8_t cmd, int wb, int nb, const QByteArray& data);
    void zp5Call(const QByteArray& letters, const QByteArray& payload);
    bool zp6Range(int wb, int nb, bool write) const;
    QByteArray zp6OnlineAnswer(std::uint8_t cmd, int wb, int nb, const QByteArray& data);
    QByteArray zp5OnlineStatus(char letter);
    QByteArray zp5OnlineCommand(const QByteArray& payload);
    OnlineScript& script();  // under state_; made on first use
    QByteArray readBlocks(int firstByte, int size);
    void store(int offset, const QByteArray& data, int firstBlock, int blocks);

    void announce();
    QByteArray announcementFrame();
    bool speedMatches();
    bool takeIgnoreStart();
    void answer(const QByteArray& frame);
    void note(const Command& c);
    void endCall();
    std::uint8_t nextKey();
    void keepPasswords();   // under state_: the passwords into the configuration
    void adoptPasswords();  // under state_: the configuration's passwords become the panel's
    void saveMemory();     // under state_

    const ServiceFamily family_;
    const int kind_;
    const int lineSpeed_;

    mutable std::mutex state_;
    mutable std::condition_variable commandCv_;
    MemoryImage config_;
    EventRing events_;
    QString memoryPath_;
    QByteArray identity_;
    QByteArray computerPassword_;
    int subVersion_ = 0;
    Announcement announcement_ = Announcement::Normal;
    int announceIntervalMs_ = 500;
    int restartDelayMs_ = 1000;
    bool speedMatching_ = true;
    ServiceFaults serviceFaults_;
    int panelPasswordOffset_ = -1;
    int computerPasswordOffset_ = -1;

    Phase phase_ = Phase::Announcing;
    Clock::time_point nextAnnouncement_ = Clock::now();
    int announcements_ = 0;
    int wrongStarts_ = 0;
    QList<Command> commands_;
    QMap<int, int> writes_;
    int endsOfWrite_ = 0;
    int keepAlives_ = 0;

    // Device thread only.
    struct PendingWrite {
        int wb = -1;
        int nb = -1;
        QByteArray data;
    } pending_;
    std::minstd_rand keys_{20261215};
    Zp10Panel::OnlineState online_;            // under state_
    std::shared_ptr<OnlineScript> script_;     // under state_
    QList<QByteArray> zp5Commands_;            // under state_
    int staleBytes_ = 0;
    Clock::time_point lastInput_ = Clock::now();
};

}  // namespace varnika::sim

#pragma once
// The WLK-100 controller as its window holds it: the link (frames through the
// route, the 200 ms tick with its idle poll cycle and answer countdown), the
// live values the replies carry, the pending commands, and the record read and
// write (Wlk100Reader, Wlk100Writer). The memory is the Panel data set's
// (wlk::Memory). Windows read the values and call the operations; nothing here
// knows a widget.

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>

#include "devices/wlk100/signal_history.h"
#include "devices/wlk100/wlk100_frames.h"
#include "devices/wlk100/wlk100_memory.h"
#include "link/exchange.h"
#include "paneldata/file_identification.h"

namespace varnika {

class DeveloperLog;
class PanelDataSet;
class PendingMessages;
class SerialLink;
class UserPrompts;
class Wlk100Controller;
class Wlk100Route;
class Wlk100SignalRoute;

// What the access check of a read and a write need from the front end.
struct WlkHooks {
    std::function<QStringList()> indexLines;  // the Data file index
    FileChooser chooseFile;                   // the identification list (none: Cancel)
    std::function<bool(const QString& path)> openDataFile;   // Open of a data file
    std::function<void(const QString& path)> addRecentFile;  // the Recent-file list
    // Before a write that changes records (also a registration's or deletion's):
    // the write preview and the snapshot; false sends nothing. None: written.
    std::function<bool()> confirmWrite;
};

// "Odczyt": records 0..176, the access check at record 28.
class Wlk100Reader : public Exchange {
    Q_OBJECT
public:
    explicit Wlk100Reader(Wlk100Controller& controller);
    bool start();
    int index() const { return index_; }
    // A record reply (already stored).
    void onRecord(int r);
    void resend();
    // The controller stopped answering: the part read stays.
    void drop() { finish(Outcome::NoReply); }

protected:
    void onReply() override {}
    void repeat() override { resend(); }

private:
    bool accessCheck();
    void refuse();
    void complete();

    Wlk100Controller& c_;
    int index_ = 255;
    std::array<std::uint8_t, 1024> savedImage_{};
    std::array<std::uint8_t, 1024> savedReference_{};
};

// "Zapis": record 0 first, then the changed records (or all), record 29 always.
class Wlk100Writer : public Exchange {
    Q_OBJECT
public:
    explicit Wlk100Writer(Wlk100Controller& controller);
    // fromRegistration: nothing changed ends silently, without the question.
    bool start(bool fromRegistration);
    int index() const { return index_; }
    bool onlyChanges() const { return onlyChanges_; }
    void onAcknowledge(int r);
    void resend();
    void drop() { finish(Outcome::NoReply); }

protected:
    void onReply() override {}
    void repeat() override { resend(); }

private:
    int nextRecord(int after);
    void complete();

    Wlk100Controller& c_;
    int index_ = 255;
    bool onlyChanges_ = true;
};

class Wlk100Controller : public QObject {
    Q_OBJECT
public:
    static constexpr int kTickMs = 200;
    static constexpr int kCountdown = 10;
    static constexpr int kCycleSteps = 24;

    Wlk100Controller(SerialLink& link, PanelDataSet& data, PendingMessages& pending,
                     UserPrompts& prompts, DeveloperLog* log, QObject* parent = nullptr);
    ~Wlk100Controller() override;

    // The routes of the session: frames go to this controller, stream bytes to streamBytes().
    void attach(Wlk100Route& frames, Wlk100SignalRoute& stream);
    void setHooks(WlkHooks hooks) { hooks_ = std::move(hooks); }
    // "/serw": raw values in the displays, unsupported types may be stored.
    void setServiceMode(bool on) { serviceMode_ = on; }
    bool serviceMode() const { return serviceMode_; }
    // How the read's 500 ms end waits (tests: at once).
    void setDelay(Exchange::Delay delay);

    // The window is shown: route active, tick timer running (hidden: both off).
    void setShown(bool shown);
    bool shown() const { return shown_; }
    // Opening from the menu: memory, name area and live values cleared.
    void reset();
    // The 200 ms tick (run by the timer while shown; tests call it).
    void tick();
    void setTimerRunning(bool on);
    // Parses what the route left in the receive ring.
    void takeFrames();

    // Commands of the window and the main window's tool buttons.
    bool read();
    bool write(bool fromRegistration = false);
    void cancel();
    void requestSync() { syncPending_ = true; }
    void toggleTestMode();
    void clearTamperMemory();
    void restartTest(const QDateTime& now);

    // Registration dialog: while showing, the tick does nothing; NewDevice on demand.
    void setRegistrationShowing(bool on) { registrationShowing_ = on; }
    bool registrationShowing() const { return registrationShowing_; }
    void requestNewDevice();
    // Raw level stream: StartDI, the tick pauses, bytes go to streamBytes().
    void setStreamMode(bool on);
    bool streamMode() const { return streamMode_; }

    wlk::Memory& memory() { return memory_; }
    PanelDataSet& data() { return data_; }
    Wlk100Reader& reader() { return reader_; }
    Wlk100Writer& writer() { return writer_; }
    bool busy() const { return reader_.running() || writer_.running(); }

    // The signal level history of the chart, fed by sample() (the window's
    // sampling timer); true when the daily save is due.
    wlk::SignalHistory& history() { return history_; }
    bool sample(const QDateTime& now);

    // Live values.
    const QString& version() const { return version_; }
    bool connected() const { return !version_.isEmpty(); }
    bool unsupportedVersion() const { return !unsupported_.isEmpty(); }
    // The window's top line.
    QString topLabel() const;
    const QString& identifierRead() const { return identifierRead_; }
    QString voltageText() const;  // "12.3V", "??" or empty
    bool voltageGood() const;
    double voltage() const { return voltage_; }
    int busMode() const { return busMode_; }
    int busAddress() const { return busAddress_; }
    bool jammingNow() const { return jammingNow_; }
    int answerCountdown() const { return countdown_; }
    int cycleStep() const { return step_; }
    const std::array<std::uint8_t, wlk::kSlots>& levels() const { return levels_; }
    const std::array<std::uint8_t, wlk::kSlots>& counters() const { return counters_; }
    const std::array<std::uint8_t, 2>& jammingMeasure() const { return jamming_; }
    const std::bitset<48>& violations() const { return violations_; }
    const std::bitset<48>& outputs() const { return outputs_; }
    const std::bitset<24>& inputs() const { return inputs_; }
    const std::bitset<6>& expanderTampers() const { return expanderTampers_; }
    const QString& countText() const { return count_; }
    bool testMode() const { return testMode_; }
    bool testModeButtonEnabled() const { return testModeLock_ == 0; }
    bool syncPending() const { return syncPending_; }
    int slotPercent(int slot) const {
        return wlk::levelPercent(levels_[static_cast<std::size_t>(slot)]);
    }
    // The Jamming group and synchronisation texts.
    QString jammingText() const;
    QString syncText() const;
    QString testStartText();

signals:
    // A reply changed live values or the memory: displays refresh.
    void refreshed();
    // The top label or the connection changed.
    void connectionChanged();
    // A read or write ended (also the Exchange's finished()).
    void transferEnded(Outcome outcome);
    // NewDevice reply while the registration dialog waits.
    void newDeviceReported(quint32 serial, int type);
    // Raw level stream bytes (stream mode).
    void streamBytes(const QByteArray& bytes);

private:
    friend class Wlk100Reader;
    friend class Wlk100Writer;

    void send(const QByteArray& frame, const QString& trace);
    void trace(const QString& line);
    void handle(const QByteArray& payload);
    void onVersion(const QByteArray& p);
    // Records changed in the image and not yet written (the access identifier aside).
    bool editsUnwritten();
    bool pollStep();
    void dropConnection();

    SerialLink& link_;
    PanelDataSet& data_;
    PendingMessages& pending_;
    UserPrompts& prompts_;
    DeveloperLog* log_;
    wlk::Memory memory_;
    WlkHooks hooks_;
    Wlk100Reader reader_;
    Wlk100Writer writer_;
    Wlk100Route* route_ = nullptr;
    Wlk100SignalRoute* streamRoute_ = nullptr;
    QTimer timer_;
    bool shown_ = false;
    bool serviceMode_ = false;
    bool answered_ = true;  // a valid frame came after the last request
    QElapsedTimer sentAt_;  // when the last request went

    QString version_;
    bool cameBefore_ = false;  // a controller was connected since the window opened
    QString unsupported_;
    QString identifierRead_;
    double voltage_ = -1;  // -1: "??"
    int busMode_ = 0;
    int busAddress_ = 0;
    bool jammingNow_ = false;
    int countdown_ = 0;
    int step_ = 0;
    int idleTicks_ = 0;
    int ticks_ = 0;
    unsigned usedGroups_ = 0;
    std::array<std::uint8_t, wlk::kSlots> levels_{};
    std::array<std::uint8_t, wlk::kSlots> counters_{};
    std::array<std::uint8_t, 2> jamming_{};
    std::bitset<48> violations_;
    std::bitset<48> outputs_;
    std::bitset<24> inputs_;
    std::bitset<6> expanderTampers_;
    QString count_;
    bool testMode_ = false;
    bool testModePending_ = false;
    int testModeLock_ = 0;
    bool syncPending_ = false;
    bool actionPending_ = false;
    int actionArgument_ = 0;
    bool registrationShowing_ = false;
    bool streamMode_ = false;
    wlk::SignalHistory history_;
};

}  // namespace varnika

#pragma once
// The radio controller window's side of the link: the keyfob table, the
// window's flags, the reply handler and the read and write runs. While
// attached (the window shown) the controller's route hands it every reply and
// every Response timer tick. A keyfob-list run holds Link state 14; a run of
// the channel times holds no state. A run never gives up by itself: requests
// are repeated at every tick until it completes or stopRun() ("&Przerwij").

#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>
#include <vector>

#include "base/write_changes.h"

#include "devices/radio/keyfob_learning.h"
#include "devices/radio/keyfob_table.h"
#include "devices/radio/radio_frames.h"
#include "link/exchange.h"

namespace varnika {

class RadioRoute;
class UserPrompts;

class RadioTransfer : public Exchange {
    Q_OBJECT
public:
    static constexpr int kPollMs = 2000;         // T1
    static constexpr int kReadIntervalMs = 300;  // Response timer of a list read
    static constexpr int kWriteIntervalMs = 600;
    static constexpr int kEndDelayMs = 100;

    // `namesPath`: the Name book "Plt.lst" (loaded now, saved by detach()).
    RadioTransfer(SerialLink& link, RadioRoute& route, PendingMessages& pending, DeveloperLog* log,
                  UserPrompts* prompts, QString namesPath, QObject* parent = nullptr);
    ~RadioTransfer() override;

    // The window shown: route active, Preset 1200/none, finished flag, T1 running.
    void attach();
    // The window closed: runs ended, route inactive, Preset 4800/even, Name book
    // saved, Link state 0. Also done by the destructor while attached.
    void detach();
    bool attached() const { return attached_; }
    // T1 only by pollTick() (tests, the command line).
    void setManualPoll(bool on) { manualPoll_ = on; }

    radio::KeyfobTable& table() { return table_; }
    const radio::KeyfobTable& table() const { return table_; }
    // What the controller holds as last read or confirmed by a write's read-back;
    // heldRead(): a list read has completed since the window opened.
    const radio::KeyfobTable& held() const { return held_; }
    bool heldRead() const { return heldRead_; }
    radio::NameBook& names() { return names_; }
    const QString& namesPath() const { return namesPath_; }
    int channels() const { return channels_; }
    void setChannels(int channels);
    bool finishedFlag() const { return finished_; }
    bool writeRun() const { return writeRun_; }
    bool timesRequest() const { return timesRequest_; }
    KeyfobLearning& learning() { return learning_; }

    // "&Odczyt pilotów". False while a run is open.
    bool readList();
    // "O&dczyt czasów".
    void readTimes();
    // "Z&apis czasów" with the times of channels 1..4 (held to 1..255).
    void writeTimes(const std::array<int, 4>& seconds);
    // "&Zapis pitotów": compacts, asks when nothing changed; false when nothing started.
    bool writeList();
    // "&Przerwij".
    void stopRun();

    // Asked with what a write will change before anything is sent (the write
    // preview and the snapshot); false cancels the write.
    using WriteCheck = std::function<bool(const std::vector<preview::Change>& changes)>;
    void setWriteCheck(WriteCheck check) { writeCheck_ = std::move(check); }
    // Puts a list (a file or a snapshot) into the table: names taken, every
    // position whose bytes differ from the table's marked to be written.
    // Returns the positions marked.
    int takeList(const radio::KeyfobTable& list);

    // Edits of the list.
    void setName(int position, const QString& name);
    void setChannelOption(int position, int option);
    void setSerial(int position, std::uint32_t serial);  // Service mode
    void deleteKeyfob(int position);
    void autoFill();  // "AUTO"

    // Data files: the message box of the outcome follows; load sets the
    // channel count by the file name. saveFile returns the name written ("" on failure).
    bool loadFile(const QString& path);
    QString saveFile(const QString& chosen);

    // T1: unless a write run goes on, record 0 is read.
    void pollTick();

    // Texts of the window's small labels.
    QString requestText() const { return requestText_; }
    QString receivedText() const { return receivedText_; }

signals:
    void listChanged();
    // The times (and modes) in record 0 are to be shown again.
    void timesChanged();
    void modesChanged();
    void channelsChanged(int channels);
    // The read and write buttons are enabled again.
    void runEnded();
    void labelsChanged();

protected:
    void onReply() override;
    void repeat() override;

private:
    // The Response timer tick while attached: true when taken (a run waiting, or
    // the new-keyfob dialog showing); otherwise the link handles it by Link state.
    bool onTick();
    friend class KeyfobLearning;
    void onRecord(const radio::Reply& reply);
    void continueStep();
    void writeStep();
    // What "&Przerwij" does to the window's state (the run itself ends later).
    void endAsStop();
    void completeAfterDelay();
    void sendRead(int record);
    void sendWrite(int record);
    void send(const QByteArray& frame);
    void startPoll();

    RadioRoute& route_;
    UserPrompts* prompts_;
    QString namesPath_;
    radio::KeyfobTable table_;
    radio::KeyfobTable held_;
    bool heldRead_ = false;
    WriteCheck writeCheck_;
    radio::NameBook names_;
    KeyfobLearning learning_;
    QTimer t1_;
    int channels_ = 2;
    bool writeRun_ = false;
    bool finished_ = true;
    bool timesRequest_ = false;
    bool attached_ = false;
    bool manualPoll_ = false;
    QString requestText_;
    QString receivedText_;
};

}  // namespace varnika

#pragma once
// The TLM-4 module on the link: the timer-driven connection (speed search,
// identification, log in, polling), the frame parser and reply dispatcher, the
// identification and status values, and Set up for a version (family, Layout
// table, block count, character sets). The Module image and Reference copy
// are the Panel data set's. Block reads and writes run as a Tlm4Transfer.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>

#include "devices/tlm4/tlm4_codec.h"
#include "devices/tlm4/tlm4_frames.h"
#include "devices/tlm4/tlm4_layout.h"
#include "devices/tlm4/tlm4_transfer.h"
#include "devices/tlm4/tlm4_version.h"

namespace varnika {

class DeveloperLog;
class PanelDataSet;
class PendingMessages;
class SerialLink;
class Tlm4Route;

// The status line across the top of the window.
struct Tlm4StatusLine {
    enum class Colour { ButtonFace, Yellow, Lime };
    Colour colour = Colour::ButtonFace;
    QString text;
    QString hint;
};

// What the last status replies said (0x85 and 0x8D).
struct Tlm4Indicators {
    std::array<QChar, 4> inputs{{'i', 'i', 'i', 'i'}};
    std::array<bool, 4> inputSet{};
    std::array<bool, 4> inputBlocked{};
    std::array<bool, 3> outputSet{};
    bool outputsShown = false;
    int level = 0;
    QString first = QStringLiteral("OK");
    QString second = QStringLiteral("OK");
    int firstPicture = 0;
    int secondPicture = 0;
    bool monitoring = false;  // Data version "4.11" on: the "Monitorowanie" group
};

class Tlm4Module : public QObject {
    Q_OBJECT
public:
    static constexpr int kPollInterval = 500;
    static constexpr int kReadInterval = 500;
    static constexpr int kWriteInterval = 2000;
    static constexpr std::array<int, 3> kSpeeds = {4, 5, 6};  // 4800, 9600, 19200 bit/s (speed indexes)

    Tlm4Module(SerialLink& link, Tlm4Route& route, PanelDataSet& data, PendingMessages& pending,
               DeveloperLog* log, QObject* parent = nullptr);
    ~Tlm4Module() override;

    // Opening the window: kind 244 expected, identification cleared, route active,
    // timer running. Closing: timer off, route inactive, a transfer cancelled.
    void open();
    void close();
    bool isOpen() const { return open_; }

    // Without a timer (tests, benchmarks): tick() is called by hand; the interval still tells.
    void setTimerDriven(bool on);
    bool timerActive() const { return timerActive_; }
    int interval() const { return interval_; }
    // One timer tick (no answer in time, or time to poll).
    void tick();
    // The frame parser: called by the route with bytes waiting from a "$".
    void receive();

    // Start reading/writing the whole memory: only while connected and idle.
    bool startRead();
    bool startWrite();
    void cancel();
    // The read after a login (on in the window; the CLI may turn it off). It
    // does not start while the Module image holds changes not yet written.
    void setReadOnLogin(bool on) { readOnLogin_ = on; }
    // Writes skip blocks equal to the Reference copy when it is this module's
    // memory as last read or written (never after a file or template).
    bool referenceFromModule() const { return referenceFromModule_; }
    void setReferenceFromModule(bool on) { referenceFromModule_ = on; }

    // Set up for a version: family, Layout table, block count, character sets.
    void setUp(const QByteArray& dataVersion, int engine);
    // File loading: the data version and engine of a data file (unknown engine: 12).
    void takeFileData(const QByteArray& dataVersion, int engine, bool monitoring);

    // Identification and state.
    const QByteArray& moduleVersion() const { return moduleVersion_; }
    const QByteArray& identText() const { return identText_; }
    int engine() const { return engine_; }
    const QByteArray& dataVersion() const { return dataVersion_; }
    bool connected() const { return connected_; }
    // Refused logins (0x82) since the window opened.
    int refusedLogins() const { return refused_; }
    int countdown() const { return countdown_; }
    int speedTicks() const { return speedTicks_; }
    int speedIndex() const;
    int readBlock() const { return transfer_.writing() ? -1 : transfer_.block(); }
    int writeBlock() const { return transfer_.writing() ? transfer_.block() : -1; }
    bool transferRunning() const { return transfer_.running(); }
    tlm4::Family family() const { return layout_.family(); }
    int lastBlock() const { return lastBlock_; }
    const tlm4::Layout& layout() const { return layout_; }
    const tlm4::Charsets& charsets() const { return charsets_; }
    bool monitoringShown() const { return monitoring_; }
    void setMonitoringShown(bool on) { monitoring_ = on; }
    const Tlm4Indicators& indicators() const { return indicators_; }
    Tlm4StatusLine statusLine() const;
    Tlm4Transfer& transfer() { return transfer_; }
    PanelDataSet& data() { return data_; }

    // The login password: the "Hasło DWNL:" field; LT modules get the fixed code.
    QByteArray loginPassword() const;
    void setLtLoginCode(const QByteArray& code) { ltCode_ = code; }

    // Sends a command frame (and its trace lines).
    void send(const QByteArray& bytes);
    void setInterval(int ms);
    void startTimer();
    void stopTimer();

signals:
    void statusChanged();
    // Set up for a version ran: pages, lists, character sets may differ.
    void setUpDone();
    // A read or write ended (Done: the page is refreshed from the image).
    void transferEnded(Outcome outcome);

private:
    void dispatch(const QByteArray& reply);
    void onIdentification(const QByteArray& r);
    void onStatus(const QByteArray& r);
    void onExtendedStatus(const QByteArray& r);
    void forgetModule();
    void nextSpeed();
    void trace(const QString& line);
    std::uint8_t statusCommand();

    SerialLink& link_;
    Tlm4Route& route_;
    PanelDataSet& data_;
    DeveloperLog* log_;
    Tlm4Transfer transfer_;
    QTimer timer_;
    bool timerDriven_ = true;
    bool timerActive_ = false;
    int interval_ = kPollInterval;
    bool open_ = false;

    QByteArray moduleVersion_;
    QByteArray identText_;
    QByteArray dataVersion_ = "4.09";
    int engine_ = tlm4::kDefaultEngine;
    bool connected_ = false;
    int countdown_ = 0;
    int refused_ = 0;
    int speedTicks_ = 0;
    int speedSlot_ = 0;
    bool extendedNext_ = true;
    bool readOnLogin_ = true;
    bool referenceFromModule_ = false;
    bool monitoring_ = false;
    int lastBlock_ = 63;
    tlm4::Layout layout_;
    tlm4::Charsets charsets_;
    Tlm4Indicators indicators_;
    QByteArray ltCode_ = tlm4::kLtLoginCode;
};

}  // namespace varnika

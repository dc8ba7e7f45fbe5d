#pragma once
// The process-wide state of one program run: settings, the Panel data set,
// logs, the deferred messages, users and the data-file index. Owned by main()
// and handed to the main window, the CLI and tests alike.

#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "access/program_users.h"
#include "devices/lcd/lcd_transfer.h"
#include "devices/radio/radio_route.h"
#include "devices/tlm4/tlm4_module.h"
#include "devices/tlm4/tlm4_route.h"
#include "devices/wlk100/wlk100_controller.h"
#include "devices/wlk100/wlk100_routes.h"
#include "events/event_log.h"
#include "link/async64.h"
#include "modem/local_service_prompt.h"
#include "modem/local_service_start.h"
#include "modem/modem_call.h"
#include "modem/service_connection.h"
#include "transfer/new_passwords.h"
#include "paneldata/passwords.h"
#include "link/modem_log.h"
#include "link/serial_link.h"
#include "base/developer_log.h"
#include "paneldata/data_file.h"
#include "paneldata/panel_data_set.h"
#include "paneldata/record_keys.h"
#include "base/edition.h"
#include "base/pending_messages.h"
#include "shell/program_settings.h"
#include "shell/recent_files.h"
#include "shell/secret_store.h"
#include "base/user_prompts.h"
#include "transfer/cable_exchange.h"
#include "transfer/connection_transfers.h"

namespace varnika {

struct SessionOptions {
    QString programDir;                          // templates and definition files
    QString programName = QStringLiteral("varnika");  // settings application name, window caption
    QString editionCode = QStringLiteral("PL");
    bool serviceMode = false;  // "/serw"
};

// Forwards to a replaceable target, so collaborators keep one pointer while the
// front end (GUI boxes, CLI, test script) changes.
class ForwardingPrompts : public UserPrompts {
public:
    explicit ForwardingPrompts(UserPrompts* target) : target_(target) {}
    void setTarget(UserPrompts* target) { target_ = target; }
    UserPrompts* target() const { return target_; }
    void error(const QString& t) override { target_->error(t); }
    void information(const QString& t) override { target_->information(t); }
    bool question(const QString& t) override { return target_->question(t); }
    Answer questionWithCancel(const QString& t) override { return target_->questionWithCancel(t); }
    void playSound(const QString& n) override { target_->playSound(n); }

private:
    UserPrompts* target_;
};

class Session : public QObject, public ComputerPasswordStore {
    Q_OBJECT

    // Declared first: the public members below are built from them.
    SessionOptions options_;
    Edition edition_;
    std::unique_ptr<QSettings> programKey_;
    SecretStore& secrets_;
    ForwardingPrompts prompts_;

public:
    // `programKey` null: the edition's native settings store. Secrets and prompts
    // are not owned and must outlive the session.
    Session(SessionOptions options, std::unique_ptr<QSettings> programKey, SecretStore& secrets,
            UserPrompts& prompts, QObject* parent = nullptr);
    ~Session() override;

    const SessionOptions& options() const { return options_; }
    const Edition& edition() const { return edition_; }
    bool serviceMode() const { return options_.serviceMode; }
    QSettings& programKey() { return *programKey_; }
    UserPrompts& prompts() { return prompts_; }
    void setPrompts(UserPrompts& prompts);

    // Reads the Program key values (start-up), writes them back (closing).
    void loadSettings();
    void saveSettings();

    // Users. The data-file Record key is user 1's password.
    void loadUsers();
    bool saveUsers();  // only while a user is logged in
    bool hasRight(std::uint16_t right) const;
    QByteArray recordKey() const;
    // Password change of the logged-in user to `newPassword`: re-keys the data
    // folder when user 1 changes, saves the users, rebuilds the index.
    void changeLoggedInPassword(const QString& newPassword);

    DataFileContext fileContext();
    // The Event file of the current data set (a temporary one without a file name).
    QString eventFilePath() const;
    void rebuildDataFileIndex();

    ProgramSettings settings;
    PanelDataSet data;
    PendingMessages pending;
    DeveloperLog devLog;
    ModemConnectionLog modemLog;
    EventLog events;  // the event list of the current data set
    TComm64 line;     // the serial port
    NewPasswordsRequest newPasswords;  // raised by a read that finds factory passwords
    CableExchange cable;  // the link with the ZP10 cable reader and writer
    SerialLink& link;     // the one link, with the RS-232 and modem port records
    // The device routes, registered with the link for the whole run (their line
    // settings apply by Panel kind); a window activates its route while it shows.
    Wlk100SignalRoute wlk100SignalRoute;
    Tlm4Route tlm4Route;
    Wlk100Route wlk100Route;
    LocalServicePromptRoute localServicePrompt;
    RadioRoute radioRoute;
    // The service connection to a ZP5/ZP6/ZP10 panel (local service cable now,
    // modem later) and the local ZP5/ZP6 start command that opens it.
    ServiceConnection connection;
    LocalServiceStart localServiceStart;
    // The modem side of a modem connection ("Modem"): initialisation, rings,
    // dialling, up to the carrier; the call itself is `connection`'s.
    ModemCall modemCall;
    // Read, write and event read inside the connection (Link states 10 and 11).
    ConnectionTransfers connectionTransfers;
    // LCD keypad page read and write (Link states 6 and 7).
    LcdTransfer lcdTransfer;
    // The WLK-100 controller (its window's link, values, read and write); kinds 225..239.
    Wlk100Controller wlk100;
    // The TLM-4 module: its connection, reads and writes (TLM-4 mode, kind 244).
    Tlm4Module tlm4;
    ProgramUsers users;
    UserStoreSettings userStore;
    RecordKeys recordKeys;
    int loggedInUser = -1;
    QStringList dataFileIndex;
    RecentFiles recentFiles;

    int linkState() const { return link.linkState(); }
    bool rs232Open() const { return link.rs232.open && link.isOpen(); }
    bool modemOpen() const { return link.modem.open && link.isOpen(); }
    // The modem options of the communication settings, as a call uses them.
    ModemCallSettings modemCallSettings() const;

    // ZP10 cable exchanges (Link states 1, 2 and 3 while they run).
    Zp10Reader& zp10Reader() { return cable.reader(); }
    Zp10Writer& zp10Writer() { return cable.writer(); }
    // Stops a running transfer.
    void cancelTransfers() {
        cable.cancel();
        connectionTransfers.cancel();
        lcdTransfer.cancel();
        wlk100.cancel();
        tlm4.cancel();
    }
    // Read, write, event read: inside a connection (Link state 9) over it, else
    // on the ZP10 cable. False when nothing started.
    bool startRead();
    bool startWrite();
    bool startEventRead();

    // TLM-4 mode: the template "TLM4.wzr" (when present) as the module data, the
    // Panel reference copy from the image, no file name, kind 244, the port open.
    void enterTlm4Mode();
    // The module data of a TLM-4 data record into the module (after a file is loaded).
    void takeModuleRecord();
    // The Data record for saving; a TLM-4 record carries the module data.
    QByteArray assembleRecord() const;

    // The computer password typed last (`DID`), kept protected by the settings code.
    QString storedComputerPassword() const override { return settings.did; }
    void setStoredComputerPassword(const QString& text) override { settings.did = text; }

    // Main-window flag (the write request and local connection live in the link):
    // the RS-232 port still opens at the first suitable idle pass.
    bool rsPortOpenPending = true;

private:
    std::vector<RouteRegistration> deviceRoutes_;  // dropped before the routes
};

}  // namespace varnika

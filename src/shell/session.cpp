#include "shell/session.h"

#include <QDateTime>
#include <QDir>

#include "devices/tlm4/tlm4_file.h"
#include "events/event_file.h"
#include "paneldata/new_from_template.h"

#include "link/link_state.h"
#include "link/port_doctor.h"
#include "paneldata/data_file_index.h"
#include "base/codepage.h"

namespace varnika {

namespace {
constexpr const char* kUsersValue = "Data";
constexpr const char* kUsersKeySetting = "Keys/UsersRecordKey";
}  // namespace

Session::Session(SessionOptions options, std::unique_ptr<QSettings> programKey, SecretStore& secrets,
                 UserPrompts& prompts, QObject* parent)
    : QObject(parent),
      options_(std::move(options)),
      edition_(editionFor(options_.editionCode)),
      programKey_(std::move(programKey)),
      secrets_(secrets),
      prompts_(&prompts),
      cable(CableParts{line, data, pending, prompts_, devLog, modemLog, newPasswords, &events}),
      link(cable.link()),
      connection(link, data, pending, &prompts_),
      localServiceStart(link, data, connection, localServicePrompt),
      modemCall(link, connection, data, &prompts_),
      connectionTransfers(ConnectionParts{link, data, pending, prompts_, devLog, newPasswords, &events}),
      lcdTransfer(link, data, pending, &devLog),
      wlk100(link, data, pending, prompts_, &devLog),
      tlm4(link, tlm4Route, data, pending, &devLog) {
    connectionTransfers.setPasswordSource([this] { return QString::fromLatin1(connection.computerPassword().toHex().toUpper()); });
    connect(&connectionTransfers, &ConnectionTransfers::finished, this, [this](Outcome outcome) {
        if (outcome == Outcome::NoReply) connection.transferGaveUp();
    });
    // Leaving TLM-4 mode ends the module's hold on the link.
    connect(&data, &PanelDataSet::kindRefreshRequested, this, [this] {
        if (!isTlm(data.kind()) && tlm4.isOpen()) tlm4.close();
    });
    if (!programKey_) programKey_ = openProgramKey(edition_, options_.programName);
    link.setPortDoctor([](const QString& port) {
        const doctor::Diagnosis d = doctor::checkPort(port);
        return d.finding == doctor::Finding::Ok ? QString() : d.text();
    });
    link.setNoAnswerDoctor(&doctor::noAnswerAdvice);
    data.setProgramFolder(options_.programDir);
    for (LinkRoute* route : std::initializer_list<LinkRoute*>{&wlk100SignalRoute, &tlm4Route, &wlk100Route,
                                                              &localServicePrompt, &radioRoute})
        deviceRoutes_.push_back(link.addRoute(*route));
    wlk100.attach(wlk100Route, wlk100SignalRoute);
    wlk100.setServiceMode(options_.serviceMode);
}

Session::~Session() = default;

// The panel kind is tested before the link state, so a WLK or TLM data set goes to its own
// controller even while a service connection is up.
bool Session::startRead() {
    if (isWlk(data.kind())) return wlk100.read();
    if (isTlm(data.kind())) return tlm4.startRead();
    if (linkstate::isConnectionState(link.linkState())) return connectionTransfers.read();
    // Clears a write request left in the link before the cable read starts.
    link.setWriteRequest(false);
    return cable.read();
}

bool Session::startWrite() {
    if (isWlk(data.kind())) return wlk100.write();
    if (isTlm(data.kind())) return tlm4.startWrite();
    if (linkstate::isConnectionState(link.linkState())) return connectionTransfers.write();
    return cable.write();
}

// Only the link state decides here; the device kinds have no branch of their own.
bool Session::startEventRead() {
    if (linkstate::isConnectionState(link.linkState())) return connectionTransfers.readEvents();
    return cable.readEvents();
}

void Session::enterTlm4Mode() {
    const QString path = findFileIgnoringCase(options_.programDir, QStringLiteral("TLM4.wzr"));
    QByteArray record;
    // The template is read with the initial record key, not with the key made from user 1's
    // password. A missing or unreadable template falls through to an empty module.
    if (!path.isEmpty() && readDataFile(path, record, recordKeys.initial, fileContext(), false)) {
        data.fillFromRecord(record);
        takeModuleRecord();
    } else {
        data.moduleImage.fill(0);
        data.moduleReference.fill(0);
        tlm4.takeFileData("4.12", tlm4::kDefaultEngine, false);
    }
    // Image and reference start out equal, whichever branch filled them.
    data.moduleReference = data.moduleImage;
    data.currentFileName.clear();
    data.selectPanelKind(244);
    // An open modem port is left in use, and RS-232 is not opened beside it.
    if (!modemOpen()) link.OpenLink(link.rs232, false);
}

void Session::takeModuleRecord() {
    // When the record yields no module data, the module keeps its present version, engine and
    // monitoring values.
    if (const auto v = tlm4::loadFromRecord(data.dataRecord, data)) tlm4.takeFileData(v->dataVersion, v->engine, v->monitoring);
}

QByteArray Session::assembleRecord() const {
    QByteArray r = data.assembleRecord();
    // Counterpart of takeModuleRecord(): the same three module values go back into the record.
    if (isTlm(data.kind()))
        tlm4::storeInRecord(r, data, {tlm4.dataVersion(), tlm4.engine(), tlm4.monitoringShown()});
    return r;
}

void Session::setPrompts(UserPrompts& prompts) {
    // Collaborators hold the address of the forwarder, so changing its target reaches them all
    // without rewiring.
    prompts_.setTarget(&prompts);
}

void Session::loadSettings() {
    recordKeys = RecordKeys::load(*programKey_);
    userStore.initialPassword = QString::fromLatin1(recordKeys.initial);
    const QVariant usersKey = programKey_->value(QLatin1String(kUsersKeySetting));
    // A value of another type or shorter than two characters is ignored, and the user store keeps
    // the key it had.
    if (usersKey.typeId() == QMetaType::QString && usersKey.toString().size() >= 2)
        userStore.usersKey = toPanelText(usersKey.toString());
    settings = loadProgramSettings(*programKey_, options_.programDir, secrets_);
    recentFiles = RecentFiles(settings.recentFiles);
    data.dataFolder = settings.dataPath;
    data.otherFolder.clear();
    auto toLink = [](const PortSettingsRecord& r, PortSettings& p) {
        p.name = r.portName();
        p.stopbits = r.stopBitsIndex();
        p.speed = r.speedIndex();
        p.parity = r.parity();
        p.databits = r.dataBitsIndex();
        p.dtr = r.dtr();
        p.rts = r.rts();
        // The stored open flag is not carried over, because no port has been opened at this point.
        p.open = false;
    };
    toLink(settings.portRs, link.rs232);
    toLink(settings.modemRs, link.modem);
}

void Session::saveSettings() {
    // Writes into the existing record, not a new one, so modem name, init strings and dialling
    // options, which the link's port settings do not pass through here, survive the save.
    auto fromLink = [](const PortSettings& p, PortSettingsRecord& r) {
        r.setPortName(p.name);
        r.setStopBitsIndex(p.stopbits);
        r.setSpeedIndex(p.speed);
        r.setParity(p.parity);
        r.setDataBitsIndex(p.databits);
        r.setDtr(p.dtr);
        r.setRts(p.rts);
        r.setOpen(p.open);
    };
    fromLink(link.rs232, settings.portRs);
    fromLink(link.modem, settings.modemRs);
    settings.recentFiles = recentFiles.paths();
    settings.dataPath = data.dataFolder;
    saveProgramSettings(*programKey_, settings, secrets_);
}

void Session::loadUsers() {
    const QVariant v = programKey_->value(QLatin1String(kUsersValue));
    std::optional<QByteArray> stored;
    // A value of any other type counts as absent, and load() gets an empty optional.
    if (v.typeId() == QMetaType::QByteArray) stored = v.toByteArray();
    users.load(stored, userStore);
}

bool Session::saveUsers() {
    if (loggedInUser < 1) return false;
    programKey_->setValue(QLatin1String(kUsersValue), users.pack(userStore, QDateTime::currentDateTime()));
    // status() is read after sync(), so a failure while writing to the store shows in the result.
    programKey_->sync();
    return programKey_->status() == QSettings::NoError;
}

bool Session::hasRight(std::uint16_t right) const {
    if (loggedInUser < 1 || loggedInUser > ProgramUsers::kCount) return false;
    // All bits of the mask must be present: asking for 6 with rights 2 gives 2, which is not 6, so
    // false.
    return (users.user(loggedInUser).rights & right) == right;
}

QByteArray Session::recordKey() const { return toPanelText(users.recordKey()); }

void Session::changeLoggedInPassword(const QString& newPassword) {
    if (loggedInUser < 1) return;
    if (loggedInUser == 1) {
        // The old key has to be taken before the password changes below, because recordKey()
        // follows user 1's password. Other users' passwords do not touch the data files.
        const QByteArray oldKey = recordKey();
        const QByteArray newKey = toPanelText(newPassword);
        DataFileContext ctx = fileContext();
        rekeyDataFiles(data.dataFolder, oldKey, newKey, ctx);
    }
    users.user(loggedInUser).password = newPassword;
    saveUsers();
    // Comes last, so the index is built with the new record key.
    rebuildDataFileIndex();
}

DataFileContext Session::fileContext() {
    DataFileContext ctx;
    ctx.keys = recordKeys;
    ctx.prompts = &prompts_;
    // The right is looked up when the callback runs, so it follows a later login. The context
    // points into this session and must not outlive it.
    ctx.saveRight = [this] { return hasRight(RightSave); };
    ctx.log = &devLog;
    return ctx;
}

QString Session::eventFilePath() const {
    const QString dataFile =
        data.currentFileName.isEmpty() ? QString() : QDir(data.dataFolder).filePath(data.currentFileName);
    return eventFileName(dataFile, data.kind(), data.dataFolder);
}

void Session::rebuildDataFileIndex() {
    dataFileIndex = buildDataFileIndex(data.dataFolder, recordKey(), fileContext());
}

ModemCallSettings Session::modemCallSettings() const {
    // Taken from the stored record, not from link.modem, since loadSettings() passes only the line
    // parameters to the link.
    const PortSettingsRecord& r = settings.modemRs;
    ModemCallSettings s;
    s.init.modemName = r.modemName();
    s.init.reset = r.resetCommand();
    s.init.ini1 = r.initString1();
    s.init.ini2 = r.initString2();
    s.init.dialToneCheck = r.dialToneCheck();
    s.init.speaker = r.speaker();
    s.init.volume = r.volume();
    s.toneDialling = r.toneDialling();
    s.autoAnswer = r.autoAnswer();
    s.rings = r.rings();
    return s;
}

}  // namespace varnika

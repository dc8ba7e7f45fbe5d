#include "shell/session.h"

#include <QDateTime>

#include "paneldata/data_file_index.h"
#include "shell/codepage.h"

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
      prompts_(&prompts) {
    if (!programKey_) programKey_ = openProgramKey(edition_, options_.programName);
    data.setProgramFolder(options_.programDir);
    data.setPrompts(prompts_);
    data.setPendingMessages(&pending);
    data.setDeveloperLog(&devLog);
}

Session::~Session() = default;

void Session::setPrompts(UserPrompts& prompts) {
    prompts_ = &prompts;
    data.setPrompts(prompts_);
}

void Session::loadSettings() {
    recordKeys = RecordKeys::load(*programKey_);
    userStore.initialPassword = QString::fromLatin1(recordKeys.initial);
    const QVariant usersKey = programKey_->value(QLatin1String(kUsersKeySetting));
    if (usersKey.typeId() == QMetaType::QString && usersKey.toString().size() >= 2)
        userStore.usersKey = toPanelText(usersKey.toString());
    settings = loadProgramSettings(*programKey_, options_.programDir, secrets_);
    recentFiles = RecentFiles(settings.recentFiles);
    data.dataFolder = settings.dataPath;
    data.otherFolder.clear();
}

void Session::saveSettings() {
    settings.recentFiles = recentFiles.paths();
    settings.dataPath = data.dataFolder;
    saveProgramSettings(*programKey_, settings, secrets_);
}

void Session::loadUsers() {
    const QVariant v = programKey_->value(QLatin1String(kUsersValue));
    std::optional<QByteArray> stored;
    if (v.typeId() == QMetaType::QByteArray) stored = v.toByteArray();
    users.load(stored, userStore);
}

bool Session::saveUsers() {
    if (loggedInUser < 1) return false;
    programKey_->setValue(QLatin1String(kUsersValue), users.pack(userStore, QDateTime::currentDateTime()));
    programKey_->sync();
    return programKey_->status() == QSettings::NoError;
}

bool Session::hasRight(std::uint16_t right) const {
    if (loggedInUser < 1 || loggedInUser > ProgramUsers::kCount) return false;
    return (users.user(loggedInUser).rights & right) == right;
}

QByteArray Session::recordKey() const { return toPanelText(users.recordKey()); }

void Session::changeLoggedInPassword(const QString& newPassword) {
    if (loggedInUser < 1) return;
    if (loggedInUser == 1) {
        const QByteArray oldKey = recordKey();
        const QByteArray newKey = toPanelText(newPassword);
        DataFileContext ctx = fileContext();
        rekeyDataFiles(data.dataFolder, oldKey, newKey, ctx);
    }
    users.user(loggedInUser).password = newPassword;
    saveUsers();
    rebuildDataFileIndex();
}

DataFileContext Session::fileContext() {
    DataFileContext ctx;
    ctx.keys = recordKeys;
    ctx.prompts = prompts_;
    ctx.saveRight = [this] { return hasRight(RightSave); };
    ctx.log = &devLog;
    return ctx;
}

void Session::rebuildDataFileIndex() {
    dataFileIndex = buildDataFileIndex(data.dataFolder, recordKey(), fileContext());
}

}  // namespace varnika

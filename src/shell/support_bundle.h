#pragma once
// The support bundle: one zip a technician mails to support, with the program
// version, the settings without their secrets, the developer log, the last
// wire traces and the connection log. Every password the session knows is
// removed from every entry (SecretRedactor).

#include <QDateTime>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

#include "base/stored_zip.h"
#include "shell/secret_redactor.h"

namespace varnika {

class Session;

// Wire trace files: one folder under the user's data location, one file a switch-on.
QString traceFolder();
QString newTraceFilePath(const QDateTime& now = QDateTime::currentDateTime());
// The newest `count` trace files of the folder, newest first; `current` (the
// file being written, anywhere) always among them.
QStringList recentTraceFiles(int count, const QString& current = {});

// Settings as "name = value" lines, sorted; port records spelled out field by
// field; values that may hold secrets (the computer password, the users
// record, record keys, anything unknown) say "(usunięto)".
QStringList settingsLines(QSettings& key);

struct SupportBundleInput {
    QString version;
    QStringList settings;
    QStringList developerLog;
    QStringList connectionLog;
    std::vector<std::pair<QString, QStringList>> traces;  // file name, lines
    SecretRedactor secrets;
};

// Every secret the session knows: the computer password typed last, the
// communication, service and wireless passwords of the image and reference
// copy, the passwords of the Data file index, the program users' passwords and
// record keys, the TLM-4 login, service, GPRS and PIN codes.
SecretRedactor sessionSecrets(Session& session);
// What a bundle of the session holds; `traceCount` newest trace files.
SupportBundleInput supportBundleInput(Session& session, int traceCount = 3);

// The redacted entries: "wersja.txt", "ustawienia.txt", "log_dewelopera.txt",
// "log_polaczenia.txt", "slady/<file name>".
std::vector<zip::Entry> supportBundleEntries(const SupportBundleInput& input);
// Writes the zip (through a temporary file, renamed when whole); false with `error` set.
bool writeSupportBundle(const SupportBundleInput& input, const QString& path, QString* error = nullptr);

}  // namespace varnika

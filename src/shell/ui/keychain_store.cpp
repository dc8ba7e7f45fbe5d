#include "shell/ui/keychain_store.h"

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace varnika::ui {

namespace {

constexpr int kJobTimeoutMs = 3000;

// Runs a keychain job to its end (or the time-out); true when it succeeded.
bool runJob(QKeychain::Job& job) {
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(kJobTimeoutMs, &loop, &QEventLoop::quit);
    job.start();
    if (!finished) loop.exec();
    return finished && job.error() == QKeychain::NoError;
}

}  // namespace

KeychainSecretStore::KeychainSecretStore(QString service) : service_(std::move(service)) {
#ifdef Q_OS_UNIX
    // Without a session bus no secret service can answer; don't wait for one.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
#endif
    // A read of a missing entry answers EntryNotFound when a service is running.
    QKeychain::ReadPasswordJob probe(service_);
    probe.setAutoDelete(false);
    probe.setInsecureFallback(false);
    probe.setKey(QStringLiteral("probe"));
    runJob(probe);
    available_ = probe.error() == QKeychain::NoError || probe.error() == QKeychain::EntryNotFound;
}

std::optional<QString> KeychainSecretStore::read(const QString& key) {
    if (!available_) return std::nullopt;
    QKeychain::ReadPasswordJob job(service_);
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(key);
    if (!runJob(job)) return std::nullopt;
    return job.textData();
}

bool KeychainSecretStore::write(const QString& key, const QString& value) {
    if (!available_) return false;
    QKeychain::WritePasswordJob job(service_);
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(key);
    job.setTextData(value);
    return runJob(job);
}

}  // namespace varnika::ui

#include "base/file_ops.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <filesystem>
#include <system_error>
#include <utility>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace varnika {
namespace {

std::function<void(SaveStep)>& stepHook() {
    static std::function<void(SaveStep)> hook;
    return hook;
}

void reach(SaveStep step) {
    if (stepHook()) stepHook()(step);
}

void syncFolderOf([[maybe_unused]] const QString& path) {
#ifndef Q_OS_WIN
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
}

std::filesystem::path fsPath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

}  // namespace

bool FileOps::writeSynced(const QString& path, const QByteArray& data) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const qsizetype half = data.size() / 2;
    if (f.write(data.constData(), half) != half || !f.flush()) return false;
    reach(SaveStep::TemporaryHalfWritten);
    if (f.write(data.constData() + half, data.size() - half) != data.size() - half || !f.flush()) return false;
#ifndef Q_OS_WIN
    if (::fsync(f.handle()) != 0) return false;
#endif
    f.close();
    return f.error() == QFileDevice::NoError;
}

bool FileOps::replace(const QString& from, const QString& to) {
    std::error_code ec;
    std::filesystem::rename(fsPath(from), fsPath(to), ec);
    if (ec) return false;
    syncFolderOf(to);
    return true;
}

bool FileOps::duplicate(const QString& from, const QString& to) {
    std::error_code ec;
    std::filesystem::create_hard_link(fsPath(from), fsPath(to), ec);
    if (!ec) return true;
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError) return false;
    return writeSynced(to, bytes);
}

bool FileOps::remove(const QString& path) { return QFile::remove(path); }

FileOps& FileOps::real() {
    static FileOps ops;
    return ops;
}

QString temporaryNameBeside(const QString& path) {
    const QFileInfo fi(path);
    return fi.absolutePath() + QLatin1Char('/') + QLatin1Char('.') + fi.fileName() + QLatin1Char('.') +
           QUuid::createUuid().toString(QUuid::Id128).left(12) + QStringLiteral(".tmp");
}

bool saveFile(const QString& path, const QByteArray& data, const SaveOptions& options) {
    FileOps& ops = options.ops ? *options.ops : FileOps::real();
    const QString tmp = temporaryNameBeside(path);
    if (!ops.writeSynced(tmp, data)) {
        ops.remove(tmp);
        return false;
    }
    reach(SaveStep::TemporaryWritten);
    if (!options.backupSuffix.isEmpty()) {
        const QString backup = path + options.backupSuffix;
        if (QFileInfo::exists(path)) {
            // The previous contents get the backup name while keeping their own:
            // the file is never missing, and the older backup goes in one rename.
            const QString backupTmp = temporaryNameBeside(backup);
            if (!ops.duplicate(path, backupTmp) || !ops.replace(backupTmp, backup)) {
                ops.remove(backupTmp);
                ops.remove(tmp);
                return false;
            }
            reach(SaveStep::BackupNamed);
        } else if (QFileInfo::exists(backup)) {
            ops.remove(backup);  // a stale backup of no previous file
        }
    }
    if (!ops.replace(tmp, path)) {
        ops.remove(tmp);
        return false;
    }
    reach(SaveStep::Replaced);
    return true;
}

bool copyFile(const QString& from, const QString& to, const SaveOptions& options) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError) return false;
    return saveFile(to, bytes, options);
}

bool replaceFileContents(FileOps& ops, const QString& path, const QByteArray& data) {
    return saveFile(path, data, SaveOptions{QString(), &ops});
}

void setSaveStepHook(std::function<void(SaveStep)> hook) { stepHook() = std::move(hook); }

}  // namespace varnika

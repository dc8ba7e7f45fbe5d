/*
 * Replaces a file so that a failure part way leaves the old contents in place. The new data goes
 * to a temporary file, is synced, and is then renamed over the target. The steps are virtual
 * methods of FileOps, so a caller can substitute any of them.
 */
#include "paneldata/file_ops.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <filesystem>
#include <system_error>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace varnika {
namespace {

// A rename lives in the folder, so the folder needs its own sync; this is best effort and its
// result is ignored.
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

}  // namespace

bool FileOps::writeSynced(const QString& path, const QByteArray& data) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    if (f.write(data) != data.size() || !f.flush()) return false;
#ifndef Q_OS_WIN
    // flush() only hands Qt's buffer to the system; fsync() needs the handle, so it must come
    // before close().
    if (::fsync(f.handle()) != 0) return false;
#endif
    f.close();
    return f.error() == QFileDevice::NoError;
}

bool FileOps::replace(const QString& from, const QString& to) {
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), ec);
    if (ec) return false;
    syncFolderOf(to);
    return true;
}

bool FileOps::remove(const QString& path) { return QFile::remove(path); }

FileOps& FileOps::real() {
    static FileOps ops;
    return ops;
}

QString temporaryNameBeside(const QString& path) {
    const QFileInfo fi(path);
    // Staying in the target's folder keeps the rename within one file system.
    return fi.absolutePath() + QLatin1Char('/') + QLatin1Char('.') + fi.fileName() + QLatin1Char('.') +
           QUuid::createUuid().toString(QUuid::Id128).left(12) + QStringLiteral(".tmp");
}

bool replaceFileContents(FileOps& ops, const QString& path, const QByteArray& data) {
    const QString tmp = temporaryNameBeside(path);
    if (!ops.writeSynced(tmp, data) || !ops.replace(tmp, path)) {
        ops.remove(tmp);
        return false;
    }
    return true;
}

}  // namespace varnika

#pragma once
// For readers that take a path: the input written to a file of a private
// folder made once per process (the same name each run, so it is replaced).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace varnika::fuzz {

inline const QTemporaryDir& scratchFolder() {
    static const QTemporaryDir dir;
    return dir;
}

// The path of `name` in the scratch folder (nothing written).
inline QString scratchPath(const QString& name) { return QDir(scratchFolder().path()).filePath(name); }

// Writes `bytes` as `name` in the scratch folder and returns its path; empty
// when it cannot be written (a full disk is no finding: the caller skips the run).
inline QString writeScratch(const QString& name, const QByteArray& bytes) {
    const QString path = scratchPath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        return {};
    return path;
}

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

}  // namespace varnika::fuzz

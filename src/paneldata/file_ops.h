#pragma once
// The file-system steps of data-file writes, behind an interface so tests can
// fail any one of them.

#include <QByteArray>
#include <QString>

namespace varnika {

class FileOps {
public:
    virtual ~FileOps() = default;
    // Creates or truncates `path`, writes all of `data`, flushes and syncs it to disk.
    virtual bool writeSynced(const QString& path, const QByteArray& data);
    // Renames, replacing an existing `to` in one step; syncs the folder.
    virtual bool replace(const QString& from, const QString& to);
    virtual bool remove(const QString& path);

    // The real file system.
    static FileOps& real();
};

// Writes `data` under `path` through a synced temporary file in the same folder
// and one atomic rename; `path` always holds either its old or the new contents.
bool replaceFileContents(FileOps& ops, const QString& path, const QByteArray& data);

// A fresh temporary name beside `path`.
QString temporaryNameBeside(const QString& path);

}  // namespace varnika

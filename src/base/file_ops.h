#pragma once
// The one save path of every file the program writes: a synced temporary file
// beside the target, an optional single backup of the previous contents, one
// atomic rename. The file-system steps sit behind an interface so tests can
// fail any one of them.

#include <QByteArray>
#include <QString>

#include <functional>

namespace varnika {

class FileOps {
public:
    virtual ~FileOps() = default;
    // Creates or truncates `path`, writes all of `data`, flushes and syncs it to disk.
    virtual bool writeSynced(const QString& path, const QByteArray& data);
    // Renames, replacing an existing `to` in one step; syncs the folder.
    virtual bool replace(const QString& from, const QString& to);
    // Gives the contents of `from` a second name `to` (a new file) without
    // touching `from`: a hard link where the file system has them, else a synced copy.
    virtual bool duplicate(const QString& from, const QString& to);
    virtual bool remove(const QString& path);

    // The real file system.
    static FileOps& real();
};

// Points of a save at which the step hook runs (the crash test stops a process there).
enum class SaveStep {
    TemporaryHalfWritten,  // half of the new contents in the temporary file, not synced
    TemporaryWritten,      // the temporary file complete and synced
    BackupNamed,           // the previous contents also under the backup name
    Replaced,              // the new contents under the file's name
};

struct SaveOptions {
    // Suffix of the one backup of the previous contents (".BAK"); empty keeps none.
    QString backupSuffix;
    FileOps* ops = nullptr;  // null = the real file system
};

// Writes `data` under `path` so that, whatever happens, `path` holds either its
// old or its new contents, whole. With a backup suffix the previous contents
// also stay under path + suffix (replacing an older backup); a stale backup of
// a file that did not exist is removed. False on any failure; the temporary
// file is removed then.
bool saveFile(const QString& path, const QByteArray& data, const SaveOptions& options = {});

// Saves the contents of `from` under `to` through saveFile (`to` replaced whole).
bool copyFile(const QString& from, const QString& to, const SaveOptions& options = {});

// Writes `data` under `path` through a synced temporary file in the same folder
// and one atomic rename, keeping no backup.
bool replaceFileContents(FileOps& ops, const QString& path, const QByteArray& data);

// A fresh temporary name beside `path`.
QString temporaryNameBeside(const QString& path);

// Test hook run at every step of every save (process-wide; empty = none).
void setSaveStepHook(std::function<void(SaveStep)> hook);

}  // namespace varnika

#pragma once
// Reading, writing and re-keying data files.

#include <QByteArray>
#include <QString>

#include <functional>

#include "paneldata/record_keys.h"

namespace varnika {

class DeveloperLog;
class FileOps;
class UserPrompts;

// Which key opened a record.
enum class KeyUsed { None, Plain, Given, Fallback1, Fallback2 };

struct DataFileContext {
    RecordKeys keys;                  // fallback keys
    UserPrompts* prompts = nullptr;   // boxes of Read data file (when shown) and CRCpack errors
    std::function<bool()> saveRight;  // the logged-in user may save; empty = allowed
    FileOps* fileOps = nullptr;       // null = the real file system
    DeveloperLog* log = nullptr;      // the re-keying line
};

// Read data file: fills `destination` with an 11,754-byte Data record, converting
// the 1,536, 3,124 and 9,730-byte Legacy records. With `showMessages` failures
// appear as error boxes through ctx.prompts. Returns success.
bool readDataFile(const QString& path, QByteArray& destination, const QByteArray& key,
                  const DataFileContext& ctx, bool showMessages, KeyUsed* used = nullptr);

// Converts raw file bytes already in memory (no messages, no Labels file: pass
// `labels` of 1,586 bytes or empty). Returns success.
bool decodeDataFileBytes(const QByteArray& raw, QByteArray& destination, const QByteArray& key,
                         const RecordKeys& keys, const QByteArray& labels = {}, KeyUsed* used = nullptr);

// Write data file: packs a copy of `record` with `key` and stores it. The previous
// contents move to `path` + ".BAK" (exactly one backup); the new file is written
// to a synced temporary file first, so the name or the backup always holds a
// complete copy. False without the save right or on any input/output error.
bool writeDataFile(const QString& path, const QByteArray& record, const QByteArray& key,
                   const DataFileContext& ctx);

// Re-key data files: every 11,754-byte "*.C??" file of `folder` that opens with
// `oldKey` (else the first fallback) is packed again with `newKey` and replaced in
// place without a backup. Logs "Re-code: written/found". Returns the count written.
int rekeyDataFiles(const QString& folder, const QByteArray& oldKey, const QByteArray& newKey,
                   const DataFileContext& ctx);

// The data files of a folder ("*.C??", any letter case), sorted by name.
QStringList dataFileNames(const QString& folder);

// The Labels file of a 1,536-byte record: its name up to the first "." and
// "etk"; empty when the name contains "BEZNAZWY.".
QString labelsFilePath(const QString& recordPath);

}  // namespace varnika

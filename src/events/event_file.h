#pragma once
// Event files: entries of 6 bytes (record, address little-endian), oldest
// first, no header; an all-zero entry marks a gap in the history.

#include <QString>

#include "events/event_record.h"

namespace varnika {

class DeveloperLog;

inline constexpr int kEventEntrySize = 6;

// Full path of the event file of a data file: its base name + ".E" + the kind
// in two hexadecimal digits, beside the data file; "tmp.ev" in the data folder
// while no data file is open.
QString eventFileName(const QString& dataFilePath, int kind, const QString& dataFolder);

// True for names whose part without the last character ends in "tmp.e":
// such files are written but never listed.
bool isTemporaryEventFile(const QString& path);

// Number of leading valid batch records less one (0..254): the index of the oldest record to store.
int lastValidBatchIndex(const EventBatch& batch);

// Merges a batch into the event file: finds the stored copy of the oldest new
// record among the last L + 2 entries and rewrites the tail from there, or
// appends a discontinuity marker and the batch. Returns false when the file
// cannot be opened or written.
bool saveEventBatch(const QString& path, const EventBatch& batch, DeveloperLog* log = nullptr);

// Reads a file newest first, dropping leading empty or zero records (and for
// ZP6 kinds leading entries with an address of 1024 or more). A trailing
// partial entry is ignored. An unreadable file gives an empty list.
EventList readEventFile(const QString& path, int kind, DeveloperLog* log = nullptr);

// Serialises entries (oldest first in the file: the list is newest first).
QByteArray eventFileBytes(const EventList& newestFirst);

}  // namespace varnika

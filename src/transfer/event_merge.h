#pragma once
// The end of every event read: the event memory image ordered into a batch,
// merged into the Event file of the open data file, and the list reloaded.

#include <QString>

#include "events/event_record.h"
#include "transfer/transfer_context.h"

namespace varnika {

struct EventMergeResult {
    bool saved = true;   // false: the Event file could not be written
    bool anyNew = false; // the panel's newest event was not yet the newest stored
};

// The Event file of the open data file.
QString eventFileOf(const TransferContext& ctx);
// Orders `memory`, merges the batch when the panel holds events newer than
// the stored ones, and reloads the event list.
EventMergeResult mergeEventMemory(const TransferContext& ctx, const EventMemoryImage& memory);

// The newest stored event as the incremental reads need it: its event memory
// address (-1: none) and its four bytes as one number (byte 0 lowest).
struct NewestStoredEvent {
    int address = -1;
    std::uint32_t record = 0;
};
// Loads the event list of the open data file when another file is shown, then
// takes its newest entry.
NewestStoredEvent newestStoredEvent(const TransferContext& ctx);

}  // namespace varnika

/*
 * Merges a panel's event memory into the event file that belongs to the open data file, and finds
 * the newest stored event for incremental reads. Both paths derive the file name from the data
 * folder, the current file name and the kind, and both work through the event log, if there is
 * one.
 */
#include "transfer/event_merge.h"

#include <QDir>

#include "events/event_file.h"
#include "events/event_log.h"
#include "paneldata/panel_data_set.h"

namespace varnika {

QString eventFileOf(const TransferContext& ctx) {
    const PanelDataSet& data = ctx.data;
    return eventFileName(QDir(data.dataFolder).filePath(data.currentFileName), data.kind(), data.dataFolder);
}

EventMergeResult mergeEventMemory(const TransferContext& ctx, const EventMemoryImage& memory) {
    const QString file = eventFileOf(ctx);
    EventMergeResult result;
    EventBatch batch;
    // Record 0 is the newest; if it is empty or zero, there is nothing to store and the result
    // keeps its defaults.
    if (orderEventMemory(memory, batch) && !batch.records[0].record.isEmptySlot() &&
        !batch.records[0].record.isZero()) {
        // Nothing is new when the panel's newest event is already the newest stored.
        const EventList stored = readEventFile(file, ctx.data.kind());
        result.anyNew = stored.empty() || stored.front() != batch.records[0];
        if (result.anyNew && ctx.events) result.saved = ctx.events->saveBatch(file, batch);
    }
    // The list is loaded even when nothing was saved, so it shows this data file's events.
    if (ctx.events) ctx.events->load(file);
    return result;
}

NewestStoredEvent newestStoredEvent(const TransferContext& ctx) {
    NewestStoredEvent newest;
    if (!ctx.events) return newest;
    const QString file = eventFileOf(ctx);
    // A filtered list is reloaded too, even if its file is the right one.
    if (ctx.events->fileName() != file || ctx.events->isFiltered()) ctx.events->load(file);
    newest.address = ctx.events->newestStoredAddress();
    if (newest.address >= 0) newest.record = ctx.events->storedRecord(0);
    return newest;
}

}  // namespace varnika

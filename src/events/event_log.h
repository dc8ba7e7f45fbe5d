#pragma once
// The event list of the open panel: the stored history (or a filter result),
// newest first, kept as raw entries and decoded on demand.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "events/event_names.h"
#include "events/event_record.h"

namespace varnika {

class DeveloperLog;

// What decoding needs besides the record: the current kind and its names.
struct EventDecodeContext {
    int kind = 0;
    std::shared_ptr<const EventNameSource> names;
};

class PanelDataSet;
// A context provider over the Panel data set: its current kind and names, read live.
std::function<EventDecodeContext()> panelEventContextProvider(const PanelDataSet& data);

class EventLog : public QObject {
    Q_OBJECT
public:
    explicit EventLog(QObject* parent = nullptr);

    void setDeveloperLog(DeveloperLog* log) { log_ = log; }
    DeveloperLog* developerLog() const { return log_; }
    // Called for every decode, so names and kind follow the Panel data set live.
    void setContextProvider(std::function<EventDecodeContext()> provider);
    EventDecodeContext context() const;

    // Merges a batch into the event file and remembers it for the service columns.
    bool saveBatch(const QString& fileName, const EventBatch& batch);
    // Clears the list and fills it from the file (nothing for "tmp.ev" or a missing file).
    void load(const QString& fileName);
    // Address of entry 0, or -1 when the list is empty.
    int newestStoredAddress() const;
    // Record bytes of entry index as one number (byte 0 lowest), 0 beyond the list.
    std::uint32_t storedRecord(int index) const;

    const QString& fileName() const { return fileName_; }
    const EventList& entries() const { return list_; }
    bool isFiltered() const { return filtered_; }
    // Replaces the list with a filter result and sets the Filtered flag.
    void setFiltered(EventList result);

    // The most recent batch given to saveBatch (service column of read addresses).
    const std::optional<EventBatch>& lastBatch() const { return lastBatch_; }

    // Decoded line of list entry index (empty beyond the list).
    QString line(int index) const;

signals:
    // The list was replaced (load, filter); views reset.
    void listChanged();

private:
    DeveloperLog* log_ = nullptr;
    std::function<EventDecodeContext()> provider_;
    QString fileName_;
    EventList list_;
    bool filtered_ = false;
    std::optional<EventBatch> lastBatch_;
};

}  // namespace varnika

/*
 * Holds the current event list and decodes a line only when asked, using the kind and names the
 * provider returns at that moment. Loading or filtering replaces the whole list and emits
 * listChanged. A filter result overwrites the loaded history, so the full list comes back only
 * through another load.
 */
#include "events/event_log.h"

#include <QFileInfo>

#include "events/event_decoder.h"
#include "events/event_file.h"
#include "base/developer_log.h"

namespace varnika {

EventLog::EventLog(QObject* parent) : QObject(parent) {}

void EventLog::setContextProvider(std::function<EventDecodeContext()> provider) {
    provider_ = std::move(provider);
    // The entries stay the same, but their decoded lines may differ with the new provider.
    emit listChanged();
}

EventDecodeContext EventLog::context() const {
    EventDecodeContext c = provider_ ? provider_() : EventDecodeContext{};
    // Guarantees non-null names, which line() relies on when it dereferences them.
    if (!c.names) {
        static const auto none = std::make_shared<const NoEventNames>();
        c.names = none;
    }
    return c;
}

bool EventLog::saveBatch(const QString& fileName, const EventBatch& batch) {
    // Remembered before saving, so the batch is available even when the file cannot be written.
    lastBatch_ = batch;
    return saveEventBatch(fileName, batch, log_);
}

void EventLog::load(const QString& fileName) {
    fileName_ = fileName;
    filtered_ = false;
    list_.clear();
    if (!isTemporaryEventFile(fileName) && QFileInfo(fileName).isFile())
        list_ = readEventFile(fileName, context().kind, log_);
    emit listChanged();
}

int EventLog::newestStoredAddress() const {
    const int address = list_.empty() ? -1 : list_.front().address;
    if (log_)
        log_->addLine(QStringLiteral("ZDARZENIA: adres z pliku: ") +
                      (address < 0 ? QStringLiteral("-1") : QString::number(address, 16).toUpper()));
    return address;
}

// A result of 0 can also be a real all-zero record, not just an index beyond the list.
std::uint32_t EventLog::storedRecord(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= list_.size()) return 0;
    return list_[static_cast<std::size_t>(index)].record.value();
}

void EventLog::setFiltered(EventList result) {
    list_ = std::move(result);
    filtered_ = true;
    emit listChanged();
}

QString EventLog::line(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= list_.size()) return {};
    const EventDecodeContext c = context();
    return decodeEvent(c.kind, list_[static_cast<std::size_t>(index)].record, *c.names);
}

}  // namespace varnika

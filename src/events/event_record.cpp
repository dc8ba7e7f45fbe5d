/*
 * Cuts four-byte records out of a raw memory image and unrolls its ring, searching first for the
 * newest record and then walking backwards from it.
 */
#include "events/event_record.h"

namespace varnika {

EventRecord EventMemoryImage::record(int index) const {
    EventRecord r;
    for (int i = 0; i < 4; ++i) r.b[static_cast<std::size_t>(i)] = bytes[static_cast<std::size_t>(index * 4 + i)];
    return r;
}

bool orderEventMemory(const EventMemoryImage& image, EventBatch& batch) {
    constexpr int n = EventMemoryImage::kRecords;
    int newest = -1;
    for (int i = 0; i < n; ++i) {
        if (!image.record(i).isZero() && image.record((i + 1) % n).isZero()) {
            newest = i;
            break;
        }
    }
    if (newest < 0) return false;
    for (int k = 0; k < n; ++k) {
        // Adding n lifts a negative remainder back into the ring: newest 2, k 5 gives -3, then
        // 253.
        const int src = ((newest - k) % n + n) % n;
        EventEntry& e = batch.records[static_cast<std::size_t>(k)];
        e.record = image.record(src);
        e.address = image.addresses[static_cast<std::size_t>(src * 4)];
    }
    return true;
}

}  // namespace varnika

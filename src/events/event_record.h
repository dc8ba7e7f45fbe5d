#pragma once
// Event records as the panels store them, event entries as the event file
// stores them, and the ordering of a read event memory into a batch.

#include <array>
#include <cstdint>
#include <vector>

namespace varnika {

// Four bytes B0..B3 as stored in the panel.
struct EventRecord {
    std::array<std::uint8_t, 4> b{};

    bool isZero() const { return b[0] == 0 && b[1] == 0 && b[2] == 0 && b[3] == 0; }
    bool isEmptySlot() const { return b[0] == 0xFF && b[1] == 0xFF && b[2] == 0xFF && b[3] == 0xFF; }
    // Byte 0 lowest.
    std::uint32_t value() const {
        return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
               std::uint32_t(b[3]) << 24;
    }
    friend bool operator==(const EventRecord&, const EventRecord&) = default;
};

// A record with the event memory address it was read from (6 bytes on disk).
struct EventEntry {
    EventRecord record;
    std::uint16_t address = 0;

    bool isMarker() const { return record.isZero() && address == 0; }
    friend bool operator==(const EventEntry&, const EventEntry&) = default;
};

// Newest first (index 0 is the newest).
using EventList = std::vector<EventEntry>;

// The event memory as read: 256 records in panel order and, for every byte,
// the event memory address it was read from. Readers fill it with 0xFF first.
struct EventMemoryImage {
    static constexpr int kRecords = 256;
    static constexpr int kBytes = kRecords * 4;
    std::array<std::uint8_t, kBytes> bytes{};
    std::array<std::uint16_t, kBytes> addresses{};

    EventMemoryImage() { clear(); }
    void clear() {
        bytes.fill(0xFF);
        addresses.fill(0);
    }
    EventRecord record(int index) const;
};

// The 256 records of an image reordered newest first, each with the address of its first byte.
struct EventBatch {
    std::array<EventEntry, EventMemoryImage::kRecords> records{};
};

// Finds the newest record (the lowest n whose successor in ring order is all
// zero while n itself is not) and copies the ring backwards from it into the
// batch. Returns false, leaving the batch untouched, when there is no such n.
bool orderEventMemory(const EventMemoryImage& image, EventBatch& batch);

}  // namespace varnika

#pragma once
// A substitute's memory: a byte image with block access and file load/save,
// and an event ring of fixed-size records with a write position.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace varnika::sim {

class MemoryImage {
public:
    explicit MemoryImage(int size, char fill = '\0') : bytes_(size, fill) {}

    int size() const { return static_cast<int>(bytes_.size()); }
    QByteArray block(int index, int blockSize) const { return bytes_.mid(index * blockSize, blockSize); }
    void setBlock(int index, int blockSize, const QByteArray& data);
    std::uint8_t at(int offset) const { return static_cast<std::uint8_t>(bytes_.at(offset)); }
    void set(int offset, std::uint8_t value) { bytes_[offset] = static_cast<char>(value); }
    const QByteArray& bytes() const { return bytes_; }
    void setBytes(int offset, const QByteArray& data);

    // Loads up to size() bytes from the file; false when it cannot be read.
    bool load(const QString& path, QString* error = nullptr);
    bool save(const QString& path) const;

private:
    QByteArray bytes_;
};

// Event memory: `count` records of `recordSize` bytes written round the ring;
// empty records are 0xFF.
class EventRing {
public:
    EventRing(int count, int recordSize) : image_(count * recordSize, '\xFF'), count_(count), recordSize_(recordSize) {}

    void push(const QByteArray& record);
    // Records an event as a panel does: the record at the write position, then
    // an all-zero end marker in the following slot (the next write position).
    void record(const QByteArray& rec);
    // Write position after the image was replaced: the all-zero record that
    // follows the newest record, 0 when there is none.
    void resume();
    int nextPosition() const { return next_; }
    const MemoryImage& image() const { return image_; }
    MemoryImage& image() { return image_; }

private:
    MemoryImage image_;
    int count_;
    int recordSize_;
    int next_ = 0;
};

}  // namespace varnika::sim

/*
 * Keeps a fixed-size byte image, moves it to and from disk, and runs a ring of records on top of
 * it. Block and ring writes both go through setBytes(), which clips them so the image keeps its
 * size. The write position is not part of the image, so resume() has to find it again after a
 * load.
 */
#include "sim/memory_image.h"

#include <QFile>

namespace varnika::sim {

void MemoryImage::setBlock(int index, int blockSize, const QByteArray& data) {
    setBytes(index * blockSize, data.left(blockSize));
}

void MemoryImage::setBytes(int offset, const QByteArray& data) {
    if (offset < 0 || offset >= size()) return;
    const int n = std::min<int>(static_cast<int>(data.size()), size() - offset);
    bytes_.replace(offset, n, data.left(n));
}

bool MemoryImage::load(const QString& path, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    // A file shorter than the image leaves the remaining bytes as they were.
    setBytes(0, f.read(size()));
    return true;
}

bool MemoryImage::save(const QString& path) const {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes_) == bytes_.size();
}

void EventRing::push(const QByteArray& record) {
    image_.setBytes(next_ * recordSize_, record.left(recordSize_).leftJustified(recordSize_, '\0'));
    next_ = (next_ + 1) % count_;
}

void EventRing::record(const QByteArray& rec) {
    push(rec);
    image_.setBytes(next_ * recordSize_, QByteArray(recordSize_, '\0'));
}

void EventRing::resume() {
    const QByteArray zero(recordSize_, '\0');
    auto isZero = [&](int n) { return image_.bytes().mid(n * recordSize_, recordSize_) == zero; };
    next_ = 0;
    for (int n = 0; n < count_; ++n) {
        const int after = (n + 1) % count_;
        // Records in slots 0 and 1 with zeros in slot 2 give position 2; needing a non-zero slot
        // before it leaves an all-zero image at 0.
        if (!isZero(n) && isZero(after)) {
            next_ = after;
            return;
        }
    }
}

}  // namespace varnika::sim

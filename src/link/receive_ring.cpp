/*
 * Buffers received bytes in a circle of 512 positions between a read and a write index. Equal
 * indexes mean empty, so one position stays unused and the unread count follows from the indexes
 * alone. append() moves the write index, and on overflow the read index too; taking and skipping
 * move just the read index, while copying and searching move neither.
 */
#include "link/receive_ring.h"

namespace varnika {

int ReceiveRing::append(const std::uint8_t* bytes, int count) {
    int dropped = 0;
    for (int i = 0; i < count; ++i) {
        data_[static_cast<std::size_t>(write_)] = bytes[i];
        write_ = (write_ + 1) % kSize;
        // With read_ at 0 and 511 bytes unread, the next byte lands at 511, write_ wraps to 0 and
        // meets read_, and read_ moves to 1. Without that step the full ring would read as empty.
        if (write_ == read_) {  // full: the oldest unread byte goes
            read_ = (read_ + 1) % kSize;
            ++dropped;
        }
    }
    return dropped;
}

std::uint8_t ReceiveRing::RxByteAt(int k) const {
    if (k < 1 || k > RxCount()) return 0;
    return data_[static_cast<std::size_t>((read_ + k - 1) % kSize)];
}

bool ReceiveRing::RxCopy(std::uint8_t* destination, int count) const {
    if (count <= 0 || count > RxCount()) return false;
    for (int i = 0; i < count; ++i) destination[i] = data_[static_cast<std::size_t>((read_ + i) % kSize)];
    return true;
}

bool ReceiveRing::RxTake(std::uint8_t* destination, int count) {
    if (count < 0 || count > RxCount()) return false;
    if (count == 0) return true;
    RxCopy(destination, count);
    read_ = (read_ + count) % kSize;
    return true;
}

int ReceiveRing::RxFindOffset(QByteArrayView pattern) const {
    const int n = static_cast<int>(pattern.size());
    const int avail = RxCount();
    if (n < 1 || n > 255 || avail < n) return -1;
    for (int off = 0; off + n <= avail; ++off) {
        int i = 0;
        while (i < n && data_[static_cast<std::size_t>((read_ + off + i) % kSize)] ==
                            static_cast<std::uint8_t>(pattern[i]))
            ++i;
        if (i == n) return off;
    }
    return -1;
}

int ReceiveRing::RxFind(QByteArrayView pattern) const {
    const int off = RxFindOffset(pattern);
    // An offset of 5 from read_ 510 is position 515 % 512 = 3.
    return off < 0 ? -1 : (read_ + off) % kSize;
}

void ReceiveRing::RxSkip(int count) {
    // Never past the write position: skipping more than is unread empties the ring.
    if (count >= RxCount())
        read_ = write_;
    else if (count > 0)
        read_ = (read_ + count) % kSize;
}

QByteArray ReceiveRing::unread() const {
    QByteArray out(RxCount(), '\0');
    RxCopy(reinterpret_cast<std::uint8_t*>(out.data()), static_cast<int>(out.size()));
    return out;
}

}  // namespace varnika

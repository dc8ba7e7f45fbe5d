#pragma once
// The receive ring: 512 positions, at most 511 unread bytes, in arrival order.

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstdint>

namespace varnika {

class ReceiveRing {
public:
    static constexpr int kSize = 512;
    static constexpr int kCapacity = kSize - 1;

    // Appends bytes; when more than 511 would be unread, the oldest are dropped
    // (returns how many were dropped).
    int append(const std::uint8_t* bytes, int count);
    int append(QByteArrayView bytes) {
        return append(reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<int>(bytes.size()));
    }

    int RxCount() const { return (write_ - read_ + kSize) % kSize; }
    // The k-th unread byte, k ≥ 1; 0 when there is no such byte.
    std::uint8_t RxByteAt(int k) const;
    bool RxTake(std::uint8_t* destination, int count);
    bool RxCopy(std::uint8_t* destination, int count) const;
    // Ring position of the first occurrence among the unread bytes, or -1.
    int RxFind(QByteArrayView pattern) const;
    // The same as an offset from the read position, or -1.
    int RxFindOffset(QByteArrayView pattern) const;
    void RxSkip(int count);
    void RxFlush() { read_ = write_; }

    // The unread bytes, not consumed.
    QByteArray unread() const;
    int writePosition() const { return write_; }
    // The byte at ring position 0..kSize-1, read or not (the developer view).
    std::uint8_t slot(int position) const { return data_[static_cast<std::size_t>(position) % kSize]; }
    int readPosition() const { return read_; }

private:
    std::array<std::uint8_t, kSize> data_{};
    int write_ = 0;
    int read_ = 0;
};

}  // namespace varnika

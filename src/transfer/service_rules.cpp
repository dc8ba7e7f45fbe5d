/*
 * Pure calculations that split panel memory into transfers: which blocks differ from the reference
 * copy, where the next one is, and how many blocks to send together. A size is an exponent, so wb
 * stands for 1 << wb blocks. The dirty table feeds both the search and the size choice, while the
 * page limits are applied separately. Nothing here keeps state between calls.
 */
#include "transfer/service_rules.h"

#include <algorithm>

#include "base/panel_kind.h"

namespace varnika::servicerules {

int lastDataBlock(int kind) {
    if (isZp6(kind)) return 31;
    if (kind >= 6 && kind <= 15) return 51;
    return 47;
}

// Keeps a transfer inside its 16-block page: from 9 four blocks end at 12, from 13 two end at 14,
// and 15 goes alone. Blocks 48 to 51 are a short page of four, so their limits are tested first.
int pageLimit(int nb) {
    if (nb == 48) return 2;
    if (nb == 49 || nb == 50) return 1;
    if (nb == 51) return 0;
    const int inPage = nb % 16;
    if (inPage == 15) return 0;
    if (inPage >= 13) return 1;
    if (inPage >= 9) return 2;
    return kMaxWb;
}

// The smallest limit wins and a negative one becomes 0: nb 14, wb 3 and largestWb 2 give 1.
int allowedWb(int nb, int wb, int largestWb) {
    return std::max(0, std::min({wb, largestWb, pageLimit(nb)}));
}

// Blocks past lastBlock stay clean, and so do blocks not wholly inside both spans, unless all is
// set, which skips the comparison and the length test.
DirtyTable dirtyTable(std::span<const std::uint8_t> image, std::span<const std::uint8_t> reference,
                      int lastBlock, bool all) {
    DirtyTable dirty{};
    const int last = std::min(lastBlock, kDataBlocks - 1);
    for (int b = 0; b <= last; ++b) {
        const std::size_t at = static_cast<std::size_t>(b * kBlockSize);
        if (all) {
            dirty[static_cast<std::size_t>(b)] = true;
        } else if (at + kBlockSize <= image.size() && at + kBlockSize <= reference.size()) {
            dirty[static_cast<std::size_t>(b)] =
                !std::equal(image.begin() + at, image.begin() + at + kBlockSize, reference.begin() + at);
        }
    }
    return dirty;
}

int countDirty(const DirtyTable& dirty) { return static_cast<int>(std::count(dirty.begin(), dirty.end(), true)); }

int firstDirty(const DirtyTable& dirty, int from) {
    for (int b = std::max(0, from); b < kDataBlocks; ++b)
        if (dirty[static_cast<std::size_t>(b)]) return b;
    return -1;
}

// Each figure is the percentage of dirty blocks against the transfer length plus two. Four dirty
// blocks followed by four clean ones give 50, 66 and 40, so wb becomes 2 if the single-block
// figure is not above 66. Page limits are not considered here.
SizeChoice chooseWriteSize(const DirtyTable& dirty, int b) {
    const auto dirtyAmong = [&dirty, b](int n) {
        int c = 0;
        // Blocks beyond the table count as clean, which lowers the larger sizes near its end.
        for (int i = b; i < b + n && i < kDataBlocks; ++i)
            if (i >= 0 && dirty[static_cast<std::size_t>(i)]) ++c;
        return c;
    };
    SizeChoice s;
    s.e2 = dirtyAmong(2) * 100 / 4;
    s.e4 = dirtyAmong(4) * 100 / 6;
    s.e8 = dirtyAmong(8) * 100 / 10;
    int best = kSingleBlockEfficiency;
    const int eff[] = {s.e2, s.e4, s.e8};
    for (int wb = 1; wb <= kMaxWb; ++wb) {
        // On a tie the larger size wins, since the test accepts equality.
        if (eff[wb - 1] >= best) {
            best = eff[wb - 1];
            s.wb = wb;
        }
    }
    return s;
}

Zp5Flags zp5WriteFlags(std::span<const std::uint8_t> image, std::span<const std::uint8_t> reference, bool all) {
    Zp5Flags flags{};
    for (int nb = 0; nb < kZp5WriteBlocks; ++nb) {
        const std::size_t at = static_cast<std::size_t>(nb * kZp5BlockSize);
        // A full write leaves out the last block; a comparison can still flag it.
        if (all)
            flags[static_cast<std::size_t>(nb)] = nb < kZp5WriteBlocks - 1;
        else if (at + kZp5BlockSize <= image.size() && at + kZp5BlockSize <= reference.size())
            flags[static_cast<std::size_t>(nb)] =
                !std::equal(image.begin() + at, image.begin() + at + kZp5BlockSize, reference.begin() + at);
    }
    return flags;
}

int zp5FirstFlagged(const Zp5Flags& flags, int from) {
    for (int nb = std::max(0, from); nb < kZp5WriteBlocks; ++nb)
        if (flags[static_cast<std::size_t>(nb)]) return nb;
    return -1;
}

QString efficiencyLine(const SizeChoice& size) {
    return QStringLiteral("1: %1% 2: %2% 4: %3% 8: %4%")
        .arg(kSingleBlockEfficiency)
        .arg(size.e2)
        .arg(size.e4)
        .arg(size.e8);
}

}  // namespace varnika::servicerules

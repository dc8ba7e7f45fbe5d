#pragma once
// The rules of block transfers over a service connection: 16-byte blocks
// moved 16 << WB bytes at a time, the page rule, the dirty table of a write
// and the size chosen for it, and the changed 32-byte blocks of a ZP5 write.

#include <QString>

#include <array>
#include <cstdint>
#include <span>

namespace varnika::servicerules {

inline constexpr int kBlockSize = 16;
inline constexpr int kMaxWb = 3;
inline constexpr int kDataBlocks = 64;       // blocks 0..63 may hold configuration
inline constexpr int kFirstEventBlock = 64;  // event memory: blocks 64..127
inline constexpr int kEventBlockEnd = 128;

// The last configuration block: 31 for ZP6 kinds, 51 for ZP10 kinds 6..15, 47 otherwise.
int lastDataBlock(int kind);
// Bytes moved by one transfer of size exponent `wb`.
constexpr int transferBytes(int wb) { return kBlockSize << wb; }
// The largest WB a transfer starting at `nb` may use: never across a
// 16-block boundary, never past block 51.
int pageLimit(int nb);
// `wb` limited by the largest allowed WB and the page rule.
int allowedWb(int nb, int wb, int largestWb);

// One flag per data block; set: the block must be written.
using DirtyTable = std::array<bool, kDataBlocks>;
// `all`: every block up to `lastBlock`; otherwise the blocks up to `lastBlock`
// where `image` and `reference` differ.
DirtyTable dirtyTable(std::span<const std::uint8_t> image, std::span<const std::uint8_t> reference,
                      int lastBlock, bool all);
int countDirty(const DirtyTable& dirty);
// The first dirty block from `from` on, or -1.
int firstDirty(const DirtyTable& dirty, int from);

// The write size for dirty block `b`: efficiencies of 1, 2, 4 and 8 blocks
// (dirty blocks against blocks sent plus two of frame overhead), ties to the larger size.
struct SizeChoice {
    int wb = 0;
    int e2 = 0;
    int e4 = 0;
    int e8 = 0;
};
inline constexpr int kSingleBlockEfficiency = 33;
SizeChoice chooseWriteSize(const DirtyTable& dirty, int b);
// "1: 33% 2: e2% 4: e4% 8: e8%", as the developer log and the test window show it.
QString efficiencyLine(const SizeChoice& size);

// ZP5: 32-byte blocks NB 0..13 (image bytes 0..447).
inline constexpr int kZp5BlockSize = 32;
inline constexpr int kZp5WriteBlocks = 14;
using Zp5Flags = std::array<bool, kZp5WriteBlocks>;
// Changed blocks 0..13, or blocks 0..12 when `all` (writing all data covers 13 blocks).
Zp5Flags zp5WriteFlags(std::span<const std::uint8_t> image, std::span<const std::uint8_t> reference, bool all);
// The first flagged block from `from` on, or -1.
int zp5FirstFlagged(const Zp5Flags& flags, int from);

}  // namespace varnika::servicerules

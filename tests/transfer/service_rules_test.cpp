/*
 * Checks the pure rules that decide which tag blocks a write covers: how long one write may be,
 * where the data blocks end, which blocks changed and which write size pays off. Most tests feed
 * small byte images or tables of cases to free functions in servicerules and compare plain
 * numbers. No case shares state with another, so they can run in any order. The output of
 * dirtyTable has the same form as the tables built by hand for chooseWriteSize, so the two halves
 * of the choice are tested apart.
 */
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "transfer/service_rules.h"

namespace varnika {
namespace {

namespace sr = servicerules;

TEST(ServiceRules, PageRuleKeepsTransfersInsideAPageAndBeforeBlock52) {
    struct Case {
        int nb, wb, largest, expected;
    };
    // WB is an exponent: a write covers 2^WB blocks from NB. From block 13, eight blocks would
    // reach 20 and four would reach 16, both past the page end at 15, so only WB 1 is left. From
    // block 50, four blocks stay in the page 48..63 but run over block 52, so the answer drops to
    // 1.
    const Case cases[] = {
        {0, 3, 3, 3},   {8, 3, 3, 3},   {9, 3, 3, 2},   {12, 3, 3, 2},  {13, 3, 3, 1},  {14, 3, 3, 1},
        {15, 3, 3, 0},  {16, 3, 3, 3},  {31, 2, 3, 0},  {40, 3, 3, 3},  {48, 3, 3, 2},  {49, 3, 3, 1},
        {50, 2, 3, 1},  {51, 3, 3, 0},  {64, 3, 3, 3},  {95, 3, 3, 0},  {104, 3, 3, 3}, {121, 3, 3, 2},
        {0, 3, 1, 1},   {8, 2, 3, 2},   {13, 0, 3, 0},  {0, 3, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sr::allowedWb(c.nb, c.wb, c.largest), c.expected) << "NB " << c.nb << " WB " << c.wb;
        // Whatever is allowed stays inside the page.
        const int w = sr::allowedWb(c.nb, c.wb, c.largest);
        // Integer division gives the page number, so the first and last block covered must have
        // the same quotient.
        EXPECT_EQ(c.nb / 16, (c.nb + (1 << w) - 1) / 16) << "NB " << c.nb;
    }
}

TEST(ServiceRules, LastDataBlockByKind) {
    EXPECT_EQ(sr::lastDataBlock(98), 31);
    EXPECT_EQ(sr::lastDataBlock(100), 31);
    EXPECT_EQ(sr::lastDataBlock(6), 51);
    EXPECT_EQ(sr::lastDataBlock(15), 51);
    EXPECT_EQ(sr::lastDataBlock(4), 47);
}

sr::DirtyTable dirtyBlocks(std::initializer_list<int> blocks) {
    // The empty braces clear the table, so blocks not listed count as unchanged.
    sr::DirtyTable t{};
    for (int b : blocks) t[static_cast<std::size_t>(b)] = true;
    return t;
}

TEST(ServiceRules, SizeChoiceWeighsChangedBlocksAgainstFrameOverhead) {
    struct Case {
        const char* what;
        sr::DirtyTable dirty;
        int b, wb, e2, e4, e8;
    };
    // The expected percentages fit changed blocks divided by size plus two, rounded down: three
    // changed blocks in a window of four give 3/6 = 50, and one gives 1/6 = 16. A larger size must
    // be strictly better, which is why the tie at 50 stays with WB 2 over e2 only because three
    // blocks are wanted.
    const Case cases[] = {
        {"one block alone", dirtyBlocks({20}), 20, 0, 25, 16, 10},
        {"blocks 8..15", dirtyBlocks({8, 9, 10, 11, 12, 13, 14, 15}), 8, 3, 50, 66, 80},
        {"a pair", dirtyBlocks({4, 5}), 4, 1, 50, 33, 20},
        {"1 and 3 of 4 (four-block efficiency 50)", dirtyBlocks({0, 2, 3}), 0, 2, 25, 50, 30},
        {"four in a row", dirtyBlocks({0, 1, 2, 3}), 0, 2, 50, 66, 40},
        {"blocks past 63 count as clean", dirtyBlocks({62, 63}), 62, 1, 50, 33, 20},
        {"three in a row at a tie (e4 50 = e2 50)", dirtyBlocks({0, 1, 2}), 0, 2, 50, 50, 30},
    };
    for (const Case& c : cases) {
        const sr::SizeChoice s = sr::chooseWriteSize(c.dirty, c.b);
        EXPECT_EQ(s.wb, c.wb) << c.what;
        EXPECT_EQ(s.e2, c.e2) << c.what;
        EXPECT_EQ(s.e4, c.e4) << c.what;
        EXPECT_EQ(s.e8, c.e8) << c.what;
    }
}

TEST(ServiceRules, DirtyTableComparesSixteenByteBlocksUpToTheLastDataBlock) {
    std::array<std::uint8_t, 1024> image{};
    std::array<std::uint8_t, 1024> reference{};
    image[20 * 16 + 5] = 1;   // block 20
    image[31 * 16 + 15] = 2;  // block 31, the last byte
    image[40 * 16] = 3;       // past the last ZP6 block
    const sr::DirtyTable zp6 = sr::dirtyTable(image, reference, 31, false);
    // Block 40 differs too, but lies beyond the limit of 31 passed in; with the limit 47 it is
    // counted as the third.
    EXPECT_EQ(sr::countDirty(zp6), 2);
    EXPECT_EQ(sr::firstDirty(zp6, 0), 20);
    EXPECT_EQ(sr::firstDirty(zp6, 21), 31);
    EXPECT_EQ(sr::firstDirty(zp6, 32), -1);
    EXPECT_EQ(sr::countDirty(sr::dirtyTable(image, reference, 47, false)), 3);
    const sr::DirtyTable all = sr::dirtyTable(image, reference, 51, true);
    // With the last argument true the comparison no longer matters: blocks 0..51 are flagged, 52
    // in number.
    EXPECT_EQ(sr::countDirty(all), 52);
    EXPECT_EQ(sr::countDirty(sr::dirtyTable(image, image, 51, false)), 0);
}

TEST(ServiceRules, Zp5FlagsCoverBlocks0To13OrAllData0To12) {
    std::array<std::uint8_t, 1024> image{};
    std::array<std::uint8_t, 1024> reference{};
    // NB counts blocks of 32 bytes here: 100 / 32 = 3, 447 is the last byte of block 13, and 448
    // is the first of block 14.
    image[100] = 1;  // NB 3
    image[447] = 1;  // NB 13
    image[448] = 1;  // NB 14 is never written
    const sr::Zp5Flags changed = sr::zp5WriteFlags(image, reference, false);
    EXPECT_EQ(sr::zp5FirstFlagged(changed, 0), 3);
    EXPECT_EQ(sr::zp5FirstFlagged(changed, 4), 13);
    EXPECT_EQ(sr::zp5FirstFlagged(changed, 14), -1);
    const sr::Zp5Flags all = sr::zp5WriteFlags(image, reference, true);
    int count = 0;
    for (bool f : all) count += f;
    EXPECT_EQ(count, 13);
    // Byte 447 differs, yet block 13 stays unflagged when everything is asked for.
    EXPECT_FALSE(all[13]);
}

}  // namespace
}  // namespace varnika

#pragma once
// Scramblers of the service frames and the Frame key byte source.

#include <QString>

#include <cstdint>
#include <functional>
#include <span>

namespace varnika {

class DeveloperLog;

// The developer-log text of a reply error code: 4 wrong computer password,
// 9..14 clock data, others communication.
QString replyErrorText(int code);

// Short-table scrambler (ZP6, ZP10): the key byte at `keyPos`, bytes keyPos+1 ..
// lastIndex XOR-ed with the table from the entry after the key. A key byte with
// bit 7 set marks an error reply: its code is logged and returned (0 otherwise).
// Scrambles and unscrambles alike. Indexes beyond the frame are not touched.
int shortTableScramble(std::span<std::uint8_t> frame, int keyPos, int lastIndex, DeveloperLog* log = nullptr);

// Release-row scrambler (ZP5): the row of the ZP5 release table for `row`
// (0..11), starting at the key byte's own position in the row.
void releaseRowScramble(std::span<std::uint8_t> frame, int keyPos, int lastIndex, int row);

// Frame key bytes: uniform 0..126, one per frame. Tests install their own source.
class FrameKeySource {
public:
    static std::uint8_t next();
    static void setSource(std::function<std::uint8_t()> source);  // empty: the uniform default
};

}  // namespace varnika

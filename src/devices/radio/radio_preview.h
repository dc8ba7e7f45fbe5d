#pragma once
// What a write changes in a radio controller, in the window's words: the
// keyfob positions the write sends (serial number, name, channels) from what
// the controller held as last read, and the channel times.

#include <array>
#include <vector>

#include "base/write_changes.h"
#include "devices/radio/keyfob_table.h"

namespace varnika::radio {

// "&Zapis pitotów": the positions 1..340 the run writes (known, not in sync),
// `held` what the controller holds.
std::vector<preview::Change> previewList(const KeyfobTable& held, const KeyfobTable& table, int channels);
// "Z&apis czasów": the times of channels 1..`channels` against record 0 as held.
std::vector<preview::Change> previewTimes(const KeyfobRecord& held, const std::array<int, 4>& seconds, int channels);

}  // namespace varnika::radio

#pragma once
// The write preview of a panel write: the image the writer sends (with the
// marks the ZP10 writer adds) against what it takes the panel to hold (the
// reference copy), and the snapshot kept before it.

#include <vector>

#include "editors/write_preview.h"

namespace varnika {

class PanelDataSet;

// The bytes the write of `data` sends.
preview::Content writtenContent(const PanelDataSet& data);
// What writing `data` changes in a panel holding its reference copy.
std::vector<preview::Change> previewWrite(PanelDataSet& data, preview::Options options = {});

}  // namespace varnika

#pragma once
// The shipped layout sources under data/layouts, read once per test run.

#include <QString>

#include "paneldata/layout_source.h"

namespace varnika::test {

// Fails the calling test (ADD_FAILURE) and returns an empty layout when the
// file is missing or malformed. `base` is "zp3", "zp50", "zp10v4", ...
LayoutSource shippedLayout(const QString& base);

}  // namespace varnika::test

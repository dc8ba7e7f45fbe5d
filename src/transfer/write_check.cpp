/*
 * Builds the content a write would send, with the ZP10 marks applied for those kinds, and compares
 * it with the reference copy to list the changes.
 */
#include "transfer/write_check.h"

#include "base/panel_kind.h"
#include "paneldata/panel_data_set.h"
#include "transfer/zp10_writer.h"

namespace varnika {

preview::Content writtenContent(const PanelDataSet& data) {
    preview::Content c = preview::imageOf(data);
    if (isZp10(data.kind())) Zp10Writer::markForWrite(data, c.image);
    return c;
}

std::vector<preview::Change> previewWrite(PanelDataSet& data, preview::Options options) {
    return preview::compare(data, preview::referenceOf(data), writtenContent(data), options);
}

}  // namespace varnika

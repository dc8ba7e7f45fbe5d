#pragma once
// What a write changes in a TLM-4 module (or LT-1/LT-2): every setting of the
// Layout table as TFormTLM4 shows it (page caption as tab, the control's
// caption, the value through the module's codecs), from what the module holds
// to what the write sends. Changed bits no setting shows come back as raw
// bytes; blocks beyond the Data version's last block are never sent and
// never listed.

#include <QByteArray>

#include <vector>

#include "base/write_changes.h"
#include "devices/tlm4/tlm4_codec.h"

namespace varnika::tlm4 {

struct PreviewSetUp {
    QByteArray dataVersion = "4.09";
    int engine = 12;
    bool showSecrets = false;  // codes and passwords in the clear
};

// `before`: the module's memory (the Reference copy), `after`: the Module image.
std::vector<preview::Change> previewWrite(ConstBytes before, ConstBytes after, const PreviewSetUp& setUp);

}  // namespace varnika::tlm4

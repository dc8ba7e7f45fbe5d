/*
 * Checks a parsed memory layout against the blocks its family transfers, the place of the version
 * marker and overlaps between fields. Problems are gathered rather than stopping at the first, in
 * two passes over the fields sorted by address. The sort uses pointers, so the caller's layout
 * keeps its order.
 */
#include "paneldata/layout_check.h"

#include <algorithm>

namespace varnika {

std::vector<ByteRange> transferredRanges(PanelFamily family) {
    switch (family) {
    case PanelFamily::Zp10: return {{0, 767}};
    // Bytes 448..479 are a gap, so a field at 440 of size 16, ending at 455, is reported.
    case PanelFamily::Zp5: return {{0, 447}, {480, 511}};
    case PanelFamily::Zp6: return {{0, 511}};
    default: return {};
    }
}

QString versionFieldName(PanelFamily family) {
    return family == PanelFamily::Zp5 ? QStringLiteral("WersjaROM") : QStringLiteral("wersja_ROM");
}

QStringList layoutProblems(const LayoutSource& layout) {
    QStringList problems;
    const auto ranges = transferredRanges(layout.family);
    const QString versionField = versionFieldName(layout.family);

    std::vector<const LayoutField*> sorted;
    for (const LayoutField& f : layout.fields) sorted.push_back(&f);
    std::sort(sorted.begin(), sorted.end(),
              [](const LayoutField* x, const LayoutField* y) { return x->address < y->address; });

    for (const LayoutField* f : sorted) {
        const int last = f->address + f->size - 1;
        // A field must fit within one range; a family without ranges has each of its fields
        // reported.
        const bool inside = std::any_of(ranges.begin(), ranges.end(),
                                        [&](const ByteRange& r) { return r.contains(f->address, last); });
        if (!inside)
            problems << QStringLiteral("%1 (%2..%3) lies outside the transferred blocks")
                            .arg(f->name).arg(f->address).arg(last);
        const bool isVersion = f->name.compare(versionField, Qt::CaseInsensitive) == 0;
        if (isVersion && (f->address != 0 || f->size != kVersionMarkerSize))
            problems << QStringLiteral("%1 must cover the Version marker, bytes 0..5").arg(f->name);
        if (!isVersion && f->address < kVersionMarkerSize)
            problems << QStringLiteral("%1 covers the Version marker").arg(f->name);
    }
    // The field reaching furthest so far catches overlaps with any later one.
    const LayoutField* reach = nullptr;
    // Comparing neighbours alone would miss a long field: with A at 10..29, B at 12..13 and C at
    // 20..21, reach stays on A, so A is reported against both B and C.
    for (const LayoutField* f : sorted) {
        if (reach && reach->address + reach->size > f->address)
            problems << QStringLiteral("%1 overlaps %2").arg(reach->name, f->name);
        if (!reach || f->address + f->size > reach->address + reach->size) reach = f;
    }
    return problems;
}

}  // namespace varnika

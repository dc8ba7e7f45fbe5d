#pragma once
// Rules every memory layout obeys: fields do not overlap, each lies inside the
// bytes its family's transfers move, and only the version field covers the
// Version marker (bytes 0..5).

#include <QString>
#include <QStringList>

#include <vector>

#include "paneldata/layout_source.h"

namespace varnika {

struct ByteRange {
    int first = 0;
    int last = 0;  // inclusive
    bool contains(int from, int to) const { return from >= first && to <= last; }
};

// Image bytes that reading and writing a panel of the family moves: ZP10
// kinds below 6 blocks 0..2 (0..767); ZP5 blocks NB 0..13 and 15 (0..447,
// 480..511); ZP6 blocks 0..31 of 16 bytes (0..511).
std::vector<ByteRange> transferredRanges(PanelFamily family);

// The field that holds the Version marker: wersja_ROM, or WersjaROM for ZP5.
QString versionFieldName(PanelFamily family);
inline constexpr int kVersionMarkerSize = 6;

// One line per broken rule, naming the fields; empty when the layout is sound.
QStringList layoutProblems(const LayoutSource& layout);

}  // namespace varnika

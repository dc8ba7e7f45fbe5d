#pragma once
// What a write changes in a device, one entry a changed value: the editor's
// words (tab, field, old and new value) or, for bytes no window shows, the raw
// offset and bytes. Panels, side devices and the command line share it.

#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace varnika::preview {

struct Change {
    QString tab;       // empty for raw bytes
    QString field;     // control caption (grid: "caption / column heading")
    QString before;
    QString after;
    int offset = -1;   // raw bytes: offset in the device's memory image
    bool raw() const { return tab.isEmpty(); }
};

// "Tab | field: old → new" and "0x01F3: 0A → 0B" lines; JSON objects
// {tab, field, old, new} or {offset, old, new}.
QStringList lines(const std::vector<Change>& changes);
QJsonArray toJson(const std::vector<Change>& changes);

}  // namespace varnika::preview

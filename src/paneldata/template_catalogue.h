#pragma once
// The panel templates of the catalogue and the tags of the "Nowy" menu. The
// template file of a kind and its Version marker come from the panel
// catalogue (kindInfo(kind)->templateFile, markerForKind()).

#include <QString>
#include <QStringList>

#include <optional>

namespace varnika {

// The panel templates the shipped-data generator writes, one per kind that
// has its own (102 shares 100's; "TLM4.wzr" belongs to the module).
QStringList panelTemplateFiles();
// The kind whose data a panel template holds; nullopt for other names.
std::optional<int> kindOfTemplateFile(const QString& fileName);

// A tag of the "Nowy" menu: the kind it makes and, for 80..95, the ZP5
// sub-version it sets (1 for tag 80, the tag's low four bits for 81..95).
struct NewTag {
    int tag = 0;
    int kind = 0;
    std::optional<int> zp5SubVersion;
};
// nullopt for tags that make no panel data set.
std::optional<NewTag> newTag(int tag);

}  // namespace varnika

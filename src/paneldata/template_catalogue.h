#pragma once
// Templates of the catalogue: which template file New loads for a kind, the
// Version marker of each kind, and the menu tags of "Nowy".

#include <QString>
#include <QStringList>

#include <optional>

namespace varnika {

// "zp10v2.wzr".."zp10v6.wzr", "Zp5v1.wzr", "zp6v2_3.wzr", "zp6v4.wzr" (also for
// kind 102), "TLM4.wzr"; empty for kinds New cannot make (1, 225, ...).
QString templateFileForKind(int kind);

// The panel templates the shipped-data generator writes (TLM4.wzr belongs to the module).
QStringList panelTemplateFiles();
// The kind whose data a panel template holds (102 shares 100's template).
std::optional<int> kindOfTemplateFile(const QString& fileName);

// Version marker of a panel kind: "VER." and the kind in two hexadecimal
// digits for ZP10 and ZP6, "Zp5v10" for ZP5; empty for other kinds.
QString versionMarkerForKind(int kind);

// A tag of the "Nowy" menu: the kind it makes and, for 80..95, the ZP5 sub-version.
struct NewTag {
    int tag = 0;
    int kind = 0;
    std::optional<int> zp5SubVersion;  // 1 for tag 80, the tag's low four bits for 81..95
};
// nullopt for tags that make no panel data set.
std::optional<NewTag> newTag(int tag);

}  // namespace varnika

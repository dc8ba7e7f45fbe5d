/*
 * Maps panel kinds to template file names and back by walking one fixed list of kinds, and sorts
 * menu tags into kinds.
 */
#include "paneldata/template_catalogue.h"

#include "paneldata/panel_catalogue.h"

namespace varnika {

namespace {
constexpr int kTemplateKinds[] = {2, 3, 4, 5, 6, 80, 98, 100};
}

QStringList panelTemplateFiles() {
    QStringList files;
    for (int kind : kTemplateKinds) files << QString::fromLatin1(kindInfo(kind)->templateFile);
    return files;
}

std::optional<int> kindOfTemplateFile(const QString& fileName) {
    for (int kind : kTemplateKinds) {
        if (QString::fromLatin1(kindInfo(kind)->templateFile).compare(fileName, Qt::CaseInsensitive) == 0)
            return kind;
    }
    return std::nullopt;
}

std::optional<NewTag> newTag(int tag) {
    // Tag 85 gives kind 80 with sub-version 5 (0x55 & 0x0F). Tag 80 would give 0 that way, so it
    // is set to 1.
    if (tag >= 80 && tag <= 95) return NewTag{tag, 80, tag == 80 ? 1 : tag & 0x0F};
    if ((tag >= 2 && tag <= 6) || tag == 98 || tag == 100 || tag == 102) return NewTag{tag, tag, std::nullopt};
    return std::nullopt;
}

}  // namespace varnika

/*
 * Rebuilds the whole list on each update, with an existence test that the caller may replace.
 */
#include "shell/recent_files.h"

#include <QFileInfo>

#include "shell/program_settings.h"

namespace varnika {

RecentFiles::RecentFiles(QStringList paths, ExistsFn exists)
    : paths_(std::move(paths)), exists_(std::move(exists)) {
    if (!exists_) exists_ = [](const QString& p) { return QFileInfo::exists(p); };
}

void RecentFiles::update(const QString& path) {
    QStringList list;
    if (!path.isEmpty()) list.append(path);
    list.append(paths_);
    QStringList kept;
    for (const QString& p : list) {
        // The new path is first in the list, so its older copy is the one dropped: adding B to A,
        // B, C gives B, A, C.
        if (p.isEmpty() || kept.contains(p) || !exists_(p)) continue;
        kept.append(p);
    }
    while (kept.size() > kMaxRecentFiles) kept.removeLast();
    paths_ = kept;
}

}  // namespace varnika

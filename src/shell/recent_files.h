#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace varnika {

// The recent-file list: at most six paths, most recent first.
class RecentFiles {
public:
    using ExistsFn = std::function<bool(const QString&)>;

    explicit RecentFiles(QStringList paths = {}, ExistsFn exists = {});

    // Inserts the path at the top (when not empty), drops entries whose file no
    // longer exists and later duplicates, and keeps at most six.
    void update(const QString& path = QString());
    const QStringList& paths() const { return paths_; }

private:
    QStringList paths_;
    ExistsFn exists_;
};

}  // namespace varnika

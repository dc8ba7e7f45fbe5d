#pragma once
// The setup program's file list: one carried file a line (a path relative to
// the target folder, "\" or "/" before a sub-folder), the last line the
// package's version text, which names no file. Each carried file is a
// resource named after its line with blanks, "-", ".", "\" and "/" made "_".

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace varnika::setup {

struct PackageList {
    QStringList files;  // list lines, in order
    QString version;
};

// Lines of `text` (CR LF or LF); blank lines are skipped. A list without
// lines has no files and no version.
PackageList parsePackageList(const QByteArray& text);
// The list as the setup program carries it (and writes as "file.lst").
QByteArray packageListText(const PackageList& list);

// Resource name of a list line, upper case (names compare without regard to case).
QString resourceName(const QString& line);
// The line as a path below the target folder ("/" separators).
QString targetRelativePath(const QString& line);

}  // namespace varnika::setup

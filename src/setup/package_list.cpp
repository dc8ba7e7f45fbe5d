/*
 * Converts the package's file list between text and a PackageList, and derives resource names and
 * target paths from its lines.
 */
#include "setup/package_list.h"

namespace varnika::setup {

PackageList parsePackageList(const QByteArray& text) {
    PackageList list;
    QStringList lines;
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (!line.isEmpty()) lines << line;
    }
    if (lines.isEmpty()) return list;
    // A list with a single line is therefore a version with no files.
    list.version = lines.takeLast();
    list.files = lines;
    return list;
}

QByteArray packageListText(const PackageList& list) {
    QByteArray out;
    for (const QString& f : list.files) out += f.toUtf8() + "\r\n";
    out += list.version.toUtf8() + "\r\n";
    return out;
}

QString resourceName(const QString& line) {
    QString name = line.toUpper();
    // "zp6v4.wze" becomes "ZP6V4_WZE". Lines "a-b" and "a.b" would both become "A_B" and so share
    // one resource.
    for (QChar c : {QChar(u' '), QChar(u'-'), QChar(u'.'), QChar(u'\\'), QChar(u'/')}) name.replace(c, QLatin1Char('_'));
    return name;
}

QString targetRelativePath(const QString& line) { return QString(line).replace(QLatin1Char('\\'), QLatin1Char('/')); }

}  // namespace varnika::setup

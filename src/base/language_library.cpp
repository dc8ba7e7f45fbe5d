#include "base/language_library.h"

#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace varnika::language {

namespace {

// The resource-locale store, shared by the setup program and every installed program.
QSettings store() { return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Norba"), QStringLiteral("ResourceLocales")); }

// A path is one value name: its separators must not open settings groups.
QString valueName(const QString& programPath) {
    return QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(programPath).absoluteFilePath()));
}

}  // namespace

QString libraryPathFor(const QString& programPath) {
    const QFileInfo info(programPath);
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".qm");
}

bool registerLibrary(const QString& programPath) {
    QSettings s = store();
    s.setValue(valueName(programPath), QString::fromLatin1(kRegisteredData));
    s.sync();
    return s.status() == QSettings::NoError;
}

bool isRegistered(const QString& programPath) {
    return store().value(valueName(programPath)).toString() == QLatin1String(kRegisteredData);
}

void unregisterLibrary(const QString& programPath) {
    QSettings s = store();
    s.remove(valueName(programPath));
}

}  // namespace varnika::language
